/*
 * Chooses a pictogram for a widget by looking for known words in its name. An ordered table pairs
 * each word with the name of a pictogram, and the pair found first wins, so an entry's place
 * matters as much as its text. The result is only a name: pictogram_for in main.cpp looks it up in
 * the parsed sheet with at(), which throws when the sheet has no such drawing. Widgets of the
 * family "Ind" do not come here, because their charts are computed. A new word therefore needs a
 * suitable place in the table and a drawing in the sheet.
 */
#include "motifs.hpp"

#include <string>
#include <utility>

#include "base/fatal.hpp"

namespace wrenfold::icons {
namespace {

/// A word and its pictogram. The first word that a name contains decides, so the specific ones
/// come before the general.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> MOTIFS[] = {
    // Instruments
    {"InstLedDigits", "segments7"}, {"Seg14", "segments14"},        {"Seg16", "segments16"},
    {"Readout", "readout"},         {"InstLed", "led"},             {"StatusLed", "led"},
    {"LampTest", "push"},           {"PanelLamp", "lamp"},          {"PushButton", "push"},
    {"Beacon", "beacon"},           {"Bezel", "frame"},             {"Breaker", "bolt"},
    {"ControlPanel", "faders"},     {"EmergencyStop", "mushroom"},  {"FlowMeter", "pipe"},
    {"HorizontalTank", "htank"},    {"SphericalTank", "sphere"},    {"Tank", "tank"},
    {"OpenChannel", "waves"},       {"InstLevel", "column"},        {"SightGlass", "column"},
    {"KeySwitch", "key"},           {"Rocker", "rocker"},           {"Rotary", "rotary"},
    {"InstToggle", "lever"},        {"StackLight", "stacklight"},   {"Needle", "needle"},
    {"VuMeter", "needle"},          {"BarMeter", "level"},          {"Nameplate", "plate"},
    {"PanelPlate", "plate"},        {"Temp", "thermometer"},        {"Pressure", "dial"},
    {"Manometer", "dial"},          {"Donut", "donut"},             {"Gauge", "gauge"},
    {"Tachometer", "dial"},

    // Market charts and their drawing tools
    {"Hollow", "hollow"},           {"Candle", "candles"},          {"Heikin", "candles"},
    {"OHLC", "ohlc"},               {"Renko", "renko"},             {"AreaChart", "area"},
    {"Accumulation", "area"},       {"Baseline", "baseline"},       {"SpreadChart", "baseline"},
    {"Comparison", "compare"},      {"MultiSymbol", "compare"},     {"OverlayChart", "compare"},
    {"Performance", "compare"},     {"Correlation", "scatter"},     {"VolumeProfile", "profile"},
    {"VolumeBars", "bars"},         {"MoneyFlow", "bars"},          {"Chart", "graph"},
    {"VWAP", "graph"},              {"Brush", "pencil"},            {"Ellipse", "ellipse"},
    {"Fib", "retracement"},         {"HorizontalLine", "hline"},    {"VerticalLine", "vline"},
    {"Trendline", "trendline"},     {"Measure", "ruler"},           {"Channel", "channel"},
    {"Pitchfork", "pitchfork"},     {"PriceLabel", "tag"},          {"Rectangle", "rectangle"},
    {"Annotation", "label"},

    // System monitors
    {"HistoryGraph", "area"},       {"NetGraph", "compare"},        {"Graph", "graph"},
    {"CoreGrid", "chip"},           {"SysBox", "chip"},             {"Transport", "play"},
    {"Badge", "tag"},               {"StackBar", "stacked"},        {"UsageBar", "progress"},
    {"VerticalBar", "bars"},        {"Spreadsheet", "table"},       {"EventBox", "pointer"},
    {"Properties", "gear"},

    // What a dialog, button or field is for
    {"About", "info"},              {"AppChooser", "apps"},         {"Assistant", "wand"},
    {"Color", "drop"},              {"Font", "font"},               {"Picture", "picture"},
    {"Save", "save"},               {"File", "folder"},             {"Directory", "folder"},
    {"Open", "folder"},             {"Places", "sidebar"},          {"Message", "bubble"},
    {"Print", "printer"},           {"Shortcuts", "keyboard"},      {"Accel", "keyboard"},
    {"Calc", "calculator"},         {"Calendar", "calendar"},       {"Time", "clock"},
    {"Date", "calendar"},           {"Find", "search"},             {"Search", "search"},
    {"Replace", "swap"},            {"PageSetup", "page"},          {"Task", "checklist"},
    {"Link", "link"},               {"Lock", "lock"},               {"Volume", "speaker"},
    {"Password", "password"},       {"Mask", "password"},           {"Filter", "funnel"},

    // Menus and bars
    {"CheckMenu", "check"},         {"RadioMenu", "radio"},         {"Separator", "separator"},
    {"MenuBar", "menubar"},         {"MainMenu", "menubar"},        {"MenuButton", "rows"},
    {"Menu", "menu"},               {"Popover", "bubble"},          {"Notifier", "bubble"},
    {"ActionList", "bolt"},         {"ActionBar", "statusbar"},     {"Status", "statusbar"},
    {"HeaderBar", "window"},        {"Toolbar", "toolbar"},         {"ToolBar", "toolbar"},
    {"CoolBar", "toolbar"},         {"ControlBar", "toolbar"},      {"InfoBar", "info"},
    {"LevelBar", "level"},          {"Progress", "progress"},       {"TrackBar", "slider"},
    {"Scrollbar", "scrollbar"},     {"ScrollBar", "scrollbar"},

    // Lists and fields
    {"CheckGroup", "checklist"},    {"CheckList", "checklist"},     {"RadioGroup", "radiolist"},
    {"Tree", "tree"},               {"ValueList", "table"},         {"ColumnView", "table"},
    {"CellView", "table"},          {"DrawGrid", "table"},          {"StringGrid", "table"},
    {"HeaderControl", "columns"},   {"GridView", "tiles"},          {"IconView", "tiles"},
    {"ImageList", "layers"},        {"List", "list"},               {"Combo", "combo"},
    {"DropDown", "combo"},          {"Spinner", "spinner"},         {"Spin", "spin"},
    {"Scale", "slider"},            {"TextView", "memo"},           {"Memo", "memo"},
    {"EditableLabel", "pencil"},    {"Entry", "entry"},             {"Edit", "entry"},

    // Buttons
    {"Check", "check"},             {"Radio", "radio"},             {"Switcher", "tabs"},
    {"Switch", "switch"},           {"Toggle", "toggle"},           {"UpDown", "updown"},
    {"Speed", "bolt"},              {"ToolButton", "gear"},         {"ButtonBox", "buttons"},
    {"ButtonPanel", "buttons"},     {"Button", "button"},           {"Btn", "button"},

    // Things that are shown
    {"Label", "label"},             {"Inscription", "label"},       {"StaticText", "label"},
    {"Drawing", "pencil"},          {"Paint", "pencil"},            {"GLArea", "cube"},
    {"Image", "picture"},           {"Invisible", "dashed"},        {"Media", "play"},
    {"Video", "film"},              {"Arrow", "arrow"},             {"Bevel", "panel"},
    {"Shape", "shapes"},            {"Tray", "tray"},

    // Containers and windows
    {"CenterBox", "centre"},        {"Expander", "expander"},       {"Revealer", "expander"},
    {"Fixed", "scattered"},         {"Layout", "scattered"},        {"Flow", "flow"},
    {"Grid", "grid"},               {"Notebook", "tabs"},           {"PageControl", "tabs"},
    {"TabControl", "tabs"},         {"Sidebar", "sidebar"},         {"Overlay", "layers"},
    {"Stack", "layers"},            {"Paned", "panes"},             {"Splitter", "panes"},
    {"Scroll", "scrolled"},         {"Viewport", "viewport"},       {"Aspect", "viewport"},
    {"Frame", "frame"},             {"GroupBox", "frame"},          {"Panel", "panel"},
    {"Box", "rows"},                {"Dialog", "dialog"},           {"Window", "window"},
    {"Form", "window"},
};
// clang-format on

}  // namespace

// Returns a view of a string literal in the table, so it stays valid for the whole run and needs
// no owner. Several widgets may get the same motif; draw_icon then tells those of one section
// apart by accent. It has six accents for a dark section colour and five for a light one, and
// stops the program when they run out, so pointing one more word at a much used pictogram can end
// a run that worked before.
std::string_view motif_for(std::string_view widget_name) {
    // Goes from top to bottom until a word fits, so a longer word must stand above a shorter one
    // that it contains. "CheckMenuItem" meets "CheckMenu" and becomes "check"; with "Menu" first
    // it would become "menu". The same order settles names with two unrelated words: "FileDialog"
    // meets "File" before "Dialog" and becomes "folder", and "ScrolledWindow" becomes "scrolled",
    // not "window".
    for (const auto& [word, motif] : MOTIFS) {
        // The word may stand anywhere in the name, and case counts. "Temp" also fits a name with
        // "Template", while "Date" does not fit "Update". A short new word can therefore catch
        // widgets that an entry further down used to serve, so compare it with the names in the
        // catalogue before placing it high.
        if (widget_name.contains(word)) return motif;
    }
    // Reached when no word fits, which includes an empty name. A widget without a pictogram thus
    // ends the run before its own file is written, but the icons of the widgets before it in the
    // catalogue are already on disk by then.
    fatal("no pictogram for " + std::string(widget_name));
}

}  // namespace wrenfold::icons
