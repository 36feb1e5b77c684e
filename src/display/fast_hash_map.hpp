#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "display/colour.hpp"
#include "display/fast_hasher.hpp"

/// The hash map of every cache, and the key types that it knows.
namespace wrenfold::fasthash {

using RgbKey = x11::Colour;

struct FontKey {
    std::int32_t size;  ///< In pixels.
    bool flag;          ///< Bold in the display's cache, sans-serif in a surface's.

    bool operator==(const FontKey&) const = default;
};

struct GcKey {
    std::uint32_t base_gc;  ///< The GC that the pooled one stands in for.
    std::uint32_t foreground;
    std::uint32_t line_width;  ///< Never 0.
    std::uint32_t font;        ///< 0 for none.

    bool operator==(const GcKey&) const = default;
};

inline std::uint64_t hash_str(std::string_view text) {
    return FastHasher{}.write_str(text).finish();
}

// clang-format off
inline std::uint64_t hash_string(const std::string& text) { return hash_str(text); }
constexpr std::uint64_t hash_u32(std::uint32_t key) { return FastHasher{}.write_u32(key).finish(); }
constexpr std::uint64_t hash_u64(std::uint64_t key) { return FastHasher{}.write_u64(key).finish(); }
// clang-format on

constexpr std::uint64_t hash_rgb_key(RgbKey key) {
    return FastHasher{}.write_u8(key.r).write_u8(key.g).write_u8(key.b).finish();
}

constexpr std::uint64_t hash_font_key(FontKey key) {
    return FastHasher{}.write_i32(key.size).write_u8(key.flag).finish();
}

constexpr std::uint64_t hash_gc_key(const GcKey& key) {
    FastHasher hasher;
    hasher.write_u32(key.base_gc).write_u32(key.foreground);
    return hasher.write_u32(key.line_width).write_u32(key.font).finish();
}

// clang-format off
inline bool key_eq_string(const std::string& a, const std::string& b) { return a == b; }
constexpr bool key_eq_str(std::string_view a, std::string_view b) { return a == b; }
constexpr bool key_eq_rgb(RgbKey a, RgbKey b) { return a == b; }
constexpr bool key_eq_font(FontKey a, FontKey b) { return a == b; }
constexpr bool key_eq_gc(const GcKey& a, const GcKey& b) { return a == b; }
constexpr bool key_eq_u32(std::uint32_t a, std::uint32_t b) { return a == b; }
constexpr bool key_eq_u64(std::uint64_t a, std::uint64_t b) { return a == b; }
// clang-format on

// Being transparent, these two let a map with owned texts be searched with a borrowed one.

struct KeyHash {
    using is_transparent = void;

    std::size_t operator()(const std::string& key) const { return hash_string(key); }
    std::size_t operator()(std::string_view key) const { return hash_str(key); }
    std::size_t operator()(RgbKey key) const { return hash_rgb_key(key); }
    std::size_t operator()(FontKey key) const { return hash_font_key(key); }
    std::size_t operator()(const GcKey& key) const { return hash_gc_key(key); }
    std::size_t operator()(std::uint32_t key) const { return hash_u32(key); }
    std::size_t operator()(std::uint64_t key) const { return hash_u64(key); }
};

struct KeyEqual {
    using is_transparent = void;

    bool operator()(const std::string& a, const std::string& b) const {
        return key_eq_string(a, b);
    }
    bool operator()(std::string_view a, std::string_view b) const { return key_eq_str(a, b); }
    bool operator()(RgbKey a, RgbKey b) const { return key_eq_rgb(a, b); }
    bool operator()(FontKey a, FontKey b) const { return key_eq_font(a, b); }
    bool operator()(const GcKey& a, const GcKey& b) const { return key_eq_gc(a, b); }
    bool operator()(std::uint32_t a, std::uint32_t b) const { return key_eq_u32(a, b); }
    bool operator()(std::uint64_t a, std::uint64_t b) const { return key_eq_u64(a, b); }
};

template <class Key, class Value>
using FastHashMap = std::unordered_map<Key, Value, KeyHash, KeyEqual>;

/// A copy of the value under `key`, which stays good after the map's borrow has ended.
template <class Key, class Value>
std::optional<Value> lookup(const FastHashMap<Key, Value>& map, const auto& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace wrenfold::fasthash
