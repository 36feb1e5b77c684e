/*
 * Keeps a list of rectangles to repaint, in which each new one absorbs the entries it meets; edges
 * are computed in 64 bits, because a position plus a size can exceed 32.
 */
#include "render/damage_list.hpp"

#include <algorithm>

namespace wrenfold::rounded {
namespace {

std::int64_t right(const Rect& rect) {
    return std::int64_t{rect.x} + rect.w;
}

std::int64_t bottom(const Rect& rect) {
    return std::int64_t{rect.y} + rect.h;
}

// Equality counts, so {0, 0, 10, 10} and {10, 10, 5, 5} touch at a corner and merge into {0, 0,
// 15, 15}.
bool touch(const Rect& a, const Rect& b) {
    return a.x <= right(b) && b.x <= right(a) && a.y <= bottom(b) && b.y <= bottom(a);
}

Rect bounding_box(const Rect& a, const Rect& b) {
    const auto size = [](std::int64_t from, std::int64_t to) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(to - from, INT32_MAX));
    };
    const std::int32_t x = std::min(a.x, b.x);
    const std::int32_t y = std::min(a.y, b.y);
    return {x, y, size(x, std::max(right(a), right(b))), size(y, std::max(bottom(a), bottom(b)))};
}

}  // namespace

void DamageList::add(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    if (w <= 0 || h <= 0) return;
    Rect added{x, y, w, h};
    // Having grown, it may touch an entry that it did not touch before.
    for (;;) {
        // Each merge removes an entry, so the loop ends after at most as many merges as there were
        // entries.
        const auto other =
            std::ranges::find_if(rects_, [&](const Rect& r) { return touch(r, added); });
        if (other == rects_.end()) break;
        added = bounding_box(added, *other);
        rects_.erase(other);
    }
    rects_.push_back(added);
}

void DamageList::reset(std::int32_t w, std::int32_t h) {
    rects_.clear();
    add(0, 0, w, h);
}

std::int64_t DamageList::total_area() const {
    std::int64_t total = 0;
    // A product of two 32-bit sizes fits in 64 bits, and adding no more than the room left makes
    // the total stop at INT64_MAX.
    for (const Rect& rect : rects_)
        total += std::min(std::int64_t{rect.w} * rect.h, INT64_MAX - total);
    return total;
}

}  // namespace wrenfold::rounded
