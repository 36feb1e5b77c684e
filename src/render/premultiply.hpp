#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "render/rgb.hpp"
#include "render/sprite.hpp"

/// From a sprite's colours, which are blended over a matte, to premultiplied 0xAARRGGBB: the
/// coverage becomes alpha, and the matte's share is taken out. The matte is clamped to 0..255.
namespace wrenfold::accel {

/// One value for each pixel that has a coverage byte.
Buffer<std::uint32_t> premultiply_sprite(const rounded::Sprite& sprite, const Rgb& matte);

/// The values for the indices `start` to `end` - 1, as far as both arrays go.
Buffer<std::uint32_t> premultiply_pixels(std::span<const std::uint32_t> pixels,
                                         std::span<const std::uint8_t> coverage, std::size_t start,
                                         std::size_t end, const Rgb& matte);

/// The same, appended to `out`.
void premultiply_pixels_into(Buffer<std::uint32_t>& out, std::span<const std::uint32_t> pixels,
                             std::span<const std::uint8_t> coverage, std::size_t start,
                             std::size_t end, const Rgb& matte);

}  // namespace wrenfold::accel
