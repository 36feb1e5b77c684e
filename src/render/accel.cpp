/*
 * Answers which drawing paths and blend code may be used, from environment variables and a
 * per-thread override, and counts sprites by path. The settings share one pattern: an *_init
 * function computes the value, and a function-local static keeps the first result for the whole
 * process. Override and counters belong to the calling thread, so they need no locking.
 */
#include "render/accel.hpp"

#include "platform/environment.hpp"
#include "platform/per_thread.hpp"

namespace wrenfold::accel {
namespace {

using platform::PerThread;

constexpr PerThread<std::int32_t> ACCEL_MODE_OVERRIDE([] { return -1; });
constexpr PerThread<std::uint64_t> XRENDER_BLITS;
constexpr PerThread<std::uint64_t> SHM_BLITS;
constexpr PerThread<std::uint64_t> OTHER_BLITS;

// An unset variable is an empty optional, which equals no string, so it does not count as off.
bool means_off(const std::optional<std::string>& value) {
    return value == "0" || value == "off";
}

}  // namespace

bool env_disabled_init(std::string_view name) {
    return means_off(platform::env_text(name));
}

AccelMode accel_mode_init() {
    const auto value = platform::env_text("WRENFOLD_ACCEL");
    if (means_off(value)) return AccelMode::Off;
    if (value == "xrender") return AccelMode::XRender;
    // Unset or unknown values end up here as Auto, and so does "OFF", since case matters.
    return value == "shm" ? AccelMode::Shm : AccelMode::Auto;
}

bool simd_enabled_init() {
    return !env_disabled("WRENFOLD_SIMD");
}

AccelMode accel_mode() {
    // Looked at before the static, so an override still works after the environment's answer has
    // been fixed.
    if (const std::int32_t mode = ACCEL_MODE_OVERRIDE.get(); mode >= 0) return AccelMode{mode};
    static const AccelMode ACCEL_MODE = accel_mode_init();
    return ACCEL_MODE;
}

void set_accel_mode_override(std::int32_t mode) {
    ACCEL_MODE_OVERRIDE.get() = mode;
}

bool env_disabled(std::string_view name) {
    if (name == "WRENFOLD_XRENDER") {
        static const bool XRENDER_DISABLED = env_disabled_init(name);
        return XRENDER_DISABLED;
    }
    if (name == "WRENFOLD_SHM") {
        static const bool SHM_DISABLED = env_disabled_init(name);
        return SHM_DISABLED;
    }
    if (name == "WRENFOLD_SIMD") {
        static const bool SIMD_DISABLED = env_disabled_init(name);
        return SIMD_DISABLED;
    }
    return env_disabled_init(name);
}

bool simd_enabled() {
    static const bool SIMD_ENABLED = simd_enabled_init();
    return SIMD_ENABLED;
}

AccelStats accel_stats() {
    return {XRENDER_BLITS.get(), SHM_BLITS.get(), OTHER_BLITS.get()};
}

void note_xrender_blit() {
    ++XRENDER_BLITS.get();
}

void note_shm_blit() {
    ++SHM_BLITS.get();
}

void note_other_blit() {
    ++OTHER_BLITS.get();
}

}  // namespace wrenfold::accel
