/*
 * Covers colour arithmetic, themes, the lengths and colours derived from them, the registry of
 * named styles and the presets. An active theme is state of the whole process that the first
 * caller settles, so the tests that set one run in a process of their own. The remaining tests
 * work on local registries and metrics. Many expected values sit on a rounding step or a
 * threshold, so a slightly changed factor makes them fail.
 */
#include <gmock/gmock.h>

#include "reference.hpp"
#include "render/colours.hpp"
#include "render/legacy_colours.hpp"
#include "render/style_metrics.hpp"
#include "render/style_registry.hpp"
#include "support/environment.hpp"

namespace wrenfold::style {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The lookup gives null for an unknown name and is dereferenced unchecked, so pass names of
// existing themes here.
const Theme& theme(std::string_view name) {
    return *theme_by_name(name);
}

// The arguments are out of range on purpose: 300 and -5 are stored as 255 and 0, and the integers
// -3 and 0 come back as 0 and 1. Styles keep the order of the names, which the tests use as
// indices.
StyleRegistry registry_of(std::initializer_list<std::string_view> names) {
    StyleRegistry registry;
    for (const auto name : names)
        registry.add_two_colour(name, {1, 2, 3}, {300, -5, 6}, -3, 0, "own");
    return registry;
}

TEST(Colours, BlendWithAClampedWeight) {
    // Channels are not clamped before mixing: 300 halves to 150, while a clamped 255 would give
    // 128.
    EXPECT_EQ(darken({255, 255, 300}, 0.5f), (Rgb{128, 128, 150}));
    EXPECT_EQ(lighten({0, 0, -255}, 0.5f), (Rgb{128, 128, 0}));
    // Here the weight belongs to the first colour, 0.25 * 255 = 64, whereas in lerp_rgb it belongs
    // to the second.
    EXPECT_EQ(blend_rgb({255, 0, 0}, {0, 0, 255}, 0.25f), (Rgb{64, 0, 191}));
    EXPECT_EQ(lerp_rgb({1, 2, 3}, {4, 5, 6}, 1.5f), (Rgb{4, 5, 6}));
    EXPECT_EQ(lerp_rgb({1, 2, 3}, {4, 5, 6}, -1), (Rgb{1, 2, 3}));
    EXPECT_EQ(lerp_rgb({1, 2, 3}, {4, 5, 6}, NAN), Rgb{});
    // The distance between these channels does not fit in 32 bits, so the mix needs a wider type.
    EXPECT_EQ(lerp_rgb({INT32_MIN, 0, 0}, {INT32_MAX, 0, 0}, 1).r, INT32_MAX);
}

TEST(Themes, AreFoundByExactNameAndListed) {
    EXPECT_EQ(theme_by_name("nord"), &THEMES[6]);
    for (const auto* name : {"Nord", "nord ", "nor", ""}) EXPECT_EQ(theme_by_name(name), nullptr);

    const std::string help = themes_help();
    // The exact length covers every line of the help, so it must be updated along with any theme's
    // name or description.
    EXPECT_EQ(help.size(), 1050u);
    EXPECT_THAT(
        help, testing::StartsWith("Available themes (--theme <name> or WRENFOLD_THEME=<name>):\n"));
    EXPECT_THAT(help, testing::HasSubstr("\n  nord                 Arctic north-bluish polar-night "
                                         "and frost palette. (dark)\n"));
    EXPECT_THAT(help, testing::EndsWith(" (light)\n"));
}

template <class T>
constexpr bool CAN_BE_ACTIVE = requires { set_active_theme(std::declval<T>()); };
// An lvalue is accepted and a temporary is not, because the active theme is kept by reference and
// has to outlive its use.
static_assert(CAN_BE_ACTIVE<Theme&> && !CAN_BE_ACTIVE<Theme>, "a temporary would dangle");

TEST(Themes, TheFirstActiveOneStaysAndRecoloursNewStyles) {
    test::in_fresh_process([] {
        // This registry is filled before a theme is active. The last check shows that it keeps its
        // own colours, so recolouring happens when a style is added and not when it is read.
        auto before = registry_of({"dark"});
        EXPECT_FALSE(active_style());
        EXPECT_EQ(map_legacy_colour({12, 12, 14}), (Rgb{12, 12, 14}));

        set_active_theme(theme("github-dark"));
        set_active_theme(theme("nord"));
        EXPECT_EQ(active_style(), StyleMetrics::from_theme(theme("github-dark")));

        auto after = registry_of({"dark", "default", "Dark"});
        EXPECT_THAT(after.style_at(0).colours, ElementsAre(0x0D1117, 0x30363D, 0x8B949E, 0xE6EDF3));
        EXPECT_THAT(after.style_at(1).colours, ElementsAre(0x161B22, 0x30363D, 0xE6EDF3, 0xE6EDF3));
        // "Dark" differs in case from a recoloured name, so its own colours remain, clamped: 300,
        // -5, 6 is 0xFF0006.
        EXPECT_THAT(after.style_at(2).colours, ElementsAre(0x010203, 0xFF0006, 0xFF0006, 0));
        EXPECT_EQ(before.style_at(0).colours, after.style_at(2).colours);
    });
}

TEST(Themes, TakeOverLegacyColoursAndGreys) {
    test::in_fresh_process([] {
        const Theme& light = theme("github-light");
        set_active_theme(light);
        // Listed colours win over the grey rule: 12, 12, 14 is nearly grey but goes to place 0,
        // not to 1 like other dark greys. The neighbouring pairs, such as 46, 46, 46 and 46, 46,
        // 45, lie on either side of a brightness step. Channels up to 20 apart count as grey.
        const std::pair<Rgb, std::size_t> mapped[] = {
            {{12, 12, 14}, 0},    {{232, 232, 236}, 5}, {{59, 130, 246}, 3},
            {{34, 211, 238}, 15}, {{184, 184, 184}, 2}, {{183, 184, 184}, 5},
            {{115, 115, 115}, 5}, {{115, 115, 114}, 6}, {{46, 46, 46}, 6},
            {{46, 46, 45}, 1},    {{0, 0, 20}, 1},      {{INT32_MAX, INT32_MAX, INT32_MAX}, 2},
        };
        for (const auto& [colour, place] : mapped) {
            EXPECT_EQ(map_legacy_colour(colour), light.colours[place]) << colour;
        }
        // White stays as it is, a spread of 21 is no longer grey, and the last colour's spread
        // would overflow an int.
        for (const Rgb& kept : {Rgb{255, 255, 255}, Rgb{0, 0, 21}, Rgb{INT32_MIN, INT32_MAX, 0}}) {
            EXPECT_EQ(map_legacy_colour(kept), kept);
        }
    });
}

// The order must match the number lists in the test below, which compares all these lengths at
// once.
std::vector<int> lengths(const StyleMetrics& m) {
    return {m.size_110,      m.size_90_a,   m.size_90_b,     m.size_50,
            m.size_35,       m.shadow_1.dy, m.shadow_1.blur, m.shadow_2.dy,
            m.shadow_2.blur, m.size_100,    m.size_75_a,     m.size_75_d,
            m.size_187_5,    m.size_106_25, m.size_81_25,    m.size_68_75};
}

TEST(StyleMetrics, ScaleWithTheFontAndCarryTheirRoundingOver) {
    const auto usual = StyleMetrics::from_theme(THEMES[0]);
    const auto small = StyleMetrics::from_theme_sized(THEMES[0], 13);
    EXPECT_THAT(lengths(usual),
                ElementsAre(18, 14, 14, 8, 6, 6, 14, 2, 6, 16, 12, 12, 30, 17, 13, 11));
    EXPECT_THAT(lengths(small),
                ElementsAre(14, 12, 12, 7, 5, 5, 11, 2, 5, 13, 10, 10, 24, 14, 11, 9));
    // Going from 13 back to 16 does not restore every length. 81.25% of 13 is 10.56, stored as 11,
    // and 11 * 16 / 13 = 13.54 gives 14 instead of 13. The 90% sizes do not carry this over: 12 *
    // 16 / 13 would give 15, but 14 is expected.
    EXPECT_THAT(lengths(small.with_font_size(16)),
                ElementsAre(18, 14, 14, 8, 6, 6, 14, 2, 6, 16, 12, 12, 30, 17, 14, 11));
    EXPECT_EQ(std::pair(small.size_75_b, small.size_75_c), std::pair(10, 10));
    // A size that is zero, negative or NaN is ignored, by the factory as well as by rescaling.
    for (const float size : {0.0f, -3.0f, NAN}) {
        EXPECT_EQ(StyleMetrics::from_theme_sized(THEMES[0], size), usual);
        EXPECT_EQ(usual.with_font_size(size), usual);
    }
}

TEST(StyleMetrics, DeriveColoursForDarkAndLightThemes) {
    const auto dark = StyleMetrics::from_theme(theme("github-dark"));
    EXPECT_THAT(dark.shadow_1, FieldsAre(0, 6, 14, 0.45f, Rgb{}));
    // The three inputs get different strengths. The first, the surface colour, agrees with
    // lightening by 0.10 and darkening by 0.06: 22 + 0.10 * 233 = 45 and 22 * 0.94 = 21. The
    // second fits 0.14 and 0.10, the third 0.08 and 0.05.
    EXPECT_THAT(dark.state_colours({22, 27, 34}), FieldsAre(Rgb{45, 50, 56}, Rgb{21, 25, 32}));
    EXPECT_THAT(dark.state_colours({47, 129, 247}),
                FieldsAre(Rgb{76, 147, 248}, Rgb{42, 116, 222}));
    EXPECT_THAT(dark.state_colours({0, 0, 100}), FieldsAre(Rgb{20, 20, 112}, Rgb{0, 0, 95}));

    const auto light = StyleMetrics::from_theme(theme("github-light"));
    EXPECT_THAT(light.shadow_2, FieldsAre(0, 2, 6, 0.18f, Rgb{58, 64, 72}));
    EXPECT_EQ(light.surface_mix_55, (Rgb{251, 252, 253}));

    // In a real theme the colours that are mixed lie too close together to tell the factors apart.
    Theme loud = THEMES[0];
    loud.colours[0] = {10, 200, 40};
    loud.colours[2] = {120, 20, 230};
    loud.colours[5] = {250, 60, 140};
    loud.colours[6] = {90, 160, 220};
    // Both calls share the same colours and differ in is_dark alone, so differences between the
    // two lists come from that flag.
    const auto derived = [&](bool is_dark) {
        loud.is_dark = is_dark;
        const auto m = StyleMetrics::from_theme(loud);
        return std::vector{pack(m.surface_lighter), pack(m.surface_darker), pack(m.surface_light),
                           pack(m.surface_mix_55),  pack(m.surface_mix_35), pack(m.border_mix_25),
                           pack(m.border_mix_35),   pack(m.shadow_3.colour)};
    };
    // The 25% border mix takes a quarter of colour 0 and the rest of colour 5: 0.25 * 10 + 0.75 *
    // 250 = 190, or 0xBE. The shadow, last in the list, is black in a dark theme and colour 6
    // darkened by 0.35 in a light one.
    EXPECT_THAT(derived(true), ElementsAre(0x862CE9, 0x7113D8, 0x9648EC, 0x506D97, 0x31896B,
                                           0xBE5F73, 0xA66D69, 0));
    EXPECT_THAT(derived(false), ElementsAre(0xA766EF, 0x7313DD, 0xC9A1F5, 0x6780A4, 0x31896B,
                                            0xBE5F73, 0xA66D69, 0x3B688F));
}

TEST(StyleMetrics, APointOnARoundedRectanglesEdgeIsInside) {
    // The arguments are the point, then the rectangle's corner, its size and its radius. The
    // rectangle covers 5 to 14, so 15 is outside. A negative radius counts as 0, and one that is
    // too large is limited by the size.
    EXPECT_TRUE(point_in_rounded_rect(5, 5, 5, 5, 10, 10, 0));
    EXPECT_TRUE(point_in_rounded_rect(14, 14, 5, 5, 10, 10, -3));
    EXPECT_FALSE(point_in_rounded_rect(15, 14, 5, 5, 10, 10, 0));
    EXPECT_FALSE(point_in_rounded_rect(5, 5, 5, 5, 10, 10, 5));
    EXPECT_TRUE(point_in_rounded_rect(5, 9, 5, 5, 10, 10, 99));
    EXPECT_FALSE(point_in_rounded_rect(5, 5, 5, 5, 0, 10, 0));
    EXPECT_TRUE(point_in_rounded_rect(29, 43, 10, 40, 20, 4, 0));
    EXPECT_FALSE(point_in_rounded_rect(29, 44, 10, 40, 20, 4, 0));
}

TEST(StyleRegistry, StoresWhatItIsGiven) {
    StyleRegistry registry;
    EXPECT_EQ(registry.add("a", {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, 5, 6, "font"), 0);
    registry.add_two_colour("b", {0, 0, 1}, {0, 0, 2}, 7, 8, "");
    EXPECT_THAT(registry.styles,
                ElementsAre(FieldsAre("font", "a", std::nullopt, ElementsAre(1, 2, 3, 4), 5, 6),
                            FieldsAre("", "b", std::nullopt, ElementsAre(1, 2, 2, 0), 7, 8)));
}

TEST(StyleRegistry, FallsBackOnTheCurrentStyle) {
    auto registry = registry_of({"a", "b", "", "b"});
    // With two styles named "b", the first one is selected.
    EXPECT_EQ(registry.select("b"), 1);
    EXPECT_EQ(registry.select("B"), -1);
    // Every lookup here misses and yields the selected "b". style_or_current treats an empty name
    // as no name, although a style with an empty name exists and style_named finds it.
    for (const Style& style : {registry.style_at(-1), registry.style_at(4),
                               registry.style_named("z"), registry.style_or_current("")}) {
        EXPECT_EQ(std::tuple(style.name, style.int_a, style.int_b), std::tuple("b", 0, 1));
    }
    EXPECT_EQ(registry.style_named("").name, "");
    EXPECT_EQ(registry.style_or_current("a").name, "a");

    registry.current_index = 5;
    // Reading the current style repairs an index that is out of range by setting it to 0.
    EXPECT_EQ(registry.current().name, "a");
    EXPECT_EQ(registry.current_index, 0u);
}

TEST(StyleRegistry, RemovalLeavesTheIndexUnlessItIsOutOfRange) {
    auto registry = registry_of({"a", "b", "c"});
    registry.select("b");
    EXPECT_EQ(registry.remove("a"), 0);
    // The index stays 1 while the styles move up, so the selection passes from "b" to "c".
    EXPECT_EQ(registry.current().name, "c");
    EXPECT_EQ(registry.remove("a"), -1);
    registry.remove("c");
    EXPECT_EQ(registry.current_index, 0u);
    registry.remove("b");
    // With no style left, current still returns a usable default.
    EXPECT_EQ(std::pair(registry.current().font_name, registry.current().int_b),
              std::pair(std::string(), 1));
}

TEST(StyleRegistry, LoadsAFontOnceWithFallbacks) {
    auto registry = registry_of({"a", "b"});
    registry.styles[1].font_name.clear();
    struct Loader {
        std::optional<x11::FontMetrics> operator()(std::string_view name) {
            asked.emplace_back(name);
            return font;
        }

        std::optional<x11::FontMetrics> font;
        std::vector<std::string> asked;
    } loader;
    EXPECT_FALSE(registry.load_font("z", loader));
    EXPECT_FALSE(registry.load_font("a", loader));
    loader.font = {9, 3, 7};
    EXPECT_TRUE(registry.load_font("b", loader));
    EXPECT_TRUE(registry.load_font("b", loader));
    // "z" is unknown and never reaches the loader. "a" tries its own font, then both fallbacks,
    // and fails. "b" names no font and starts with "fixed", which now succeeds; its second call
    // asks for nothing.
    EXPECT_THAT(loader.asked, ElementsAre("own", "fixed", "helvetica", "fixed"));
    // Width counts the five characters, not the six bytes: 5 * 8 = 40 without a font and 5 * 7 =
    // 35 with this one.
    EXPECT_EQ(registry.style_named("a").text_width("caf\u00E9s"), 40);
    EXPECT_EQ(registry.style_named("b").text_width("caf\u00E9s"), 35);
}

TEST(StyleRegistry, ALoaderMayAddAndRemoveStyles) {
    auto registry = registry_of({"a", "b", "c"});
    // The loader moves every style and makes the list grow, so an index, pointer or name taken
    // from the registry before the call is stale afterwards. load_font has to find "b" again by
    // name; its old index would now give "c" the font.
    const auto meddler = [&](std::string_view) {
        registry.remove(registry.style_at(0).name);
        for (int i = 0; i < 100; ++i) registry.add_two_colour("new", {}, {}, 0, 1, "");
        return x11::FontMetrics{9, 3, 7};
    };
    EXPECT_TRUE(registry.load_font(registry.styles[1].name, meddler));
    EXPECT_EQ(registry.style_named("b").font, (x11::FontMetrics{9, 3, 7}));
    EXPECT_EQ(registry.style_named("c").font, std::nullopt);

    registry.remove("b");
    EXPECT_FALSE(registry.load_font("c", meddler)) << "the style itself has gone";
}

TEST(StylePresets, AreSelectedByExactName) {
    StylePresetList list;
    EXPECT_TRUE(list.select("dark"));
    EXPECT_FALSE(list.select("Default"));
    // The failed selection just before must leave "dark" current.
    EXPECT_EQ(list.find("dark"), &list.presets[list.current]);
    EXPECT_EQ(list.find("default"), list.presets.data());
    EXPECT_EQ(list.find("light"), nullptr);
}

}  // namespace
}  // namespace wrenfold::style
