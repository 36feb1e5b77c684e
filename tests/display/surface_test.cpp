#include "display/surface.hpp"

#include <gmock/gmock.h>

#include "support/allocations.hpp"
#include "support/displays.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::IsEmpty;

TEST(Surface, DrawsWhatThePainterWould) {
    RealDisplay x;
    x.painter.line_width = 3;
    x.painter.fill_rect(2, 3, 20, 10, RED);
    x.painter.draw_rect(30, 3, 20, 10, RED);
    x.painter.line_width = 5;
    x.painter.draw_line(2, 20, 50, 30, RED);
    x.painter.line_width = 2;
    x.painter.draw_arc(2, 40, 30, 20, 1000, -9000, RED);
    x.painter.fill_arc(40, 40, 30, 20, 1000, 9000, RED);
    x.painter.draw_text(2, 80, "text", RED);
    x.painter.draw_point(70, 5, BLUE);
    x.painter.draw_point(70, 6, BLACK);
    const auto expected = as_text(read_back(x.painter, {0, 0, 100, 100}));
    x.painter.clear(WHITE, 100, 100);
    x.painter.line_width = 1;

    X11Surface surface(x.painter);
    surface.colour = 0xAAFF0000;
    surface.line_width = 3;
    surface.fill_rect(65536 + 2, 3, 65536 + 20, 10);
    surface.draw_rect(30, 3, 20, 10);
    surface.line_width = 5;
    surface.draw_line(2, 20, 50, 30);
    surface.line_width = 2;
    surface.draw_arc(2, 40, 30, 20, 1000, -9000);
    surface.fill_arc(40, 40, 30, 20, 1000, 9000);
    surface.draw_text(2, 80, "text");
    surface.put_image(70, 5, 1, 2, std::array{0x0000FFu, 0u, 0xFF0000u});
    EXPECT_EQ(as_text(read_back(x.painter, {0, 0, 100, 100})), expected);
}

TEST(Surface, IgnoresEmptyShapesAndWritesTheLineWidthOnlyForStrokes) {
    ScriptedDisplay x;
    X11Surface surface(x.painter);
    surface.line_width = -2;
    surface.fill_rect(0, 0, -1, 5);
    surface.fill_rect(0, 0, 65536, 5);
    surface.fill_arc(0, 0, 5, -1, 0, 1);
    surface.draw_arc(0, 0, 0, 5, 0, 1);
    surface.draw_rect(0, 0, 5, -1);
    surface.put_image(0, 0, 0, 5, {});
    EXPECT_EQ(x.painter.line_width, 1);

    surface.draw_rect(0, 0, 0, 5);
    EXPECT_EQ(x.painter.line_width, -2);
    surface.line_width = 0;
    surface.draw_rect(0, 0, 0, 5);
    EXPECT_EQ(x.painter.line_width, 1);
    x.painter.present();
    EXPECT_THAT(x.sent(), IsEmpty());
}

TEST(Surface, AnImageTakesMemoryForThePixelsGivenNotForItsSize) {
    ScriptedDisplay x;
    X11Surface surface(x.painter);
    for (const int side : {65536, INT32_MAX}) {
        const auto put = [&] { surface.put_image(0, 0, side, side, std::array{1u, 2u, 3u}); };
        EXPECT_LT(allocations_of(put).bytes, 1000u);
        EXPECT_EQ(x.sent().at(0).body.size(), 20u + 12);
    }
}

TEST(Surface, KeepsMeasuringInTheCustomFontUntilItIsRestored) {
    RealDisplay x;
    X11Surface surface(x.painter);
    EXPECT_EQ(surface.load_font("9x15").value().char_width, 9);
    surface.restore_default_font();
    EXPECT_EQ(surface.text_width("ab"), 18u) << "there was no custom font to go back from";

    const FontMetrics bold = surface.select_bold_font(24, true).value();
    const auto bold_width = surface.text_width("ab");
    EXPECT_GT(bold_width, 20u);
    EXPECT_EQ(surface.current_font_text_width("ab"), bold_width);
    EXPECT_EQ(surface.metrics(), bold);
    EXPECT_TRUE(std::cmp_greater_equal(bold.char_width, surface.text_width("W")))
        << "that of the widest character";
    const auto selected = surface.select_font(20, false);
    EXPECT_EQ(surface.metrics(), selected);
    EXPECT_EQ(surface.text_width("ab"), bold_width);
    EXPECT_EQ(surface.current_font_text_width("ab"), 20u);

    const auto round_trips = x.display.stats().round_trips;
    EXPECT_EQ(surface.select_bold_font(24, true), bold);
    EXPECT_EQ(x.display.stats().round_trips, round_trips);

    surface.set_font_metrics({1, 2, 3});
    EXPECT_EQ(surface.metrics(), (FontMetrics{1, 2, 3}));
    EXPECT_EQ(x.painter.current_font(), x.painter.default_font);
    EXPECT_EQ(surface.text_width("ab"), bold_width);

    EXPECT_NE(surface.select_bold_font(24, false), bold);
    surface.select_bold_font(24, true);
    surface.restore_default_font();
    EXPECT_EQ(x.painter.current_font(), x.painter.default_font);
    EXPECT_EQ(surface.metrics(), x.display.font_metrics(x.painter.default_font));
    EXPECT_EQ(surface.text_width("ab"), 12u);
}

}  // namespace
}  // namespace wrenfold::x11
