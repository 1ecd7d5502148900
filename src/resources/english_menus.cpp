// The English menu bar (128) and right-button menu (152).
#include "platform/command_ids.h"
#include "resources/chart_type_resources.h"
#include "resources/menu_tables.h"

namespace {

// The part after a tab only displays the key; the key itself works through the accelerator table
// given to build_shortcuts, so the two must be kept in step.
constexpr MenuItem file_menu[] = {
    menu_command("&Open...\tCtrl+O", cmd_file_open),
    menu_command("&Close", cmd_file_close),
    menu_separator(),
    menu_command("&Save\tCtrl+S", cmd_file_save),
    menu_command("Save &As...", cmd_file_save_as),
    menu_separator(),
    menu_command("&Print...\tCtrl+P", cmd_print_item),
    menu_command("Print Pre&view", cmd_print_preview),
    menu_command("P&rint Setup...", cmd_print_setup),
    menu_separator(),
    menu_command("E&xit", cmd_app_exit),
};

constexpr MenuItem edit_menu[] = {
    menu_command("&Copy\tCtrl+C", cmd_edit_copy),
};

constexpr MenuItem view_menu[] = {
    menu_command("&Tool Bar", cmd_view_toolbar, true),
    menu_command("&Status Bar", cmd_view_status_bar, true),
};

// The series items replace the placeholder when a script has two or more.
constexpr MenuItem series_menu[] = {
    menu_separator(),
};

// The chart types first, from the chart-type table.
constexpr auto graph_menu =
    joined(chart_type_entries<MenuItem>([](const ChartTypeRow& row, const ChartTypeResources& shown) {
               // Row i of the chart-type table is paired with row i of its resources, so text and
               // id belong to the same type. The five types take places 0 to 4 and the fixed
               // entries follow, with Series at 6 and Settings at 8.
               return menu_command(shown.english_item, row.english_command);
           }),
           std::to_array<MenuItem>({
               menu_separator(),
               menu_popup("S&eries", series_menu),
               menu_separator(),
               menu_command("&Settings...", cmd_settings),
           }));

constexpr MenuItem help_menu[] = {
    menu_command("&About Orvilo...", cmd_about),
};

constexpr MenuItem menu_bar[] = {
    menu_popup("&File", file_menu),   menu_popup("&Edit", edit_menu), menu_popup("&View", view_menu),
    menu_popup("&Graph", graph_menu), menu_popup("&Help", help_menu),
};

// These items carry the same ids as their counterparts in the menu bar, so both places send the
// same commands.
constexpr MenuItem track_menu[] = {
    menu_command("&Copy", cmd_edit_copy),
    menu_command("&Print...", cmd_print_item),
    menu_separator(),
    menu_command("&Settings...", cmd_settings),
};

// A menu resource holds a list of popups, so the right-button menu is wrapped as the single popup
// of a bar; its real items are one level down.
constexpr MenuItem popup_bar[] = {
    menu_popup("track", track_menu),
};

} // namespace

// The false is right_to_left, which build_menu_bar hands down to each popup and its texts.
const MenuResource english_menu_bar = {menu_english, false, menu_bar};
const MenuResource english_popup = {popup_english, false, popup_bar};
