#include "palette/files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "palette/selftest.hpp"
#include "support/environment.hpp"
#include "support/process.hpp"

namespace wrenfold::files {
namespace {

using namespace test;

TEST(Locations, FollowTheirVariablesOnEveryCall) {
    const struct {
        std::string (*path)();
        const char* variable;
        const char* fallback;
    } cases[] = {
        {selection_path, "WRENFOLD_SELECTION", "/tmp/wrenfold-selection.txt"},
        {layout_state_path, "WRENFOLD_LAYOUT_STATE", "/tmp/wrenfold-layout-state.txt"},
        {icons_dir, "WRENFOLD_ICONS", "/opt/wrenfold/widgets/icons"},
    };
    for (const auto& [path, variable, fallback] : cases) {
        for (const std::optional<std::string>& value :
             {std::optional<std::string>(), {""}, {"x"}}) {
            const ScopedEnv setting(variable, value);
            EXPECT_EQ(path(), value.value_or(fallback));
        }
    }
}

TEST(SelectionFile, IsRewrittenInPlace) {
    const TempDir dir;
    const ScopedEnv path("WRENFOLD_SELECTION", dir.path("selection"));
    EXPECT_EQ(read_selection(), std::nullopt);

    ASSERT_TRUE(write_selection("GtkAboutDialog", 0));
    run("ln " + dir.path("selection") + " " + dir.path("same-file"));
    ASSERT_TRUE(write_selection("GtkButton", 10));
    EXPECT_EQ(dir.read("same-file"), "GtkButton\n10\n");
    EXPECT_EQ(read_selection(), (SelectionRecord{"GtkButton", 10}));
}

#ifndef _WIN32
TEST(SelectionFile, MustBeARegularFileUnlessTheUserChoseThePath) {
    const TempDir dir;
    run("ln -s " + dir.write("victim", "precious") + " " + dir.path("link"));
    run("mkfifo " + dir.path("pipe"));

    // The default path is the user's real file, so others stand in for it.
    const ScopedEnv unset("WRENFOLD_SELECTION", std::nullopt);
    EXPECT_TRUE(write_selection("TForm", 491, dir.path("plain")));
    EXPECT_EQ(read_selection(dir.path("plain")), (SelectionRecord{"TForm", 491}));
    for (const auto& trap : {dir.path("link"), dir.path("pipe"), std::string("/dev/null")}) {
        EXPECT_FALSE(write_selection("TForm", 491, trap)) << trap;
        EXPECT_EQ(read_selection(trap), std::nullopt) << trap;
    }
    EXPECT_EQ(dir.read("victim"), "precious");

    // With its other end held, a pipe opens at once.
    std::fstream other_end(dir.path("pipe"));
    EXPECT_EQ(write_selection("TForm", 491, dir.path("pipe")).error().message(),
              "No such device or address (os error 6)");

    const ScopedEnv chosen("WRENFOLD_SELECTION", dir.path("link"));
    EXPECT_TRUE(write_selection("TForm", 491));
    EXPECT_EQ(dir.read("victim"), "TForm\n491\n");
    EXPECT_EQ(read_selection(), (SelectionRecord{"TForm", 491}));
}
#endif

TEST(SelectionFile, ParsesLinesAndNumbers) {
    const std::pair<std::string_view, std::optional<SelectionRecord>> cases[] = {
        {"a\r\n10\r\nmore", {{"a", 10}}},
        {" a \n10", {{" a ", 10}}},
        {"a\r", {{"a\r", -1}}},
        {"a\n", {{"a", -1}}},
        {"\n5\n", {{"", 5}}},
        {"a\n \t42\u00A0\u3000\u0085\n", {{"a", 42}}},
        {"a\n+42", {{"a", 42}}},
        {"a\n-007", {{"a", -7}}},
        {"a\n-9223372036854775808", {{"a", INT64_MIN}}},
        {"a\n9223372036854775808", {{"a", -1}}},
        {"a\n4 2", {{"a", -1}}},
        {"a\n42x", {{"a", -1}}},
        {"a\n+", {{"a", -1}}},
        {"a\n+-5", {{"a", -1}}},
        {"", std::nullopt},
        {"a\n1\n\xFF", std::nullopt},
    };
    for (const auto& [text, record] : cases) EXPECT_EQ(parse_selection(text), record) << text;
}

TEST(SelectionFile, IsEscapedInTheSelfTestsReport) {
    using namespace std::string_literals;
    EXPECT_EQ(palette::debug_form({{"a\"\\\t\r\n\0'\x1B\u200B\u00E9"s, -1}}),
              R"(Some(("a\"\\\t\r\n\0'\u{1b}\u{200b})"
              "\u00E9\", -1))");
}

TEST(ModificationTime, CountsNanosecondsSince1970) {
    const TempDir dir;
    const std::string path = dir.write("file", "");
    run("touch -d @1700000000.1234567 " + path);
    EXPECT_TRUE(file_mtime_ns(path) == Nanoseconds{1'700'000'000'123'456'700});
    run("touch -d @-1 " + path);
    EXPECT_FALSE(file_mtime_ns(path));
    EXPECT_FALSE(file_mtime_ns(dir.path("absent")));
}

}  // namespace
}  // namespace wrenfold::files
