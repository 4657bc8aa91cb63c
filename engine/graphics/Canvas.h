// What a node draws on: pictures, lines and filled circles in the node's own space, which become
// triangles in the frame's draw list. Blending is always on.
#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/DrawList.h"

namespace engine {

enum class LineEnds { Flat, Round };

// How a circle is cut into triangles: as a fan around its centre, or from its rim alone.
enum class CircleFan { FromCentre, FromRim };

class Canvas {
public:
    Canvas(DrawList& list, Size window, Point pixelsPerPoint)
        : m_list(list), m_window{{}, window}, m_pixelsPerPoint(pixelsPerPoint) {}

    // Of the surface on which the window's points are shown.
    Point pixelsPerPoint() const { return m_pixelsPerPoint; }

    const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform) { m_transform = transform; }

    // Both hold until they are set again. The colour tints pictures too.
    void setColor(ColorF color);
    void setLineWidth(float width) { m_lineWidth = width; }

    // Stretches the whole texture over `target`.
    void picture(const TexturePtr& texture, const Rect& target);

    // The same, moved onto whole pixels so that text stays sharp.
    void pixelAlignedPicture(const TexturePtr& texture, const Rect& target);

    void line(Point from, Point to, LineEnds ends = LineEnds::Flat);

    // A small circle uses fewer than `segments` where no pixel would show the difference.
    void filledCircle(Point centre, float radius, float startAngle, int segments, CircleFan fan);

private:
    void windowPicture(const TexturePtr& texture, const Rect& target);
    void plainTriangle(Point a, Point b, Point c);
    void arc(Point hub, Point centre, Point firstSpoke, float step, int steps);
    int visibleSegments(float radius) const;

    DrawList& m_list;
    Rect m_window;
    Point m_pixelsPerPoint;
    Transform m_transform;
    Pixel m_color{255, 255, 255, 255};
    float m_lineWidth = 1;
    const TexturePtr& m_white = Texture::white();
};

}  // namespace engine
