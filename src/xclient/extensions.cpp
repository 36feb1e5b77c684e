#include "xclient/extensions.hpp"

namespace wrenfold::xclient {

Query<ExtensionInfo> query_extension(std::string_view name) {
    return {Request("QueryExtension", 98).put(length_of(name), PAD16).with_tail(bytes_of(name)),
            [](ByteReader& in) {
                return ExtensionInfo{.present = in.skip(REPLY_HEADER_SIZE).u8() != 0,
                                     .major_opcode = in.u8(),
                                     .first_error = in.skip(1).u8()};  // after the first event
            }};
}

Query<std::uint32_t> big_requests::enable() {
    return {Request("Enable", Extension::BigRequests, 0),
            [](ByteReader& in) { return in.skip(REPLY_HEADER_SIZE).u32(); }};
}

Query<IdRange> xc_misc::get_xid_range() {
    return {Request("GetXIDRange", Extension::XcMisc, 1),
            [](ByteReader& in) { return IdRange{in.skip(REPLY_HEADER_SIZE).u32(), in.u32()}; }};
}

namespace render {
namespace {

Format read_format(ByteReader& in) {
    const auto channel = [&in] { return Channel{in.u16(), in.u16()}; };
    const FormatId id = in.u32();
    const std::uint8_t depth = in.skip(1).u8();  // after the type
    in.skip(2);
    const Format format{id, depth, channel(), channel(), channel(), channel()};
    in.skip(4);  // colormap
    return format;
}

VisualFormat read_visual(ByteReader& in) {
    return {in.u32(), in.u32()};
}

DepthFormats read_depth(ByteReader& in) {
    const std::uint8_t depth = in.u8();
    const std::uint16_t visual_count = in.skip(1).u16();
    return {depth, in.skip(4).list(visual_count, read_visual)};
}

std::vector<DepthFormats> read_screen(ByteReader& in) {
    const std::uint32_t depth_count = in.u32();
    return in.skip(4).list(depth_count, read_depth);  // after the fallback format
}

PictFormats read_pict_formats(ByteReader& in) {
    const std::uint32_t format_count = in.skip(REPLY_HEADER_SIZE).u32();
    const std::uint32_t screen_count = in.u32();
    in.seek(PACKET_SIZE);
    return {in.list(format_count, read_format), in.list(screen_count, read_screen)};
}

}  // namespace

Query<Version> query_version(Version client) {
    return {Request("QueryVersion", Extension::Render, 0).put(client.major, client.minor),
            [](ByteReader& in) { return Version{in.skip(REPLY_HEADER_SIZE).u32(), in.u32()}; }};
}

Query<PictFormats> query_pict_formats() {
    return {Request("QueryPictFormats", Extension::Render, 1), read_pict_formats};
}

Request create_picture(PictureId picture, Drawable drawable, FormatId format) {
    constexpr std::uint32_t NO_VALUES = 0;
    return Request("CreatePicture", Extension::Render, 4).put(picture, drawable, format, NO_VALUES);
}

Request free_picture(PictureId picture) {
    return Request("FreePicture", Extension::Render, 7).put(picture);
}

Request composite_over(PictureId source, Point source_origin, PictureId destination,
                       Rectangle area) {
    constexpr std::uint8_t OVER = 3;
    constexpr PictureId NO_MASK = NO_RESOURCE;
    constexpr Point MASK_ORIGIN{0, 0};
    return Request("Composite", Extension::Render, 8)
        .put(OVER, PAD8, PAD16, source, NO_MASK, destination)
        .put(source_origin.x, source_origin.y, MASK_ORIGIN.x, MASK_ORIGIN.y)
        .put(area.x, area.y, area.width, area.height);
}

}  // namespace render
}  // namespace wrenfold::xclient
