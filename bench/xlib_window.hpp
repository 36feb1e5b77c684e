#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.hpp"

namespace wrenfold::bench {

/// A window drawn on with Xlib, whose header and its macros stay out of the other files.
/// Colours are 0x00RRGGBB.
class XlibWindow {
public:
    XlibWindow(int x, unsigned width, unsigned height, const char* font);
    ~XlibWindow();

    std::uint32_t id() const;

    void set_colour(std::uint32_t colour) const;
    void fill_rect(int x, int y, unsigned width, unsigned height) const;
    void draw_line(int x1, int y1, int x2, int y2) const;
    void draw_text(int x, int y, std::string_view text) const;

    /// Converts a 16 x 16 RGBA image once, for `draw_icon` with the next free index.
    void add_icon(ByteSpan rgba) const;
    void draw_icon(int x, int y, std::size_t index) const;

    void flush() const;
    void round_trip() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace wrenfold::bench
