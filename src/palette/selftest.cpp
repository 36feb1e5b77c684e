#include "palette/selftest.hpp"

#include <algorithm>
#include <charconv>

#include "base/utf8.hpp"
#include "palette/painting.hpp"
#include "platform/console.hpp"

namespace wrenfold::palette {
namespace {

/// Characters that show nothing or act on the terminal: controls, format characters, separators
/// other than the space, private use and non-characters.
constexpr std::pair<char32_t, char32_t> UNPRINTABLE[] = {
    {0x0, 0x1F},        {0x7F, 0xA0},       {0xAD, 0xAD},       {0x600, 0x605},
    {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},
    {0x8E2, 0x8E2},     {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},   {0xE000, 0xF8FF},
    {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},   {0xFFF0, 0xFFFB},   {0xFFFE, 0xFFFF},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0x1FFFE, 0x1FFFF}, {0x2FFFE, 0x2FFFF}, {0x3FFFE, 0x10FFFF},
};

bool is_printable(char32_t c) {
    return std::ranges::none_of(UNPRINTABLE,
                                [c](auto range) { return range.first <= c && c <= range.second; });
}

std::string escaped(const utf8::Step& step) {
    const char32_t c = step.character.value_or(U'\uFFFD');
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\0': return "\\0";
        default: break;
    }
    if (is_printable(c)) return std::string(step.bytes);
    std::array<char, 8> hex{};
    std::to_chars(hex.begin(), hex.end(), std::uint32_t{c}, 16);
    return std::string("\\u{") + hex.data() + "}";
}

}  // namespace

std::string debug_form(const std::optional<files::SelectionRecord>& record) {
    if (!record) return "None";
    std::string text = "Some((\"";
    for (std::string_view name = record->name; !name.empty();) text += escaped(utf8::take(name));
    return text + "\", " + std::to_string(record->index) + "))";
}

std::uint8_t run_selftest(PaletteState& state) {
    std::size_t passed = 0;
    for (const auto& widget : catalog::WIDGET_CATALOGUE) {
        reveal_widget(state, widget.index);
        select_widget(state, widget.index);
        paint_palette(state);

        const files::SelectionRecord expected{std::string(widget.name),
                                              static_cast<std::int64_t>(widget.index)};
        const auto record = files::read_selection();
        const bool ok = record == expected;
        passed += ok;
        platform::print_out("SELECT " + std::to_string(widget.index) + " " + expected.name +
                            (ok ? " OK\n" : " FAIL (file=" + debug_form(record) + ")\n"));
    }
    platform::print_out("SELFTEST " + std::to_string(passed) + "/" +
                        std::to_string(catalog::WIDGET_COUNT) + " selections OK\n");
    return passed == catalog::WIDGET_COUNT ? 0 : 1;
}

}  // namespace wrenfold::palette
