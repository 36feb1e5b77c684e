/*
 * Draws on a window through plain Xlib calls, over a connection of its own. The constructor opens
 * the connection, maps the window and makes the one graphics context that later calls share. The
 * colour lives in that context, so `set_colour` must come before the shapes and text it is meant
 * for. Requests gather in Xlib's buffer until it fills, `flush` sends them, or `round_trip` also
 * waits for the server.
 */
#include "xlib_window.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

#include "base/fatal.hpp"
#include "display/colour.hpp"

namespace wrenfold::bench {

struct XlibWindow::State {
    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    GC gc = nullptr;
    std::vector<XImage*> icons;
};

XlibWindow::XlibWindow(int x, unsigned width, unsigned height, const char* font)
    : state_(std::make_unique<State>()) {
    Display* display = state_->display;
    // Must come before any other Xlib call, as they all need an open display.
    if (display == nullptr) fatal("Xlib cannot open the display");
    state_->window = XCreateSimpleWindow(display, XDefaultRootWindow(display), x, 0, width, height,
                                         0, 0, 0xFFFFFF);
    XMapWindow(display, state_->window);
    XGCValues values{};
    values.line_width = 1;
    values.font = XLoadFont(display, font);
    // The mask names the fields that Xlib reads; the others keep their defaults.
    state_->gc = XCreateGC(display, state_->window, GCLineWidth | GCFont, &values);
}

XlibWindow::~XlibWindow() {
    // Also frees the pixel data, which is why `add_icon` allocates it with `malloc`. Closing the
    // display comes last and destroys the window too.
    for (XImage* icon : state_->icons) XDestroyImage(icon);
    XFreeGC(state_->display, state_->gc);
    XCloseDisplay(state_->display);
}

std::uint32_t XlibWindow::id() const {
    return static_cast<std::uint32_t>(state_->window);
}

void XlibWindow::set_colour(std::uint32_t colour) const {
    XSetForeground(state_->display, state_->gc, colour);
}

void XlibWindow::fill_rect(int x, int y, unsigned width, unsigned height) const {
    XFillRectangle(state_->display, state_->window, state_->gc, x, y, width, height);
}

void XlibWindow::draw_line(int x1, int y1, int x2, int y2) const {
    XDrawLine(state_->display, state_->window, state_->gc, x1, y1, x2, y2);
}

void XlibWindow::draw_text(int x, int y, std::string_view text) const {
    XDrawString(state_->display, state_->window, state_->gc, x, y, text.data(),
                static_cast<int>(text.size()));
}

void XlibWindow::add_icon(ByteSpan rgba) const {
    XImage* icon = XCreateImage(state_->display, XDefaultVisual(state_->display, 0), 24, ZPixmap, 0,
                                static_cast<char*>(std::malloc(rgba.size())), 16, 16, 32, 0);
    // Reads 256 pixels of four bytes, so the span must hold at least 1024. Alpha is dropped.
    for (int i = 0; i < 256; ++i, rgba = rgba.subspan(4)) {
        XPutPixel(icon, i % 16, i / 16, (x11::Colour{rgba[0], rgba[1], rgba[2]}.packed()));
    }
    state_->icons.push_back(icon);
}

void XlibWindow::draw_icon(int x, int y, std::size_t index) const {
    XPutImage(state_->display, state_->window, state_->gc, state_->icons[index], 0, 0, x, y, 16,
              16);
}

void XlibWindow::flush() const {
    XFlush(state_->display);
}

void XlibWindow::round_trip() const {
    // `False` keeps the events that are waiting in the queue.
    XSync(state_->display, False);
}

}  // namespace wrenfold::bench
