#include "base/utf8.hpp"

namespace wrenfold::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// What a lead byte promises. The narrower ranges of the second byte rule out overlong forms,
/// surrogates and values past U+10FFFF.
struct Lead {
    std::size_t length;  ///< 0 when the byte cannot begin a multi-byte character.
    unsigned second_min = 0x80;
    unsigned second_max = 0xBF;
};

constexpr Lead classify(unsigned byte) {
    if (byte < 0xC2 || byte > 0xF4) return {0};
    if (byte < 0xE0) return {2};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte < 0xF0) return {3};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {4};
}

Step first_step(std::string_view text) {
    const unsigned first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) return {first, text.substr(0, 1)};

    const Lead lead = classify(first);
    if (lead.length == 0) return {std::nullopt, text.substr(0, 1)};

    char32_t character = first & (0x7Fu >> lead.length);
    for (std::size_t i = 1; i < lead.length; ++i) {
        const unsigned byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
        const bool continues =
            i == 1 ? byte >= lead.second_min && byte <= lead.second_max : (byte & 0xC0) == 0x80;
        if (!continues) return {std::nullopt, text.substr(0, i)};
        character = character << 6 | (byte & 0x3F);
    }
    return {character, text.substr(0, lead.length)};
}

}  // namespace

Step take(std::string_view& text) {
    const Step step = first_step(text);
    text.remove_prefix(step.bytes.size());
    return step;
}

void append(std::string& text, char32_t code_point) {
    constexpr unsigned LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = (code_point >= 0x80) + (code_point >= 0x800) + (code_point >= 0x10000);
    text += static_cast<char>(LEAD_MARKS[trailing] | code_point >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (code_point >> 6 * trailing & 0x3F));
}

bool is_valid(std::string_view text) {
    while (!text.empty()) {
        if (!take(text).character) return false;
    }
    return true;
}

std::string lossy(std::string_view text) {
    std::string repaired;
    while (!text.empty()) append(repaired, take(text).character.value_or(REPLACEMENT));
    return repaired;
}

std::size_t count_characters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); take(text)) ++count;
    return count;
}

}  // namespace wrenfold::utf8
