#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace wrenfold {

/// The number that the whole text spells in decimal; a minus sign is allowed for a signed type.
/// Empty for anything else, and for a value that does not fit.
template <std::integral T>
std::optional<T> parse_decimal(std::string_view text) {
    T value{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || stop != text.end()) return std::nullopt;
    return value;
}

}  // namespace wrenfold
