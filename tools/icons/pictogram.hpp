#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace wrenfold::icons {

/// A small drawing in three inks, still without colours.
struct Pictogram {
    static constexpr int SIZE = 12;

    enum Mark : char { Blank = '.', Ink = '#', Faint = '+', Accent = 'o' };

    Pictogram() { marks.fill(Blank); }

    Mark at(int x, int y) const { return is_inside(x, y) ? marks[index(x, y)] : Blank; }
    /// A position outside is ignored.
    void set(int x, int y, Mark mark) {
        if (is_inside(x, y)) marks[index(x, y)] = mark;
    }

    /// Lays another pictogram over this one.
    void add(const Pictogram& other);

    std::array<Mark, SIZE * SIZE> marks;

private:
    static bool is_inside(int x, int y) { return x >= 0 && x < SIZE && y >= 0 && y < SIZE; }
    static std::size_t index(int x, int y) { return static_cast<unsigned>(y * SIZE + x); }
};

using Sheet = std::map<std::string, Pictogram, std::less<>>;

/// Reads the text of pictograms.txt. A malformed sheet stops the program.
Sheet parse_sheet(const std::string& text);

/// A small chart for a market indicator: its kind follows from the name's words, and its course
/// from a hash of the name and the variation.
Pictogram plot_indicator(std::string_view name, unsigned variation);

}  // namespace wrenfold::icons
