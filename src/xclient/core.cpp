#include "xclient/core.hpp"

namespace wrenfold::xclient {
namespace {

constexpr std::uint8_t Z_PIXMAP = 2;
constexpr std::uint32_t CURRENT_TIME = 0;

/// Most replies with a single value have it right after the header.
std::uint32_t first_word(ByteReader& in) {
    return in.skip(REPLY_HEADER_SIZE).u32();
}

Request with_gc_values(Request request, const GcValues& values) {
    // The values follow the mask in the order of their bits.
    request.put((values.foreground ? 0x4u : 0) | (values.line_width ? 0x10u : 0) |
                (values.font ? 0x4000u : 0));
    for (const auto& value : {values.foreground, values.line_width, values.font}) {
        if (value) request.put(*value);
    }
    return request;
}

template <class Items>
Request replace_property(WindowId window, Atom property, Atom type, Items items) {
    constexpr std::uint8_t REPLACE = 0;
    constexpr std::uint8_t FORMAT = 8 * sizeof(typename Items::value_type);
    return Request("ChangeProperty", 18, REPLACE)
        .put(window, property, type, FORMAT, PAD8, PAD16, static_cast<std::uint32_t>(items.size()))
        .with_tail(bytes_of(items));
}

}  // namespace

Request create_window(WindowId window, WindowId parent, Rectangle area, Pixel background,
                      std::uint32_t event_mask) {
    constexpr std::uint16_t NO_BORDER = 0;
    constexpr std::uint16_t INPUT_OUTPUT = 1;
    constexpr VisualId COPY_FROM_PARENT = 0;
    constexpr std::uint32_t BACKGROUND_AND_EVENT_MASK = 0x802;
    return Request("CreateWindow", 1, COPY_FROM_PARENT)
        .put(window, parent, area.x, area.y, area.width, area.height)
        .put(NO_BORDER, INPUT_OUTPUT, COPY_FROM_PARENT)
        .put(BACKGROUND_AND_EVENT_MASK, background, event_mask);
}

Request map_window(WindowId window) {
    return Request("MapWindow", 8).put(window);
}

Request raise_window(WindowId window) {
    constexpr std::uint16_t STACK_MODE = 0x40;
    constexpr std::uint32_t ABOVE = 0;
    return Request("ConfigureWindow", 12).put(window, STACK_MODE, PAD16, ABOVE);
}

Request set_input_focus(WindowId window) {
    constexpr std::uint8_t REVERT_TO_PARENT = 2;
    return Request("SetInputFocus", 42, REVERT_TO_PARENT).put(window, CURRENT_TIME);
}

Query<WindowId> get_input_focus() {
    return {Request("GetInputFocus", 43), first_word};
}

Request send_event(WindowId destination, std::uint32_t event_mask, const ClientMessage& message) {
    constexpr std::uint8_t FORMAT = 32;
    return Request("SendEvent", 25)
        .put(destination, event_mask)
        .put(ClientMessage::CODE, FORMAT, PAD16, message.window, message.type)
        .put(message.data[0], message.data[1], message.data[2], message.data[3], message.data[4]);
}

Query<Rectangle> get_geometry(Drawable drawable) {
    return {Request("GetGeometry", 14).put(drawable), [](ByteReader& in) {
                in.skip(REPLY_HEADER_SIZE + 4);  // root
                return Rectangle{in.i16(), in.i16(), in.u16(), in.u16()};
            }};
}

Query<std::vector<WindowId>> query_tree(WindowId window) {
    return {Request("QueryTree", 15).put(window), [](ByteReader& in) {
                const std::uint16_t count = in.skip(REPLY_HEADER_SIZE + 8).u16();  // root, parent
                return in.seek(PACKET_SIZE).list(count, &ByteReader::u32);
            }};
}

Query<Point> translate_coordinates(WindowId source, WindowId destination, Point point) {
    return {Request("TranslateCoordinates", 40).put(source, destination, point.x, point.y),
            [](ByteReader& in) {
                in.skip(REPLY_HEADER_SIZE + 4);  // child
                return Point{in.i16(), in.i16()};
            }};
}

Query<Atom> intern_atom(std::string_view name) {
    return {Request("InternAtom", 16).put(length_of(name), PAD16).with_tail(bytes_of(name)),
            first_word};
}

Request change_property(WindowId window, Atom property, Atom type, std::string_view value) {
    return replace_property(window, property, type, value);
}

Request change_property(WindowId window, Atom property, Atom type,
                        std::span<const std::uint32_t> value) {
    return replace_property(window, property, type, value);
}

Query<std::string> get_property(WindowId window, Atom property, Atom type,
                                std::uint32_t max_units) {
    constexpr std::uint32_t FROM_THE_START = 0;
    return {Request("GetProperty", 20).put(window, property, type, FROM_THE_START, max_units),
            [](ByteReader& in) {
                const std::uint64_t item_size = in.seek(1).u8() / 8;
                const std::uint32_t count = in.seek(REPLY_HEADER_SIZE + 8).u32();
                return std::string(text_of(in.seek(PACKET_SIZE).bytes(count * item_size)));
            }};
}

Query<std::vector<Keysym>> get_keyboard_mapping(std::uint8_t keycode) {
    constexpr std::uint8_t ONE_KEY = 1;
    return {Request("GetKeyboardMapping", 101).put(keycode, ONE_KEY, PAD16), [](ByteReader& in) {
                in.seek(PACKET_SIZE);
                return in.list(in.remaining() / 4, &ByteReader::u32);
            }};
}

Query<Pixel> alloc_color(ColormapId colormap, std::uint16_t red, std::uint16_t green,
                         std::uint16_t blue) {
    return {Request("AllocColor", 84).put(colormap, red, green, blue, PAD16), [](ByteReader& in) {
                return in.skip(REPLY_HEADER_SIZE + 8).u32();  // after the colour really allocated
            }};
}

Request open_font(FontId font, std::string_view name) {
    return Request("OpenFont", 45).put(font, length_of(name), PAD16).with_tail(bytes_of(name));
}

Request close_font(FontId font) {
    return Request("CloseFont", 46).put(font);
}

Query<FontInfo> query_font(FontId font) {
    return {Request("QueryFont", 47).put(font), [](ByteReader& in) {
                constexpr std::uint64_t PROPERTY_SIZE = 8;
                constexpr std::uint64_t CHARACTER_SIZE = 12;
                const std::uint16_t properties = in.seek(46).u16();
                const FontInfo info{.max_character_width = in.seek(28).i16(),
                                    .min_byte1 = in.seek(49).u8(),
                                    .max_byte1 = in.u8(),
                                    .ascent = in.seek(52).i16(),
                                    .descent = in.i16()};
                const std::uint32_t characters = in.u32();
                in.skip(PROPERTY_SIZE * properties + CHARACTER_SIZE * characters);
                return info;
            }};
}

Query<std::int32_t> query_text_extents(FontId font, std::span<const Char2b> text) {
    const bool odd_length = text.size() % 2 == 1;
    return {Request("QueryTextExtents", 48, odd_length).put(font).with_tail(bytes_of(text)),
            [](ByteReader& in) {
                return in.skip(REPLY_HEADER_SIZE + 8).i32();  // after two ascents and descents
            }};
}

Query<std::vector<std::string>> list_fonts(std::string_view pattern, std::uint16_t max_names) {
    return {
        Request("ListFonts", 49).put(max_names, length_of(pattern)).with_tail(bytes_of(pattern)),
        [](ByteReader& in) {
            const std::uint16_t count = in.skip(REPLY_HEADER_SIZE).u16();
            return in.seek(PACKET_SIZE).list(count, [](ByteReader& name) {
                return std::string(text_of(name.bytes(name.u8())));
            });
        }};
}

Request create_gc(GcId gc, Drawable drawable, const GcValues& values) {
    return with_gc_values(Request("CreateGC", 55).put(gc, drawable), values);
}

Request change_gc(GcId gc, const GcValues& values) {
    return with_gc_values(Request("ChangeGC", 56).put(gc), values);
}

Request free_gc(GcId gc) {
    return Request("FreeGC", 60).put(gc);
}

Request create_pixmap(PixmapId pixmap, Drawable on_screen_of, std::uint8_t depth,
                      std::uint16_t width, std::uint16_t height) {
    return Request("CreatePixmap", 53, depth).put(pixmap, on_screen_of, width, height);
}

Request free_pixmap(PixmapId pixmap) {
    return Request("FreePixmap", 54).put(pixmap);
}

Request poly_point(Drawable drawable, GcId gc, std::span<const Point> points) {
    return Request("PolyPoint", 64).put(drawable, gc).with_tail(bytes_of(points));
}

Request poly_segment(Drawable drawable, GcId gc, std::span<const Segment> segments) {
    return Request("PolySegment", 66).put(drawable, gc).with_tail(bytes_of(segments));
}

Request poly_rectangle(Drawable drawable, GcId gc, std::span<const Rectangle> rectangles) {
    return Request("PolyRectangle", 67).put(drawable, gc).with_tail(bytes_of(rectangles));
}

Request poly_arc(Drawable drawable, GcId gc, std::span<const Arc> arcs) {
    return Request("PolyArc", 68).put(drawable, gc).with_tail(bytes_of(arcs));
}

Request poly_fill_rectangle(Drawable drawable, GcId gc, std::span<const Rectangle> rectangles) {
    return Request("PolyFillRectangle", 70).put(drawable, gc).with_tail(bytes_of(rectangles));
}

Request poly_fill_arc(Drawable drawable, GcId gc, std::span<const Arc> arcs) {
    return Request("PolyFillArc", 71).put(drawable, gc).with_tail(bytes_of(arcs));
}

Request poly_text8(Drawable drawable, GcId gc, Point origin, ByteSpan items) {
    return Request("PolyText8", 74).put(drawable, gc, origin.x, origin.y).with_tail(items);
}

Request put_image(Drawable drawable, GcId gc, Rectangle area, std::uint8_t depth, ByteSpan data) {
    constexpr std::uint8_t NO_LEFT_PAD = 0;
    return Request("PutImage", 72, Z_PIXMAP)
        .put(drawable, gc, area.width, area.height, area.x, area.y, NO_LEFT_PAD, depth, PAD16)
        .with_tail(data);
}

Query<Image> get_image(Drawable drawable, Rectangle area) {
    constexpr std::uint32_t ALL_PLANES = 0xFFFFFFFF;
    return {Request("GetImage", 73, Z_PIXMAP)
                .put(drawable, area.x, area.y, area.width, area.height, ALL_PLANES),
            [](ByteReader& in) {
                const std::uint8_t depth = in.seek(1).u8();
                in.seek(PACKET_SIZE);
                const ByteSpan data = in.bytes(in.remaining());
                return Image{depth, {data.begin(), data.end()}};
            }};
}

}  // namespace wrenfold::xclient
