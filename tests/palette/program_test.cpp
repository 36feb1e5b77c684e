// The real executable: its start, its self-test and its failures.

#include <gmock/gmock.h>

#include "fixtures.hpp"
#include "platform/files.hpp"

namespace wrenfold::palette {
namespace {

using namespace test;
using catalog::WIDGET_CATALOGUE;

// Builds the whole standard output for a run in which each widget gets the same verdict, such as
// "SELECT 0 GtkAboutDialog OK". `passed` is not derived from the verdict, so the caller has to
// keep the two consistent.
std::string report(std::string_view verdict, int passed) {
    std::string text;
    for (const auto& widget : WIDGET_CATALOGUE) {
        text += "SELECT " + std::to_string(widget.index) + " " + std::string(widget.name) + " ";
        text.append(verdict).append("\n");
    }
    return text + "SELFTEST " + std::to_string(passed) + "/563 selections OK\n";
}

TEST(Program, PassesItsSelfTest) {
    const Xvfb server;
    const TempDir dir;
    // The flag comes last, after a longer word that merely begins like it and a stray argument.
    // Both must be passed over.
    const Process palette(palette_command(server.display(), dir.path("s\u00E9lection")) +
                          " --selftest-not ignored --selftest");
    EXPECT_EQ(palette.wait(), 0);
    EXPECT_EQ(palette.out(), report("OK", 563));
    EXPECT_EQ(palette.err(), ALL_ICONS_LOADED);
    // Each selection replaces the one before it, so the file ends with the last widget, 562.
    EXPECT_EQ(run("cat " + dir.path("s\u00E9lection")), "XVerticalBar\n562\n");
}

#ifndef _WIN32
TEST(Program, DoesNotPrintIntoItsConnectionWhenStandardErrorIsClosed) {
    ScriptedServer server;
    // `2>&-` starts the program with descriptor 2 closed. POSIX hands out the lowest free number,
    // so the connection to the server could become descriptor 2 and receive whatever is printed as
    // an error. The icon directory does not exist, which gives the program something to complain
    // about.
    const Process palette("sh -c " +
                          shell_word(palette_command(server.display(), "", "/absent") + " 2>&-"));
    EXPECT_EQ(palette.wait(), 1);
    // The log is complete only once the server's thread has ended.
    server.join();
    EXPECT_EQ(server.log.take().back().op, Op::ChangeProperty);
    // Text printed into the connection would show up as a bogus request or as bytes that do not
    // fill one.
    EXPECT_EQ(server.log.bytes_left_over(), 0u);
}

TEST(Program, FailsItsSelfTestWhereItReadsBackAnotherNameOrIndex) {
    const Xvfb server;
    const TempDir dir;
    const std::string pipe = dir.path("pipe");
    // Opening a pipe blocks until the other side opens it too, so the program and the script take
    // turns: one writes a record, the other reads it and writes it back.
    run("mkfifo " + pipe);
    // It hands each record back through the pipe, two of them changed.
    const Process meddler("sh " + dir.write("meddle", R"(
        while { read name; read index; } <"$1"; do
            [ $index = 8 ] && index=9
            [ $name = GtkButton ] && name=gtkbutton
            printf '%s\n' $name $index >"$1"
        done)") + " " + pipe);

    const Process palette(palette_command(server.display(), pipe) + " --selftest");
    EXPECT_EQ(palette.wait(), 1);
    // One record has a changed index and the other a changed name, so both fields must be
    // compared, the name with its case. That leaves 563 - 2 = 561 passes.
    for (const auto* line : {R"(SELECT 8 GtkAssistant FAIL (file=Some(("GtkAssistant", 9))))",
                             R"(SELECT 10 GtkButton FAIL (file=Some(("gtkbutton", 10))))",
                             "SELFTEST 561/563 selections OK"}) {
        EXPECT_THAT(palette.out(), testing::HasSubstr(line));
    }
}
#endif

TEST(Program, FailsItsSelfTestWhenTheSelectionCannotBeWritten) {
    const Xvfb server;
    const TempDir dir;
    const std::string path = dir.path("absent/selection");
    const Process palette(palette_command(server.display(), path) + " --selftest");
    EXPECT_EQ(palette.wait(), 1);
    EXPECT_EQ(palette.out(), report("FAIL (file=None)", 0));

    // The same failing write is made here to learn the system's wording, which differs between
    // platforms.
    const std::string reason = platform::write_file(path, {}).error().message();
    std::string complaints(ALL_ICONS_LOADED);
    // The run goes on after a failure, with one complaint for each of the 563 widgets.
    for (int i = 0; i < 563; ++i) complaints += "palette: cannot write selection: " + reason + "\n";
    EXPECT_EQ(palette.err(), complaints);
}

TEST(Program, PrintsOneLineWhenItCannotOpenItsWindow) {
    // The temporary listener is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string nobody_listens = Listener().display();
    const ScriptedServer without_fonts({.on = {{Op::OpenFont, refuses(15)}}});
    const std::pair<std::string, std::string> cases[] = {
        {PALETTE_COMMAND, "$DISPLAY variable not set and no value was provided explicitly"},
        {palette_command("J\u00FCrgen", ""), "Failed to parse value 'J\u00FCrgen'"},
        {palette_command(nobody_listens, ""), xclient::connect(nobody_listens).error().text},
        {palette_command(without_fonts.display(), ""),
         "X11 error Name (code 15, sequence 6, bad value 0, minor opcode 0, major opcode 0, "
         "extension none, request OpenFont)"},
    };
    for (const auto& [command, text] : cases) {
        const Process palette(command + " --selftest");
        EXPECT_EQ(palette.wait(), 1);
        EXPECT_EQ(palette.err(), "tessel-palette: " + text + "\n");
        // All these failures come before the self-test prints its first line.
        EXPECT_EQ(palette.out(), "");
    }
}

TEST(Program, ShowsNonAsciiTextOnATerminal) {
    // `script` runs the command on a pseudo-terminal, so the program's error output goes to a
    // terminal and not to a pipe. `-e` passes on the exit status, and the text arrives on the
    // standard output of `script`.
    const Process terminal("script -qec " + shell_word(palette_command("J\u00FCrgen", "")) +
                           " /dev/null");
    EXPECT_EQ(terminal.wait(), 1);
    EXPECT_THAT(terminal.out(), testing::HasSubstr("'J\u00FCrgen'"));
}

TEST(Program, NeedsEveryIconButFifteenOfTheOptionalOnes) {
    const Xvfb server;
    const TempDir dir;
    const std::string icons = dir.path("icons");
    run("cp -r " + shell_word(ICONS_DIR) + " " + icons);
    const auto start = [&] {
        const Process palette(palette_command(server.display(), dir.path("selection"), icons) +
                              " --selftest");
        const int status = palette.wait();
        return std::pair(status, palette.err());
    };
    const auto summary = [&](int loaded, int pending) {
        return "palette: icons loaded " + std::to_string(loaded) + "/563 from " + icons + " (" +
               std::to_string(pending) + " pending)\n";
    };
    const std::string fatal = "palette: FATAL: not all icons loaded\n";

    // These three are required although two share the X prefix of the optional ones. Cut to 500
    // bytes, an icon counts as missing, is named on its own line and is not counted as pending.
    for (const std::string file : {"TForm.ico", "XGraph.ico", "XSpreadsheet.ico"}) {
        const std::string whole = dir.read("icons/" + file).value();
        dir.write("icons/" + file, whole.substr(0, 500));
        EXPECT_EQ(start(), std::pair(1, "palette: icon missing/unreadable: " +
                                            platform::join_path(icons, file) + "\n" +
                                            summary(562, 0) + fatal));
        // The file is restored so that the next round has a single bad icon again.
        dir.write("icons/" + file, whole);
    }

    // This deletes exactly fifteen optional icons, so 563 - 15 = 548 load and the program still
    // runs, naming none of them. One more, XArcGauge, makes sixteen pending, which is fatal.
    run("find " + icons + " -name 'X*' ! -name XGraph.ico ! -name 'XSp*' ! -name 'XArc*' -delete");
    EXPECT_EQ(start(), std::pair(0, summary(548, 15)));
    run("rm " + icons + "/XArcGauge.ico");
    EXPECT_EQ(start(), std::pair(1, summary(547, 16) + fatal));
}

}  // namespace
}  // namespace wrenfold::palette
