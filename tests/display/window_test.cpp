#include <gmock/gmock.h>

#include "support/displays.hpp"
#include "support/waiting.hpp"

namespace wrenfold::x11 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Window, HasItsPropertiesBeforeItIsMapped) {
    ScriptedDisplay x;
    const auto [window, gc] = x.display.create_window(-5, 6, 70, 80, "Hi", 0x8001).value();
    EXPECT_THAT(x.sent(),
                ElementsAre(Sent(Op::CreateWindow, 0,
                                 wire(window, ServerTraits::ROOT, I16{-5}, I16{6}, U16{70}, U16{80},
                                      U16{0}, U16{1}, 0, 0x802, ServerTraits::WHITE, 0x8001)),
                            Sent(Op::ChangeProperty, 0, wire(window, 39, 31, 8, 2, "Hi")),
                            Sent(Op::ChangeProperty, 0, wire(window, 302, 4, 32, 1, 301)),
                            Sent(Op::MapWindow, 0, wire(window)),
                            Sent(Op::CreateGc, 0, wire(gc, window, 0))));
    EXPECT_EQ(x.display.stats(), X11Stats{});
}

TEST(Window, EveryChangeIsFlushedAtOnce) {
    const std::pair<bool (*)(X11Display&), Op> cases[] = {
        {[](X11Display& d) { return d.create_window(0, 0, 1, 1, "", 0).has_value(); },
         Op::CreateGc},
        {[](X11Display& d) { return d.set_size_hints(1, 1).has_value(); }, Op::ChangeProperty},
        {[](X11Display& d) { return d.set_title(1, "").has_value(); }, Op::ChangeProperty},
        {[](X11Display& d) { return d.activate_window(1).has_value(); }, Op::SetInputFocus},
        {[](X11Display& d) { return d.close_window(1).has_value(); }, Op::SendEvent},
    };
    for (const auto& [change, last_request] : cases) {
        ScriptedServer server;
        {
            auto display = open_display(server.display());
            EXPECT_TRUE(change(display));
        }
        server.join();
        EXPECT_EQ(server.log.take().back().op, last_request);
    }
}

TEST(Window, CreationStopsWhereTheIdsRunOut) {
    ScriptedDisplay x({.setup = setup_reply({.id_mask = 1})});
    ASSERT_TRUE(x.display.connection().generate_id());
    EXPECT_EQ(x.display.create_window(0, 0, 1, 1, "", 0).error().kind(),
              DisplayError::Kind::ResourceId);
    EXPECT_THAT(ops(x.sent()), testing::Not(testing::Contains(Op::CreateGc)));
}

TEST(Window, AnotherClientReadsItsTitleProtocolsAndHints) {
    RealDisplay x;
    ASSERT_TRUE(x.display.set_size_hints(x.painter.window, 380));
    ASSERT_TRUE(x.display.set_title(x.painter.window, "A new title"));
    const std::string properties =
        run(x.server.client("xprop -id " + std::to_string(x.painter.window)));
    for (const auto* line :
         {"WM_NAME(STRING) = \"A new title\"", "WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW",
          "minimum size: 380 by 0", "maximum size: 380 by 32767"}) {
        EXPECT_THAT(properties, HasSubstr(line));
    }
}

TEST(Window, KeyCodesMapToTheUnshiftedSymbol) {
    RealDisplay x;
    EXPECT_EQ(x.display.keycode_to_keysym(24), Keysym{'q'});
    EXPECT_EQ(x.display.keycode_to_keysym(0), 0u);

    ScriptedDisplay without_symbols({.on = {{Op::GetKeyboardMapping, replies({})}}});
    EXPECT_EQ(without_symbols.display.keycode_to_keysym(24), 0u);
}

TEST(WindowQueries, FindMeasureActivateAndCloseAnotherProgramsWindow) {
    RealDisplay x;
    const Process other(x.server.client("xev -name Stranger -bw 20 -geometry 300x200+80+30"));
    ASSERT_TRUE(eventually([&] { return other.out().contains("Expose event"); }));
    const WindowId window = x.display.find_window("Stranger").value();
    EXPECT_EQ(x.display.window_geometry(window), (Rectangle{100, 50, 300, 200}));

    auto& connection = x.display.connection();
    const auto top_most = [&] {
        return connection.ask(xclient::query_tree(x.display.screen().root))->back();
    };
    ASSERT_TRUE(x.display.activate_window(x.painter.window));
    EXPECT_EQ(top_most(), x.painter.window);
    ASSERT_TRUE(x.display.activate_window(window));
    EXPECT_EQ(top_most(), window);
    EXPECT_EQ(connection.ask(xclient::get_input_focus()), window);

    ASSERT_TRUE(x.display.close_window(window));
    EXPECT_EQ(other.wait(), 0);
    EXPECT_TRUE(eventually([&] { return !x.display.window_geometry(window); }));
    EXPECT_TRUE(x.display.close_window(window)) << "the X error comes later, as an event";
}

TEST(WindowQueries, ActivationAlsoTellsTheWindowManager) {
    ScriptedDisplay x;
    ASSERT_TRUE(x.display.activate_window(7));
    EXPECT_THAT(x.sent(), ElementsAre(Sent(Op::ConfigureWindow, 0, wire(7, 0x40, 0)),
                                      Sent(Op::SendEvent, 0,
                                           wire(ServerTraits::ROOT, 0x180000, U8{33}, U8{32},
                                                U16{0}, 7, 303, 1, Bytes(16))),
                                      Sent(Op::SetInputFocus, 2, wire(7, 0))));
}

TEST(WindowQueries, TitlesAreStringsCutAt4096Bytes) {
    RealDisplay x;
    const WindowId window = x.painter.window;
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"caf\xE9", "caf\uFFFD"},
        {std::string(5000, 'x'), std::string(4096, 'x')},
        {"", std::nullopt},
    };
    for (const auto& [stored, read] : cases) {
        ASSERT_TRUE(x.display.set_title(window, stored));
        EXPECT_EQ(x.display.window_title(window), read);
    }
    run(x.server.client("xprop -id " + std::to_string(window) +
                        " -f WM_NAME 8u -set WM_NAME text"));
    EXPECT_EQ(x.display.window_title(window), std::nullopt);
}

TEST(WindowQueries, TheSearchIsDepthFirstAndEndsEightLevelsDown) {
    RealDisplay x;
    auto& connection = x.display.connection();
    const auto add_child = [&](WindowId parent, const std::string& title) {
        const WindowId child = connection.generate_id().value();
        EXPECT_TRUE(connection.send(xclient::create_window(child, parent, {0, 0, 1, 1}, 0, 0)));
        EXPECT_TRUE(x.display.set_title(child, title));
        return child;
    };
    std::vector levels{x.display.screen().root};
    for (int level = 1; level <= 9; ++level) {
        levels.push_back(add_child(levels.back(), std::to_string(level)));
    }
    add_child(levels[0], "8");  // nearer the root, but later
    add_child(levels[2], "2");  // below its namesake

    EXPECT_EQ(x.display.find_window("8"), levels[8]);
    EXPECT_EQ(x.display.find_window("2"), levels[2]);
    EXPECT_EQ(x.display.find_window("9"), std::nullopt);
    EXPECT_EQ(x.display.find_window(""), std::nullopt);
}

}  // namespace
}  // namespace wrenfold::x11
