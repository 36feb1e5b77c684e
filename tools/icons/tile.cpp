/*
 * Draws a pictogram on a shaded square tile and encodes it in memory as a one-image, 32-bit ICO
 * file. tile_icon writes the headers, then takes each pixel from pixel_at. Shades come from mix,
 * and is_light picks dark or white ink.
 */
#include "tile.hpp"

#include "palette/ico.hpp"

namespace wrenfold::icons {
namespace {

using x11::Colour;

constexpr int SIZE = ico::ICON_SIZE;
constexpr int INSET = (SIZE - Pictogram::SIZE) / 2;
constexpr Colour WHITE{255, 255, 255};
constexpr Colour BLACK{0, 0, 0};

Colour mix(Colour from, Colour to, int percent) {
    const auto channel = [percent](int a, int b) {
        // Adding 50 rounds to nearest: 255 mixed 32 percent towards 0 gives 17390 / 100 = 173.
        return static_cast<std::uint8_t>((a * (100 - percent) + b * percent + 50) / 100);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Colour pixel_at(int x, int y, const Pictogram& pictogram, Colour colour, Colour accent) {
    if (x == 0 || y == 0 || x == SIZE - 1 || y == SIZE - 1) return mix(colour, BLACK, 32);
    const Colour ground = mix(colour, BLACK, y * 14 / SIZE);
    const Colour ink = is_light(colour) ? mix(colour, BLACK, 80) : WHITE;
    switch (pictogram.at(x - INSET, y - INSET)) {
        case Pictogram::Ink: return ink;
        case Pictogram::Faint: return mix(ground, ink, 42);
        case Pictogram::Accent: return accent;
        default: return ground;
    }
}

}  // namespace

bool is_light(Colour colour) {
    // The weights sum to 1000, so the cut is a brightness of 150; pure green, at 149685, just
    // misses it.
    return 299 * colour.r + 587 * colour.g + 114 * colour.b > 150'000;
}

Bytes tile_icon(const Pictogram& pictogram, Colour colour, Colour accent) {
    using U8 = std::uint8_t;
    using U16 = std::uint16_t;
    constexpr U16 PLANES = 1;
    constexpr U16 BITS = 32;
    constexpr int DIRECTORY_SIZE = 22;
    constexpr int HEADER_SIZE = 40;
    constexpr int PIXELS_SIZE = 4 * SIZE * SIZE;
    // One bit per pixel, in rows padded to four bytes, which holds only while SIZE is at most 32.
    constexpr int MASK_SIZE = 4 * SIZE;

    Bytes file;
    append_le(file, U16{0}, U16{1}, U16{1});  // one icon
    append_le(file, U8{SIZE}, U8{SIZE}, U16{0}, PLANES, BITS, HEADER_SIZE + PIXELS_SIZE + MASK_SIZE,
              DIRECTORY_SIZE);
    // The height is doubled because it counts the mask rows too.
    append_le(file, HEADER_SIZE, SIZE, 2 * SIZE, PLANES, BITS, 0, PIXELS_SIZE, 0, 0, 0, 0);
    // The format stores the bottom row first.
    for (int y = SIZE - 1; y >= 0; --y) {
        for (int x = 0; x < SIZE; ++x) {
            append_le(file, 0xFF000000 | pixel_at(x, y, pictogram, colour, accent).packed());
        }
    }
    file.resize(file.size() + MASK_SIZE);  // nothing is masked out
    return file;
}

}  // namespace wrenfold::icons
