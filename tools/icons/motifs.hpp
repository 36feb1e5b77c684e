#pragma once

#include <string_view>

namespace wrenfold::icons {

/// The name of the pictogram that shows what a widget is. Stops the program if there is none.
std::string_view motif_for(std::string_view widget_name);

}  // namespace wrenfold::icons
