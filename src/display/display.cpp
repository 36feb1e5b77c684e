#include "display/display.hpp"

#include <atomic>
#include <utility>

namespace wrenfold::x11 {
namespace {

std::uint64_t next_identity() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

X11Display::X11Display(xclient::Connected connected)
    : conn_(std::move(connected.connection)),
      screen_num_(connected.screen),
      identity_(next_identity()) {
    if (screen_num_ >= setup().roots.size()) fatal("internal error: the server has no such screen");
}

Result<X11Display> X11Display::open() {
    auto connected = xclient::connect();
    if (!connected) return std::unexpected(connected.error());
    return open(std::move(*connected));
}

Result<X11Display> X11Display::open(xclient::Connected connected) {
    X11Display display(std::move(connected));
    const std::pair<std::string_view, Atom&> atoms[] = {
        {"WM_DELETE_WINDOW", display.wm_delete_window},
        {"WM_PROTOCOLS", display.wm_protocols},
        {"_NET_ACTIVE_WINDOW", display.net_active_window},
    };
    for (const auto& [name, field] : atoms) {
        const auto atom = display.conn_.ask(xclient::intern_atom(name));
        if (!atom) return std::unexpected(atom.error());
        field = *atom;
    }
    return display;
}

Result<void> X11Display::send_all(std::initializer_list<xclient::Request> requests) {
    for (const auto& request : requests) {
        if (auto sent = conn_.send(request); !sent) return std::unexpected(sent.error());
    }
    return {};
}

Result<void> X11Display::send_and_flush(std::initializer_list<xclient::Request> requests) {
    if (auto sent = send_all(requests); !sent) return sent;
    if (auto flushed = conn_.flush(); !flushed) return std::unexpected(flushed.error());
    return {};
}

}  // namespace wrenfold::x11
