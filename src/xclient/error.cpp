#include "xclient/error.hpp"

namespace wrenfold::xclient {
namespace {

constexpr std::string_view CORE_ERRORS[] = {
    "Request",  "Value",    "Window",   "Pixmap", "Atom",           "Cursor",
    "Font",     "Match",    "Drawable", "Access", "Alloc",          "Colormap",
    "GContext", "IDChoice", "Name",     "Length", "Implementation",
};

constexpr std::string_view RENDER_ERRORS[] = {"PictFormat", "Picture", "PictOp", "GlyphSet",
                                              "Glyph"};

std::string_view error_name(std::size_t code, Extension extension, std::size_t first_error) {
    // A code below a table's first wraps around to a huge index.
    if (code - 1 < std::size(CORE_ERRORS)) return CORE_ERRORS[code - 1];
    if (extension == Extension::Render && code - first_error < std::size(RENDER_ERRORS)) {
        return RENDER_ERRORS[code - first_error];
    }
    return "Unknown";
}

}  // namespace

std::string describe(const XError& error, const Request& request, std::uint8_t first_error) {
    using std::to_string;
    std::string text = "X11 error ";
    text += error_name(error.code, request.extension, first_error);
    text += " (code " + to_string(error.code) + ", sequence " + to_string(error.sequence) +
            ", bad value " + to_string(error.bad_value) + ", minor opcode " +
            to_string(error.minor_opcode) + ", major opcode " + to_string(error.major_opcode);
    text.append(", extension ").append(extension_name(request.extension));
    return text.append(", request ").append(request.name).append(")");
}

}  // namespace wrenfold::xclient
