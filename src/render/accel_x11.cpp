/*
 * Draws sprites by keeping each one as a picture on the X server and compositing it onto a picture
 * of the window. A draw passes from draw_sprite, which checks the input, through accel_draw_image,
 * which picks the path, to xrender_draw_image, which fills the per-thread state step by step:
 * formats, uploaded image, window picture, one trial. Whatever fails in those steps switches
 * RENDER off until the thread turns to another display.
 */
#include "render/accel_x11.hpp"

#include <algorithm>
#include <tuple>

#include "display/surface.hpp"
#include "render/premultiply.hpp"

namespace wrenfold::accel_x11 {
namespace {

namespace render = xclient::render;
using accel::AccelMode;
using x11::X11Display;

constexpr platform::PerThread<Guarded<RenderAccelState>> RENDER_ACCEL_STATE;

constexpr render::Version CLIENT_VERSION{0, 11};
constexpr std::uint8_t WINDOW_DEPTH = 24;
constexpr std::uint8_t SPRITE_DEPTH = 32;

/// Where the sprite lies; empty unless it has pixels and the protocol's 16 bits can say it.
std::optional<x11::Rectangle> area_of(std::int32_t x, std::int32_t y, const Sprite& sprite) {
    // Checked before the narrowing casts below, which would wrap: an x of 40000 would become
    // -25536.
    const auto is_size = [](std::int32_t size) { return size > 0 && size <= UINT16_MAX; };
    if (!std::in_range<std::int16_t>(x) || !std::in_range<std::int16_t>(y) ||
        !is_size(sprite.width) || !is_size(sprite.height)) {
        return std::nullopt;
    }
    return x11::Rectangle{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                          static_cast<std::uint16_t>(sprite.width),
                          static_cast<std::uint16_t>(sprite.height)};
}

bool is_msb_first(const X11Display& display) {
    return display.setup().image_byte_order == xclient::ByteOrder::MsbFirst;
}

std::optional<FormatId> first_format(const render::PictFormats& known, auto is_wanted) {
    const auto found = std::ranges::find_if(known.formats, is_wanted);
    return found == known.formats.end() ? std::nullopt : std::optional(found->id);
}

// Matches the layout of the sprite's 0xAARRGGBB pixels, each channel given as shift and mask, so
// that uploaded pixels need no conversion beyond byte order.
bool is_argb32(const render::Format& format) {
    using render::Channel;
    return format.depth == SPRITE_DEPTH && format.red == Channel{16, 0xFF} &&
           format.green == Channel{8, 0xFF} && format.blue == Channel{0, 0xFF} &&
           format.alpha == Channel{24, 0xFF};
}

bool is_opaque24(const render::Format& format) {
    return format.depth == WINDOW_DEPTH && format.alpha.mask == 0;
}

// Looks only among the depth-24 visuals of the display's own screen. Empty if the server lists no
// such screen, depth or visual.
std::optional<FormatId> root_visual_format(const render::PictFormats& known,
                                           const X11Display& display) {
    if (display.screen_num() >= known.screens.size()) return std::nullopt;
    const auto& depths = known.screens[display.screen_num()];
    const auto depth = std::ranges::find(depths, WINDOW_DEPTH, &render::DepthFormats::depth);
    if (depth == depths.end()) return std::nullopt;
    for (const auto& [visual, format] : depth->visuals) {
        if (visual == display.screen().root_visual) return format;
    }
    return std::nullopt;
}

bool find_formats(RenderAccelState& state, X11Display& display) {
    if (!display.connection().ask(render::query_version(CLIENT_VERSION))) return false;
    const auto known = display.connection().ask(render::query_pict_formats());
    if (!known) return false;

    const auto for_sprites = first_format(*known, is_argb32);
    // The root visual's own format comes first; any opaque depth-24 format is only the fallback,
    // since two formats of one depth can still order their channels differently.
    const auto for_windows = root_visual_format(*known, display).or_else([&] {
        return first_format(*known, is_opaque24);
    });
    if (!for_sprites || !for_windows) return false;
    // Both ids are stored only once both are known, so argb32_format stays 0 after a failure and
    // never stands for half a result.
    state.argb32_format = *for_sprites;
    state.window_format = *for_windows;
    return true;
}

// Waits for the server's verdict, so an id that comes back names a picture that exists. Window and
// sprite pictures are both made here.
std::optional<PictureId> create_picture(xclient::Connection& connection, x11::Drawable drawable,
                                        FormatId format) {
    const auto picture = connection.generate_id();
    if (!picture || !connection.confirm(render::create_picture(*picture, drawable, format))) {
        return std::nullopt;
    }
    return *picture;
}

// Each image owns two server resources, and both must be freed. Window pictures are kept, as they
// do not depend on the images.
void purge(RenderImageCache& cache, xclient::Connection& connection) {
    for (const auto& [key, image] : cache.entries) {
        std::ignore = connection.send(render::free_picture(image.picture));
        std::ignore = connection.send(xclient::free_pixmap(image.pixmap));
    }
    cache.entries.clear();
}

// Creates a pixmap, fills it with the pixels and wraps it in a picture. The pixel request is sent
// but not confirmed, so the caller must make sure that the pixel count matches the area.
std::optional<UploadedImage> upload(X11Display& display, FormatId format, x11::Rectangle area,
                                    std::span<const std::uint32_t> pixels) {
    ByteSpan data = bytes_of(pixels);
    // Declared outside the branch because `data` may point into it until put_image has been sent.
    Bytes swapped;
    if (is_msb_first(display)) {
        swapped.resize(data.size());
        rounded::copy_pixels_to_image(swapped, pixels, false);
        data = swapped;
    }

    xclient::Connection& connection = display.connection();
    const auto pixmap = connection.generate_id();
    if (!pixmap || !connection.confirm(xclient::create_pixmap(
                       *pixmap, display.screen().root, SPRITE_DEPTH, area.width, area.height))) {
        return std::nullopt;
    }
    const auto gc = connection.generate_id();
    if (!gc || !connection.send(xclient::create_gc(*gc, *pixmap)) ||
        !connection.send(xclient::put_image(*pixmap, *gc, {0, 0, area.width, area.height},
                                            SPRITE_DEPTH, data))) {
        return std::nullopt;
    }
    // The context serves only put_image. The server handles requests in order, so it can be freed
    // straight after.
    std::ignore = connection.send(xclient::free_gc(*gc));
    return create_picture(connection, *pixmap, format).transform([&](PictureId picture) {
        return UploadedImage{picture, *pixmap};
    });
}

std::optional<PictureId> window_picture(RenderAccelState& state, x11::X11Painter& painter) {
    if (const auto known = fasthash::lookup(state.window_pictures.entries, painter.window))
        return known;
    const auto picture =
        create_picture(painter.display.connection(), painter.window, state.window_format);
    // Only a success is remembered. The window's later draws then find the picture without asking
    // the server.
    if (picture) state.window_pictures.insert(painter.window, *picture);
    return picture;
}

// Gives false so that a caller can record the failure and leave in one statement.
bool give_up(RenderAccelState& state) {
    state.xrender_disabled = true;
    return false;
}

}  // namespace

Guarded<RenderAccelState>& accel_state_slot() {
    return RENDER_ACCEL_STATE.get();
}

bool draw_sprite(x11::X11Painter& painter, std::int32_t x, std::int32_t y, const Sprite& sprite,
                 std::uint64_t key, const Rgb& matte) {
    const AccelMode mode = accel::accel_mode();
    if (mode == AccelMode::Off || !area_of(x, y, sprite) ||
        sprite.coverage.size() != sprite.pixels.size()) {
        return false;
    }
    // Whatever the painter has batched must go out before the sprite's requests, or it could land
    // on top of the sprite.
    painter.flush_batch();
    // What write() returns lives until the end of this statement, and so through the whole draw.
    return accel_draw_image(*accel_state_slot().write(), painter, mode, x, y, sprite, key, matte);
}

bool accel_draw_image(RenderAccelState& state, x11::X11Painter& painter, AccelMode mode,
                      std::int32_t x, std::int32_t y, const Sprite& sprite, std::uint64_t key,
                      const Rgb& matte) {
    // Ids mean something only on the connection that made them, so nothing may be carried over.
    // The identity starts empty and so differs on a thread's first draw too. The reset also gives
    // RENDER a new chance on the new display.
    if (state.display_identity != painter.display.identity()) {
        state = {};
        state.display_identity = painter.display.identity();
    }
    // Auto allows both paths. An unchecked override such as 7 equals neither a path nor Auto, and
    // so allows none.
    const auto allows = [mode](AccelMode path) { return mode == path || mode == AccelMode::Auto; };
    if (allows(AccelMode::XRender) &&
        xrender_draw_image(state, painter, x, y, sprite, key, matte)) {
        accel::note_xrender_blit();
        return true;
    }
    if (allows(AccelMode::Shm) && shm_draw_probe(state, painter, x, y, sprite)) {
        accel::note_shm_blit();
        return true;
    }
    return false;
}

bool xrender_draw_image(RenderAccelState& state, x11::X11Painter& painter, std::int32_t x,
                        std::int32_t y, const Sprite& sprite, std::uint64_t key, const Rgb& matte) {
    X11Display& display = painter.display;
    xclient::Connection& connection = display.connection();
    // Computed again, since this function can be called without draw_sprite and its check.
    const auto area = area_of(x, y, sprite);
    if (!area || display.screen().root_depth != WINDOW_DEPTH || state.xrender_disabled ||
        accel::env_disabled("WRENFOLD_XRENDER")) {
        return false;
    }
    // The formats are looked up on the first draw for a display; 0 marks that this is still to be
    // done.
    if (state.argb32_format == 0 && !find_formats(state, display)) return give_up(state);

    auto image = fasthash::lookup(state.image_cache.entries, key);
    if (!image) {
        // The server would refuse the pixels unnoticed, and an undefined image would be cached.
        if (sprite.pixels.size() != std::size_t{area->width} * area->height) return false;
        // Done before the upload, so the cache never holds more than LIMIT images: with 256 of
        // them, a new key frees all and leaves one.
        if (state.image_cache.entries.size() >= RenderImageCache::LIMIT)
            purge(state.image_cache, connection);
        // Pixels and matte count only here. A later draw with the same key shows this image,
        // whatever it passes for them.
        image =
            upload(display, state.argb32_format, *area, accel::premultiply_sprite(sprite, matte));
        if (!image) return give_up(state);
        state.image_cache.insert(key, *image);
    }
    const auto target = window_picture(state, painter);
    if (!target) return give_up(state);

    // Ordinary draws are sent without waiting, so a refusal would go unnoticed. One confirmed
    // request per display finds out first whether the server accepts such a Composite at all.
    if (!state.probe_done) {
        // Outside the source everything is transparent, so the trial changes no pixel.
        const x11::Rectangle corner{area->x, area->y, 1, 1};
        if (!connection.confirm(
                render::composite_over(image->picture, {-1, -1}, *target, corner))) {
            return give_up(state);
        }
        state.probe_done = true;
    }
    // True means that the request was accepted for sending, not that the server has carried it
    // out. A failure here leaves RENDER switched on.
    return connection.send(render::composite_over(image->picture, {0, 0}, *target, *area))
        .has_value();
}

bool shm_draw_probe(RenderAccelState& state, x11::X11Painter& painter, std::int32_t x,
                    std::int32_t y, const Sprite& sprite) {
    X11Display& display = painter.display;
    if (display.screen().root_depth != WINDOW_DEPTH || x < 0 || y < 0 || is_msb_first(display)) {
        return false;
    }
    // Asks the server on every call, as the window may have been resized since the last one.
    const auto window = display.connection().ask(xclient::get_geometry(painter.window));
    // The position is taken from the window's side, where it cannot overflow: in a window 800
    // wide, a sprite 100 wide fits at x = 700 but not at 701. The flag then stays set until the
    // state is reset.
    if (window && sprite.width <= window->width - x && sprite.height <= window->height - y) {
        state.shm_eligible = true;
    }
    return false;
}

}  // namespace wrenfold::accel_x11

namespace wrenfold::x11 {

bool X11Surface::draw_sprite_accel(std::int32_t x, std::int32_t y, const rounded::Sprite& sprite,
                                   std::uint64_t key, const Rgb& matte) {
    return accel_x11::draw_sprite(painter, x, y, sprite, key, matte);
}

}  // namespace wrenfold::x11
