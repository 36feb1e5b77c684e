#include "palette/catalogue.hpp"

#include <gmock/gmock.h>

namespace wrenfold::catalog {
namespace {

using testing::FieldsAre;

// The table's own rules are checked as it is compiled.
TEST(Catalogue, FindsWidgetsByTheirExactName) {
    EXPECT_THAT(*find_widget("GtkButton"), FieldsAre("GtkButton", "Gtk", 10, Buttons, 150, 36));
    EXPECT_THAT(widget_index("GtkAboutDialog"), FieldsAre(true, 0));
    EXPECT_THAT(widget_index("XVerticalBar"), FieldsAre(true, 562));
    for (const auto* name : {"gtkbutton", "GtkButton ", "GtkButto", ""}) {
        EXPECT_EQ(find_widget(name), nullptr);
        EXPECT_THAT(widget_index(name), FieldsAre(false, 563));
    }
}

}  // namespace
}  // namespace wrenfold::catalog
