#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/guarded.hpp"
#include "display/painter.hpp"
#include "render/accel.hpp"
#include "render/rgb.hpp"
#include "render/sprite.hpp"

/// Draws sprites into windows through the RENDER extension, so that their edges blend with what
/// the window already shows.
namespace wrenfold::accel_x11 {

using rounded::Sprite;
using xclient::render::FormatId;
using xclient::render::PictureId;

/// Draws the sprite with its top-left pixel at (x, y); its margin is not taken off. `matte` is the
/// background that it was rendered over. False means that nothing was drawn and the caller should
/// draw it by other means: so it is without RENDER, on a screen not of depth 24, and for a
/// position or size beyond 16 bits.
///
/// One failed upload switches RENDER off for the display: every later draw there gives false, for
/// small sprites too. A sprite too large for one request does that, such as 2048 x 2048 on Xvfb.
///
/// The pixels are uploaded once for each `key`, which must always stand for the same image. After
/// that a draw is one request, sent with the painter's next `present`.
bool draw_sprite(x11::X11Painter& painter, std::int32_t x, std::int32_t y, const Sprite& sprite,
                 std::uint64_t key, const Rgb& matte);

// The steps of `draw_sprite`, and what they remember.

struct RenderPictureMap {
    /// Tells whether the window had a picture before.
    bool insert(x11::WindowId window, PictureId picture) {
        return !entries.insert_or_assign(window, picture).second;
    }

    fasthash::FastHashMap<x11::WindowId, PictureId> entries;
};

struct UploadedImage {
    PictureId picture;
    xclient::PixmapId pixmap;
};

struct RenderImageCache {
    /// With this many images, the next upload frees them all.
    static constexpr std::size_t LIMIT = 256;

    /// Gives the image that it replaces, if any.
    std::optional<UploadedImage> insert(std::uint64_t key, UploadedImage image) {
        const auto [entry, is_new] = entries.try_emplace(key, image);
        return is_new ? std::nullopt : std::optional(std::exchange(entry->second, image));
    }
    bool contains_key(std::uint64_t key) const { return entries.contains(key); }

    fasthash::FastHashMap<std::uint64_t, UploadedImage> entries;
};

/// What a thread knows of the display that it last drew on. It is forgotten, without a request,
/// when the thread turns to another display or ends; the server frees it with the connection.
struct RenderAccelState {
    RenderPictureMap window_pictures;
    RenderImageCache image_cache;
    std::optional<std::uint64_t> display_identity;
    FormatId argb32_format = 0;  ///< 0 until the formats are known.
    FormatId window_format = 0;
    bool xrender_disabled = false;  ///< RENDER has failed on this display.
    bool probe_done = false;        ///< The server has confirmed a Composite.
    bool shm_eligible = false;      ///< A sprite has fitted its window.
};

/// The calling thread's state.
Guarded<RenderAccelState>& accel_state_slot();

/// Tries the paths that the mode allows, and counts a success.
bool accel_draw_image(RenderAccelState& state, x11::X11Painter& painter, accel::AccelMode mode,
                      std::int32_t x, std::int32_t y, const Sprite& sprite, std::uint64_t key,
                      const Rgb& matte);

bool xrender_draw_image(RenderAccelState& state, x11::X11Painter& painter, std::int32_t x,
                        std::int32_t y, const Sprite& sprite, std::uint64_t key, const Rgb& matte);

/// Never draws, and so always gives false. It only notes whether the sprite would fit the window.
bool shm_draw_probe(RenderAccelState& state, x11::X11Painter& painter, std::int32_t x,
                    std::int32_t y, const Sprite& sprite);

}  // namespace wrenfold::accel_x11
