// Draws the icon of every widget in the catalogue. The files are the same on every run.

#include <set>

#include "base/fatal.hpp"
#include "motifs.hpp"
#include "palette/catalogue.hpp"
#include "platform/console.hpp"
#include "platform/environment.hpp"
#include "platform/files.hpp"
#include "tile.hpp"

namespace wrenfold::icons {
namespace {

using x11::Colour;

// Widgets of one section that share a pictogram take these in turn, in the order of their names.
constexpr Colour ACCENTS_ON_DARK[] = {{254, 240, 138}, {165, 243, 252}, {251, 207, 232},
                                      {190, 242, 100}, {253, 186, 116}, {255, 255, 255}};
constexpr Colour ACCENTS_ON_LIGHT[] = {
    {255, 255, 255}, {185, 28, 28}, {29, 78, 216}, {21, 128, 61}, {107, 33, 168}};

/// A lamp shines in the colour that its name gives.
constexpr std::pair<std::string_view, Colour> NAMED_ACCENTS[] = {
    {"Red", {239, 35, 35}},    {"Green", {34, 197, 94}},     {"Blue", {59, 130, 246}},
    {"Amber", {255, 205, 60}}, {"Emergency", {239, 35, 35}}, {"White", {255, 255, 255}},
};

Pictogram pictogram_for(const catalog::WidgetInfo& widget, const Sheet& sheet, unsigned attempt) {
    if (widget.family == "Ind") return plot_indicator(widget.name, attempt);
    Pictogram pictogram = sheet.at(std::string(motif_for(widget.name)));
    const auto digit = sheet.find(std::string("digit") + widget.name.back());
    if (digit != sheet.end()) pictogram.add(digit->second);
    return pictogram;
}

/// The widget's icon, with the first accent that makes it differ from those in `drawn`.
Bytes draw_icon(const catalog::WidgetInfo& widget, const Sheet& sheet,
                std::set<std::string>& drawn) {
    const Colour colour = catalog::SECTION_COLOURS[widget.section];
    for (const auto& [word, accent] : NAMED_ACCENTS) {
        if (widget.name.contains(word))
            return tile_icon(pictogram_for(widget, sheet, 0), colour, accent);
    }
    unsigned attempt = 0;
    using Accents = std::span<const Colour>;
    for (const Colour accent :
         is_light(colour) ? Accents(ACCENTS_ON_LIGHT) : Accents(ACCENTS_ON_DARK)) {
        Bytes icon = tile_icon(pictogram_for(widget, sheet, attempt++), colour, accent);
        if (drawn.emplace(text_of(icon)).second) return icon;
    }
    fatal(std::string(widget.name) + " would look like another widget; give it another pictogram");
}

int report(const std::string& path, const platform::OsError& error) {
    platform::print_err(path + ": " + error.message() + "\n");
    return 1;
}

int draw_icons(const std::string& sheet_path, const std::string& directory) {
    const auto text = platform::read_file(sheet_path);
    if (!text) return report(sheet_path, text.error());
    const Sheet sheet = parse_sheet(std::string(text_of(*text)));

    std::set<std::string> drawn;
    for (const auto& widget : catalog::WIDGET_CATALOGUE) {
        const std::string path = platform::join_path(directory, std::string(widget.name) + ".ico");
        const auto written = platform::write_file(path, draw_icon(widget, sheet, drawn));
        if (!written) return report(path, written.error());
    }
    return 0;
}

}  // namespace
}  // namespace wrenfold::icons

int main(int argc, char** argv) {
    const auto arguments = wrenfold::platform::arguments(argc, argv);
    if (arguments.size() != 3) {
        wrenfold::platform::print_err("usage: wrenfold-icons PICTOGRAMS DIRECTORY\n");
        return 2;
    }
    return wrenfold::icons::draw_icons(arguments[1], arguments[2]);
}
