/*
 * Checks that file contents survive byte for byte, that failures carry the system's message, and
 * how paths are joined.
 */
#include "platform/files.hpp"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/temp_dir.hpp"

namespace wrenfold::platform {
namespace {

TEST(Files, KeepEveryByteUnderANonAsciiName) {
    const test::TempDir dir;
    // The explicit length of 8 keeps the bytes from the NUL onwards, which a plain literal would
    // lose.
    const std::string content = std::string("a\nb\r\n\x1A\0\xFF", 8) + std::string(9000, 'x');
    // The longer text goes first, so the second write has to truncate the file.
    dir.write("\u00E9\u9CE5.txt", content + "to be truncated");
    dir.write("\u00E9\u9CE5.txt", content);

    EXPECT_EQ(dir.read("\u00E9\u9CE5.txt"), content);
    EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(dir.path()) / u8"\u00E9\u9CE5.txt"),
              content.size());
}

TEST(Files, FailuresCarryTheSystemsWordsAndCode) {
    const test::TempDir dir;
#ifdef _WIN32
    const auto* expected = "File not found. (os error 2)";
#else
    const auto* expected = "No such file or directory (os error 2)";
#endif
    EXPECT_EQ(read_file(dir.path("absent")).error().message(), expected);
    EXPECT_FALSE(read_file(dir.path()));
    EXPECT_FALSE(write_file(dir.path("absent/file"), {}));
    EXPECT_FALSE(write_file("", {}));
    // Writing to `/dev/full` fails for lack of space, but with no bytes to write nothing fails.
    EXPECT_TRUE(write_file("/dev/full", {}));
    EXPECT_FALSE(write_file("/dev/full", Bytes{1})) << "it opens, but has no room";
}

TEST(Files, JoinAddsASeparatorOnlyWhereOneIsMissing) {
    EXPECT_EQ(join_path("", "a.ico"), "a.ico");
    EXPECT_EQ(join_path("dir/", "a.ico"), "dir/a.ico");
    EXPECT_EQ(join_path("dir", "a.ico"), (std::filesystem::path("dir") / "a.ico").string());
}

}  // namespace
}  // namespace wrenfold::platform
