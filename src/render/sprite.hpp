#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "render/buffer_pool.hpp"
#include "render/run.hpp"

namespace wrenfold::rounded {

/// A renderer gives an empty 0 x 0 sprite in place of one with more pixels than this.
inline constexpr std::int64_t MAX_PIXELS = std::int64_t{1} << 26;

/// Whether an image of these positive sizes is within `MAX_PIXELS`.
constexpr bool fits(std::int64_t width, std::int64_t height) {
    return width <= MAX_PIXELS / height;
}

/// An anti-aliased image, in rows from the top. Its buffers go back to the pools when it ends.
struct Sprite {
    Sprite() = default;
    Sprite(Sprite&& other) noexcept { *this = std::move(other); }
    Sprite& operator=(Sprite&& other) noexcept;
    ~Sprite() { release(); }

    /// A sprite of a size that `fits`, on pooled buffers whose every element must still be written.
    static Sprite unwritten(std::int32_t width, std::int32_t height, std::int32_t margin);

    /// Gives the buffers to the calling thread's pools, and leaves an empty sprite.
    void release();
    /// Drops one holder's reference; the last one releases the sprite.
    static void release_shared(std::shared_ptr<const Sprite>& holder) { holder.reset(); }

    /// Replaces `runs` with the stretches of a row whose coverage is at least 5, left to right.
    void alpha_runs(std::int32_t row, std::vector<Run>& runs) const;

    Buffer<std::uint32_t> pixels;   ///< 0x00RRGGBB, already blended over the background.
    Buffer<std::uint8_t> coverage;  ///< From 0, only background, to 255, only shape.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t margin = 0;  ///< The shape's box begins at (margin, margin).
};

/// Writes each pixel as four bytes: the lowest first if `same_order`, else the highest.
/// False, with nothing written, when the destination is too short.
bool copy_pixels_to_image(std::span<std::uint8_t> destination,
                          std::span<const std::uint32_t> pixels, bool same_order);

}  // namespace wrenfold::rounded
