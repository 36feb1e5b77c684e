/*
 * Converts text between UTF-8 and UTF-16, leaving one direction to the system and decoding
 * surrogate pairs by hand in the other.
 */
#include "platform/windows/wide.hpp"

#include <windows.h>

#include "base/utf8.hpp"

namespace wrenfold::platform {

std::wstring widen(std::string_view text) {
    // No character takes more UTF-16 units than it takes UTF-8 bytes.
    std::wstring wide(text.size(), L'\0');
    const auto size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

std::string narrow(std::wstring_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code_point = text[i];
        if (i + 1 < text.size() && IS_SURROGATE_PAIR(text[i], text[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and so
            // U+1F600. The ++i skips the second half.
            code_point = 0x10000 + ((code_point & 0x3FF) << 10 | (text[++i] & 0x3FFu));
        }
        utf8::append(out, code_point);
    }
    return out;
}

}  // namespace wrenfold::platform
