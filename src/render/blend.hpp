#pragma once

#include <cstdint>
#include <span>

namespace wrenfold::accel {

/// Lays premultiplied 0xAARRGGBB pixels over xRGB pixels, as far as the shorter of the two goes.
/// No source channel may exceed its alpha. The destination's top byte means nothing, before or
/// after. Uses AVX2 if the processor has it and WRENFOLD_SIMD allows; the colours are the same.
void blend_over_xrgb(std::span<std::uint32_t> destination, std::span<const std::uint32_t> source);

/// Leaves 0 in the top byte.
void blend_over_xrgb_scalar(std::span<std::uint32_t> destination,
                            std::span<const std::uint32_t> source);

/// Only for a processor that `has_avx2`.
void blend_over_xrgb_avx2(std::span<std::uint32_t> destination,
                          std::span<const std::uint32_t> source);

bool has_avx2();

}  // namespace wrenfold::accel
