/*
 * Keeps an ordered list of named styles with one current index, and loads their fonts. Names are
 * found by `index_of`, which scans from the front, so the earliest of several equal names wins.
 * Style look-ups that miss fall back to `current`. They return copies, so changing a result leaves
 * the registry as it was, and a font reaches a stored style through `load_font_with`.
 */
#include "render/style_registry.hpp"

#include <algorithm>

#include "render/text_width.hpp"
#include "render/themes.hpp"

namespace wrenfold::style {
namespace {

using StyleColours = std::array<Rgb, 4>;

std::optional<std::size_t> index_of(const auto& entries, std::string_view name) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) return i;
    }
    return std::nullopt;
}

// Runs when a style is added, so a later change of theme does not recolour the styles already
// stored. The order is background, border, secondary text, text.
StyleColours themed(std::string_view name, const StyleColours& given) {
    using namespace slot;
    const Theme* theme = active_theme();
    if (theme == nullptr) return given;
    const ThemeColours& c = theme->colours;
    if (name == "dark") return {c[Background], c[Border], c[Muted], c[Foreground]};
    if (name == "default") return {c[Surface], c[Border], c[Foreground], c[Foreground]};
    return given;
}

}  // namespace

std::int32_t Style::text_width(std::string_view text) const {
    return fixed_text_width(font, text);
}

std::int32_t StyleRegistry::add(std::string_view name, const Rgb& background, const Rgb& border,
                                const Rgb& secondary_text, const Rgb& text, std::int32_t int_a,
                                std::int32_t int_b, std::string_view font_name) {
    Style style{.font_name = std::string(font_name),
                .name = std::string(name),
                .font = std::nullopt,
                .int_a = std::max(int_a, 0),
                .int_b = std::max(int_b, 1)};
    std::ranges::transform(themed(name, {background, border, secondary_text, text}),
                           style.colours.begin(), rgb_to_pixel);
    styles.push_back(std::move(style));
    return 0;
}

std::int32_t StyleRegistry::remove(std::string_view name) {
    const auto index = index_of(styles, name);
    if (!index) return -1;
    // Only the first style of this name goes; a later duplicate can then be found.
    styles.erase(styles.begin() + static_cast<std::ptrdiff_t>(*index));
    // With three styles and index 2, removing one lowers the index to 1. An emptied list keeps its
    // old index, which `current` does not use until there is a style again.
    if (!styles.empty()) current_index = std::min(current_index, styles.size() - 1);
    return 0;
}

std::int32_t StyleRegistry::select(std::string_view name) {
    const auto index = index_of(styles, name);
    if (!index) return -1;
    current_index = *index;
    return static_cast<std::int32_t>(*index);
}

Style StyleRegistry::current() {
    // This has to come first, since even index 0 is invalid in an empty list.
    if (styles.empty()) return {};
    if (current_index >= styles.size()) current_index = 0;
    return styles[current_index];
}

Style StyleRegistry::style_at(std::int32_t index) {
    if (index < 0 || index >= std::ssize(styles)) return current();
    return styles[static_cast<std::size_t>(index)];
}

Style StyleRegistry::style_named(std::string_view name) {
    const auto index = index_of(styles, name);
    return index ? styles[*index] : current();
}

bool StyleRegistry::load_font_with(std::string_view name, const FontLoader& loader) {
    const auto index = index_of(styles, name);
    if (!index) return false;
    Style style = styles[*index];  // A copy, since the loader may add or remove styles.
    // These view the local copy's font name, which stays valid while the loader changes the
    // registry.
    const std::string_view candidates[] = {style.font_name, "fixed", "helvetica"};
    for (const std::string_view candidate : candidates) {
        // The loader is not called again once a font is found, nor for an empty name.
        if (!style.font && !candidate.empty()) style.font = loader(candidate);
    }
    // Searched again because the style may have moved or gone. The copy's name is used, as `name`
    // might view a string that the loader's changes have freed.
    const auto index_now = index_of(styles, style.name);
    if (!style.font || !index_now) return false;
    // Writes back the font alone, so other changes made to the style during loading are kept.
    styles[*index_now].font = style.font;
    return true;
}

bool StylePresetList::select(std::string_view name) {
    const auto index = index_of(presets, name);
    // A miss keeps the present choice.
    current = index.value_or(current);
    return index.has_value();
}

const StylePreset* StylePresetList::find(std::string_view name) const {
    const auto index = index_of(presets, name);
    // The pointer leads into `presets`, so it holds only until that vector reallocates or the
    // preset is moved or erased.
    return index ? &presets[*index] : nullptr;
}

}  // namespace wrenfold::style
