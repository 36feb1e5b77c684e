#include "render/gauge.hpp"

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
float sweep_position(float dx, float dy) {
    float angle = std::atan2(dy, dx) - SWEEP_START;
    if (angle < 0) angle += FULL_TURN;
    if (angle >= FULL_TURN) angle -= FULL_TURN;
    return angle / SWEEP_LENGTH;
}

/// For 0 to 1. The polynomial interpolates at the Chebyshev nodes, and is summed in pairs, since
/// the processor can work on those at the same time.
Floats approximate_atan(Floats z) {
    const Floats z2 = z * z;
    const Floats z4 = z2 * z2;
    const Floats low = (0.999999882f - 0.333318127f * z2) + (0.199669618f - 0.140032902f * z2) * z4;
    const Floats high =
        (0.0986886546f - 0.0588297531f * z2) + (0.0237805186f - 0.00455979199f * z2) * z4;
    return z * low + z * (z4 * z4) * high;
}

/// NaN at the centre.
Floats approximate_sweep_position(Floats dx, Floats dy) {
    // The octant gives the position of the nearest axis, and the way to turn from it.
    const Ints steep = abs(dy) > abs(dx);
    const Floats horizontal = dx < 0 ? spread<Floats>(1 / 6.0f) : spread<Floats>(5 / 6.0f);
    const Floats vertical = dy < 0 ? spread<Floats>(3 / 6.0f) : spread<Floats>(7 / 6.0f);
    const Floats way = (dx < 0) ^ (dy < 0) ^ steep ? spread<Floats>(-1 / SWEEP_LENGTH)
                                                   : spread<Floats>(1 / SWEEP_LENGTH);
    const Floats angle = approximate_atan(min(abs(dx), abs(dy)) / max(abs(dx), abs(dy)));
    return (steep ? vertical : horizontal) + way * angle;
}

/// A bound on how far the two sweep positions are apart. The polynomial is off by 1e-7 at most.
/// A dozen roundings in the two, each of at most 2.4e-7, bring that to under 3e-6 radians, which
/// is 7e-7 of the sweep.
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

    Shade<Real> shade(Real x, Real y, const Sector& sector) const {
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

Shade<float> shade_one(const GaugeShader<float>& shader, float x, float y) {
    const float dx = x - shader.dial.centre;
    const float position = sweep_position(dx, y - shader.dial.centre);
    return shader.shade(x, y, shader.sector(position, dx));
}

/// Writes four pixels, and gives the lanes that are exactly what `shade_one` makes of them.
/// Whatever depends on the position is monotonic in it, so a lane is exact when both ends of the
/// error's interval agree, and the interval does not reach across the start of the sweep.
[[gnu::flatten]] Ints shade_four(const GaugeShader<Floats>& shader, const SpriteRow& out,
                                 std::int32_t first, float row_y) {
    const auto x = centre_of<Floats>(first);
    const auto y = spread<Floats>(row_y);
    const Floats dx = x - shader.dial.centre;
    const Floats position = approximate_sweep_position(dx, y - shader.dial.centre);
    const auto low = shader.sector(position - POSITION_ERROR, dx);
    const auto high = shader.sector(position + POSITION_ERROR, dx);

    out.set(first, shader.shade(x, y, low));
    return (position > POSITION_ERROR) & (position < FULL_TURN / SWEEP_LENGTH - POSITION_ERROR) &
           (low.on_track == high.on_track) & (low.below_value == high.below_value) &
           equal(low.arc, high.arc);
}

/// The columns of a row that can have any cover: those of `outer` that are not in `inner`.
struct Crossing {
    Run outer;
    Run inner;
};

Crossing cross_track(const Dial& dial, float dy, std::int32_t side) {
    if (dial.half_thickness < 0 || dial.radius < 0) return {{0, side}, {0, 0}};
    const auto half_chord = [dy](float radius) {
        return abs(dy) < radius ? std::sqrt(radius * radius - dy * dy) : 0;
    };
    const auto within = [&](float half_width) {
        const auto first = std::max(static_cast<std::int32_t>(dial.centre + 0.5f - half_width), 0);
        return Run{first, std::max(side - first, first)};
    };
    const float reach = dial.half_thickness + 0.5f + SPAN_TOLERANCE;
    const float outer = half_chord(dial.radius + reach);
    // Where |dx| < dy a pixel is in the gap, and there only the caps give cover.
    const float between_caps = min(dy - SPAN_TOLERANCE, DIAGONAL * dial.radius - reach);
    return {within(outer), within(min(max(half_chord(dial.radius - reach), between_caps), outer))};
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

    for (std::int32_t row = 0; row < side; ++row) {
        const SpriteRow out(sprite, row);
        const auto y = centre_of<float>(row);
        const auto [outer, inner] = cross_track(dial, y - dial.centre, side);
        for (const Run blank : {Run{0, outer.start}, inner, Run{outer.end, side}}) {
            out.fill(blank, {background, 0});
        }
        for (const auto [first, end] : {Run{outer.start, inner.start}, Run{inner.end, outer.end}}) {
            shade_run(
                first, end, usual_colours,
                [&](std::int32_t x) { return shade_four(four, out, x, y); },
                [&](std::int32_t x) { out.set(x, shade_one(one, centre_of<float>(x), y)); });
        }
    }
    return sprite;
}

}  // namespace wrenfold::rounded
