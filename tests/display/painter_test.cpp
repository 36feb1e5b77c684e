/*
 * Draws shapes and text and looks at the picture, the requests or the memory used. The painter
 * gathers shapes of one kind, colour and stroke width into a batch, and a different shape, a text,
 * a full batch or an explicit flush sends it. The scripted display shows these requests one by
 * one; a real server proves the pixels, and a relay in front of one logs steady drawing.
 */
#include "display/painter.hpp"

#include <gmock/gmock.h>

#include "support/allocations.hpp"
#include "support/displays.hpp"
#include "support/relay.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Angles are in 64ths of a degree: 23040, which still fits an I16.
constexpr I16 FULL_TURN = 360 * 64;

/// The drawing requests among those sent, each with the size of what follows drawable and GC.
std::vector<std::pair<Op, std::size_t>> drawn(ScriptedDisplay& x) {
    std::vector<std::pair<Op, std::size_t>> found;
    for (const Sent& request : x.sent()) {
        if (request.op != Op::CreateGc) found.emplace_back(request.op, request.body.size() - 8);
    }
    return found;
}

auto batch(Op op, std::size_t count, std::size_t item_size = 8) {
    return std::pair(op, count * item_size);
}

TEST(Painter, DrawsEveryShapeInTheOrderOfTheCalls) {
    RealDisplay x;
    // Blue remains in columns 20 and 21 only, because the white fill comes second; column 22 lies
    // outside both.
    x.painter.clear(BLUE, 22, 5);
    x.painter.fill_rect(0, 0, 20, 5, WHITE);
    // An outline covers one pixel more than its size: 4 x 5 here.
    x.painter.draw_rect(0, 0, 3, 4, BLACK);
    x.painter.draw_line(5, 0, 5, 5, RED);
    x.painter.draw_point(1, 2, RED);
    x.painter.draw_points(std::array<Point, 2>{{{2, 1}, {2, 3}}}, BLUE);
    x.painter.fill_arc(7, 0, 5, 5, 0, FULL_TURN / 2, RED);
    x.painter.draw_arc(14, 0, 4, 4, 0, FULL_TURN, BLACK);
    EXPECT_THAT(as_text(read_back(x.painter, {0, 0, 23, 5})),
                ElementsAre("####.R.........###..BB.",  //
                            "#.B#.R..RRRR..#...#.BB.",  //
                            "#R.#.R..RRRR..#...#.BB.",  //
                            "#.B#.R........#...#.BB.",  //
                            "####.R.........###..BB."));
    EXPECT_THAT(x_errors(x.display), IsEmpty());
}

TEST(Painter, SendsEachShapeWithItsOwnNumbersAndTheLineWidthOfItsCall) {
    ScriptedDisplay x;
    const auto expect_sent = [&](Op op, U32 line_width, const std::vector<I16>& numbers) {
        // The width changes while the shape still waits in the batch; the request must have the
        // width of the drawing call, 7.
        x.painter.line_width = 99;
        x.painter.flush_batch();
        const auto sent = x.sent();
        const U32 gc = sent.at(0).word(0);
        EXPECT_THAT(
            sent, ElementsAre(Sent(Op::CreateGc, 0, wire(gc, x.WINDOW, 0x14, 0x123456, line_width)),
                              Sent(op, 0, wire(x.WINDOW, gc, bytes_of(numbers)))));
        // Empties the pool, so that the next shape has to create its GC again and the log starts
        // with CreateGc.
        x.display.release_gc(x.painter.gc);
        x.sent();
        x.painter.line_width = 7;
    };
    constexpr Colour INK{0x12, 0x34, 0x56};
    x.painter.line_width = 7;
    x.painter.draw_rect(-1, 2, 3, 4, INK);
    expect_sent(Op::PolyRectangle, 7, {-1, 2, 3, 4});
    x.painter.draw_line(-1, 2, 3, 4, INK);
    expect_sent(Op::PolySegment, 7, {-1, 2, 3, 4});
    x.painter.draw_arc(-1, 2, 3, 4, 5, -6, INK);
    expect_sent(Op::PolyArc, 7, {-1, 2, 3, 4, 5, -6});
    x.painter.fill_arc(-1, 2, 3, 4, 5, -6, INK);
    // Fills have no stroke and take width 1 whatever was set.
    expect_sent(Op::PolyFillArc, 1, {-1, 2, 3, 4, 5, -6});
}

TEST(Painter, StartsANewBatchWhenKindColourOrStrokeWidthChanges) {
    ScriptedDisplay x;
    x.painter.clear(RED, 9, 9);
    x.painter.line_width = 2;  // of no concern to fills
    x.painter.fill_rect(0, 0, 1, 1, RED);
    x.painter.draw_rect(0, 0, 0, 1, BLUE);  // the empty ones neither count nor flush
    x.painter.fill_arc(0, 0, 1, 0, 0, 1, BLUE);
    x.painter.draw_points({}, BLUE);
    x.painter.draw_text(0, 0, "", BLUE);
    // Joins the clear and the first fill: three items in one batch.
    x.painter.fill_rect(0, 0, 1, 1, RED);
    EXPECT_THAT(x.sent(), IsEmpty());

    x.painter.fill_rect(0, 0, 1, 1, BLUE);
    x.painter.draw_rect(0, 0, 1, 1, BLUE);
    x.painter.draw_line(0, 0, 0, 0, BLUE);
    x.painter.line_width = 3;
    x.painter.draw_line(0, 0, 0, 0, BLUE);
    x.painter.flush_batch();
    // Nothing is waiting any more, so this isn't counted as a flush.
    x.painter.flush_batch();
    EXPECT_THAT(drawn(x), ElementsAre(batch(Op::PolyFillRectangle, 3),
                                      batch(Op::PolyFillRectangle, 1), batch(Op::PolyRectangle, 1),
                                      batch(Op::PolySegment, 1), batch(Op::PolySegment, 1)));
    // Four GCs serve five batches: red 1, blue 1, blue 2 for both outline and line, blue 3.
    EXPECT_EQ(x.display.stats(),
              (X11Stats{.requests = 5 + 4, .draw_calls = 7, .batch_flushes = 5}));
}

TEST(Painter, FillsABatchWith1024ItemsButKeepsARunOfPointsWhole) {
    ScriptedDisplay x;
    for (int i = 0; i < 1024; ++i) x.painter.fill_rect(0, 0, 1, 1, RED);
    EXPECT_THAT(drawn(x), IsEmpty());
    // The 1025th item sends the full batch and starts a new one.
    x.painter.fill_rect(0, 0, 1, 1, RED);
    EXPECT_THAT(drawn(x), ElementsAre(batch(Op::PolyFillRectangle, 1024)));

    x.painter.draw_points(std::vector<Point>(1023), RED);
    EXPECT_THAT(drawn(x), ElementsAre(batch(Op::PolyFillRectangle, 1)));
    x.painter.draw_points(std::vector<Point>(1), RED);
    // The batch holds 1023 + 1 points by now, so this point sends them and waits alone.
    x.painter.draw_point(0, 0, RED);
    // The run isn't split: with the waiting point it makes one request of 3001.
    x.painter.draw_points(std::vector<Point>(3000), RED);
    EXPECT_THAT(drawn(x),
                ElementsAre(batch(Op::PolyPoint, 1024, 4), batch(Op::PolyPoint, 3001, 4)));
}

TEST(Painter, AShapesColourPrecedesTheFlushAndATextsColourFollowsIt) {
    ScriptedDisplay x({.setup = setup_reply({.visual_class = 3}),
                       .on = {{Op::AllocColor, [](const Sent&, U16 sequence) {
                                   // The sequence number as pixel gives each colour a value of its
                                   // own.
                                   return reply(sequence, wire(Bytes(8), U32{sequence}));
                               }}}});
    x.painter.fill_rect(0, 0, 1, 1, RED);
    x.painter.fill_rect(0, 0, 1, 1, BLUE);
    x.painter.draw_text(0, 0, "a", BLACK);
    // Blue is allocated while the red fill still waits. The text first sends the blue fill and
    // then allocates black.
    EXPECT_THAT(ops(x.sent()),
                ElementsAre(Op::AllocColor, Op::AllocColor, Op::CreateGc, Op::PolyFillRectangle,
                            Op::CreateGc, Op::PolyFillRectangle, Op::AllocColor, Op::CreateGc,
                            Op::PolyText8));
}

TEST(Painter, CutsLongTextIntoItemsOf254Bytes) {
    // An item is a length byte, an offset byte and the text. The protocol reserves length 255 for
    // a change of font, hence 254 at most.
    const auto item = [](U8 length) { return wire(length, U8{0}, std::string(length, 'x')); };
    const std::pair<std::size_t, Bytes> cases[] = {
        {254, item(254)},
        {255, wire(item(254), item(1))},
        {600, wire(item(254), item(254), item(92))},
    };
    ScriptedDisplay x;
    for (const auto& [length, items] : cases) {
        x.painter.draw_text(-3, 4, std::string(length, 'x'), RED);
        EXPECT_EQ(
            x.sent().back(),
            Sent(Op::PolyText8, 0, wire(x.WINDOW, ServerTraits::FIRST_ID, I16{-3}, I16{4}, items)));
    }
}

TEST(Painter, DropsARequestThatIsTooLongAndGoesOn) {
    ScriptedDisplay x;
    // At 4 bytes each they make 280,000, more than the 262,140 that a 16-bit length in units of
    // four can express.
    x.painter.draw_points(std::vector<Point>(70'000), RED);
    x.painter.draw_point(0, 0, RED);
    x.painter.flush_batch();
    EXPECT_THAT(drawn(x),
                ElementsAre(testing::Key(Op::QueryExtension), batch(Op::PolyPoint, 1, 4)));
}

TEST(Painter, SteadyDrawingNeitherAllocatesNorWaits) {
    const Xvfb server;
    Relay relay(server);
    auto display = open_display(relay.display());
    auto painter = paint_new_window(display);
    const auto frame = [&] {
        for (I16 i = 0; i < 2000; ++i) painter.fill_rect(i, 0, 4, 4, RED);
        for (I16 i = 0; i < 200; ++i) {
            painter.draw_rect(i, 0, 4, 4, BLUE);
            painter.draw_line(i, 0, 4, 4, RED);
            painter.fill_arc(i, 0, 4, 4, 0, FULL_TURN, RED);
            painter.draw_point(i, 0, BLACK);
            painter.draw_text(i, 0, "a text too long to fit inside a string object", BLACK);
        }
        painter.text_width("a text too long to fit inside a string object");
        painter.present();
    };
    // The first frame creates the GCs and measures the text, so the later ones can run from
    // memory.
    frame();
    requests_sent(display.connection(), relay.log);

    // More requests than a sequence number can count.
    EXPECT_EQ(allocations_of([&] {
                  for (int i = 0; i < 70; ++i) frame();
              }).count,
              0u);
    auto sent = ops(requests_sent(display.connection(), relay.log));
    sent.pop_back();  // the connection's catching up before the wait above
    // Per frame, 2000 fills make two batches of 1024 and 976, and the loop of 200 sends five
    // requests a turn: 2 + 1000.
    EXPECT_EQ(sent.size(), 70u * 1002);
    // The range holds drawing requests only; a CreateGc or a ChangeGc would fall outside.
    EXPECT_TRUE(std::ranges::all_of(
        sent, [](Op op) { return op >= Op::PolyPoint && op <= Op::PolyText8; }));
}

}  // namespace
}  // namespace wrenfold::x11
