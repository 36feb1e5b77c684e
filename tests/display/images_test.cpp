/*
 * Sends pixels to a window, reads them back and computes statistics on RGB images. The server
 * wants four bytes per pixel in its own byte order, so the conversion is tested both ways. The
 * statistics work on weighted luminance or on exact channel values, and cope with images whose
 * bytes end early.
 */
#include <gmock/gmock.h>

#include "support/allocations.hpp"
#include "support/displays.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::FieldsAre;

RgbImage row_of(std::initializer_list<Colour> colours) {
    RgbImage image{{}, static_cast<U32>(colours.size()), 1};
    for (const auto [r, g, b] : colours) append_le(image.bytes, r, g, b);
    return image;
}

Colour grey(U8 level) {
    return {level, level, level};
}

TEST(Images, LandOverEarlierShapesAndAreCapturedBack) {
    RealDisplay x;
    // The fourth byte of a pixel has no effect: 0, 128 and 255 all land alike.
    const Bytes rgba = {1, 2, 3, 0, 4, 5, 6, 128, 7, 8, 9, 255, 10, 11, 12, 255};
    x.painter.clear(RED, 9, 9);
    x.painter.draw_image(3, 4, rgba, 2, 2);
    EXPECT_THAT(read_back(x.painter, {3, 4, 2, 2}).bytes,
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    x.painter.draw_image(3, 4, rgba, 1, 4);
    // As one column of four, pixels three and four land in rows 6 and 7.
    EXPECT_THAT(read_back(x.painter, {3, 6, 1, 2}), FieldsAre(Bytes{7, 8, 9, 10, 11, 12}, 1, 2));

    constexpr int LENGTH_ERROR = 16;
    // One byte short of 2 x 2 x 4: the request goes out and the server answers with a length
    // error.
    x.painter.draw_image(0, 0, ByteSpan(rgba).first(15), 2, 2);
    EXPECT_THAT(x_errors(x.display), ElementsAre(LENGTH_ERROR));
    EXPECT_EQ(x.display.capture(x.painter.window, 0, 0, 101, 1).error().kind(),
              DisplayError::Kind::Reply);
}

TEST(Images, FollowTheServersByteOrder) {
    const std::pair<U8, Bytes> cases[] = {{0, {0x33, 0x22, 0x11, 0}}, {1, {0, 0x11, 0x22, 0x33}}};
    for (const auto& [order, pixel] : cases) {
        // The 24 zero bytes fill up the reply's 32-byte header, and the last 24 is the depth.
        ScriptedDisplay x({.setup = setup_reply({.image_byte_order = order}),
                           .on = {{Op::GetImage, replies(wire(Bytes(24), pixel), 24)}}});
        x.painter.draw_image(-1, 2, Bytes{0x11, 0x22, 0x33, 0x80}, 1, 1);
        EXPECT_THAT(x.sent(), ElementsAre(Sent(Op::PutImage, 2,
                                               wire(x.WINDOW, x.GC, U16{1}, U16{1}, I16{-1}, I16{2},
                                                    U8{0}, U8{24}, U16{0}, pixel))));
        EXPECT_THAT(x.display.capture(1, 0, 0, 1, 1)->bytes, ElementsAre(0x11, 0x22, 0x33));
        EXPECT_EQ(x.display.stats(), (X11Stats{.requests = 1}));
    }
}

TEST(Images, ACaptureTakesMemoryForWhatArrivesNotForWhatWasAsked) {
    // Eight bytes of pixels arrive, which is two pixels, although 65535 x 65535 of them would need
    // nearly 13 GB as RGB.
    ScriptedDisplay x({.on = {{Op::GetImage, replies(Bytes(24 + 8), 32)}}});
    const auto capture = [&] {
        EXPECT_EQ(x.display.capture(1, 0, 0, 65535, 65535)->pixel_count(), 2u);
    };
    EXPECT_LT(allocations_of(capture).bytes, 100'000u);
}

TEST(RgbImage, CountsChangesByTheirWeightInLuminance) {
    // A change counts from about 31 upwards: red 104 x 0.299 = 31.1, green 53 x 0.587 = 31.1, but
    // full blue only 255 x 0.114 = 29.1.
    const std::pair<Colour, int> cases[] = {
        {{104, 0, 0}, 1}, {{103, 0, 0}, 0}, {{0, 53, 0}, 1}, {{0, 52, 0}, 0},
        {{0, 0, 255}, 0}, {grey(31), 1},    {grey(30), 0},
    };
    for (const auto& [colour, changed] : cases) {
        EXPECT_EQ(row_of({BLACK}).count_changed_pixels(row_of({colour})), changed) << colour;
    }
    // Both have nearly the same luminance, so it is the channel differences that are weighted and
    // summed.
    EXPECT_EQ(row_of({{104, 0, 0}}).count_changed_pixels(row_of({{0, 53, 0}})), 1);
    EXPECT_EQ(row_of({BLACK}).count_changed_pixels(row_of({BLACK, BLACK})), -1);
    EXPECT_EQ(row_of({BLACK}).count_changed_pixels({Bytes(6), 1, 2}), -1);
}

TEST(RgbImage, SummarisesItsPixels) {
    // The commonest level is 200, with 50 percent. 190 is 10 away and still passes as background;
    // 189 is 11 away and counts.
    EXPECT_THAT(row_of({grey(200), grey(200), grey(190), grey(189)}).background_stats(),
                FieldsAre(1, 4, 50.0));
    EXPECT_THAT(row_of({grey(10), grey(10), grey(15), grey(200), grey(200)}).background_stats(),
                FieldsAre(3, 5, 40.0))
        << "the brighter level wins a tie";
    // All three have luminance 76.
    EXPECT_THAT(row_of({RED, {0, 130, 0}, grey(76)}).background_stats(), FieldsAre(0, 3, 100.0));
    EXPECT_THAT(row_of({}).background_stats(), FieldsAre(0, 0, 0.0));
    // A channel passes as white from 250.
    EXPECT_EQ(
        row_of({grey(250), {255, 255, 249}, {255, 249, 255}, {249, 255, 255}}).count_non_white(),
        3u);
    EXPECT_EQ(row_of({RED, BLUE, RED, BLACK, WHITE}).count_distinct_colours(), 4u);

    RgbImage colourful{{}, 1'000'100, 1};
    // The three bytes of a pixel spell its index, so all pixels differ and the count stops at its
    // limit of a million.
    for (U32 i = 0; i < colourful.width; ++i) append_le(colourful.bytes, U16(i), U8(i >> 16));
    EXPECT_EQ(colourful.count_distinct_colours(), 1'000'000u);
}

TEST(RgbImage, ReadsAShortImageAsFarAsItGoes) {
    // Two whole pixels and two spare bytes.
    const RgbImage cut{Bytes(8), 3, 1};
    EXPECT_EQ(cut.count_non_white(), 2u);
    EXPECT_THAT(cut.background_stats(), FieldsAre(0, 2, 100.0));
    EXPECT_EQ(row_of({WHITE, WHITE, WHITE}).count_changed_pixels(cut), 2);
}

}  // namespace
}  // namespace wrenfold::x11
