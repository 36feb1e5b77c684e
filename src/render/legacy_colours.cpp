/*
 * Replaces fixed colours with those of the active theme. A colour is compared with the theme's own
 * first, then looked up by exact value, and only then judged as a grey by the sum of its channels.
 * Whatever passes all three steps is returned unchanged.
 */
#include "render/legacy_colours.hpp"

#include <algorithm>
#include <utility>

#include "render/colours.hpp"
#include "render/themes.hpp"

namespace wrenfold::style {
namespace {

using namespace slot;

constexpr std::pair<Rgb, Slot> LEGACY_COLOURS[] = {
    {{12, 12, 14}, Background},   {{238, 238, 238}, Surface},   {{248, 248, 250}, Surface},
    {{250, 250, 250}, Surface},   {{0, 100, 200}, Accent},      {{0, 120, 200}, Accent},
    {{40, 80, 160}, Accent},      {{40, 120, 230}, Accent},     {{52, 101, 164}, Accent},
    {{59, 130, 246}, Accent},     {{198, 220, 245}, Selection}, {{200, 210, 240}, Selection},
    {{220, 235, 250}, Selection}, {{224, 232, 255}, Selection}, {{205, 205, 205}, Border},
    {{225, 225, 225}, Border},    {{232, 232, 236}, Border},    {{0, 150, 0}, Green},
    {{30, 200, 60}, Green},       {{34, 197, 94}, Green},       {{120, 190, 120}, Green},
    {{230, 160, 20}, Amber},      {{232, 160, 32}, Amber},      {{245, 158, 11}, Amber},
    {{255, 176, 0}, Amber},       {{192, 0, 0}, Red},           {{200, 30, 30}, Red},
    {{200, 120, 120}, Red},       {{220, 30, 30}, Red},         {{220, 32, 32}, Red},
    {{239, 68, 68}, Red},         {{168, 85, 247}, Purple},     {{34, 211, 238}, Cyan},
};
static_assert(std::size(LEGACY_COLOURS) == 33);

/// A colour whose channels differ by less than this counts as grey.
constexpr std::int64_t GREY_SPREAD = 21;

// The limits are three times 184, 115 and 46, so in effect they apply to the average channel.
Slot slot_for_grey(std::int64_t channel_sum) {
    if (channel_sum >= 552) return Surface;
    if (channel_sum >= 345) return Border;
    return channel_sum >= 138 ? Muted : Foreground;
}

}  // namespace

Rgb map_legacy_colour(const Rgb& colour) {
    const Theme* theme = active_theme();
    // A mapped colour is one of the theme's own, so mapping it again under the same theme changes
    // nothing.
    if (theme == nullptr || contains_rgb(colour, theme->colours)) return colour;
    // Exact entries must come before the grey test: {205, 205, 205} is Border here, though its sum
    // of 615 would make it Surface.
    for (const auto& [legacy, role] : LEGACY_COLOURS) {
        if (legacy == colour) return theme->colours[role];
    }
    // The 64-bit type keeps the difference from overflowing for extreme channels. For {100, 100,
    // 110} it is 10, a grey, and the sum of 310 gives Muted.
    const auto [lowest, highest] = std::minmax<std::int64_t>({colour.r, colour.g, colour.b});
    if (highest - lowest >= GREY_SPREAD) return colour;
    return theme->colours[slot_for_grey(std::int64_t{colour.r} + colour.g + colour.b)];
}

}  // namespace wrenfold::style
