// Points, sizes and rectangles, with y pointing up, and the one kind of transform that the tree needs.
#pragma once

#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;

    constexpr Point centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Point origin;
    Size size;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Point centre() const { return origin + size.centre(); }

    // Edges included.
    bool contains(Point point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    // Rectangles that only share an edge do not overlap.
    bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
};

// Scales, then moves. Nothing rotates or mirrors, so a rectangle stays a rectangle.
struct Transform {
    Point scale{1, 1};
    Point offset;

    Point apply(Point point) const { return Point{point.x * scale.x, point.y * scale.y} + offset; }

    Rect apply(const Rect& rect) const {
        return {apply(rect.origin), {rect.size.width * scale.x, rect.size.height * scale.y}};
    }

    // The transform that applies `inner` first and this one after it.
    Transform after(const Transform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.offset)};
    }
};

}  // namespace engine
