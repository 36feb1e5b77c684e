/*
 * Exercises the two ways to get a GC with the right colour, width and font: changing one GC, with
 * unneeded changes left out, and picking a ready one from a pool. Pool entries belong to a base
 * GC, whose release frees them. Drawing must look the same whether the pool is usable, full or
 * switched off, so one routine paints and checks the picture for all three.
 */
#include <gmock/gmock.h>

#include "support/displays.hpp"
#include "support/environment.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(GcState, SendsOnlyWhatChanged) {
    ScriptedDisplay x;
    // Zero must be sent at first, since nothing is on record for the GC yet.
    EXPECT_TRUE(x.display.set_gc_foreground(7, 0));
    EXPECT_FALSE(x.display.set_gc_foreground(7, 0));
    EXPECT_TRUE(x.display.set_gc_line_width(7, 0));
    // Widths 0 and 1 count as equal and go out as 1.
    EXPECT_FALSE(x.display.set_gc_line_width(7, 1));
    EXPECT_TRUE(x.display.set_gc_font(7, 9));
    EXPECT_TRUE(x.display.set_gc_font(8, 9));
    x.display.release_gc(7);
    // Releasing dropped the record of GC 7 only; GC 8 still has its font on record.
    EXPECT_TRUE(x.display.set_gc_foreground(7, 0));
    EXPECT_FALSE(x.display.set_gc_font(8, 9));

    EXPECT_THAT(x.sent(), ElementsAre(Sent(Op::ChangeGc, 0, wire(7, 0x4, 0)),
                                      Sent(Op::ChangeGc, 0, wire(7, 0x10, 1)),
                                      Sent(Op::ChangeGc, 0, wire(7, 0x4000, 9)),
                                      Sent(Op::ChangeGc, 0, wire(8, 0x4000, 9)),
                                      Sent(Op::ChangeGc, 0, wire(7, 0x4, 0))));
    EXPECT_EQ(x.display.stats(), (X11Stats{.requests = 5, .gc_changes = 5}));
}

TEST(GcPool, MakesOneGcForEachCombinationAndFreesThemByBase) {
    ScriptedDisplay x;
    // In the requests below, 0x14 selects foreground (0x4) and line width (0x10); a font adds
    // 0x4000.
    const GcId plain = x.display.pooled_gc(1, 50, 0xAB, 0, 0).value();
    const GcId with_font = x.display.pooled_gc(1, 50, 0xAB, 3, 9).value();
    const GcId of_other_base = x.display.pooled_gc(2, 50, 0xAB, 1, 0).value();
    // Another drawable, and width 1 in place of 0, still yield the same entry.
    EXPECT_EQ(x.display.pooled_gc(1, 51, 0xAB, 1, 0), plain);
    EXPECT_THAT(x.sent(),
                ElementsAre(Sent(Op::CreateGc, 0, wire(plain, 50, 0x14, 0xAB, 1)),
                            Sent(Op::CreateGc, 0, wire(with_font, 50, 0x4014, 0xAB, 3, 9)),
                            Sent(Op::CreateGc, 0, wire(of_other_base, 50, 0x14, 0xAB, 1))));

    x.display.release_gc(1);
    EXPECT_EQ(x.display.pooled_gc(2, 50, 0xAB, 1, 0), of_other_base);
    EXPECT_THAT(x.sent(), testing::UnorderedElementsAre(Sent(Op::FreeGc, 0, wire(plain)),
                                                        Sent(Op::FreeGc, 0, wire(with_font))));
    EXPECT_EQ(x.display.stats(), (X11Stats{.requests = 5}));
    EXPECT_NE(x.display.pooled_gc(1, 50, 0xAB, 1, 0), plain);
}

/// Draws with changing colours, widths and fonts, and checks what the window then shows.
void expect_correct_drawing(RealDisplay& x) {
    // Three wide around column 2 fills columns 1 to 3.
    x.painter.line_width = 3;
    x.painter.draw_line(2, 0, 2, 3, RED);
    x.painter.line_width = 1;
    x.painter.draw_line(5, 0, 5, 3, BLUE);
    x.painter.fill_rect(0, 1, 7, 1, BLACK);
    x.painter.draw_text(7, 8, "|", RED);
    x.painter.set_font(x.display.open_measured_font({"9x15"}).value().font);
    x.painter.draw_text(7, 8, "|", BLUE);  // in a wider cell than the server's default font has
    // The bar is in column 9 with the first font and in column 11 with the wider one, so a stale
    // font would show.
    EXPECT_THAT(as_text(read_back(x.painter, {0, 0, 13, 3})), ElementsAre(".RRR.B...R.B.",  //
                                                                          "#######..R.B.",  //
                                                                          ".RRR.B...R.B."));
    EXPECT_THAT(x_errors(x.display), IsEmpty());
}

TEST(GcPool, SparesThePaintersOwnGc) {
    RealDisplay x;
    const auto changes = x.display.stats().gc_changes;
    expect_correct_drawing(x);
    EXPECT_EQ(x.display.stats().gc_changes - changes, 1u) << "the font";
}

TEST(GcPool, WhenFullLeavesNewCombinationsToThePaintersOwnGc) {
    RealDisplay x;
    const auto pooled = [&](Pixel pixel) {
        // Width 9 is used by no drawing below, so these entries can't serve it.
        return x.display.pooled_gc(x.painter.gc, x.painter.window, pixel, 9, 0);
    };
    for (Pixel pixel = 0; pixel < 256; ++pixel) ASSERT_TRUE(pooled(pixel));
    EXPECT_FALSE(pooled(256));
    EXPECT_TRUE(pooled(255));

    const auto changes = x.display.stats().gc_changes;
    expect_correct_drawing(x);
    // The colours go red, blue, black, red, blue; the widths are 3 and 1.
    EXPECT_EQ(x.display.stats().gc_changes - changes, 8u) << "five colours, two widths, a font";
}

TEST(GcPool, IsOffForTheWholeProcessOnceTheVariableWasSeen) {
    // The decision is kept for the life of the process and would switch the pool off for other
    // tests.
    in_fresh_process([] {
        RealDisplay x;
        {
            const ScopedEnv off("WRENFOLD_NO_GC_POOL", "");
            EXPECT_FALSE(x.display.pooled_gc(x.painter.gc, x.painter.window, 0, 1, 0));
        }
        EXPECT_FALSE(x.display.pooled_gc(x.painter.gc, x.painter.window, 0, 1, 0));
        expect_correct_drawing(x);
    });
}

}  // namespace
}  // namespace wrenfold::x11
