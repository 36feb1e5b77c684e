#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wrenfold::bench {

/// The same job done by us and by a peer. A target is the most that our time divided by the
/// peer's may be.
struct Comparison {
    std::string name;
    std::string peer_name;
    std::function<void()> ours;
    std::function<void()> peer;
    std::optional<double> cpu_target;
    std::optional<double> wall_target{};
};

void add_sprite_comparisons(std::vector<Comparison>& all);
void add_pixel_comparisons(std::vector<Comparison>& all);
/// These draw on the server that DISPLAY names.
void add_drawing_comparisons(std::vector<Comparison>& all);

}  // namespace wrenfold::bench
