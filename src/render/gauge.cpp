#include "render/gauge.hpp"

#include <numbers>

#include "render/sprite_row.hpp"

namespace wrenfold::rounded {
namespace {

using namespace lanes;

// Angles grow clockwise from three o'clock, since y points down.
constexpr float SWEEP_START = 2.3561945f;
constexpr float SWEEP_LENGTH = 4.712389f;
constexpr float FULL_TURN = 6.2831855f;
constexpr float DIAGONAL = 0.70710677f;

constexpr std::int32_t SMALLEST_SIZE = 8;

/// Widens the ring by more than the rounding error of any position in a sprite.
constexpr float SPAN_TOLERANCE = 0.01f;

/// How far along the sweep an angle lies: 0 to 1 on the track, and up to 4/3 in the gap.
template <class Real>
Real sweep_position(Real angle) {
    const Real turned = angle - SWEEP_START;
    const Real positive = turned < 0 ? turned + FULL_TURN : turned;
    return (positive >= FULL_TURN ? positive - FULL_TURN : positive) / SWEEP_LENGTH;
}

/// NaN at the origin.
Floats approximate_atan2(Floats y, Floats x) {
    // atan(z) / z as a polynomial in z * z, fitted at the Chebyshev nodes of 0..1.
    constexpr float COEFFICIENTS[] = {-0.00455979199f, 0.0237805186f, -0.0588297531f, 0.0986886546f,
                                      -0.140032902f,   0.199669618f,  -0.333318127f,  0.999999882f};
    constexpr float PI = std::numbers::pi_v<float>;

    const Floats z = min(abs(x), abs(y)) / max(abs(x), abs(y));
    Floats sum{};
#pragma GCC unroll 8
    for (const float coefficient : COEFFICIENTS) sum = sum * (z * z) + coefficient;
    Floats angle = sum * z;
    angle = abs(y) > abs(x) ? PI / 2 - angle : angle;
    angle = x < 0 ? PI - angle : angle;
    return y < 0 ? -angle : angle;
}

/// A bound on how far a sweep position from `approximate_atan2` is from one from the C library.
/// The polynomial is off by 1e-7 at most. A dozen roundings in the two, each of at most 2.4e-7,
/// bring that to under 3e-6 radians, which is 7e-7 of the sweep.
constexpr float POSITION_ERROR = 1e-6f;

struct Position {
    float x, y;
};

struct Dial {
    Dial(std::int32_t side, float value_given, std::int32_t thickness)
        : value(std::isnan(value_given) ? 0 : value_given),
          centre(0.5f * static_cast<float>(side)),
          half_thickness(0.5f * static_cast<float>(thickness)),
          radius(centre - half_thickness - 2),
          start_cap{centre - DIAGONAL * radius, centre + DIAGONAL * radius},
          end_cap{centre + DIAGONAL * radius, centre + DIAGONAL * radius} {
        const float angle = clamp01(value) * SWEEP_LENGTH + SWEEP_START;
        value_cap = {centre + radius * std::cos(angle), centre + radius * std::sin(angle)};
    }

    float value;
    float centre;
    float half_thickness;
    float radius;  ///< Of the track's centre line.
    Position start_cap;
    Position end_cap;
    Position value_cap{};
};

/// The colour of one pixel, or of four.
template <class Real>
struct GaugeShader {
    using Colour = ColourOf<Real>;
    using Mask = decltype(Real{} < 0);

    /// All that a pixel's angle decides.
    struct Sector {
        Mask on_track;
        Mask below_value;
        Colour arc;
    };

    struct Result {
        Colour colour;
        Real cover;
    };

    GaugeShader(const Dial& geometry, const Gradient& arc, const Rgb& track_colour,
                const Rgb& ground)
        : dial(geometry),
          arc_start(spread<Real>(arc.start)),
          arc_end(spread<Real>(arc.end)),
          track(spread<Real>(track_colour)),
          background(spread<Real>(ground)) {}

    Sector sector(Real position, Real dx) const {
        const Mask on_track = position <= 1;
        // Each half of the gap takes the colour of the end that is nearer.
        const Real along = !on_track && dx < 0 ? Real{} : clamp01(position);
        return {on_track, on_track && dial.value >= position, lerp(arc_start, arc_end, along)};
    }

    Result shade(Real x, Real y, const Sector& sector) const {
        const auto distance_to = [&](Position p) { return length(x - p.x, y - p.y); };
        const auto cover_at = [&](Real distance) {
            return clamp01(dial.half_thickness + 0.5f - distance);
        };

        Real distance = abs(distance_to({dial.centre, dial.centre}) - dial.radius);
        if (any(!sector.on_track)) {
            const Real to_cap = min(distance_to(dial.start_cap), distance_to(dial.end_cap));
            distance = sector.on_track ? distance : to_cap;
        }
        const Real cover = cover_at(distance);
        const Real value_cover =
            sector.below_value ? cover : min(cover, cover_at(distance_to(dial.value_cap)));
        return {lerp(lerp(background, track, cover), sector.arc, value_cover), cover};
    }

    Dial dial;
    Colour arc_start, arc_end, track, background;
};

Shade shade_one(const GaugeShader<float>& shader, float x, float y) {
    const float dx = x - shader.dial.centre;
    const float position = sweep_position(std::atan2(y - shader.dial.centre, dx));
    const auto [colour, cover] = shader.shade(x, y, shader.sector(position, dx));
    return {pack(colour), static_cast<std::uint8_t>(round_to_int(cover * 255))};
}

/// Writes four pixels, and gives the lanes that are exactly what `shade_one` makes of them.
/// Whatever depends on the position is monotonic in it, so a lane is exact when both ends of the
/// error's interval agree, and the interval does not reach across the start of the sweep.
Ints shade_four(const GaugeShader<Floats>& shader, const SpriteRow& out, std::int32_t first,
                float row_y) {
    const Floats x = static_cast<float>(first) + Floats{0.5f, 1.5f, 2.5f, 3.5f};
    const auto y = spread<Floats>(row_y);
    const Floats dx = x - shader.dial.centre;
    const Floats position = sweep_position(approximate_atan2(y - shader.dial.centre, dx));
    const auto low = shader.sector(position - POSITION_ERROR, dx);
    const auto high = shader.sector(position + POSITION_ERROR, dx);

    const auto [colour, cover] = shader.shade(x, y, low);
    store(out.pixels + first, pack(colour));
    store_bytes(out.coverage + first, round_to_int(cover * 255));
    return (position > POSITION_ERROR) & (position < FULL_TURN / SWEEP_LENGTH - POSITION_ERROR) &
           (low.on_track == high.on_track) & (low.below_value == high.below_value) &
           equal(low.arc, high.arc);
}

/// The columns whose centres lie within a circle around the dial's centre.
Run chord(const Dial& dial, float radius, float dy, std::int32_t side) {
    if (std::abs(dy) > radius) return {side / 2, side / 2};
    const float half = std::sqrt(radius * radius - dy * dy);
    return {std::max(static_cast<std::int32_t>(std::ceil(dial.centre - half - 0.5f)), 0),
            std::min(static_cast<std::int32_t>(std::floor(dial.centre + half - 0.5f)) + 1, side)};
}

}  // namespace

Sprite render_gauge(std::int32_t size, float value, std::int32_t thickness, const Gradient& arc,
                    const Rgb& track, const Rgb& background) {
    const std::int32_t side = std::max(size, SMALLEST_SIZE);
    if (!fits(side, side)) return {};
    Sprite sprite = Sprite::unwritten(side, side, 0);

    const Dial dial(side, value, thickness);
    const GaugeShader<float> one(dial, arc, track, background);
    const GaugeShader<Floats> four(dial, arc, track, background);
    const bool usual_colours = in_byte_range({arc.start, arc.end, track, background});
    const bool is_ring = thickness >= 0 && dial.radius >= 0;
    const float reach = dial.half_thickness + 0.5f + SPAN_TOLERANCE;

    for (std::int32_t row = 0; row < side; ++row) {
        const SpriteRow out(sprite, row);
        const float y = static_cast<float>(row) + 0.5f;
        const Run disc =
            is_ring ? chord(dial, dial.radius + reach, y - dial.centre, side) : Run{0, side};
        const Run hole =
            is_ring ? chord(dial, dial.radius - reach, y - dial.centre, side) : Run{0, 0};
        for (const Run blank : {Run{0, disc.start}, hole, Run{disc.end, side}}) {
            out.fill(blank, {pack(background), 0});
        }
        for (const auto [first, end] : {Run{disc.start, hole.start}, Run{hole.end, disc.end}}) {
            shade_run(
                first, end, usual_colours,
                [&](std::int32_t x) { return shade_four(four, out, x, y); },
                [&](std::int32_t x) {
                    out.set(x, shade_one(one, static_cast<float>(x) + 0.5f, y));
                });
        }
    }
    return sprite;
}

}  // namespace wrenfold::rounded
