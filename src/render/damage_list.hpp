#pragma once

#include <cstdint>
#include <vector>

namespace wrenfold::rounded {

struct Rect {
    std::int32_t x, y, w, h;

    bool operator==(const Rect&) const = default;
};

/// The areas that need repainting, as rectangles of which no two overlap or touch.
class DamageList {
public:
    /// Appends the bounding box of the rectangle and all that it comes to touch, even at a corner,
    /// in their place. An empty one is ignored; a size beyond 32 bits is cut to fit.
    void add(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

    /// Leaves just the whole of a surface of this size.
    void reset(std::int32_t w, std::int32_t h);

    std::int64_t total_area() const;
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::vector<Rect> rects_;
};

}  // namespace wrenfold::rounded
