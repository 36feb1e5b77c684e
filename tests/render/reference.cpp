/*
 * Works out what a box, a gauge and a chart should look like, one pixel at a time. Each of the
 * three prepares its geometry and hands paint a function that turns a column and row into a colour
 * and a coverage; paint then clamps and packs the result. Colours are rounded to whole channels at
 * each mix, so the order in which layers are mixed is part of the answer. Dice supplies repeatable
 * input, including extreme values.
 */
#include "reference.hpp"

#include <cmath>

namespace wrenfold {

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

}  // namespace wrenfold

namespace wrenfold::reference {
namespace {

float f(auto value) {
    return static_cast<float>(value);
}

// Lets NaN through on purpose, since fmax and fmin would drop it and turn it into 0.
float unit(float x) {
    return std::isnan(x) ? x : std::fmin(std::fmax(x, 0.0f), 1.0f);
}

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Channels are subtracted as long long because they may lie at opposite ends of int. Results are
// not limited to 0..255 here, and a NaN share gives 0 through round.
Rgb mix(const Rgb& a, const Rgb& b, float t) {
    const auto one = [t](long long from, long long to) {
        return round(t * f(to - from) + f(from));
    };
    return {one(a.r, b.r), one(a.g, b.g), one(a.b, b.b)};
}

struct Dot {
    Rgb colour;
    float cover;
};

/// Calls `shade(x, y)` with each pixel's column and row.
Picture paint(int width, int height, int margin, auto shade) {
    Picture picture{width, height, margin};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [c, cover] = shade(x, y);
            // Clamping waits until all mixing is done, which matters for channels out of range:
            // halfway from 300 to 0 is 150, whereas clamping first would give 128.
            const auto byte = [](int v) { return static_cast<unsigned>(std::clamp(v, 0, 255)); };
            picture.pixels.push_back(byte(c.r) * 65536 + byte(c.g) * 256 + byte(c.b));
            picture.coverage.push_back(static_cast<std::uint8_t>(round(cover * 255)));
        }
    }
    return picture;
}

// Height of the curve at a column: a Catmull-Rom spline through samples spread evenly over the
// width. With 3 samples and 5 columns, column 1 is at position 0.5, halfway between the first two.
// The width must be at least 2, which chart sees to.
float spline(std::span<const double> samples, int column, int width, int height) {
    const int n = std::max(static_cast<int>(samples.size()), 2);
    const float position = f(column) / f(width - 1) * f(n - 1);
    const int j = static_cast<int>(std::floor(position));
    const float t = position - f(j);
    const float baseline = f(height - 2);
    const float ceiling = height <= 8 ? 0.0f : 6.0f;
    float p[4];
    for (int k = 0; k < 4; ++k) {
        // Neighbours beyond either end repeat the end sample. One sample gives a flat line, and
        // none gives a line at the baseline.
        const auto index = static_cast<std::size_t>(std::clamp(j - 1 + k, 0, n - 1));
        const double value = samples.empty() ? 0 : samples[std::min(index, samples.size() - 1)];
        // Larger values lie higher, so with a smaller y: at height 100, 0.5 becomes 98 - 0.5 * 92
        // = 52. A NaN sample makes the curve NaN in the columns it touches, and the comparisons in
        // chart then leave bare background there.
        p[k] = baseline - unit(f(value)) * (baseline - ceiling);
    }
    const float linear = (p[2] - p[0]) * t;
    const float square = (2 * p[0] - 5 * p[1] + 4 * p[2] - p[3]) * t * t;
    const float cube = (-p[0] + 3 * p[1] - 3 * p[2] + p[3]) * t * t * t;
    return 0.5f * (2 * p[1] + linear + square + cube);
}

}  // namespace

std::int32_t round(float value) {
    if (std::isnan(value)) return 0;
    // Not roundf: MinGW's takes 0.49999997 to 1. In double precision the sum is exact.
    const double away = std::trunc(static_cast<double>(value) + (value < 0 ? -0.5 : 0.5));
    // The clamp keeps the cast defined. It is done in double, which holds both limits exactly,
    // while a float would round INT32_MAX up.
    return static_cast<std::int32_t>(std::clamp<double>(away, INT32_MIN, INT32_MAX));
}

Picture box(const rounded::BoxStyle& s) {
    const int w = std::max(s.width, 1);
    const int h = std::max(s.height, 1);
    const bool shadow = s.shadow_opacity > 0 && s.shadow_blur > 0;
    // Room for the blur plus the larger offset on all sides: a blur of 8 with offsets 0 and 3
    // gives 13.
    const int m =
        shadow ? s.shadow_blur + std::max(std::abs(s.shadow_dx), std::abs(s.shadow_dy)) + 2 : 1;
    const float hw = 0.5f * f(w);
    const float hh = 0.5f * f(h);
    const float r = std::fmax(std::fmin(std::fmin(f(s.radius), hw), hh), 0.0f);
    // Signed distance to the rounded outline, negative inside. In a 10 by 10 box with radius 2 the
    // centre has -3 - 2 = -5.
    const auto distance = [&](float x, float y) {
        const float qx = std::abs(x - hw) - (hw - r);
        const float qy = std::abs(y - hh) - (hh - r);
        return (qx <= 0 && qy <= 0 ? std::fmax(qx, qy)
                                   : length(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f))) -
               r;
    };
    const auto surface = [&](float d, float y) {
        const Rgb fill = mix(s.fill_top, s.fill_bottom, h >= 2 ? unit(y / f(h - 1)) : 0);
        if (!s.border) return fill;
        Rgb border = s.border->colour;
        // The highlight fades over the first two rows: 0.8 * 0.75 = 0.6 at y = 0.5 and 0.2 at y =
        // 1.5.
        if (s.highlight && y < hh && y < 2)
            border = mix(border, *s.highlight, 0.8f * unit(1 - y / 2));
        // The border lies inside the outline. With width 1, a pixel at distance -0.5 is all border
        // and one at -1.5 is all fill.
        const float share = unit(d + f(s.border->width) + 0.5f);
        return share == 0 ? fill : mix(fill, border, share);
    };

    return paint(w + 2 * m, h + 2 * m, m, [&](int i, int j) -> Dot {
        const float x = f(i) + 0.5f - f(m);
        const float y = f(j) + 0.5f - f(m);
        // Coverage falls from 1 to 0 over the one pixel centred on the outline.
        const float c = unit(0.5f - distance(x, y));
        const Rgb top = surface(distance(x, y), y);
        if (c == 1) return {top, 1};
        if (!shadow) return {c == 0 ? s.background : mix(s.background, top, c), c};

        // Is 1 within the shifted shape and 0 from shadow_blur pixels outside it; the next line
        // smooths the ramp, leaving 0.5 at 0.5.
        const float u = unit(1 - std::fmax(distance(x - f(s.shadow_dx), y - f(s.shadow_dy)), 0.0f) /
                                     f(s.shadow_blur));
        const float strength = (3 - 2 * u) * (u * u) * s.shadow_opacity;
        const Rgb under = mix(s.background, s.shadow_colour, unit(strength));
        // The box covers c and the shadow adds its share of the rest: 0.5 and 0.4 make 0.7.
        if (c > 0) return {mix(under, top, c), unit(c + (1 - c) * strength)};
        return strength > 0 ? Dot{under, unit(strength)} : Dot{s.background, 0};
    });
}

Picture gauge(int size, float value, int thickness, const Gradient& arc, const Rgb& track,
              const Rgb& background) {
    // Needed because unit would pass NaN on to the angle of the value's end.
    if (std::isnan(value)) value = 0;
    const int side = std::max(size, 8);
    const float c = 0.5f * f(side);
    const float ht = 0.5f * f(thickness);
    // Leaves two pixels outside the band: size 100 and thickness 10 give 50 - 5 - 2 = 43.
    const float radius = c - ht - 2;
    const float theta = unit(value) * 4.712389f + 2.3561945f;
    const float diagonal = 0.70710677f * radius;

    return paint(side, side, 0, [&](int i, int j) -> Dot {
        const float x = f(i) + 0.5f;
        const float y = f(j) + 0.5f;
        // Measured from the start of the track at the lower left, clockwise since y points down.
        // The track spans 270 degrees, so t above 1 means the gap at the bottom, where the
        // distance is taken to the nearer rounded end.
        float angle = std::atan2(y - c, x - c) - 2.3561945f;
        while (angle < 0) angle += 6.2831855f;
        while (angle >= 6.2831855f) angle -= 6.2831855f;
        const float t = angle / 4.712389f;
        const float d = t <= 1 ? std::abs(length(x - c, y - c) - radius)
                               : std::fmin(length(x - (c - diagonal), y - (c + diagonal)),
                                           length(x - (c + diagonal), y - (c + diagonal)));
        const float cover = unit(ht + 0.5f - d);
        if (cover <= 0) return {background, 0};

        const Rgb under = mix(background, track, cover);
        const float to_value =
            length(x - (c + radius * std::cos(theta)), y - (c + radius * std::sin(theta)));
        // Up to the value the band is filled outright; past it, just a round cap about the end
        // point remains, held within the band by the minimum. A value of 0 therefore still shows a
        // dot.
        const float share =
            t <= 1 && value >= t ? cover : std::fmin(cover, unit(ht + 0.5f - to_value));
        if (share <= 0) return {under, cover};
        // In the gap the left cap takes the start colour, although its t is above 1.
        return {mix(under, mix(arc.start, arc.end, t > 1 && x < c ? 0 : unit(t)), share), cover};
    });
}

Picture chart(int width, int height, std::span<const double> samples, const Gradient& colours,
              const Gradient& background, float fill_alpha, float line_width) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    return paint(width, height, 0, [&](int x, int y) -> Dot {
        const float descent = f(y) / f(height - 1);
        const float curve = spline(samples, x, width, height);
        const float d = f(y) + 0.5f - curve;
        Rgb c = mix(background.start, background.end, descent);
        if (fill_alpha != 0 && d > 0) {
            // Runs from 0 at the curve to 1 at the bottom. The floor of 1 avoids dividing by zero
            // when the curve is at or below the bottom edge.
            const float depth = std::fmin(d / std::fmax(f(height) - curve, 1.0f), 1.0f);
            const float k = std::pow(1 - depth, 0.7f) * fill_alpha * std::fmin(d + 0.5f, 1.0f);
            c = mix(c, mix(colours.start, colours.end, descent), unit(k));
        }
        if (std::abs(d) < 7) {
            const float glow = unit(1 - std::abs(d) / 7);
            c = mix(c, colours.start, 0.18f * (glow * glow));
        }
        // A line of width 2 is solid to 0.5 pixels from the curve and gone at 1.5.
        const float core = unit(line_width * 0.5f + 0.5f - std::abs(d));
        if (core > 0) c = mix(c, mix(colours.start, {255, 255, 255}, 0.08f), core);
        return {c, 1};
    });
}

int Dice::wild_int(int low, int high) {
    constexpr int EXTREMES[] = {INT32_MIN, INT32_MAX, -100'000'001, 100'000'001};
    return one_in(60) ? EXTREMES[bits() % 4] : between(low, high);
}

float Dice::wild_float(float low, float high) {
    constexpr float EXTREMES[] = {NAN, INFINITY, -INFINITY, 1e30f, 1e-40f, 0};
    if (one_in(15)) return EXTREMES[bits() % 6];
    // Scales an integer draw because the standard fixes the output of mt19937 but not that of its
    // distributions, which differ between libraries.
    const float value = low + (high - low) * f(between(0, 1'000'000)) / 1e6f;
    return one_in(4) ? std::roundf(value * 6) / 6 : value;
}

Rgb Dice::colour() {
    // The green channel is always at a limit of int here, which puts the wide subtraction in mix
    // to use.
    if (one_in(30))
        return {wild_int(-300, 600), one_in(2) ? INT32_MIN : INT32_MAX, wild_int(0, 255)};
    if (one_in(30)) return {between(-300, 600), between(-300, 600), between(-300, 600)};
    return {between(0, 255), between(0, 255), between(0, 255)};
}

}  // namespace wrenfold::reference
