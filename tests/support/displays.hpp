#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "display/painter.hpp"
#include "support/scripted_server.hpp"
#include "support/xvfb.hpp"

namespace wrenfold::x11 {

std::ostream& operator<<(std::ostream& out, Colour colour);

}  // namespace wrenfold::x11

namespace wrenfold::test {

inline constexpr x11::Colour BLACK{0, 0, 0};
inline constexpr x11::Colour WHITE{255, 255, 255};
inline constexpr x11::Colour RED{255, 0, 0};
inline constexpr x11::Colour BLUE{0, 0, 255};

/// The display of this name, which must open.
x11::X11Display open_display(const std::string& name);

/// A painter on a new white window in the screen's corner, with the font "fixed".
x11::X11Painter paint_new_window(x11::X11Display& display, U16 width = 100, U16 height = 100);

/// Presents, and reads an area of the painter's window back.
x11::RgbImage read_back(x11::X11Painter& painter, x11::Rectangle area);

/// An image as rows of text: '.' is white, '#' black, 'R' red, 'B' blue and '?' any other colour.
std::vector<std::string> as_text(const x11::RgbImage& image);

/// The X errors that have come back for forgotten requests, by their code.
std::vector<int> x_errors(x11::X11Display& display);

/// A display and a painter on a real server.
struct RealDisplay {
    explicit RealDisplay(int depth = 24) : server(depth) {}

    Xvfb server;
    x11::X11Display display = open_display(server.display());
    x11::X11Painter painter = paint_new_window(display);
};

/// A display and a painter on a scripted server, for looking at the requests.
struct ScriptedDisplay {
    static constexpr U32 WINDOW = 0x51;
    static constexpr U32 GC = 0x52;
    static constexpr U32 FONT = 0x53;

    explicit ScriptedDisplay(Script script = {}) : server(std::move(script)) { server.log.take(); }

    /// The requests since the last call. A pending batch is not among them.
    std::vector<Sent> sent() { return requests_sent(display.connection(), server.log); }

    ScriptedServer server;
    x11::X11Display display = open_display(server.display());
    x11::X11Painter painter{display, WINDOW, GC, FONT};
};

}  // namespace wrenfold::test
