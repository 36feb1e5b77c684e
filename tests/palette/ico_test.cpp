#include "palette/ico.hpp"

#include <gtest/gtest.h>

#include <set>

#include "fixtures.hpp"
#include "platform/files.hpp"

namespace wrenfold::ico {
namespace {

using namespace test;

/// The pixels as a PNG file. Its one block of data is stored without compression.
Bytes png_of(const Bytes& rgba) {
    const auto big = [](std::size_t value) { return std::byteswap(static_cast<U32>(value)); };
    const auto chunk = [&](std::string_view type, const Bytes& data) {
        U32 crc = ~0u;
        for (const U8 byte : wire(type, data)) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1) * 0xEDB88320;
        }
        return wire(big(data.size()), type, data, big(~crc));
    };
    Bytes rows;
    for (std::size_t y = 0; y < 16; ++y)
        rows = wire(rows, U8{0}, ByteSpan(rgba).subspan(64 * y, 64));
    U32 sum = 1;
    U32 sum_of_sums = 0;
    for (const U8 byte : rows) {
        sum = (sum + byte) % 65521;
        sum_of_sums = (sum_of_sums + sum) % 65521;
    }
    const auto size = static_cast<U16>(rows.size());
    return wire("\x89PNG\r\n\x1A\n", chunk("IHDR", wire(big(16), big(16), Bytes{8, 6, 0, 0, 0})),
                chunk("IDAT", wire(Bytes{0x78, 1, 1}, size, static_cast<U16>(~size), rows,
                                   big(sum_of_sums << 16 | sum))),
                chunk("IEND", {}));
}

TEST(Ico, DecodesWhatAnotherToolWrote) {
    const TempDir dir;
    for (const int bits : {24, 32}) {
        Bytes rgba;
        for (int i = 0; i < 256; ++i) {
            append_le(rgba, U8(i), U8(i * 7), U8(255 - i), U8(bits == 24 ? 255 : i | 1));
        }
        run("icotool -c -b " + std::to_string(bits) + " -o " + dir.path("icon.ico") + " " +
            dir.write("icon.png", text_of(png_of(rgba))));
        ASSERT_EQ(dir.read("icon.ico").value().at(12), bits);

        const Icon icon = load_icon(dir.path("icon.ico")).value();
        EXPECT_EQ(icon.rgba, rgba);
        EXPECT_EQ(std::pair(icon.width, icon.height), std::pair(16u, 16u));
    }
}

TEST(Ico, RejectsWhatItCannotDrawAndIgnoresWhatDoesNotMatter) {
    const Bytes good = platform::read_file(icon_path("TForm")).value();
    const struct {
        const char* what;
        std::size_t offset;
        Bytes patch;
        bool accepted;
    } cases[] = {
        {"reserved", 1, {1}, false},
        {"a cursor", 2, {2}, false},
        {"two images", 4, {2}, false},
        {"32 wide", 6, {32}, false},
        {"256 high", 7, {0}, false},
        {"8 bits", 12, {8}, false},
        {"a size that wraps the sum", 14, wire(0xFFFFFFF0u), false},
        {"an offset that wraps the sum", 18, wire(0xFFFFFFF0u), false},
        {"an embedded PNG", 22, wire("\x89PNG"), false},
        {"another bitmap width", 26, {17}, false},
        {"no mask", 30, {16}, false},
        {"colour count and planes", 8, {9, 9, 9, 9}, true},
        {"the bitmap's own depth and compression", 36, {8, 0, 1}, true},
    };
    for (const auto& [what, offset, patch, accepted] : cases) {
        Bytes file = good;
        std::ranges::copy(patch, &file[offset]);
        EXPECT_EQ(decode_ico(file).has_value(), accepted) << what;
    }

    Bytes understated = good;
    std::ranges::copy(wire(0u), &understated[14]);
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(decode_ico(ByteSpan(good).first(size)));
        EXPECT_EQ(decode_ico(ByteSpan(understated).first(size)).has_value(),
                  size >= 22 + 40 + 1024);
    }
}

TEST(GeneratedIcons, AreOpaqueAllDifferentAndReadableByAnotherTool) {
    std::set<Bytes> pictures;
    for (const auto& widget : catalog::WIDGET_CATALOGUE) {
        const Bytes rgba = load_icon(icon_path(widget.name)).value().rgba;
        for (std::size_t i = 3; i < rgba.size(); i += 4) ASSERT_EQ(rgba[i], 255) << widget.name;
        EXPECT_TRUE(pictures.insert(rgba).second) << widget.name;
    }
    const Process listing("icotool -l " + shell_word(icon_path("TForm")));
    EXPECT_EQ(listing.wait(), 0);
    EXPECT_EQ(listing.err() + listing.out(),
              "--icon --index=1 --width=16 --height=16 --bit-depth=32 --palette-size=0\n");
}

}  // namespace
}  // namespace wrenfold::ico
