/*
 * Checks a canvas by drawing on small ones and comparing the pixels, turned into rows of letters,
 * with pictures written out by hand or with a second, simpler drawing. That second drawing comes
 * from plot, walk_line and walk_rings, which visit the whole shape and test each pixel against the
 * edges, so they show what clipping must not change. The remaining tests cover sizes, slices and
 * arcs, extreme arguments and text widths.
 */
#include "render/canvas.hpp"

#include <gmock/gmock.h>

#include "reference.hpp"

namespace wrenfold::canvas {
namespace {

using reference::Dice;
using testing::ElementsAre;

// A full circle in the unit the arc calls take, 64 steps to a degree, so a quarter is 5760.
constexpr int TURN = 360 * 64;

/// The background as '.', and the colour n as the n-th letter.
std::vector<std::string> as_text(const Canvas& canvas) {
    // The pixels come row by row from the top, so a new string begins whenever the last one has
    // reached the canvas width. With width 3, the fourth pixel opens the second row.
    std::vector<std::string> rows;
    for (const std::uint32_t pixel : canvas.pixels()) {
        if (rows.empty() || std::ssize(rows.back()) == canvas.width()) rows.emplace_back();
        rows.back() += pixel == CANVAS_BACKGROUND ? '.' : static_cast<char>('a' + pixel);
    }
    return rows;
}

/// What `draw` leaves on a new canvas whose pen is 'o'.
std::vector<std::string> drawn(int w, int h, auto draw) {
    Canvas canvas(w, h);
    canvas.colour = 'o' - 'a';
    draw(canvas);
    return as_text(canvas);
}

// Drops points outside the canvas, which lets the walkers below run over the edges without any
// clipping of their own.
void plot(Canvas& canvas, int x, int y) {
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return;
    canvas.pixels()[static_cast<std::size_t>(y * canvas.width() + x)] = canvas.colour;
}

// Bresenham's line, with both ends drawn. The error term decides after each point whether to step
// in x, in y or in both, and the two comparisons include equality, which settles how ties fall.
// The clipped line has to make the same choices even when it enters the canvas midway.
void walk_line(Canvas& canvas, int x, int y, int x1, int y1, int width) {
    const int dx = std::abs(x1 - x);
    const int dy = std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    for (int error = dx - dy;;) {
        // Thickness grows one way from the line itself: to the right for steep lines, downwards
        // for the others, including exact diagonals. A width of zero or less plots nothing.
        for (int i = 0; i < width; ++i) plot(canvas, x + (dx < dy) * i, y + (dx >= dy) * i);
        if (x == x1 && y == y1) return;
        const int twice = 2 * error;
        if (twice >= -dy) error -= dy, x += sx;
        if (twice <= dx) error += dx, y += sy;
    }
}

// Draws nested outlines, ring i lying i pixels further in. Both far edges are included, so w = 4
// spans five columns. At w = 2 * i the ring has shrunk to a single column, which is still drawn;
// beyond that, or with a negative side, the loop ends.
void walk_rings(Canvas& canvas, int x, int y, int w, int h, int width) {
    for (int i = 0; i < width && w >= 2 * i && h >= 2 * i; ++i) {
        for (int j = i; j <= w - i; ++j) plot(canvas, x + j, y + i), plot(canvas, x + j, y + h - i);
        for (int j = i; j <= h - i; ++j) plot(canvas, x + i, y + j), plot(canvas, x + w - i, y + j);
    }
}

TEST(Canvas, ClampsItsSizeAndStartsOverOnResize) {
    Canvas canvas(0, -5);
    EXPECT_THAT(canvas.pixels(), ElementsAre(0x202020));
    canvas.test_pattern();
    EXPECT_THAT(canvas.pixels(), ElementsAre(0x000064));
    canvas.resize(5, 3);
    canvas.test_pattern();
    // Red runs from 0 to 255 across and green from 0 to 255 down, rounded towards zero: column 1
    // of 5 has 255 / 4 = 63, or 0x3F. The single pixel above has no span to divide by and gets 0
    // for both.
    EXPECT_THAT(canvas.pixels(), ElementsAre(0x000064, 0x3F0064, 0x7F0064, 0xBF0064, 0xFF0064,  //
                                             0x007F64, 0x3F7F64, 0x7F7F64, 0xBF7F64, 0xFF7F64,  //
                                             0x00FF64, 0x3FFF64, 0x7FFF64, 0xBFFF64, 0xFFFF64));
    canvas.resize(7, 5);
    EXPECT_EQ(canvas.count_colour(CANVAS_BACKGROUND), 35u);
    canvas.clear(1);
    EXPECT_EQ(canvas.count_colour(1), 35u);

    // The width survives and the height gives way, leaving 65536 * 1024 = 67,108,864 pixels.
    canvas.resize(65536, INT32_MAX);
    EXPECT_EQ(std::pair(canvas.width(), canvas.height()), std::pair(65536, 1024));
}

TEST(Canvas, KeepsItsPixelsWhenMovedFrom) {
    Canvas canvas(3, 2);
    std::vector<Canvas> others;
    others.push_back(std::move(canvas));
    EXPECT_THAT(as_text(canvas), ElementsAre("...", "..."));  // NOLINT(bugprone-use-after-move)
}

TEST(Canvas, ClippedLinesAndOutlinesEqualTheWalkedOnes) {
    for (unsigned seed = 0; seed < 5000; ++seed) {
        Dice dice(seed);
        // Coordinates reach well beyond the 12 by 9 canvas on all sides, and a and b serve as an
        // end point first and as a possibly negative size second. Braces evaluate from left to
        // right, so a seed names one fixed case.
        const auto [x, y, a, b, width] =
            std::array{dice.between(-15, 25), dice.between(-15, 25), dice.between(-15, 25),
                       dice.between(-15, 25), dice.between(-1, 6)};
        ASSERT_EQ(drawn(12, 9, [&](Canvas& c) { c.line_width = width, c.draw_line(x, y, a, b); }),
                  drawn(12, 9, [&](Canvas& c) { walk_line(c, x, y, a, b, width); }))
            << "seed " << seed;
        ASSERT_EQ(drawn(12, 9, [&](Canvas& c) { c.line_width = width, c.draw_rect(x, y, a, b); }),
                  drawn(12, 9, [&](Canvas& c) { walk_rings(c, x, y, a, b, width); }))
            << "seed " << seed;
    }
}

TEST(Canvas, FillsAndCopiesOnlyWhatIsThere) {
    Canvas canvas(5, 3);
    canvas.colour = 9;
    canvas.fill_rect(-5, -5, 7, 6, 0);
    canvas.fill_rect(2, 1, 1, 2, 5);
    canvas.fill_rect(1, 1, 0, 5, 0);
    // The source has four pixels for a 3 by 3 image. The first row gives 1 and 2, its third pixel
    // falling off the right edge; the second row gives 4 at column 3, and then the data ends,
    // leaving the rest untouched.
    canvas.put_image(3, 0, 3, 3, std::array{1u, 2u, 3u, 4u});
    // Column -1 is cut off, so of the rows 5, 6 and 7, 8 just 6 and 8 arrive, at column 0.
    canvas.put_image(-1, 1, 2, 9, std::array{5u, 6u, 7u, 8u});
    EXPECT_THAT(as_text(canvas), ElementsAre("aa.bc", "g.fe.", "i.f.."));
    // Of the 16 places asked about, 12 lie outside and count as colour 0; the four inside hold two
    // more.
    EXPECT_EQ(canvas.count_colour_in_rect(0, -2, -2, 4, 4), 12u + 2) << "outside is 0";
    EXPECT_EQ(canvas.count_colour_in_rect(6, -2, -2, 4, 4), 1u);
    EXPECT_EQ(canvas.count_colour_in_rect(5, 2, 0, 1, 3), 2u);
    EXPECT_EQ(canvas.count_colour_in_rect(0, 0, 0, -4, -4), 0u);
}

TEST(Canvas, FillsSlicesFromAnyStartInEitherDirection) {
    const auto slice = [](int start, int extent) {
        return drawn(6, 6, [&](Canvas& c) { c.fill_arc(0, 0, 6, 6, start, extent); });
    };
    // Angles start at three o'clock and grow anticlockwise, so the first quarter is the upper
    // right.
    const auto quarter = slice(0, TURN / 4);
    EXPECT_THAT(quarter, ElementsAre("...oo.", "...ooo", "...ooo", "......", "......", "......"));
    EXPECT_EQ(slice(TURN / 4, -TURN / 4), quarter);
    EXPECT_EQ(slice(-3 * TURN, TURN / 4), quarter);
    EXPECT_EQ(slice(TURN, TURN / 4), quarter);
    EXPECT_THAT(slice(-TURN / 4, TURN / 2),
                ElementsAre("...oo.", "...ooo", "...ooo", "...ooo", "...ooo", "...oo."));
    // An extent of a full turn or more fills the whole disc whatever the start. INT32_MIN is here
    // because its magnitude does not fit in an int.
    for (const int whole : {TURN, -TURN, INT32_MIN}) {
        EXPECT_THAT(slice(777, whole),
                    ElementsAre(".oooo.", "oooooo", "oooooo", "oooooo", "oooooo", ".oooo."));
    }
    // The centre of the pixel at column 3, row 2 lies exactly 45 degrees from the middle of the
    // disc, which is TURN / 8, so one-degree slices on either side of it tell whether a boundary
    // is included.
    EXPECT_EQ(slice(TURN / 8, 64)[2], "...o..") << "the start belongs to the slice";
    EXPECT_EQ(slice(TURN / 8 - 64, 64)[2], "......") << "the end does not";
    EXPECT_EQ(slice(TURN / 8, -64)[2], "...o..");
    EXPECT_EQ(slice(TURN / 8 + 64, -64)[2], "......");
}

TEST(Canvas, StrokesArcsInEitherDirection) {
    EXPECT_THAT(drawn(5, 5, [](Canvas& c) { c.draw_arc(0, 0, 4, 4, 0, TURN / 4); }),
                ElementsAre("..oo.", "...oo", "....o", ".....", "....."));
    EXPECT_EQ(drawn(41, 41, [](Canvas& c) { c.draw_arc(0, 0, 40, 40, TURN / 2, -TURN / 2); }),
              drawn(41, 41, [](Canvas& c) { c.draw_arc(0, 0, 40, 40, 0, TURN / 2); }));

    Canvas large(2001, 2001);
    large.draw_arc(0, 0, 2000, 2000, 0, TURN);
    EXPECT_EQ(large.count_colour(0), 728u) << "729 points, the last on the first";
}

TEST(Canvas, PutsAnEllipseInsideItsRectangle) {
    EXPECT_THAT(drawn(11, 6, [](Canvas& c) { c.fill_arc(2, 1, 8, 4, 0, TURN); }),
                ElementsAre("...........",  //
                            "...oooooo..",  //
                            "..oooooooo.",  //
                            "..oooooooo.",  //
                            "...oooooo..",  //
                            "..........."));
    // The stroke reaches one row further down than the fill above, to row 5: an outline of height
    // 4 spans five rows, as it does for rectangles.
    EXPECT_THAT(drawn(12, 6, [](Canvas& c) { c.draw_arc(2, 1, 8, 4, TURN / 4, TURN / 2); }),
                ElementsAre("............",  //
                            "...oooo.....",  //
                            "..oo........",  //
                            "..o.........",  //
                            "..oo........",  //
                            "...oooo....."));
}

TEST(Canvas, TakesAnyArgumentsAtTheCostOfItsOwnSize) {
    EXPECT_THAT(drawn(3, 2, [](Canvas& c) { c.draw_line(0, 0, 1'000'000'000, 5); }),
                ElementsAre("ooo", "..."));
    EXPECT_THAT(
        drawn(3, 2, [](Canvas& c) { c.draw_line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX); }),
        ElementsAre("o..", ".o."));
    // The visible row is row 40000 of the image, so its first pixel would have index 40000 * 65536
    // = 2,621,440,000. That is too large for an int, and a wrapped index must not be taken for one
    // within the data.
    EXPECT_THAT(
        drawn(3, 2, [](Canvas& c) { c.put_image(0, -40000, 65536, 40001, std::array{1u}); }),
        ElementsAre("...", "..."));

    Canvas canvas(4, 4);
    EXPECT_EQ(canvas.count_colour_in_rect(0, 0, 0, INT32_MAX, INT32_MAX),
              1uLL * INT32_MAX * INT32_MAX - 16);
    constexpr int EXTREMES[] = {INT32_MIN, -1, 2, INT32_MAX};
    // Reads i as five base-4 digits, since 1024 is 4 to the power of 5, so all combinations of the
    // four extremes come up. Nothing is compared here: the calls have to return, and without work
    // in proportion to the sizes asked for.
    for (unsigned i = 0; i < 1024; ++i) {
        const auto pick = [&](int place) { return EXTREMES[i >> 2 * place & 3]; };
        const auto [x, y, w, h] = std::array{pick(0), pick(1), pick(2), pick(3)};
        canvas.line_width = pick(4);
        canvas.fill_rect(x, y, w, h, 1);
        canvas.draw_rect(x, y, w, h);
        canvas.draw_line(x, y, w, h);
        canvas.fill_arc(x, y, w, h, pick(4), pick(0));
        canvas.draw_arc(x, y, w, h, pick(4), -99);
        canvas.put_image(x, y, w, h, std::array{1u, 2u, 3u});
    }
}

TEST(Canvas, MeasuresTextInCharacters) {
    Canvas canvas(1, 1);
    // Three characters of 8 pixels, although the second takes two bytes in UTF-8.
    EXPECT_EQ(canvas.text_width("n\u00E9e"), 24);
    canvas.font = {0, 0, INT32_MAX};
    // Twice INT32_MAX is 4,294,967,294, which wraps to -2 in 32 bits.
    EXPECT_EQ(canvas.text_width("ab"), -2);
}

}  // namespace
}  // namespace wrenfold::canvas
