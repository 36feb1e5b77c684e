#include "render/chart.hpp"

#include "render/lanes.hpp"

namespace wrenfold::rounded {
namespace {

using namespace lanes;

constexpr float GLOW_REACH = 7;
constexpr float GLOW_STRENGTH = 0.18f;
constexpr float CORE_LIGHTENING = 0.08f;
constexpr float FADE_EXPONENT = 0.7f;

/// The room above the value 1, which a chart of `LOW_HEIGHT` rows or fewer cannot spare.
constexpr float HEADROOM = 6;
constexpr std::int32_t LOW_HEIGHT = 8;

/// Up to this height, the relative error of a fade stays small enough for `row_fade`.
constexpr std::int32_t WIDE_PATH_HEIGHT = 1 << 16;

struct ChartStyle {
    Gradient colours;
    Gradient background;
    float fill_alpha;
    float half_core;  ///< Half the line's width, and half a pixel.
    float height;
};

/// The colours of one row, for one pixel or for four. A distance is positive below the curve.
template <class Real>
struct RowShader {
    using Colour = ColourOf<Real>;

    explicit RowShader(const ChartStyle& style)
        : fill_alpha(style.fill_alpha),
          half_core(style.half_core),
          line(spread<Real>(style.colours.start)),
          core(spread<Real>(lerp(style.colours.start, Rgb{255, 255, 255}, CORE_LIGHTENING))) {}

    void begin_row(const Rgb& row_background, const Rgb& row_fill) {
        background = spread<Real>(row_background);
        fill = spread<Real>(row_fill);
    }

    Colour filled(Real distance, Real fade) const {
        const Real soft_edge = min(distance + 0.5f, spread<Real>(1.0f));
        return lerp(background, fill, clamp01(fade * fill_alpha * soft_edge));
    }

    Colour with_line(Colour colour, Real distance) const {
        const Real apart = abs(distance);
        if (any(apart < GLOW_REACH)) {
            const Real glow = clamp01(1 - apart / GLOW_REACH);
            colour = select(apart < GLOW_REACH, lerp(colour, line, GLOW_STRENGTH * (glow * glow)),
                            colour);
        }
        if (const Real inside = half_core - apart; any(inside > 0)) {
            colour = select(inside > 0, lerp(colour, core, clamp01(inside)), colour);
        }
        return colour;
    }

    float fill_alpha;
    float half_core;
    Colour line, core, background{}, fill{};
};

/// The fill fades by (1 - depth)^0.7, where depth runs from 0 at the curve to 1 at the bottom.
std::uint32_t shade_one(const RowShader<float>& shader, float y, float curve_y, float height) {
    const float distance = y - curve_y;
    Rgb colour = shader.background;
    if (shader.fill_alpha != 0 && distance > 0) {
        const float depth = std::min(distance / std::max(height - curve_y, 1.0f), 1.0f);
        colour = shader.filled(distance, std::pow(1 - depth, FADE_EXPONENT));
    }
    return pack(shader.with_line(colour, distance));
}

// 1 - depth is (height - y) / (height - curve_y), so the fade is a factor of the row times a factor
// of the column, and the C library is called once for each, not once for each pixel.

/// NaN where the quotient does not hold, for a curve in the last row.
float column_fade(float curve_y, float height) {
    return height - curve_y >= 1 ? std::pow(height - curve_y, -FADE_EXPONENT) : NAN;
}

struct FadeInterval {
    float low, high;
};

/// Bounds within which the row's factor gives the fade of `shade_one`. Three powers and five other
/// roundings make under 7e-7. Besides, 1 - depth carries three roundings of a number near 1, which
/// weigh the more the smaller it gets: under 2e-7 times height / (height - y).
FadeInterval row_fade(float y, float height) {
    const float factor = std::pow(height - y, FADE_EXPONENT);
    const float error = 1e-6f + 3e-7f * height / (height - y);
    return {factor * (1 - error), factor * (1 + error)};
}

/// Writes four pixels, and gives the lanes that are exactly what `shade_one` makes of them: those
/// in which both ends of the fade's interval give one colour.
Ints shade_four(const RowShader<Floats>& shader, std::uint32_t* out, Floats distance, Floats column,
                FadeInterval row) {
    Colours colour = shader.background;
    Ints sure = ALL_LANES;
    if (const Ints below = distance > 0; shader.fill_alpha != 0 && any(below)) {
        const Colours low = shader.filled(distance, column * row.low);
        const Colours high = shader.filled(distance, column * row.high);
        colour = select(below, low, colour);
        sure = ~below | (equal(low, high) & (column > 0));
    }
    store(out, pack(shader.with_line(colour, distance)));
    return sure;
}

[[gnu::flatten]] void paint_rows(const ChartStyle& style, std::span<const float> curve,
                                 std::span<float> fades, std::span<std::uint32_t> pixels) {
    const auto width = static_cast<std::int32_t>(curve.size());
    const auto height = static_cast<std::int32_t>(pixels.size() / curve.size());
    const bool usual = height <= WIDE_PATH_HEIGHT && std::isfinite(style.fill_alpha) &&
                       in_byte_range({style.colours.start, style.colours.end,
                                      style.background.start, style.background.end});
    std::ranges::transform(curve, fades.begin(),
                           [&](float curve_y) { return column_fade(curve_y, style.height); });

    RowShader<float> one(style);
    RowShader<Floats> four(style);
    for (std::int32_t row = 0; row < height; ++row) {
        const float descent =
            std::min(1.0f, static_cast<float>(row) / static_cast<float>(height - 1));
        const Rgb background = lerp(style.background.start, style.background.end, descent);
        const Rgb fill = lerp(style.colours.start, style.colours.end, descent);
        one.begin_row(background, fill);
        four.begin_row(background, fill);

        const auto y = centre_of<float>(row);
        const FadeInterval fade = row_fade(y, style.height);
        std::uint32_t* out = pixels.data() + row * width;
        shade_run(
            0, width, usual,
            [&](std::int32_t x) {
                return shade_four(four, out + x, y - load<Floats>(curve.data() + x),
                                  load<Floats>(fades.data() + x), fade);
            },
            [&](std::int32_t x) {
                out[x] = shade_one(one, y, curve[static_cast<std::size_t>(x)], style.height);
            });
    }
}

}  // namespace

void resample_series(std::span<float> curve, std::size_t count, std::span<const double> samples,
                     float baseline, float ceiling) {
    samples = samples.first(std::min(count, samples.size()));
    const auto point = [&](std::int64_t index) {
        double value = 0;
        if (!samples.empty()) {
            value = samples.begin()[std::clamp<std::int64_t>(index, 0, std::ssize(samples) - 1)];
        }
        return baseline - static_cast<float>(std::clamp(value, 0.0, 1.0)) * (baseline - ceiling);
    };
    const auto last_column = static_cast<float>(std::max<std::size_t>(curve.size(), 2) - 1);
    const auto last_sample = static_cast<float>(std::max<std::size_t>(count, 1) - 1);

    for (std::size_t column = 0; column < curve.size(); ++column) {
        const float position = static_cast<float>(column) / last_column * last_sample;
        const std::int64_t j = saturate<std::int32_t>(position);
        const float t = position - static_cast<float>(j);
        const float p0 = point(j - 1);
        const float p1 = point(j);
        const float p2 = point(j + 1);
        const float p3 = point(j + 2);
        curve[column] = 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                                (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
    }
}

Sprite render_line_chart(std::int32_t width, std::int32_t height, std::span<const double> samples,
                         const Gradient& colours, const Gradient& background, float fill_alpha,
                         float line_width) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    if (!fits(width, height)) return {};
    const auto columns = static_cast<std::size_t>(width);
    const std::size_t count = columns * static_cast<std::size_t>(height);

    Buffer<float> curve = pool_take_scratch(columns);
    curve.resize(columns);
    resample_series(curve, std::max<std::size_t>(samples.size(), 2), samples,
                    static_cast<float>(height - 2), height > LOW_HEIGHT ? HEADROOM : 0);

    Sprite sprite;
    sprite.width = width;
    sprite.height = height;
    sprite.pixels = pool_take_pixels(count);
    sprite.pixels.resize(count);
    Buffer<float> fades = pool_take_scratch(columns);
    fades.resize(columns);
    paint_rows(
        {colours, background, fill_alpha, line_width * 0.5f + 0.5f, static_cast<float>(height)},
        curve, fades, sprite.pixels);
    pool_give_scratch(std::move(curve));
    pool_give_scratch(std::move(fades));

    sprite.coverage = pool_take_alpha(count);
    sprite.coverage.resize(count);
    std::ranges::fill(sprite.coverage, std::uint8_t{255});
    return sprite;
}

}  // namespace wrenfold::rounded
