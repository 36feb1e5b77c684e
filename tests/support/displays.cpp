/*
 * Opens displays for tests, paints windows and turns what the server shows into something easy to
 * compare. open_display and paint_new_window do the setup, and must ends the test run with the
 * error's text if a step fails. read_back fetches pixels, and as_text makes rows of letters from
 * them.
 */
#include "support/displays.hpp"

#include <gtest/gtest.h>

namespace wrenfold::x11 {

std::ostream& operator<<(std::ostream& out, Colour colour) {
    // The unary plus prints a channel as a number, not as a character.
    return out << "(" << +colour.r << ", " << +colour.g << ", " << +colour.b << ")";
}

}  // namespace wrenfold::x11

namespace wrenfold::test {
namespace {

template <class T>
T must(x11::Result<T> result) {
    // The value is taken out right below, so fatal must not return.
    if (!result) fatal(result.error().message());
    return std::move(*result);
}

char letter_for(x11::Colour colour) {
    for (const auto& [known, letter] :
         {std::pair(WHITE, '.'), {BLACK, '#'}, {RED, 'R'}, {BLUE, 'B'}}) {
        if (colour == known) return letter;
    }
    return '?';
}

}  // namespace

x11::X11Display open_display(const std::string& name) {
    return must(x11::X11Display::open({connect_to(name), 0}));
}

x11::X11Painter paint_new_window(x11::X11Display& display, U16 width, U16 height) {
    const auto [window, gc] = must(display.create_window(0, 0, width, height, "test", 0));
    const std::string_view names[] = {"fixed"};
    x11::X11Painter painter(display, window, gc, must(display.open_first_font(names)));
    painter.use_default_font();
    return painter;
}

x11::RgbImage read_back(x11::X11Painter& painter, x11::Rectangle area) {
    // Without this the capture could miss drawing that has not reached the window yet.
    painter.present();
    return must(painter.display.capture(painter.window, area.x, area.y, area.width, area.height));
}

std::vector<std::string> as_text(const x11::RgbImage& image) {
    std::vector<std::string> rows(image.height);
    for (std::size_t i = 0; i < image.pixel_count(); ++i) {
        // Pixels are numbered row by row: in an image three wide, pixel 7 belongs to row 2.
        rows[i / image.width] += letter_for(image.pixel(i));
    }
    return rows;
}

std::vector<int> x_errors(x11::X11Display& display) {
    // The server handles requests in order, so once this one is answered, errors of earlier
    // requests have arrived too.
    EXPECT_TRUE(display.connection().ask(xclient::get_input_focus()));
    std::vector<int> codes;
    while (const auto event = display.connection().poll_event().value()) {
        // Other events are taken from the queue as well and dropped.
        if (const auto* error = std::get_if<xclient::XError>(&*event)) codes.push_back(error->code);
    }
    return codes;
}

}  // namespace wrenfold::test
