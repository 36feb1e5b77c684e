// The real executable behind a relay that damages what the server sends.

#include <gmock/gmock.h>

#include <map>
#include <random>

#include "fixtures.hpp"
#include "support/relay.hpp"

namespace wrenfold::palette {
namespace {

using namespace test;

constexpr unsigned SHARDS = 8;
#ifdef __SANITIZE_ADDRESS__
constexpr unsigned RUNS_PER_SHARD = 125;
#else
constexpr unsigned RUNS_PER_SHARD = 10;  // Without the sanitizers a run tells much less.
#endif

/// A user's doings: a click on a row, the wheel, a resize, then the keys Down and q.
Bytes user_events() {
    const auto press = [](U8 type, U8 detail) {
        return wire(type, detail, Bytes(24), I16{100}, Bytes(4));
    };
    return wire(press(4, 1), press(4, 5), U8{22}, Bytes(19), U16{380}, U16{500}, Bytes(8),
                press(2, 116), press(2, 24));
}

/// Adds the user's events to the server's stream, and overwrites or cuts it as the seed says.
class Saboteur {
public:
    /// Leaves the stream whole, and tells its length.
    explicit Saboteur(std::atomic<std::size_t>& length) : position_(length) {}

    Saboteur(std::atomic<std::size_t>& position, std::size_t length, unsigned seed)
        : position_(position) {
        std::mt19937 random(seed);
        if (random() % 4 == 0) cut_ = random() % length;
        for (auto count = 1 + random() % 6; count > 0; --count) {
            const U8 values[] = {0, 1, 35, 0xFF, static_cast<U8>(random())};
            const std::size_t where = random() % length;
            damage_[where] = values[random() % std::size(values)];
        }
    }

    bool operator()(Bytes& piece) {
        constexpr U8 EXPOSE = 12;
        if (!user_came_ && piece.size() >= 32 && piece[piece.size() - 32] == EXPOSE) {
            user_came_ = true;
            piece = wire(piece, user_events());
        }
        if (!piece.empty()) last_word_ = std::chrono::steady_clock::now();

        const std::size_t start = position_.fetch_add(piece.size());
        for (const auto& [where, value] : damage_) {
            if (where - start < piece.size()) piece[where - start] = value;
        }
        if (position_ > cut_) {
            piece.resize(cut_ - start);
            return false;
        }
        // A damaged length can leave both sides waiting. Closing the line must end that.
        return damage_.empty() || position_ == 0 ||
               std::chrono::steady_clock::now() - last_word_ < std::chrono::milliseconds(300);
    }

private:
    std::atomic<std::size_t>& position_;
    std::map<std::size_t, U8> damage_;
    std::size_t cut_ = SIZE_MAX;
    bool user_came_ = false;
    std::chrono::steady_clock::time_point last_word_;
};

class HostileServer : public testing::TestWithParam<unsigned> {
protected:
    /// The exit status, and what was printed besides the line about the icons.
    std::pair<int, std::string> run_behind(const Saboteur& saboteur) {
        const Relay relay(server, saboteur);
        const Process palette(palette_command(relay.display(), dir.path("selection")));
        const int status = palette.wait();
        std::string printed = palette.out() + palette.err();
        if (printed.starts_with(ALL_ICONS_LOADED)) printed.erase(0, ALL_ICONS_LOADED.size());
        return {status, printed};
    }

    Xvfb server;
    TempDir dir;
};

TEST_P(HostileServer, EndsThePaletteQuietlyOrWithOneLine) {
    std::atomic<std::size_t> length = 0;
    ASSERT_EQ(run_behind(Saboteur(length)), std::pair(0, std::string()));
    ASSERT_EQ(dir.read("selection"), "GtkAspectFrame\n7\n");

    for (unsigned run = 0; run < RUNS_PER_SHARD; ++run) {
        const unsigned seed = run * SHARDS + GetParam();
        std::atomic<std::size_t> position = 0;
        const auto [status, printed] = run_behind(Saboteur(position, length, seed));
        const bool one_line =
            printed.starts_with("tessel-palette: ") && printed.find('\n') == printed.size() - 1;
        EXPECT_TRUE((status == 0 && printed.empty()) || (status == 1 && one_line))
            << "seed " << seed << ": status " << status << "\n"
            << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServer, testing::Range(0u, SHARDS));

}  // namespace
}  // namespace wrenfold::palette
