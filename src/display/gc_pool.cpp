#include <algorithm>
#include <tuple>
#include <utility>

#include "display/display.hpp"
#include "platform/environment.hpp"

namespace wrenfold::x11 {
namespace {

// The variable is read at the first call and the answer kept, so setting it later has no effect.
bool no_gc_pool() {
    static const bool NO_GC_POOL = platform::env_bytes("WRENFOLD_NO_GC_POOL").has_value();
    return NO_GC_POOL;
}

}  // namespace

// Setting 5, 5 and 7 sends two requests: the first finds no previous value, the second finds an
// equal one. A change that bypasses this method leaves the cache stale, and a needed request may
// then be skipped.
bool X11Display::set_gc_value(GcId gc, std::optional<std::uint32_t> GcState::* attribute,
                              std::uint32_t value) {
    const auto previous = std::exchange((*gc_state_cache_.write())[gc].*attribute, value);
    if (previous == value) return false;

    ++stats_.requests;
    ++stats_.gc_changes;
    xclient::GcValues change;
    change.*attribute = value;
    std::ignore = conn_.send(xclient::change_gc(gc, change));
    return true;
}

bool X11Display::set_gc_foreground(GcId gc, Pixel pixel) {
    return set_gc_value(gc, &GcState::foreground, pixel);
}

bool X11Display::set_gc_line_width(GcId gc, std::uint32_t width) {
    return set_gc_value(gc, &GcState::line_width, std::max(width, 1u));
}

bool X11Display::set_gc_font(GcId gc, FontId font) {
    return set_gc_value(gc, &GcState::font, font);
}

std::optional<GcId> X11Display::pooled_gc(GcId base_gc, Drawable drawable, Pixel foreground,
                                          std::uint32_t line_width, FontId font) {
    if (no_gc_pool()) return std::nullopt;
    // Widths 0 and 1 share an entry. The drawable is not in the key, so drawables used with one
    // base GC must have the same root and depth.
    const GcKey key{base_gc, foreground, std::max(line_width, 1u), font};
    if (const auto known = fasthash::lookup(*gc_pool_.read(), key)) return known;
    if (gc_pool_.read()->size() >= GC_POOL_LIMIT) return std::nullopt;

    const auto gc = conn_.generate_id();
    if (!gc) return std::nullopt;
    xclient::GcValues values{.foreground = foreground, .line_width = key.line_width};
    if (font != xclient::NO_RESOURCE) values.font = font;
    ++stats_.requests;
    if (!conn_.send(xclient::create_gc(*gc, drawable, values))) return std::nullopt;
    gc_pool_.write()->emplace(key, *gc);
    return *gc;
}

void X11Display::release_gc(GcId gc) {
    gc_state_cache_.write()->erase(gc);

    std::vector<GcId> stand_ins;
    std::erase_if(*gc_pool_.write(), [&](const auto& entry) {
        if (entry.first.base_gc != gc) return false;
        stand_ins.push_back(entry.second);
        return true;
    });
    // The ids were gathered first, so the pool is no longer being accessed while requests go out.
    // The base GC itself is not freed here.
    for (const GcId pooled : stand_ins) {
        gc_state_cache_.write()->erase(pooled);
        ++stats_.requests;
        std::ignore = conn_.send(xclient::free_gc(pooled));
    }
}

}  // namespace wrenfold::x11
