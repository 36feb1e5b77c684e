#pragma once

#include <emmintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "render/rgb.hpp"

/// Four pixels at a time, in SSE2, which every x86-64 processor has.
///
/// Each operation comes for one value and for four, with the same rounding, so a renderer writes
/// its formula once, as a template. The four-lane colours hold only for channels in 0..255 and
/// weights in 0..1.
namespace wrenfold::lanes {

inline constexpr int COUNT = 4;

using Floats = float __attribute__((vector_size(16)));
/// Also the result of a comparison: -1 in each lane where it holds, else 0.
using Ints = std::int32_t __attribute__((vector_size(16)));

inline constexpr Ints ALL_LANES = {-1, -1, -1, -1};

/// Four colours with whole-number channels.
struct Colours {
    Floats r, g, b;
};

template <class Real>
inline constexpr bool IS_WIDE = std::same_as<Real, Floats>;

/// The colour type that goes with `Real`, which is `float` or `Floats`.
template <class Real>
using ColourOf = std::conditional_t<IS_WIDE<Real>, Colours, Rgb>;

/// The same value in every lane of `Real`.
template <class Real>
Real spread(float value) {
    return value - Real{};
}

template <class Real>
ColourOf<Real> spread(const Rgb& c) {
    if constexpr (IS_WIDE<Real>) {
        const auto channel = [](std::int32_t value) {
            return spread<Floats>(static_cast<float>(value));
        };
        return {channel(c.r), channel(c.g), channel(c.b)};
    } else {
        return c;
    }
}

/// The centre of the pixel at this index and, in further lanes, of the next ones.
template <class Real>
Real centre_of(std::int32_t index) {
    if constexpr (IS_WIDE<Real>) {
        return static_cast<float>(index) + Floats{0.5f, 1.5f, 2.5f, 3.5f};
    } else {
        return static_cast<float>(index) + 0.5f;
    }
}

/// One bit for each lane in which a comparison holds.
inline unsigned bits(Ints mask) {
    return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(mask)));
}

// clang-format off
inline bool any(bool holds) { return holds; }
inline bool any(Ints holds) { return bits(holds) != 0; }
inline float abs(float x) { return std::abs(x); }
inline Floats abs(Floats x) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), x); }
inline float sqrt(float x) { return std::sqrt(x); }
inline Floats sqrt(Floats x) { return _mm_sqrt_ps(x); }
inline float min(float a, float b) { return std::min(a, b); }
inline Floats min(Floats a, Floats b) { return _mm_min_ps(b, a); }
inline float max(float a, float b) { return std::max(a, b); }
inline Floats max(Floats a, Floats b) { return _mm_max_ps(b, a); }
inline Floats clamp01(Floats x) { return min(max(x, Floats{}), spread<Floats>(1.0f)); }
inline Ints truncate(Floats x) { return std::bit_cast<Ints>(_mm_cvttps_epi32(x)); }
inline Ints round_to_int(Floats x) { return truncate(x + 0.49999997f); }
// clang-format on

using wrenfold::clamp01;
using wrenfold::round_to_int;

template <class Real>
Real length(Real x, Real y) {
    return sqrt(x * x + y * y);
}

inline Colours lerp(const Colours& a, const Colours& b, Floats t) {
    const auto channel = [t](Floats from, Floats to) {
        return __builtin_convertvector(round_to_int(t * (to - from) + from), Floats);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

inline Rgb select(bool first, const Rgb& a, const Rgb& b) {
    return first ? a : b;
}

inline Colours select(Ints first, const Colours& a, const Colours& b) {
    return {first ? a.r : b.r, first ? a.g : b.g, first ? a.b : b.b};
}

inline Ints equal(const Colours& a, const Colours& b) {
    return (a.r == b.r) & (a.g == b.g) & (a.b == b.b);
}

inline Ints pack(const Colours& c) {
    return truncate(c.r * 65536.0f + c.g * 256.0f + c.b);  // Exact: the sum is below 2^24.
}

template <class Vector>
Vector load(const void* from) {
    Vector value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

void store(void* to, auto vector) {
    std::memcpy(to, &vector, sizeof vector);
}

/// Stores four values of 0..255 as four bytes.
inline void store_bytes(std::uint8_t* to, Ints values) {
    const __m128i words = _mm_packs_epi32(std::bit_cast<__m128i>(values), __m128i{});
    store(to, _mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

/// `std::fill` for pixels, which GCC 12 does not vectorise at -O2.
inline void fill(std::span<std::uint32_t> pixels, std::uint32_t value) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    std::size_t i = 0;
    for (; i + 16 <= pixels.size(); i += 16) {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < 16; k += 4) store(&pixels[i + k], four);
    }
    for (; i + 4 <= pixels.size(); i += 4) store(&pixels[i], four);
    for (; i < pixels.size(); ++i) pixels[i] = value;
}

/// `std::count` likewise, for fewer than 2^31 pixels.
inline std::int32_t count(std::span<const std::uint32_t> pixels, std::uint32_t value) {
    Ints matches{};
    std::size_t i = 0;
    for (; i + 4 <= pixels.size(); i += 4)
        matches -= load<Ints>(&pixels[i]) == static_cast<int>(value);
    for (; i < pixels.size(); ++i) matches[0] += pixels[i] == value;
    return matches[0] + matches[1] + matches[2] + matches[3];
}

/// Copies pixels, and sets the bits of `mask` in each copy.
inline void copy_with_bits(std::span<const std::uint32_t> from, std::uint32_t mask,
                           std::uint32_t* to) {
    std::size_t i = 0;
    for (; i + 4 <= from.size(); i += 4)
        store(to + i, load<Ints>(&from[i]) | static_cast<int>(mask));
    for (; i < from.size(); ++i) to[i] = from[i] | mask;
}

/// Covers the columns `first` to `end` - 1 with `shade_four(x)`, which gives the lanes that it is
/// sure of. The other lanes are left to `shade_one(x)`, and so is a whole run that is too short or
/// not `wide`.
void shade_run(std::int32_t first, std::int32_t end, bool wide, auto shade_four, auto shade_one) {
    if (!wide || end - first < COUNT) {
        for (std::int32_t x = first; x < end; ++x) shade_one(x);
        return;
    }
    for (std::int32_t next = first; next < end; next += COUNT) {
        const std::int32_t x = std::min(next, end - COUNT);  // The last group may overlap.
        for (unsigned unsure = bits(~shade_four(x)); unsure != 0; unsure &= unsure - 1) {
            shade_one(x + std::countr_zero(unsure));
        }
    }
}

}  // namespace wrenfold::lanes
