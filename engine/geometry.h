#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    Point centre() const { return {left + width / 2, top + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    Rect intersected(const Rect& other) const {
        const float x = std::max(left, other.left);
        const float y = std::max(top, other.top);
        return {x, y, std::min(right(), other.right()) - x, std::min(bottom(), other.bottom()) - y};
    }

    Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const float x = std::min(left, other.left);
        const float y = std::min(top, other.top);
        return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
    }

    bool operator==(const Rect&) const = default;
};

/// Everything is laid out on this stage, whatever the size of the window.
inline constexpr Rect stageRect{0, 0, 800, 480};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& r) const {
        const std::array p = {apply(Point{r.left, r.top}), apply(Point{r.right(), r.top}),
                              apply(Point{r.left, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        const auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
        const auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
        return {x0, y0, x1 - x0, y1 - y0};
    }

    /// Applies `m` first, then this.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    /// Nothing for a map that flattens the plane, such as a scale of zero.
    std::optional<Matrix> inverted() const {
        const float det = a * d - b * c;
        if (det == 0) return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
