#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xclient/events.hpp"
#include "xclient/protocol.hpp"
#include "xclient/request.hpp"

/// The core requests that Wrenfold sends, with the decoders of their replies. Arguments that it
/// never varies are fixed here, and a reply holds only the fields that are read.
namespace wrenfold::xclient {

// Windows

/// An InputOutput window without a border, with its parent's depth and visual.
Request create_window(WindowId window, WindowId parent, Rectangle area, Pixel background,
                      std::uint32_t event_mask);
Request map_window(WindowId window);
/// ConfigureWindow with the stack mode Above.
Request raise_window(WindowId window);
/// At the current time; the focus reverts to the parent.
Request set_input_focus(WindowId window);
Query<WindowId> get_input_focus();
/// SendEvent of a message in format 32, without propagation.
Request send_event(WindowId destination, std::uint32_t event_mask, const ClientMessage& message);

/// The position is relative to the parent, and the size excludes the border.
Query<Rectangle> get_geometry(Drawable drawable);
/// The children, bottom-most first.
Query<std::vector<WindowId>> query_tree(WindowId window);
Query<Point> translate_coordinates(WindowId source, WindowId destination, Point point);

// Atoms and properties

/// Creates the atom if it does not exist.
Query<Atom> intern_atom(std::string_view name);
/// Replaces a property with one of format 8.
Request change_property(WindowId window, Atom property, Atom type, std::string_view value);
/// Replaces a property with one of format 32.
Request change_property(WindowId window, Atom property, Atom type,
                        std::span<const std::uint32_t> value);
/// The first `4 * max_units` bytes of the value; none when the property has another type.
Query<std::string> get_property(WindowId window, Atom property, Atom type, std::uint32_t max_units);

// Keys and colours

Query<std::vector<Keysym>> get_keyboard_mapping(std::uint8_t keycode);
Query<Pixel> alloc_color(ColormapId colormap, std::uint16_t red, std::uint16_t green,
                         std::uint16_t blue);

// Fonts

struct FontInfo {
    std::int16_t max_character_width;
    std::uint8_t min_byte1;
    std::uint8_t max_byte1;
    std::int16_t ascent;
    std::int16_t descent;
};

Request open_font(FontId font, std::string_view name);
Request close_font(FontId font);
Query<FontInfo> query_font(FontId font);
/// The text's overall width.
Query<std::int32_t> query_text_extents(FontId font, std::span<const Char2b> text);
Query<std::vector<std::string>> list_fonts(std::string_view pattern, std::uint16_t max_names);

// Graphics contexts and pixmaps

/// Attributes of a graphics context; a request carries those that are present.
struct GcValues {
    std::optional<Pixel> foreground{};
    std::optional<std::uint32_t> line_width{};
    std::optional<FontId> font{};
};

Request create_gc(GcId gc, Drawable drawable, const GcValues& values = {});
Request change_gc(GcId gc, const GcValues& values);
Request free_gc(GcId gc);
Request create_pixmap(PixmapId pixmap, Drawable on_screen_of, std::uint8_t depth,
                      std::uint16_t width, std::uint16_t height);
Request free_pixmap(PixmapId pixmap);

// Drawing

/// Every point is relative to the drawable's origin.
Request poly_point(Drawable drawable, GcId gc, std::span<const Point> points);
Request poly_segment(Drawable drawable, GcId gc, std::span<const Segment> segments);
Request poly_rectangle(Drawable drawable, GcId gc, std::span<const Rectangle> rectangles);
Request poly_arc(Drawable drawable, GcId gc, std::span<const Arc> arcs);
Request poly_fill_rectangle(Drawable drawable, GcId gc, std::span<const Rectangle> rectangles);
Request poly_fill_arc(Drawable drawable, GcId gc, std::span<const Arc> arcs);
/// `items` is a list of text items, already encoded.
Request poly_text8(Drawable drawable, GcId gc, Point origin, ByteSpan items);

// Images, all in the ZPixmap format

struct Image {
    std::uint8_t depth;
    Bytes data;
};

Request put_image(Drawable drawable, GcId gc, Rectangle area, std::uint8_t depth, ByteSpan data);
Query<Image> get_image(Drawable drawable, Rectangle area);

}  // namespace wrenfold::xclient
