#pragma once

#include <cstdint>
#include <string>

#include "display/fast_hash_map.hpp"
#include "display/font_metrics.hpp"
#include "xclient/core.hpp"

/// The caches of a display. None evicts anything by itself.
namespace wrenfold::x11 {

using fasthash::FastHashMap;
using fasthash::FontKey;
using fasthash::GcKey;
using fasthash::RgbKey;

struct FontEntry {
    xclient::FontId font;
    FontMetrics metrics;
};

/// What was last sent to one GC.
using GcState = xclient::GcValues;

using TextWidths = FastHashMap<std::string, std::uint32_t>;

using ColourCache = FastHashMap<RgbKey, xclient::Pixel>;
using TextWidthCache = FastHashMap<xclient::FontId, TextWidths>;
using FontMetricsCache = FastHashMap<xclient::FontId, FontMetrics>;
using FontCache = FastHashMap<FontKey, FontEntry>;
using GcStateCache = FastHashMap<xclient::GcId, GcState>;
using GcPool = FastHashMap<GcKey, xclient::GcId>;

}  // namespace wrenfold::x11
