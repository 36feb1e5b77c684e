/*
 * Checks layout, selection, painting and input handling inside the test process, on a
 * `PaletteState` that the tests change by hand. The expected numbers come from three heights: 30
 * for the top bar, 26 for a section header and 22 for a widget row. Layout and input tests look at
 * the state after a call, while painting tests paint it and read pixels back from the window.
 * After a change by hand the rows are stale until `layout_rows` runs or the palette is painted.
 */
#include <gmock/gmock.h>

#include "fixtures.hpp"
#include "palette/input.hpp"
#include "palette/selftest.hpp"

namespace wrenfold::palette {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::FieldsAre;
using x11::Colour;

// `picture()` is called for its side effect: it paints the current state into the window, from
// which the area is then read.
x11::RgbImage part_of(LocalPalette& palette, x11::Rectangle area) {
    palette.picture();
    return read_back(palette.state.painter, area);
}

TEST(Layout, StacksRowsAndKeepsTheScrollOffsetInRange) {
    LocalPalette palette;
    PaletteState& state = palette.state;
    EXPECT_EQ(state.rows.size(), 11u + 563);
    EXPECT_THAT(state.rows[0], FieldsAre(0, -1, 30, 26, true));
    EXPECT_THAT(state.rows[2], FieldsAre(0, 4, 78, 22, false));
    // The first section has 28 widgets, so rows 1 to 28 are theirs and row 29 is the second
    // header, at 56 + 28 * 22 = 672.
    EXPECT_THAT(state.rows[29], FieldsAre(1, -1, 56 + 28 * 22, 26, true));

    state.view.scroll = 99'999;
    layout_rows(state);
    // The fields are the offset, the content height and the window's width and height. 99999 is
    // cut to 12702 - 880 = 11822.
    EXPECT_THAT(state.view, FieldsAre(12'702 - 880, 12'702, 380, 880));
    state.collapsed.fill(true);
    layout_rows(state);
    // Eleven headers below the bar make 30 + 11 * 26 = 316. That is less than the window, so the
    // only valid offset is 0.
    EXPECT_THAT(state.view, FieldsAre(0, 316, 380, 880));
}

TEST(Layout, RevealScrollsNoFurtherThanItMust) {
    LocalPalette palette;
    PaletteState& state = palette.state;
    // This widget's row covers 78 to 99. Its top clears the bar at offsets up to 78 - 30 = 48, and
    // its bottom shows from 100 - height on. Offsets between the two stay as they are: at height
    // 99, 0 becomes 1. At height 40 the limits cross, and the bottom wins with 60.
    constexpr std::size_t AT_78 = 4;
    const struct {
        std::uint16_t height;
        std::int32_t before, after;
    } cases[] = {
        {880, 0, 0}, {880, 48, 48}, {880, 49, 48},  {880, 5000, 48},
        {100, 0, 0}, {99, 0, 1},    {40, 5000, 60},
    };
    for (const auto& [height, before, after] : cases) {
        state.view.height = height;
        state.view.scroll = before;
        // The section is closed again for each case, because revealing a widget has to open it.
        state.collapsed[0] = true;
        reveal_widget(state, AT_78);
        EXPECT_EQ(state.view.scroll, after) << height << " " << before;
        EXPECT_FALSE(state.collapsed[0]);
    }
    // 563 is one past the last index. Both calls must leave the state alone, so the offset is
    // still 60 from the last case.
    reveal_widget(state, 563);
    select_widget(state, 563);
    EXPECT_EQ(state.view.scroll, 60);
    EXPECT_FALSE(state.selected);
}

TEST(Selection, IsKeptAndShownInTheTitleWhenItsFileCannotBeWritten) {
    LocalPalette palette;
    const ScopedEnv unwritable("WRENFOLD_SELECTION", palette.dir.path("absent/selection"));
    select_widget(palette.state, 10);
    EXPECT_EQ(palette.state.selected, 10u);
    EXPECT_EQ(palette.display.window_title(palette.state.painter.window),
              "Wrenfold Palette - selected: GtkButton");
}

TEST(Selection, IsRevealedAndPaintedByTheSelfTest) {
    LocalPalette palette;
    palette.state.collapsed.fill(true);
    EXPECT_EQ(run_selftest(palette.state), 0);
    // The self-test reveals each widget in turn, which opens all the sections that were closed
    // above.
    EXPECT_THAT(palette.state.collapsed, testing::Each(false));
    // Read before `picture()` is called, since that paints afresh and would cover what the
    // self-test left.
    const auto left_behind = read_back(palette.state.painter, {0, 0, 380, 880});
    EXPECT_TRUE(left_behind.bytes == palette.picture().bytes);
}

TEST(Painting, PutsEachColourInItsPlace) {
    LocalPalette palette;
    palette.state.selected = 0;
    // Without its icon, widget 4 gets a red square in the same place, 8 from the left and 3 below
    // the top of its row at 78.
    palette.state.icons[4].reset();
    const auto picture = palette.picture();
    const struct {
        std::size_t x, y;
        Colour colour;
    } probes[] = {
        {379, 0, {238, 238, 240}}, {379, 29, {238, 238, 240}}, {379, 30, {200, 200, 200}},
        {379, 31, {37, 99, 235}},  {379, 77, {37, 99, 235}},   {379, 78, WHITE},
        {8, 81, {220, 38, 38}},    {23, 96, {220, 38, 38}},    {24, 97, WHITE},
        {379, 671, WHITE},         {379, 672, {8, 145, 178}},  {379, 698, WHITE},
    };
    for (const auto& [x, y, colour] : probes) {
        EXPECT_EQ(picture.pixel(y * 380 + x), colour) << x << ", " << y;
    }

    const auto icon = part_of(palette, {8, 103, 16, 16});
    const Bytes& rgba = palette.state.icons[6]->rgba;
    for (std::size_t i = 0; i < 256; ++i) {
        // Alpha is left out of the comparison, so this relies on an icon whose colours reach the
        // window unblended.
        ASSERT_EQ(icon.pixel(i), (Colour{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]}));
    }

    // The band is blue in every section, and on a row of which the window shows one line.
    palette.state.selected = 7;
    // The row of widget 7 starts at 672 + 26 = 698, so a height of 699 leaves just its first line.
    palette.state.view.height = 699;
    EXPECT_EQ(part_of(palette, {379, 698, 1, 1}).pixel(0), (Colour{37, 99, 235}));
}

TEST(Painting, WritesEachTextOnItsBaseline) {
    LocalPalette palette;
    palette.state.selected = 0;
    const auto before = palette.picture();
    auto& painter = palette.state.painter;
    // `y` is the baseline: 18 below the top of a header, as in 30 + 18 = 48, and 16 below the top
    // of a widget row, as in 56 + 16 = 72.
    const struct {
        I16 x, y;
        std::string_view text;
        Colour ink, ground;
    } texts[] = {
        {10, 20, "Wrenfold Palette - 563 widgets, 11 sections", BLACK, {238, 238, 240}},
        {26, 48, "Windows & Dialogs  (28)", WHITE, {37, 99, 235}},
        {32, 72, "GtkAboutDialog", WHITE, {37, 99, 235}},
        {32, 94, "GtkAppChooserDialog", BLACK, WHITE},
        {26, 690, "Containers & Layout  (34)", WHITE, {8, 145, 178}},
    };
    // Wiping each text and writing it anew must change nothing.
    for (const auto& [x, y, text, ink, ground] : texts) {
        // The wiped area reaches from 13 above the baseline to 4 below it. That stays inside the
        // row and to the right of the icon or marker, so only text is removed.
        painter.fill_rect(x, static_cast<I16>(y - 13), 340, 18, ground);
        painter.draw_text(x, y, text, ink);
    }
    // `picture()` would repaint everything and hide a difference, so the window is read directly.
    EXPECT_TRUE(read_back(painter, {0, 0, 380, 880}).bytes == before.bytes);
}

TEST(Painting, MarksOpenAndCollapsedSections) {
    LocalPalette palette;
    palette.state.collapsed[0] = true;
    // `?` stands for the header's colour, which has no letter of its own, and `.` for the white
    // marker. The one-pixel margin pins down position as well as shape.
    EXPECT_THAT(as_text(part_of(palette, {9, 30 + 8, 7, 11})), ElementsAre("???????",  //
                                                                           "?.....?",  //
                                                                           "?.....?",  //
                                                                           "?.....?",  //
                                                                           "?.....?",  //
                                                                           "?.....?",  //
                                                                           "?....??",  //
                                                                           "?...???",  //
                                                                           "?..????",  //
                                                                           "?.?????",  //
                                                                           "???????"));
    // The second header is at 56 only because the first section is closed.
    EXPECT_THAT(as_text(part_of(palette, {9, 56 + 8, 11, 7})), ElementsAre("???????????",  //
                                                                           "?.........?",  //
                                                                           "??.......??",  //
                                                                           "???.....???",  //
                                                                           "????...????",  //
                                                                           "?????.?????",  //
                                                                           "???????????"));
}

TEST(Painting, ScrolledRowsPassBeneathTheTopBar) {
    LocalPalette palette;
    const auto bar = part_of(palette, {0, 0, 380, 31});
    // What lay 44 lines lower before scrolling must appear right under the bar. The bar counts 31
    // lines here, as the separator belongs to it.
    const auto list = part_of(palette, {0, 31 + 44, 380, 100});
    palette.state.view.scroll = 44;
    EXPECT_TRUE(part_of(palette, {0, 0, 380, 31}).bytes == bar.bytes);
    EXPECT_TRUE(part_of(palette, {0, 31, 380, 100}).bytes == list.bytes);
}

TEST(Input, TogglesTheClickedSectionAndFollowsTheWindowsSize) {
    LocalPalette palette;
    PaletteState& state = palette.state;
    // 672 is the first line of the second header, so this click closes section 1.
    EXPECT_EQ(handle_event(state, xclient::ButtonPress{1, 50, 672}), Reaction::Repaint);
    EXPECT_EQ(std::pair(state.collapsed[0], state.collapsed[1]), std::pair(false, true));
    EXPECT_EQ(handle_event(state, xclient::ConfigureNotify{500, 300}), Reaction::Repaint);
    // The closed section takes its 34 widget rows of 22 out of the content height.
    EXPECT_THAT(state.view, FieldsAre(0, 12'702 - 34 * 22, 500, 300));
}

TEST(Input, IgnoresWhatHasNoMeaning) {
    LocalPalette palette;
    PaletteState& state = palette.state;
    constexpr xclient::KeyPress UP{111};
    constexpr xclient::KeyPress DOWN{116};
    const auto ignored = [&](const xclient::Event& event) {
        return handle_event(state, event) == Reaction::None;
    };
    EXPECT_TRUE(ignored(UP) && ignored(DOWN)) << "without a selection";
    state.selected = 0;
    EXPECT_TRUE(ignored(UP));
    state.selected = 562;
    EXPECT_TRUE(ignored(DOWN));

    state.view.scroll = 100;
    EXPECT_TRUE(ignored(xclient::ButtonPress{1, 50, 29})) << "on the top bar";
    EXPECT_TRUE(ignored(xclient::ButtonPress{3, 50, 100}));
    // A request to close needs both the right message type and the right first value; each of
    // these two messages has only one of them.
    EXPECT_TRUE(ignored(xclient::ClientMessage{0, palette.display.wm_protocols, {1}}));
    EXPECT_TRUE(ignored(xclient::ClientMessage{0, 1, {palette.display.wm_delete_window}}));
    EXPECT_TRUE(ignored(xclient::XError{}));
    state.collapsed.fill(true);
    // Brings the offset back from 100 to 0, so that 316 really is the first line below the last
    // header.
    layout_rows(state);
    EXPECT_TRUE(ignored(xclient::ButtonPress{1, 50, 316})) << "below the list";
    EXPECT_EQ(state.selected, 562u);
    EXPECT_FALSE(palette.dir.read("selection"));
}

}  // namespace
}  // namespace wrenfold::palette
