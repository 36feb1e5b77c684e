// The sprite renderers against Cairo, which keeps its surface, paths and patterns between frames.

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "comparison.hpp"
#include "render/box.hpp"
#include "render/chart.hpp"
#include "render/gauge.hpp"

namespace wrenfold::bench {
namespace {

constexpr double PI = std::numbers::pi;
constexpr Rgb BACKGROUND{13, 17, 23};
constexpr Rgb EDGE{48, 54, 61};
constexpr Gradient COLOURS{{47, 129, 247}, {63, 185, 80}};
constexpr Gradient GROUND{{22, 27, 34}, BACKGROUND};

using Pattern = std::shared_ptr<cairo_pattern_t>;
using Path = std::shared_ptr<cairo_path_t>;

// Cairo takes channels from 0 to 1. The shared pointer lets several steps, and copies of a scene,
// use one pattern.
Pattern solid(const Rgb& c, double alpha = 1) {
    return {cairo_pattern_create_rgba(c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha),
            cairo_pattern_destroy};
}

// The gradient runs from the origin to (dx, dy) in pixels: (0, height) makes it vertical, (160, 0)
// horizontal.
Pattern linear(const Gradient& colours, double dx, double dy, double from_alpha = 1,
               double to_alpha = 1) {
    Pattern pattern(cairo_pattern_create_linear(0, 0, dx, dy), cairo_pattern_destroy);
    const auto stop = [&](double at, const Rgb& c, double alpha) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), at, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                          alpha);
    };
    stop(0, colours.start, from_alpha);
    stop(1, colours.end, to_alpha);
    return pattern;
}

/// A list of drawing steps that is set up once and played for each frame.
class Scene {
public:
    Scene(int width, int height) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        context_.reset(cairo_create(surface), cairo_destroy);
        // The context holds its own reference to the surface, so this one can go at once.
        cairo_surface_destroy(surface);
        // Set once for all strokes; it rounds the ends of the gauge's arcs.
        cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    }

    cairo_t* cr() const { return context_.get(); }

    void paint(const Pattern& source) { add(source, cairo_paint); }
    void mask(const Pattern& source, const Pattern& mask) {
        add(source, [mask](cairo_t* cr) { cairo_mask(cr, mask.get()); });
    }
    /// These two take the context's current path.
    void fill(const Pattern& source) {
        // The path is taken now, during setup, and only appended when the scene is played.
        add(source, [path = take_path()](cairo_t* cr) {
            cairo_append_path(cr, path.get());
            cairo_fill(cr);
        });
    }
    // The width is kept with the step because all steps share one context, where the last width
    // set would otherwise apply.
    void stroke(const Pattern& source, double width) {
        add(source, [path = take_path(), width](cairo_t* cr) {
            cairo_append_path(cr, path.get());
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        });
    }

    // Replays the steps in the order they were added. Filling and stroking clear the current path,
    // so each append starts from an empty one. Copies of a scene share the context, and so draw on
    // the same surface.
    void operator()() const {
        for (const auto& [source, draw] : steps_) {
            cairo_set_source(cr(), source.get());
            draw(cr());
        }
    }

private:
    using Draw = std::function<void(cairo_t*)>;

    void add(const Pattern& source, Draw draw) { steps_.emplace_back(source, std::move(draw)); }

    Path take_path() const {
        Path path(cairo_copy_path(cr()), cairo_path_destroy);
        // Without this, the next shape would still contain the one just copied.
        cairo_new_path(cr());
        return path;
    }

    std::shared_ptr<cairo_t> context_;
    std::vector<std::pair<Pattern, Draw>> steps_;
};

/// The coverage of the box's sprite stands in for a shadow mask that was blurred beforehand.
Pattern mask_of(const rounded::Sprite& sprite) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, sprite.width, sprite.height);
    for (int y = 0; y < sprite.height; ++y) {
        // Copies row by row because Cairo pads the rows of such a surface to a multiple of four
        // bytes: a width of 210 has a stride of 212.
        std::copy_n(
            sprite.coverage.begin() + y * sprite.width, sprite.width,
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    }
    // Cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface);
    Pattern pattern(cairo_pattern_create_for_surface(surface), cairo_pattern_destroy);
    cairo_surface_destroy(surface);
    return pattern;
}

Comparison box(const std::string& name, int shadow_blur, double target) {
    const rounded::BoxStyle style{.width = 200,
                                  .height = 90,
                                  .radius = 8,
                                  .fill_top = COLOURS.start,
                                  .fill_bottom = COLOURS.end,
                                  .border = rounded::Border{EDGE, 1},
                                  .background = BACKGROUND,
                                  .shadow_dy = 6,
                                  .shadow_blur = shadow_blur,
                                  .shadow_opacity = 0.45f};
    // Rendered once here for its size, margin and coverage. The timed closure renders it anew from
    // the style.
    const rounded::Sprite sprite = render_box(style);
    Scene scene(sprite.width, sprite.height);
    const auto outline = [&](double inset) {
        // The corner arcs are centred a radius inside the box, past the margin. With no margin,
        // `near` is 8, `right` 192 and `bottom` 82. The inset shrinks only the radius, so both
        // outlines share their centres.
        const double near = sprite.margin + style.radius;
        const double right = sprite.width - near;
        const double bottom = sprite.height - near;
        // Cairo joins each arc to the end of the one before with a straight line, which draws the
        // sides. Angles grow clockwise, as y points down.
        cairo_arc(scene.cr(), right, near, style.radius - inset, -PI / 2, 0);
        cairo_arc(scene.cr(), right, bottom, style.radius - inset, 0, PI / 2);
        cairo_arc(scene.cr(), near, bottom, style.radius - inset, PI / 2, PI);
        cairo_arc(scene.cr(), near, near, style.radius - inset, PI, 3 * PI / 2);
        cairo_close_path(scene.cr());
    };
    scene.paint(solid(BACKGROUND));
    if (shadow_blur > 0) scene.mask(solid(style.shadow_colour), mask_of(sprite));
    // The full shape in the border's colour, then the gradient one pixel further in, leaves a ring
    // of one pixel.
    outline(0);
    scene.fill(solid(EDGE));
    outline(1);
    scene.fill(linear(COLOURS, 0, sprite.height));
    // The scene itself is the peer's job, since calling it plays one frame.
    return {name, "Cairo", [style] { render_box(style); }, scene, target};
}

Comparison gauge() {
    Scene scene(160, 160);
    const auto arc = [&](double share) {
        // The arc starts at the lower left and sweeps three quarters of a circle: share 1 ends at
        // 2.25 PI, share 0.7 at 1.8 PI. With a stroke of 14, radius 71 reaches 78 of the 80 pixels
        // available.
        cairo_arc(scene.cr(), 80, 80, 71, 0.75 * PI, (0.75 + 1.5 * share) * PI);
    };
    scene.paint(solid(BACKGROUND));
    arc(1);
    scene.stroke(solid(EDGE), 14);
    arc(0.7);
    scene.stroke(linear(COLOURS, 160, 0), 14);
    return {"gauge 160", "Cairo",
            [] { rounded::render_gauge(160, 0.7f, 14, COLOURS, EDGE, BACKGROUND); }, scene, 0.50};
}

Comparison chart() {
    constexpr int WIDTH = 320;
    constexpr int HEIGHT = 200;
    std::vector<double> samples;
    for (int i = 0; i < 60; ++i)
        samples.push_back(0.5 + 0.25 * std::sin(0.2 * i) + 0.1 * std::sin(0.7 * i));

    Scene scene(WIDTH, HEIGHT);
    const auto curve = [&] {
        const auto y = [&](int i) {
            // Flips the axis: sample 0 lies at y = 198, 0.5 at 102 and 1 at 6. The clamp repeats
            // the end samples for the neighbours that the first and last segments lack.
            return HEIGHT - 2 - samples.begin()[std::clamp(i, 0, 59)] * (HEIGHT - 8);
        };
        constexpr double STEP = WIDTH / 59.0;
        cairo_move_to(scene.cr(), 0, y(0));
        for (int i = 0; i < 59; ++i) {
            // A Catmull-Rom spline as Bezier segments. The slope at a sample is half the
            // difference of its neighbours, and a control point lies a third of a step away, hence
            // the division by 6.
            cairo_curve_to(scene.cr(), (i + 1 / 3.0) * STEP, y(i) + (y(i + 1) - y(i - 1)) / 6,
                           (i + 2 / 3.0) * STEP, y(i + 1) - (y(i + 2) - y(i)) / 6, (i + 1) * STEP,
                           y(i + 1));
        }
    };
    scene.paint(linear(GROUND, 0, HEIGHT));
    curve();
    // Down to both bottom corners, so that the fill covers the area under the curve.
    cairo_line_to(scene.cr(), WIDTH, HEIGHT);
    cairo_line_to(scene.cr(), 0, HEIGHT);
    scene.fill(linear(COLOURS, 0, HEIGHT, 0.5, 0));
    // Built again for each use, because `fill` and `stroke` take the path away.
    curve();
    // A wide, faint stroke under the thin one gives the line a glow.
    scene.stroke(solid(COLOURS.start, 0.1), 10);
    curve();
    scene.stroke(solid(COLOURS.start), 2);
    const auto ours = [samples] {
        rounded::render_line_chart(WIDTH, HEIGHT, samples, COLOURS, GROUND, 0.5f, 2);
    };
    return {"chart 320x200", "Cairo", ours, scene, 0.20};
}

}  // namespace

void add_sprite_comparisons(std::vector<Comparison>& all) {
    all.push_back(box("box 200x90", 0, 0.33));
    all.push_back(box("box 200x90, shadow", 14, 0.45));
    all.push_back(gauge());
    all.push_back(chart());
}

}  // namespace wrenfold::bench
