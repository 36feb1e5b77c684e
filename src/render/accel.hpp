#pragma once

#include <cstdint>
#include <string_view>

/// The settings that decide how sprites reach a window and how pixels are blended.
namespace wrenfold::accel {

/// Any other value draws nothing.
enum class AccelMode : std::int32_t {
    Off,
    XRender,  ///< RENDER only.
    Shm,      ///< MIT-SHM only, which never draws.
    Auto,     ///< RENDER, then MIT-SHM.
};

/// The calling thread's override, or else what WRENFOLD_ACCEL said when it was first needed.
AccelMode accel_mode();

/// For the calling thread, and not checked. A negative value takes the override away.
void set_accel_mode_override(std::int32_t mode);

/// Whether the variable is exactly "0" or "off". WRENFOLD_XRENDER, WRENFOLD_SHM and WRENFOLD_SIMD
/// are read once for each process; any other variable is read on every call.
bool env_disabled(std::string_view name);

/// Whether WRENFOLD_SIMD allows the AVX2 blend.
bool simd_enabled();

// What the settings above are first computed by.

AccelMode accel_mode_init();
bool env_disabled_init(std::string_view name);
bool simd_enabled_init();

/// How many sprites the calling thread has drawn by each path.
struct AccelStats {
    std::uint64_t xrender_blits;
    std::uint64_t shm_blits;
    std::uint64_t other_blits;

    bool operator==(const AccelStats&) const = default;
};

AccelStats accel_stats();
void note_xrender_blit();
void note_shm_blit();
void note_other_blit();

}  // namespace wrenfold::accel
