#pragma once

#include "palette/painting.hpp"
#include "support/displays.hpp"
#include "support/environment.hpp"

namespace wrenfold::test {

inline std::string icon_path(std::string_view name) {
    return ICONS_DIR "/" + std::string(name) + ".ico";
}

/// The command that starts the real program.
inline std::string palette_command(const std::string& display, const std::string& selection,
                                   const std::string& icons = ICONS_DIR) {
    return "DISPLAY=" + display + " WRENFOLD_SELECTION=" + shell_word(selection) +
           " WRENFOLD_ICONS=" + shell_word(icons) + " " PALETTE_COMMAND;
}

inline constexpr std::string_view ALL_ICONS_LOADED =
    "palette: icons loaded 563/563 from " ICONS_DIR " (0 pending)\n";

/// A palette's state within the test's own process, on a server of its own.
struct LocalPalette {
    LocalPalette() {
        state.painter.set_font(
            display.open_measured_font({"-misc-fixed-medium-r-normal--13-*"}).value().font);
        for (const auto& widget : catalog::WIDGET_CATALOGUE) {
            state.icons.push_back(ico::load_icon(icon_path(widget.name)));
        }
        layout_rows(state);
    }

    x11::RgbImage picture() {
        layout_rows(state);
        paint_palette(state);
        return read_back(state.painter, {0, 0, state.view.width, state.view.height});
    }

    TempDir dir;
    ScopedEnv selection{"WRENFOLD_SELECTION", dir.path("selection")};
    Xvfb server;
    x11::X11Display display = open_display(server.display());
    palette::PaletteState state{paint_new_window(display, 380, 880), {}};
};

}  // namespace wrenfold::test
