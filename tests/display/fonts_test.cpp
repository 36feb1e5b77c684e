/*
 * Opens, measures, selects, lists and probes fonts. A real server supplies true metrics and ink,
 * and a scripted one records which names are tried and in which order. The recurring subject is
 * what is remembered: answers and opened fonts are kept, while a selection that fails leaves the
 * current font alone.
 */
#include <gmock/gmock.h>

#include "display/surface.hpp"
#include "support/displays.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

std::vector<std::string> names_tried(ScriptedDisplay& x) {
    std::vector<std::string> names;
    for (const Sent& request : x.sent()) {
        if (request.op != Op::OpenFont) continue;
        // The body holds the font id, the length and then the name, so the name starts at byte 8.
        names.emplace_back(text_of(ByteSpan(request.body).subspan(8, request.word(1))));
    }
    return names;
}

TEST(Fonts, OpenTheFirstNameThatExists) {
    RealDisplay x;
    const std::string_view names[] = {"no-such-font", "9x15", "6x13"};
    const FontId font = x.display.open_first_font(names).value();
    // Ascent, descent and width: 12 + 3 = 15 and 9, as in 9x15.
    EXPECT_THAT(x.display.font_metrics(font).value(), FieldsAre(12, 3, 9));
    EXPECT_THAT(x.display.font_ascent_descent(font), FieldsAre(12, 3));

    EXPECT_THAT(x.display.open_first_font(std::span(names).first(1)).error().message(),
                testing::StartsWith("X11 error Name"));
    // With no candidate there is no server error to pass on.
    EXPECT_EQ(x.display.open_first_font({}).error().message(), "no font");
}

TEST(Fonts, CacheAnswersAndFallbackWidthsButNotFailedQueries) {
    RealDisplay x;
    constexpr FontId BAD = 7;
    const X11Stats before = x.display.stats();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(x.painter.text_width("odd"), 18u);
        // The last letter is two bytes, and each byte is measured as one character: 4 x 6 = 24.
        EXPECT_EQ(x.painter.text_width("ev\u00E9"), 24u);
        EXPECT_EQ(x.painter.text_width(""), 0u);
        // The server can't measure with this id, so a fallback of 8 per character applies: 3 x 8 =
        // 24.
        EXPECT_EQ(x.display.text_width(BAD, "odd"), 24u);
        EXPECT_TRUE(x.display.font_metrics(x.painter.default_font));
        EXPECT_THAT(x.display.font_ascent_descent(BAD), FieldsAre(11, 3));
    }
    EXPECT_EQ(x.display.stats().text_extent_queries, 4u);
    // Four texts are measured once each, the empty one included; the good font's metrics cost one
    // trip, the bad font's one in each round.
    EXPECT_EQ(x.display.stats().round_trips - before.round_trips, 4u + 1 + 2);
}

TEST(Fonts, ASelectedSizeIsDrawnWithAndOpenedOnce) {
    RealDisplay x;
    const auto ink_of_w = [&] {
        // Clearing first keeps the previous W out of the count.
        x.painter.clear(WHITE, 100, 100);
        x.painter.draw_text(0, 30, "W", BLACK);
        return read_back(x.painter, {0, 0, 40, 40}).count_non_white();
    };
    const auto small_ink = ink_of_w();
    const auto metrics = x.painter.select_font(20, false).value();
    EXPECT_EQ(metrics.ascent + metrics.descent, 20);
    EXPECT_EQ(x.painter.text_width("WW"), 20u);
    EXPECT_GT(ink_of_w(), small_ink);

    const FontId medium = x.painter.current_font();
    for (const auto& [size, bold] : {std::pair(20, true), {13, false}}) {
        ASSERT_TRUE(x.painter.select_font(size, bold));
        EXPECT_NE(x.painter.current_font(), medium) << size;
    }
    x.painter.select_font(20, false);
    EXPECT_EQ(x.painter.current_font(), medium);

    const X11Stats before = x.display.stats();
    EXPECT_EQ(x.painter.select_font(20, false), metrics);
    // Equal counters show that reselecting sent nothing.
    EXPECT_EQ(x.display.stats(), before);
    x.painter.use_default_font();
    EXPECT_EQ(ink_of_w(), small_ink);
}

TEST(Fonts, CandidatesAreTriedInOrderAndFailureChangesNothing) {
    // A font that opens but cannot be queried is passed over like one that does not open.
    for (const Op refused : {Op::OpenFont, Op::QueryFont}) {
        // The refusal meets every candidate, so the whole list gets tried.
        ScriptedDisplay x({.on = {{refused, refuses(15)}}});
        EXPECT_FALSE(x.painter.select_font(11, false));
        EXPECT_THAT(
            names_tried(x),
            ElementsAre("-misc-fixed-medium-r-normal--11-*-75-75-c-*-iso8859-1",
                        "-misc-fixed-medium-r-normal--20-120-100-100-c-60-iso8859-1",
                        "-misc-fixed-medium-r-normal--18-120-100-100-c-60-iso8859-1",
                        "-misc-fixed-medium-r-normal--13-120-100-100-c-60-iso8859-1", "fixed"));
        EXPECT_FALSE(x.painter.select_font(11, true));
        using testing::HasSubstr;
        EXPECT_THAT(
            names_tried(x),
            ElementsAre("-misc-fixed-bold-r-normal--11-*-75-75-c-*-iso8859-1",
                        HasSubstr("bold-r-normal--18-"), HasSubstr("--20-"), HasSubstr("--15-"),
                        HasSubstr("--14-"), HasSubstr("--13-"), "fixed"));

        X11Surface surface(x.painter);
        // Size 3 is tried as 4. True asks for two proportional families, false for the fixed-width
        // one.
        EXPECT_FALSE(surface.select_bold_font(3, true));
        EXPECT_FALSE(surface.select_bold_font(12, false));
        EXPECT_THAT(names_tried(x),
                    ElementsAre("-adobe-helvetica-bold-r-normal--4-0-75-75-p-0-iso8859-1",
                                "-urw-nimbus sans l-bold-r-normal--4-0-0-0-p-0-iso8859-1",
                                "-misc-fixed-bold-r-normal--12-0-75-75-c-0-iso8859-1"));
        EXPECT_EQ(x.painter.current_font(), x.FONT);
        EXPECT_FALSE(surface.metrics());
    }
}

TEST(Fonts, AreListedAndProbed) {
    RealDisplay x;
    EXPECT_THAT(x.display.list_fonts("6x13*", 2), testing::SizeIs(2));
    EXPECT_THAT(x.display.list_fonts("9x15", 9), ElementsAre("9x15"));
    EXPECT_THAT(x.display.list_fonts("no-such-font", 9), IsEmpty());
    // The protocol promises no UTF-8 in names, so a stray byte is replaced.
    EXPECT_THAT(font_names_to_strings({"f\xFFo"}), ElementsAre("f\uFFFDo"));

    EXPECT_TRUE(x.display.probe_font("fixed"));
    EXPECT_FALSE(x.display.probe_font("-misc-fixed-medium-r-normal--13-*-iso10646-1"));
    EXPECT_FALSE(x.display.probe_font("no-such-font"));
    // The probes took in the errors of the fonts they failed to open; none is left over for
    // others.
    EXPECT_THAT(x_errors(x.display), IsEmpty());
}

TEST(Fonts, AProbeClosesWhatItOpened) {
    ScriptedDisplay x({.on = {{Op::QueryFont, refuses(7)}}});
    EXPECT_FALSE(x.display.probe_font("fixed"));
    // The refused query came after a successful open, so without this close the font would stay
    // open on the server.
    EXPECT_EQ(x.sent().back(), Sent(Op::CloseFont, 0, wire(ServerTraits::FIRST_ID)));
    // Probes leave the counters alone, even though they send requests.
    EXPECT_EQ(x.display.stats(), X11Stats{});
}

}  // namespace
}  // namespace wrenfold::x11
