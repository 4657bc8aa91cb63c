/*
 * Turns shapes in a node's space into coloured triangles in window points and adds them to the
 * draw list. Pictures end in windowPicture, which drops those that are transparent or outside the
 * window. Lines and circles end in plainTriangle, which applies the transform and uses the shared
 * white texture. Circles and round line ends are both cut by arc, with visibleSegments limiting
 * the steps to what their size needs.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// How far, in pixels, a circle's chords may fall inside its true rim.
constexpr float kRimTolerance = 0.1F;
constexpr int kFewestSegments = 8;

}  // namespace

// Stores the colour premultiplied: red 1 at alpha 0.5 becomes 128, 0, 0, 128. Components must lie
// within 0 to 1, as the cast to a byte does not clamp.
void Canvas::setColor(ColorF color) {
    const auto byte = [](float unit) { return static_cast<std::uint8_t>(std::lround(unit * 255)); };
    m_color = {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

void Canvas::picture(const TexturePtr& texture, const Rect& target) {
    windowPicture(texture, m_transform.apply(target));
}

void Canvas::pixelAlignedPicture(const TexturePtr& texture, const Rect& target) {
    const Rect inWindow = m_transform.apply(target);
    // Rounds the corner and leaves the size alone. At 2 pixels per point, 10.3 is pixel 20.6,
    // which goes to 21 and comes back as 10.5.
    const Point corner{std::round(inWindow.left() * m_pixelsPerPoint.x) / m_pixelsPerPoint.x,
                       std::round(inWindow.bottom() * m_pixelsPerPoint.y) / m_pixelsPerPoint.y};
    windowPicture(texture, {corner, inWindow.size});
}

void Canvas::windowPicture(const TexturePtr& texture, const Rect& target) {
    if (!texture || m_color.a == 0 || !target.overlaps(m_window)) {
        return;
    }
    // Texels count downwards from the picture's top, so the bottom corners get 1.
    const Vertex bottomLeft{{target.left(), target.bottom()}, {0, 1}, m_color};
    const Vertex bottomRight{{target.right(), target.bottom()}, {1, 1}, m_color};
    const Vertex topRight{{target.right(), target.top()}, {1, 0}, m_color};
    const Vertex topLeft{{target.left(), target.top()}, {0, 0}, m_color};
    // A 100 by 50 texture over 200 by 200 points gives the larger of 2 and 4.
    const float zoom =
        std::max(target.size.width / texture->size.width, target.size.height / texture->size.height);
    m_list.addTriangle(texture, zoom, bottomLeft, bottomRight, topRight);
    m_list.addTriangle(texture, zoom, bottomLeft, topRight, topLeft);
}

void Canvas::line(Point from, Point to, LineEnds ends) {
    const Point along = to - from;
    const float length = along.length();
    // A length of zero has no direction and would be a divisor below.
    if (length == 0 || m_color.a == 0) {
        return;
    }
    // The direction turned a quarter anticlockwise, at half the line's width. Length 10 along x
    // and width 4 give {0, 10} * 0.2 = {0, 2}.
    const Point left = Point{-along.y, along.x} * (m_lineWidth / 2 / length);
    plainTriangle(from + left, from - left, to - left);
    plainTriangle(from + left, to - left, to + left);

    if (ends == LineEnds::Round) {
        const int steps = (visibleSegments(m_lineWidth / 2) + 1) / 2;
        const float step = kPi / static_cast<float>(steps);
        // Anticlockwise from the left edge sweeps behind the start. The far end begins at the
        // right edge, so that the same turn sweeps ahead of it.
        arc(from, from, left, step, steps);
        arc(to, to, left * -1, step, steps);
    }
}

void Canvas::filledCircle(Point centre, float radius, float startAngle, int segments, CircleFan fan) {
    if (radius <= 0 || m_color.a == 0) {
        return;
    }
    const int steps = std::min(segments, visibleSegments(radius));
    const Point firstSpoke = Point{std::cos(startAngle), std::sin(startAngle)} * radius;
    // From the rim, the hub is the first rim point, so the first and last triangles have no area.
    const Point hub = fan == CircleFan::FromCentre ? centre : centre + firstSpoke;
    arc(hub, centre, firstSpoke, 2 * kPi / static_cast<float>(steps), steps);
}

// Triangles from `hub` to the rim, turning the spoke anticlockwise about `centre`.
void Canvas::arc(Point hub, Point centre, Point firstSpoke, float step, int steps) {
    const float cosine = std::cos(step);
    const float sine = std::sin(step);
    Point spoke = firstSpoke;
    for (int i = 0; i < steps; ++i) {
        const Point next{spoke.x * cosine - spoke.y * sine, spoke.x * sine + spoke.y * cosine};
        plainTriangle(hub, centre + spoke, centre + next);
        spoke = next;
    }
}

void Canvas::plainTriangle(Point a, Point b, Point c) {
    m_list.addTriangle(m_white, 1, {m_transform.apply(a), {}, m_color}, {m_transform.apply(b), {}, m_color},
                       {m_transform.apply(c), {}, m_color});
}

// A chord of an n-sided rim falls inside by about radius * pi² / (2 * n²); solving for n gives the
// formula. A radius of 20 needs 31.4, so 32 segments.
int Canvas::visibleSegments(float radius) const {
    const float pixels = radius * std::max(m_transform.scale.x, m_transform.scale.y);
    return std::max(kFewestSegments,
                    static_cast<int>(std::ceil(kPi * std::sqrt(pixels / (2 * kRimTolerance)))));
}

}  // namespace engine
