#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfold::utf8 {

/// One step through a text: a character, or a maximal ill-formed run of bytes.
struct Step {
    std::optional<char32_t> character;  ///< Empty when the bytes are ill-formed.
    std::string_view bytes;
};

/// Takes the first step off `text`, which must not be empty.
Step take(std::string_view& text);

/// Appends the encoding of a code point. A surrogate is encoded like any other, which makes the
/// text ill-formed.
void append(std::string& text, char32_t code_point);

bool is_valid(std::string_view text);

/// The text with U+FFFD in place of each ill-formed run.
std::string lossy(std::string_view text);

/// The number of characters; an ill-formed run counts as one.
std::size_t count_characters(std::string_view text);

}  // namespace wrenfold::utf8
