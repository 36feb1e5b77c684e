/*
 * Draws a 12 by 12 chart for a market indicator. The name alone picks the kind of chart, while a
 * generator seeded from the name and the variation picks its shape, so equal arguments give equal
 * pictures. All kinds but the volume bars build a Course and paint it in layers, where later marks
 * cover earlier ones. Row 0 is the top, so a smaller row is a higher value.
 */
#include <algorithm>
#include <random>

#include "display/fast_hasher.hpp"
#include "pictogram.hpp"

namespace wrenfold::icons {
namespace {

constexpr int SIZE = Pictogram::SIZE;

enum class Plot { Average, Bands, Volume, Histogram, Steps, Oscillator };

/// The first word that a name contains decides; a name with none of them is an oscillator.
constexpr std::pair<std::string_view, Plot> PLOTS[] = {
    {"MACD", Plot::Histogram},    {"Band", Plot::Bands},         {"Channel", Plot::Bands},
    {"Envelope", Plot::Bands},    {"Donchian", Plot::Bands},     {"Senkou", Plot::Bands},
    {"Average", Plot::Average},   {"Volume", Plot::Volume},      {"Flow", Plot::Volume},
    {"OBV", Plot::Volume},        {"Accumul", Plot::Volume},     {"Volatility", Plot::Bands},
    {"Power", Plot::Histogram},   {"Momentum", Plot::Histogram}, {"Elder", Plot::Histogram},
    {"ROC", Plot::Histogram},     {"Awesome", Plot::Histogram},  {"Gator", Plot::Histogram},
    {"Pivot", Plot::Steps},       {"Stop", Plot::Steps},         {"Exit", Plot::Steps},
    {"SAR", Plot::Steps},         {"rend", Plot::Steps},         {"MA", Plot::Average},
    {"Reg", Plot::Average},       {"Price", Plot::Average},      {"VWAP", Plot::Average},
    {"Alligator", Plot::Average}, {"Sen", Plot::Average},        {"Filter", Plot::Average},
    {"Smooth", Plot::Average},
};

// Case counts, and so does the table's order: "MACD" finds its own entry before "MA", and "rend"
// matches both "Trend" and "trend".
Plot plot_for(std::string_view name) {
    for (const auto& [word, plot] : PLOTS) {
        if (name.contains(word)) return plot;
    }
    return Plot::Oscillator;
}

/// A row for each column. The engine's output is the same everywhere; a distribution's is not.
using Course = std::array<int, SIZE>;
using Random = std::mt19937_64;

// Both ends are included. `high` must not be below `low`: one less would make the divisor zero.
int pick(Random& random, int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}

/// Straight legs that turn between the upper and the lower half of the rows `top` to `bottom`.
Course swings(Random& random, int top, int bottom) {
    // Rows 5 to 10 give the middle 7, so turns fall on 5 to 6 and on 8 to 10. Fewer than three
    // rows would leave a half empty.
    const int middle = (top + bottom) / 2;
    bool high = pick(random, 0, 1) == 0;
    const auto next_turn = [&] {
        high = !high;
        return high ? pick(random, top, middle - 1) : pick(random, middle + 1, bottom);
    };
    Course course{};
    int from = next_turn();
    int to = from;
    int length = 1;
    int position = 1;
    for (int& row : course) {
        if (position == length) {
            from = to;
            to = next_turn();
            // Limits the slope to about two rows per column: a leg from row 0 to row 11 takes at
            // least 6 columns.
            length = std::max(pick(random, 2, 5), (std::abs(to - from) + 1) / 2);
            position = 0;
        }
        // Adding half the length rounds to the nearest row: halfway from 5 to 8 gives (5 + 8 + 1)
        // / 2 = 7. The end row is drawn as the start of the next leg.
        row = (from * (length - position) + to * position + length / 2) / length;
        ++position;
    }
    return course;
}

/// The same course, climbing by up to `most` rows from left to right.
Course rising(Course course, Random& random, int most) {
    const int rise = pick(random, most / 2, most);
    int x = 0;
    // A rise of 5 takes away 2 rows at column 5 and all 5 at column 11.
    for (int& row : course) row -= rise * x++ / (SIZE - 1);
    return course;
}

void column(Pictogram& picture, int x, int from, int to, Pictogram::Mark mark) {
    for (int y = std::min(from, to); y <= std::max(from, to); ++y) picture.set(x, y, mark);
}

void line(Pictogram& picture, const Course& course, Pictogram::Mark mark, int offset = 0) {
    int x = 0;
    int previous = course[0];
    for (const int row : course) {
        // Starts one row from the previous one towards the new, so a steep step leaves no gap:
        // going from 3 to 6 draws 4 to 6.
        const int joint = previous + (row > previous) - (row < previous);
        column(picture, x++, joint + offset, row + offset, mark);
        previous = row;
    }
}

/// Calls `draw(x, row)` for each column.
void each_column(const Course& course, auto draw) {
    int x = 0;
    for (const int row : course) draw(x++, row);
}

}  // namespace

Pictogram plot_indicator(std::string_view name, unsigned variation) {
    using enum Pictogram::Mark;
    // The order of the picks below shapes the picture, so an added or moved pick changes existing
    // icons.
    Random random(fasthash::FastHasher{}.write_str(name).write_u32(variation).finish());
    Pictogram picture;
    switch (plot_for(name)) {
        case Plot::Average: {
            const Course course = rising(swings(random, 5, 10), random, 5);
            each_column(course, [&](int x, int row) { column(picture, x, row, SIZE - 1, Faint); });
            line(picture, course, Ink);
            break;
        }
        case Plot::Bands: {
            // The highest possible row is 5 - 2 - 3 = 0 and the lowest 8 + 3 = 11, so both lines
            // stay inside the picture.
            const Course course = rising(swings(random, 5, 8), random, 2);
            const int reach = pick(random, 2, 3);
            each_column(course, [&](int x, int row) {
                column(picture, x, row - reach, row + reach, Faint);
            });
            line(picture, course, Ink, -reach);
            line(picture, course, Ink, reach);
            break;
        }
        case Plot::Volume:
            for (int x = 0; x < SIZE; x += 3) {
                const int top = pick(random, 1, 9);
                const auto mark = pick(random, 0, 2) == 0 ? Accent : Ink;
                column(picture, x, top, SIZE - 1, mark);
                column(picture, x + 1, top, SIZE - 1, mark);
            }
            break;
        case Plot::Histogram:
            each_column(swings(random, 0, SIZE - 1), [&](int x, int row) {
                picture.set(x, SIZE / 2, Faint);
                if (x % 2 == 0) column(picture, x, row, SIZE / 2, row <= SIZE / 2 ? Ink : Accent);
            });
            break;
        case Plot::Steps: {
            const Course course = rising(swings(random, 3, 7), random, 3);
            line(picture, course, Ink);
            for (int x = 0; x < SIZE; x += 4) {
                // Starting at columns 0, 4 and 8 leaves a gap after each step. The largest row is
                // the lowest point of the leg, so the step lies below all of it.
                const auto leg = std::span(course).subspan(static_cast<std::size_t>(x), 3);
                for (int i = 0; i < 3; ++i) picture.set(x + i, std::ranges::max(leg) + 3, Accent);
            }
            break;
        }
        case Plot::Oscillator:
            for (int x = 0; x < SIZE; ++x) picture.set(x, SIZE / 2, Faint);
            line(picture, swings(random, 1, SIZE - 2), Ink);
            break;
    }
    return picture;
}

}  // namespace wrenfold::icons
