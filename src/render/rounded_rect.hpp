#pragma once

#include <algorithm>
#include <cstdint>

#include "render/lanes.hpp"

namespace wrenfold {

/// A corner radius, limited to what a box of these half sizes allows.
inline float fitted_radius(std::int32_t radius, float half_width, float half_height) {
    return std::max(std::min({static_cast<float>(radius), half_width, half_height}), 0.0f);
}

/// The signed distance to the rectangle between a rounded box's arc centres, for a point that lies
/// `qx` and `qy` beyond its sides. Less the radius, it is the distance to the box.
template <class Real>
Real distance_to_core(Real qx, Real qy) {
    const Real outside = lanes::length(lanes::max(qx, Real{}), lanes::max(qy, Real{}));
    return qx <= 0 && qy <= 0 ? lanes::max(qx, qy) : outside;
}

}  // namespace wrenfold
