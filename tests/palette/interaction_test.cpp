// The real executable, driven from outside with a real pointer and real keys.

#include <gmock/gmock.h>

#include "fixtures.hpp"
#include "support/waiting.hpp"

namespace wrenfold::palette {
namespace {

using namespace test;

/// After each step the window must show what `expected`, a state that the test sets by hand, is
/// painted as.
class Interaction : public testing::Test {
protected:
    // A fatal assertion in here only returns from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. The search stores the id in `window` as it polls, with 0 standing
    // for not found yet.
    void start(const std::string& arguments = "", const std::string& variables = "") {
        program.emplace(variables + " " + palette_command(server.display(), dir.path("selection")) +
                        " " + arguments);
        ASSERT_TRUE(eventually([&] {
            window = observer.find_window("Wrenfold Palette - 563 widgets").value_or(0);
            return window != 0;
        })) << program->err();
        ASSERT_TRUE(shows_expected());
        // Later keys and wheel clicks are sent without moving the pointer, so it has to rest
        // inside the window first.
        point_at(400);
    }

    void xdotool(const std::string& commands) const { run(server.client("xdotool " + commands)); }

    // `y` counts from the window's top edge while xdotool takes screen coordinates, so the origin
    // is added. With the window at (60, 40), `point_at(400)` moves to (260, 440).
    void point_at(int y) {
        const auto area = observer.window_geometry(window).value();
        xdotool("mousemove " + std::to_string(area.x + 200) + " " + std::to_string(area.y + y));
    }

    void click_at(int y) {
        point_at(y);
        xdotool("click 1");
    }

    // The model is painted once from `expected`; the window is then captured again and again until
    // the bytes match, because the program repaints in its own time.
    bool shows_expected() {
        const auto picture = model.picture();
        return eventually([&] {
            const auto shown =
                observer.capture(window, 0, 0, expected.view.width, expected.view.height);
            return shown && shown->bytes == picture.bytes;
        });
    }

    void expect_scroll(const std::string& commands, std::int32_t offset) {
        xdotool(commands);
        expected.view.scroll = offset;
        EXPECT_TRUE(shows_expected()) << commands;
    }

    // Only the picture is polled. The title and the file are read once after it, so the program
    // must have set both by the time the selection shows.
    void expect_selected(const std::string& name, std::size_t index) {
        expected.selected = index;
        EXPECT_TRUE(shows_expected()) << name;
        EXPECT_EQ(observer.window_title(window), "Wrenfold Palette - selected: " + name);
        EXPECT_EQ(dir.read("selection"), name + "\n" + std::to_string(index) + "\n");
    }

    void expect_quiet_exit() {
        EXPECT_EQ(program->wait(), 0);
        EXPECT_EQ(program->out() + program->err(), ALL_ICONS_LOADED);
    }

    LocalPalette model;
    // A reference into `model`, which therefore has to be declared first.
    PaletteState& expected = model.state;
    TempDir dir;
    Xvfb server;
    x11::X11Display observer = open_display(server.display());
    // Members die in reverse order, so the program goes before the server it is connected to and
    // the directory it writes in.
    std::optional<Process> program;
    x11::WindowId window = 0;
};

TEST_F(Interaction, ClicksSelectWidgetsAndToggleSections) {
    // Neither argument is exactly `--selftest`, so the program has to stay interactive.
    ASSERT_NO_FATAL_FAILURE(start("--SELFTEST --selftests"));
    EXPECT_EQ(observer.window_geometry(window), (x11::Rectangle{60, 40, 380, 880}));
    click_at(78);
    expect_selected("GtkAppChooserDialog", 4);

    click_at(55);
    expected.collapsed[0] = true;
    EXPECT_TRUE(shows_expected());
    // With the first section closed, the second header moves up to 56 and its first widget to 56 +
    // 26 = 82. The clicks at 55 and 30 hit the last and the first line of the first header.
    click_at(82);
    expect_selected("GtkAspectFrame", 7);
    click_at(30);
    expected.collapsed[0] = false;
    EXPECT_TRUE(shows_expected());

    // On the top bar the wheel works and a click does not.
    point_at(29);
    expect_scroll("click 5 click 1 click 5", 88);
    EXPECT_EQ(dir.read("selection"), "GtkAspectFrame\n7\n");
    // 34 + 88 = 122 = 56 + 3 * 22, the first line of the fourth widget row.
    click_at(34);
    expect_selected("GtkAssistant", 8);

    xdotool("key q");
    expect_quiet_exit();
}

TEST_F(Interaction, TheWheelAndThePageKeysScroll) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Wheel up is held at 0, then one notch down adds 44.
    expect_scroll("click 4 click 5", 44);
    expect_scroll("key Page_Down Page_Down", 844);
    expect_scroll("key Page_Up", 444);
    // The content is 30 + 11 * 26 + 563 * 22 = 12702 high, and the last offset leaves a full
    // window of 880 showing.
    expect_scroll("key End", 11'822);
    expect_scroll("click 5 click 4", 11'822 - 44);
    expect_scroll("key Home", 0);
    expect_scroll("key Page_Up x Down click 5", 44);
    EXPECT_FALSE(dir.read("selection"));

    xdotool("key Escape");
    expect_quiet_exit();
}

// The keys follow the catalogue index and not the order on screen: below widget 0 lies widget 4,
// yet Down goes to widget 1, several sections further on.
TEST_F(Interaction, UpAndDownStepThroughTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(start("", "WRENFOLD_NO_GC_POOL=1"));  // It must look the same.
    click_at(56);
    expect_selected("GtkAboutDialog", 0);

    // The next widget is the first of the fourth section, whose row ends at 2048.
    xdotool("key Down");
    expected.view.scroll = 2048 - 880;
    expect_selected("GtkAccelLabel", 1);
    xdotool("key shift+Up");
    // The row at 56 has to clear the top bar of 30, so Up scrolls back to 26 and not to 0.
    expected.view.scroll = 56 - 30;
    expect_selected("GtkAboutDialog", 0);

    ASSERT_TRUE(observer.close_window(window));
    expect_quiet_exit();
}

TEST_F(Interaction, FollowsItsWindowsSizeAndRepairsExposures) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string id = std::to_string(window);
    // The size is set before the command runs, because the capture uses the expected width and
    // height.
    expected.view.width = 300;
    expected.view.height = 500;
    expect_scroll("windowsize " + id + " 300 500 key End", 12'702 - 500);
    expected.view.height = 700;
    // No key is sent: growing the window alone must pull the offset back from 12202 to 12002.
    expect_scroll("windowsize " + id + " 300 700", 12'702 - 700);
    expect_scroll("windowunmap --sync " + id + " windowmap " + id, 12'702 - 700);
}

TEST_F(Interaction, ReportsALostServer) {
    ASSERT_NO_FATAL_FAILURE(start());
    server.stop();
    EXPECT_EQ(program->wait(), 1);
    EXPECT_EQ(program->err(), std::string(ALL_ICONS_LOADED) +
                                  "tessel-palette: The X11 server closed the connection\n");
}

TEST_F(Interaction, BehavesUnderAWindowManager) {
    const Process manager(server.client("HOME=" + dir.path() + " openbox --sm-disable --startup " +
                                        shell_word("touch " + dir.path("ready"))));
    // The window must not appear before openbox is ready to manage it. The file made by `touch` is
    // empty, but its presence is enough.
    ASSERT_TRUE(eventually([&] { return dir.read("ready"); }));
    ASSERT_NO_FATAL_FAILURE(start());
    click_at(60);
    expect_selected("GtkAboutDialog", 0);

    expected.view.height = 600;
    expect_scroll("windowsize " + std::to_string(window) + " 500 600 key Page_Down", 400);
    EXPECT_TRUE(eventually([&] { return observer.window_geometry(window)->height == 600; }));
    // Read only after the height has settled, so that a resize still under way cannot pass for a
    // refused width.
    EXPECT_EQ(observer.window_geometry(window)->width, 380) << "the width is fixed";

    xdotool("key alt+F4");
    expect_quiet_exit();
}

}  // namespace
}  // namespace wrenfold::palette
