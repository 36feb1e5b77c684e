#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xclient/protocol.hpp"
#include "xclient/request.hpp"

/// The extension requests that Wrenfold sends, with the decoders of their replies.
namespace wrenfold::xclient {

struct ExtensionInfo {
    bool present;
    std::uint8_t major_opcode;
    std::uint8_t first_error;
};

Query<ExtensionInfo> query_extension(std::string_view name);

namespace big_requests {

/// The longest request that the server then takes, in units of four bytes.
Query<std::uint32_t> enable();

}  // namespace big_requests

struct IdRange {
    Xid first;
    std::uint64_t count;
};

namespace xc_misc {

/// A range of this client's ids that are not in use.
Query<IdRange> get_xid_range();

}  // namespace xc_misc

namespace render {

using PictureId = Xid;
using FormatId = std::uint32_t;

struct Version {
    std::uint32_t major, minor;
};

struct Channel {
    std::uint16_t shift, mask;

    bool operator==(const Channel&) const = default;
};

struct Format {
    FormatId id;
    std::uint8_t depth;
    Channel red, green, blue, alpha;
};

struct VisualFormat {
    VisualId visual;
    FormatId format;
};

struct DepthFormats {
    std::uint8_t depth;
    std::vector<VisualFormat> visuals;
};

struct PictFormats {
    std::vector<Format> formats;
    std::vector<std::vector<DepthFormats>> screens;
};

Query<Version> query_version(Version client);
Query<PictFormats> query_pict_formats();
/// With no attributes set.
Request create_picture(PictureId picture, Drawable drawable, FormatId format);
Request free_picture(PictureId picture);
/// Composite with the operator Over and no mask.
Request composite_over(PictureId source, Point source_origin, PictureId destination,
                       Rectangle area);

}  // namespace render
}  // namespace wrenfold::xclient
