// The Hebrew menu bar (140) and right-button menu (153). Same positions as
// the English menus, except that Print Preview stands before Print; Close
// and About carry their own ids.
#include "platform/command_ids.h"
#include "resources/chart_type_resources.h"
#include "resources/menu_tables.h"

namespace {

// Close and Print have Hebrew ids here while the other items share the English ones, so code that
// looks for either by id must take it from the language's LanguageResources. The texts are stored
// in logical order; resource_text prepares them for display.
constexpr MenuItem file_menu[] = {
    menu_command("&פתיחה...\tCtrl+O", cmd_file_open),
    menu_command("&סגור", cmd_heb_close),
    menu_separator(),
    menu_command("&שמור\tCtrl+S", cmd_file_save),
    menu_command("שמירה &בשם...", cmd_file_save_as),
    menu_separator(),
    menu_command("ה&צג לפני הדפסה", cmd_print_preview),
    menu_command("&הדפסה...\tCtrl+P", cmd_heb_print),
    menu_command("&מאפייני מדפסת...", cmd_print_setup),
    menu_separator(),
    menu_command("&יציאה", cmd_app_exit),
};

constexpr MenuItem edit_menu[] = {
    menu_command("&העתק\tCtrl+C", cmd_edit_copy),
};

constexpr MenuItem view_menu[] = {
    menu_command("לוח כפתורים", cmd_view_toolbar, true),
    menu_command("&שורת המצב", cmd_view_status_bar, true),
};

constexpr MenuItem series_menu[] = {
    menu_separator(),
};

// The chart types first, from the chart-type table.
constexpr auto graph_menu =
    joined(chart_type_entries<MenuItem>([](const ChartTypeRow& row, const ChartTypeResources& shown) {
               // The id comes from the hebrew_command column. The default order is kept, since a
               // menu runs from top to bottom in either language; ChartTypeOrder::reversed is for
               // a horizontal right-to-left bar.
               return menu_command(shown.hebrew_item, row.hebrew_command);
           }),
           std::to_array<MenuItem>({
               menu_separator(),
               menu_popup("&סידרה", series_menu),
               menu_separator(),
               menu_command("&הגדרות...", cmd_settings),
           }));

constexpr MenuItem help_menu[] = {
    menu_command("&אודות Orvilo...", cmd_heb_about),
};

// Listed in reading order; the right-to-left layout set by build_menu_bar puts the first popup at
// the right end.
constexpr MenuItem menu_bar[] = {
    menu_popup("&קובץ", file_menu), menu_popup("&עריכה", edit_menu), menu_popup("&תצוגה", view_menu),
    menu_popup("&גרף", graph_menu), menu_popup("ע&זרה", help_menu),
};

// Print uses cmd_heb_print, as in the Hebrew file menu; Copy and Settings share their ids with the
// English menu.
constexpr MenuItem track_menu[] = {
    menu_command("&העתק ללוח", cmd_edit_copy),
    menu_command("&הדפסה...", cmd_heb_print),
    menu_separator(),
    menu_command("&הגדרות...", cmd_settings),
};

constexpr MenuItem popup_bar[] = {
    menu_popup("track", track_menu),
};

} // namespace

// The true is right_to_left: through build_menu it sets the layout direction, the reading order of
// the texts and the menu style.
const MenuResource hebrew_menu_bar = {menu_hebrew, true, menu_bar};
const MenuResource hebrew_popup = {popup_hebrew, true, popup_bar};
