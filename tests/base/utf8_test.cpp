/*
 * Runs the UTF-8 encoder and decoder against each other, then feeds the decoder broken text and
 * compares repair, validity and character count.
 */
#include "base/utf8.hpp"

#include <gtest/gtest.h>

namespace wrenfold::utf8 {
namespace {

TEST(Utf8, EveryScalarValueRoundTripsAndNoSurrogateDoes) {
    for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
        std::string encoded;
        append(encoded, code_point);
        std::string_view text = encoded;
        const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
        // For a surrogate the round trip must fail: either another character comes back or bytes
        // are left over.
        ASSERT_EQ(take(text).character == code_point && text.empty(), !surrogate)
            << std::uint32_t{code_point};
    }
}

TEST(Utf8, ReplacesEachMaximalIllFormedRunOnce) {
    const struct {
        std::string_view text;
        std::string_view repaired;
        // Each replacement counts as one character. F0 9F 92 is a valid start of a sequence and
        // becomes one U+FFFD, whereas C0 can't start one, so C0 80 becomes two.
        std::size_t characters;
    } cases[] = {
        {"na\xC3\xAFve", "na\u00EFve", 5},
        {"f\xFFo", "f\uFFFDo", 3},
        {"\xF0\x9F\x92x", "\uFFFDx", 2},                      // cut short
        {"x\xE2\x82", "x\uFFFD", 2},                          // cut by the end
        {"\xC0\x80", "\uFFFD\uFFFD", 2},                      // overlong
        {"\xE0\x9F\xBF", "\uFFFD\uFFFD\uFFFD", 3},            // overlong
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", 4},  // past U+10FFFF
    };
    for (const auto& [text, repaired, characters] : cases) {
        EXPECT_EQ(lossy(text), repaired);
        EXPECT_EQ(is_valid(text), text == repaired) << repaired;
        EXPECT_EQ(count_characters(text), characters) << repaired;
    }
}

}  // namespace
}  // namespace wrenfold::utf8
