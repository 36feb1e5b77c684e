#include "display/display.hpp"

namespace wrenfold::x11 {
namespace {

bool is_one_byte(std::uint32_t mask) {
    return mask != 0 && mask >> std::countr_zero(mask) == 0xFF;
}

bool has_three_8_bit_channels(const xclient::Visual& visual) {
    using enum xclient::VisualClass;
    return (visual.visual_class == TrueColor || visual.visual_class == DirectColor) &&
           is_one_byte(visual.red_mask) && is_one_byte(visual.green_mask) &&
           is_one_byte(visual.blue_mask);
}

/// The byte in both halves, so that 0xFF becomes 0xFFFF.
std::uint16_t to_16_bits(std::uint8_t channel) {
    return static_cast<std::uint16_t>(channel * 257);
}

}  // namespace

void X11Display::probe_visual() {
    visual_mode_ = VisualMode::AllocMode;
    for (const auto& depth : screen().allowed_depths) {
        for (const auto& visual : depth.visuals) {
            if (visual.id != screen().root_visual || !has_three_8_bit_channels(visual)) continue;
            visual_mode_ = VisualMode::TrueColourMode;
            red_mask_ = visual.red_mask;
            green_mask_ = visual.green_mask;
            blue_mask_ = visual.blue_mask;
        }
    }
}

Result<Pixel> X11Display::pixel_for_rgb(Colour colour) {
    if (visual_mode_ == VisualMode::NotProbed) probe_visual();
    if (visual_mode_ == VisualMode::TrueColourMode) return true_colour_pixel(colour);
    if (const auto known = fasthash::lookup(*colour_cache_.read(), colour)) return *known;

    count_round_trip();
    ++stats_.colour_allocs;
    const auto pixel =
        conn_.ask(xclient::alloc_color(screen().default_colormap, to_16_bits(colour.r),
                                       to_16_bits(colour.g), to_16_bits(colour.b)));
    if (!pixel) return std::unexpected(pixel.error());
    colour_cache_.write()->emplace(colour, *pixel);
    return *pixel;
}

}  // namespace wrenfold::x11
