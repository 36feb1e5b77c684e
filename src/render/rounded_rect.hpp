#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wrenfold {

/// A corner radius, limited to what a box of these half sizes allows.
inline float fitted_radius(std::int32_t radius, float half_width, float half_height) {
    return std::max(std::min({static_cast<float>(radius), half_width, half_height}), 0.0f);
}

/// The signed distance to the rectangle between a rounded box's arc centres, for a point that lies
/// `qx` and `qy` beyond its sides. Less the radius, it is the distance to the box.
inline float distance_to_core(float qx, float qy) {
    if (qx <= 0 && qy <= 0) return std::max(qx, qy);
    const float x = std::max(qx, 0.0f);
    const float y = std::max(qy, 0.0f);
    return std::sqrt(x * x + y * y);
}

}  // namespace wrenfold
