#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/guarded.hpp"
#include "display/caches.hpp"
#include "display/colour.hpp"
#include "display/error.hpp"
#include "display/rgb_image.hpp"
#include "xclient/connect.hpp"

namespace wrenfold::x11 {

using xclient::Atom;
using xclient::Drawable;
using xclient::FontId;
using xclient::GcId;
using xclient::Keysym;
using xclient::Pixel;
using xclient::Point;
using xclient::Rectangle;
using xclient::WindowId;

inline constexpr std::size_t GC_POOL_LIMIT = 256;

/// Counts of the requests that caching and batching are there to save. A request counts when it
/// is decided on, even if it then cannot be sent. Windows, keys, captures, font listing and
/// probing are not counted.
struct X11Stats {
    std::uint64_t requests = 0;
    std::uint64_t round_trips = 0;
    std::uint64_t gc_changes = 0;
    std::uint64_t colour_allocs = 0;
    std::uint64_t text_extent_queries = 0;
    std::uint64_t draw_calls = 0;  ///< Painter calls that queue shapes or draw text.
    std::uint64_t batch_flushes = 0;

    bool operator==(const X11Stats&) const = default;
};

enum class VisualMode : std::uint32_t { AllocMode, TrueColourMode, NotProbed };

struct WindowAndGc {
    WindowId window;
    GcId gc;
};

struct AscentDescent {
    std::int16_t ascent;
    std::int16_t descent;
};

/// A connection to an X server, with one of its screens and the caches that spare round trips.
///
/// It serves one thread, and must stay in place while a painter refers to it. Only operations
/// that wait for the server report its X errors; those of all others come out of
/// `connection().poll_event()`. Destruction sends nothing, not even what is buffered, and the
/// server then frees everything that the display made.
class X11Display {
public:
    /// Connects to the display that DISPLAY names.
    static Result<X11Display> open();
    /// Takes over a connection that is already made.
    static Result<X11Display> open(xclient::Connected connected);

    xclient::Connection& connection() { return conn_; }
    const xclient::Setup& setup() const { return conn_.setup(); }
    const xclient::Screen& screen() const { return setup().roots[screen_num_]; }
    std::size_t screen_num() const { return screen_num_; }
    const X11Stats& stats() const { return stats_; }

    /// A number that no other display of this process has, had or will have.
    std::uint64_t identity() const { return identity_; }

    // Colours

    /// The colour's pixel value: computed if the screen has three 8-bit channels, and otherwise
    /// allocated in the default colormap, once for each colour.
    Result<Pixel> pixel_for_rgb(Colour colour);

    /// The same, with 0 for a colour that cannot be had.
    Pixel pixel_or_zero(Colour colour) {
        if (visual_mode_ == VisualMode::TrueColourMode) return true_colour_pixel(colour);
        return pixel_for_rgb(colour).value_or(0);
    }

    // Graphics contexts

    /// Each sends ChangeGC unless the value is the one last set here, and tells whether it did.
    bool set_gc_foreground(GcId gc, Pixel pixel);
    bool set_gc_line_width(GcId gc, std::uint32_t width);  ///< 0 is taken as 1.
    bool set_gc_font(GcId gc, FontId font);

    /// A GC that already has these values, created on first use; font 0 means none. Empty when the
    /// pool is full or WRENFOLD_NO_GC_POOL is set; the caller then changes its own GC.
    std::optional<GcId> pooled_gc(GcId base_gc, Drawable drawable, Pixel foreground,
                                  std::uint32_t line_width, FontId font);

    /// Forgets the GC and frees the pooled GCs that stand in for it. Its owner frees the GC itself.
    void release_gc(GcId gc);

    // Top-level windows and keys

    /// Creates and maps a white window that the window manager will ask to close, and a GC for it.
    Result<WindowAndGc> create_window(std::int16_t x, std::int16_t y, std::uint16_t width,
                                      std::uint16_t height, std::string_view title,
                                      std::uint32_t event_mask);
    /// Asks the window manager to keep this width and to allow any height.
    Result<void> set_size_hints(WindowId window, std::uint16_t width);
    Result<void> set_title(WindowId window, std::string_view title);
    /// The symbol of the unshifted key, or 0. Costs a round trip each time.
    Keysym keycode_to_keysym(std::uint8_t keycode);

    // Fonts. Texts have one byte for each character.

    /// The first of these fonts that opens, which the caller then owns; or the last one's error.
    Result<FontId> open_first_font(std::span<const std::string_view> names);
    /// The first of these fonts that opens and can be queried. One that only opens is left open.
    std::optional<FontEntry> open_measured_font(const std::vector<std::string>& names);
    std::optional<FontMetrics> font_metrics(FontId font);
    /// (11, 3) when the font cannot be queried.
    AscentDescent font_ascent_descent(FontId font);
    /// In pixels. When the server cannot measure it is 8 for each byte, and that is cached too.
    std::uint32_t text_width(FontId font, std::string_view text);
    /// Empty on any failure.
    std::vector<std::string> list_fonts(std::string_view pattern, std::uint16_t most);
    /// Whether the font opens and has one byte for each character.
    bool probe_font(std::string_view name);

    // Images. They are right only on a screen whose pixels are 32-bit 0x00RRGGBB.

    /// Draws rows of R, G, B, A bytes; alpha is dropped. The server refuses, and draws nothing,
    /// unless there are exactly `width * height` pixels.
    Result<void> put_image_rgba(Drawable drawable, GcId gc, std::int16_t x, std::int16_t y,
                                ByteSpan rgba, std::uint16_t width, std::uint16_t height);
    /// Reads an area of a viewable window or a pixmap of depth 24 or 32.
    Result<RgbImage> capture(Drawable drawable, std::int16_t x, std::int16_t y, std::uint16_t width,
                             std::uint16_t height);

    // Any client's windows. A query is empty on any failure.

    /// The first 4096 bytes of a WM_NAME of type STRING, decoded as UTF-8 although the convention
    /// is Latin-1: other bytes become U+FFFD. An empty title counts as none.
    std::optional<std::string> window_title(WindowId window);
    /// Searches depth-first from `window`, which lies `depth` levels down, to level 8.
    std::optional<WindowId> find_window_in(WindowId window, std::string_view title,
                                           std::uint32_t depth);
    std::optional<WindowId> find_window(std::string_view title);
    /// The inside of the window, without its border, in the root's coordinates.
    std::optional<Rectangle> window_geometry(WindowId window);
    /// Asks the window's client to close it, as a window manager would. Does not wait.
    Result<void> close_window(WindowId window);
    /// Raises the window and gives it the input focus. Does not wait.
    Result<void> activate_window(WindowId window);

    Atom wm_delete_window = 0;
    Atom wm_protocols = 0;
    Atom net_active_window = 0;

private:
    friend class X11Painter;  // It counts its requests and fills the font cache.

    explicit X11Display(xclient::Connected connected);

    void probe_visual();
    Pixel true_colour_pixel(Colour colour) const {
        return Pixel{colour.r} << std::countr_zero(red_mask_) |
               Pixel{colour.g} << std::countr_zero(green_mask_) |
               Pixel{colour.b} << std::countr_zero(blue_mask_);
    }

    bool set_gc_value(GcId gc, std::optional<std::uint32_t> GcState::* attribute,
                      std::uint32_t value);

    /// Sends the requests in order, up to the first that cannot be sent.
    Result<void> send_all(std::initializer_list<xclient::Request> requests);
    Result<void> send_and_flush(std::initializer_list<xclient::Request> requests);

    void count_round_trip() {
        ++stats_.requests;
        ++stats_.round_trips;
    }

    xclient::Connection conn_;
    std::size_t screen_num_;
    std::uint64_t identity_;
    X11Stats stats_;

    // No borrow is held while a request is sent.
    Guarded<ColourCache> colour_cache_;
    Guarded<TextWidthCache> text_width_cache_;
    Guarded<FontMetricsCache> font_metrics_cache_;
    Guarded<FontCache> font_cache_;
    Guarded<GcStateCache> gc_state_cache_;
    Guarded<GcPool> gc_pool_;

    VisualMode visual_mode_ = VisualMode::NotProbed;
    std::uint32_t red_mask_ = 0;
    std::uint32_t green_mask_ = 0;
    std::uint32_t blue_mask_ = 0;
};

/// Each byte as a two-byte character of row 0.
std::vector<xclient::Char2b> to_char2b(std::string_view text);

/// The names as UTF-8, with U+FFFD for what is ill-formed.
std::vector<std::string> font_names_to_strings(std::vector<std::string> names);

}  // namespace wrenfold::x11
