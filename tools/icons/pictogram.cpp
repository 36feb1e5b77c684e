/*
 * Reads a text sheet of 12 by 12 drawings into a map by name, stopping the program at a malformed
 * row, and lays one drawing over another.
 */
#include "pictogram.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "base/fatal.hpp"

namespace wrenfold::icons {
namespace {

void read_row(std::istream& in, const std::string& name, int y, Pictogram& pictogram) {
    std::string row;
    in >> row;
    if (row.size() != Pictogram::SIZE || row.find_first_not_of(".#+o") != std::string::npos) {
        fatal("pictogram " + name + ": bad row '" + row + "'");
    }
    int x = 0;
    for (const char mark : row) pictogram.set(x++, y, Pictogram::Mark{mark});
}

}  // namespace

void Pictogram::add(const Pictogram& other) {
    std::ranges::transform(marks, other.marks, marks.begin(),
                           [](Mark below, Mark above) { return above == Blank ? below : above; });
}

Sheet parse_sheet(const std::string& text) {
    Sheet sheet;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(';')) continue;
        std::istringstream words(line);
        const std::vector<std::string> names(std::istream_iterator<std::string>(words), {});
        for (int y = 0; y < Pictogram::SIZE; ++y) {
            // Drawings named on one line stand side by side, so each row takes one word per name.
            // The line end left after the last row reads as a line without names and does nothing.
            for (const std::string& name : names) read_row(in, name, y, sheet[name]);
        }
    }
    return sheet;
}

}  // namespace wrenfold::icons
