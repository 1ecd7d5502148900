// The user interface as data: menus, toolbars, the accelerator table, the
// string table (status-bar prompts and tooltips) and dialog templates, each
// under the resource id the rest of the program asks for. English and
// Hebrew resources share these types and one builder (resources/builder.h).
//
// Texts are UTF-8 and stand exactly as the program shows them in menus:
// "&" marks the mnemonic, "\t" separates the key shown at the right.
// Hebrew texts are in logical order; the builder makes them read right to
// left (see resources/reading_order.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ChartTypeRow; // model/chart_types.h
#include "model/language.h"

// ---- resource ids ----
constexpr int menu_english = 128;
constexpr int menu_hebrew = 140;
constexpr int popup_english = 152; // the chart view's right-button menu
constexpr int popup_hebrew = 153;
constexpr int toolbar_english = 128;
constexpr int toolbar_hebrew = 141;
constexpr int accelerators_main = 128; // one table for both languages
constexpr int dialog_input_error = 139;
constexpr int dialog_about = 144;
constexpr int icon_application = 128;
constexpr int string_document = 128;   // the document type's seven fields
constexpr int string_app_name = 57344; // "Orv", also the message box caption
// The status bar's words about the script the window follows on disk: gone
// (%1 its name), in English and in Hebrew; and a script read again with an
// error (%1 the line, %2 the message), in the input-error box's own words,
// which are English in both languages as the box is.
constexpr int string_script_gone = 1200;
constexpr int string_heb_script_gone = 1201;
constexpr int string_script_error = 1202;

// Control ids inside dialogs.
constexpr int control_none = -1;
constexpr int control_ok = 1;
constexpr int control_error_line = 1019;   // "%d:" of the failing line
constexpr int control_error_text = 1020;   // the error table's message
constexpr int control_error_author = 1021; // the script's Error_Message

// The settings sheet's pages, English / Hebrew (resources/settings_dialogs.cpp).
constexpr int dialog_layout_english = 102;
constexpr int dialog_layout_hebrew = 147;
constexpr int dialog_legend_english = 151;
constexpr int dialog_legend_hebrew = 152;
constexpr int dialog_titles_english = 145;
constexpr int dialog_titles_hebrew = 148;
constexpr int dialog_fonts_english = 146;
constexpr int dialog_fonts_hebrew = 149;

// Layout page.
constexpr int control_step = 1072;
constexpr int control_min_value = 1073;
constexpr int control_bar_count = 1096;
constexpr int control_bar3d_count = 1097;
constexpr int control_line_count = 1098;
constexpr int control_default = 1092;
// Legend page: the pie legend's three choices and the five value switches.
constexpr int control_show_values = 1102;
constexpr int control_show_percentage = 1103;
constexpr int control_show_both = 1104;
constexpr int control_bar_values = 1070;
constexpr int control_pie_values = 1071;
constexpr int control_bar3d_values = 1072;
constexpr int control_pie3d_values = 1073;
constexpr int control_line_values = 1074;
// Titles page.
constexpr int control_main_title = 1079;
constexpr int control_sub_title = 1080;
constexpr int control_x_title = 1081;
constexpr int control_y_title = 1082;
// Fonts page.
constexpr int control_main_title_font = 1084;
constexpr int control_sub_title_font = 1083;
constexpr int control_legend_font = 1086;
constexpr int control_graph_font = 1085;

// ---- menus ----
struct MenuItem {
    enum Kind { command, separator, popup };
    Kind kind;
    const char* text; // nullptr for a separator
    int id;           // command id; 0 for separators and popups
    bool checked;
    std::span<const MenuItem> items; // a popup's items
};

constexpr MenuItem menu_command(const char* text, int id, bool checked = false)
{
    return {MenuItem::command, text, id, checked, {}};
}
constexpr MenuItem menu_separator()
{
    return {MenuItem::separator, nullptr, 0, false, {}};
}
constexpr MenuItem menu_popup(const char* text, std::span<const MenuItem> items)
{
    return {MenuItem::popup, text, 0, false, items};
}

struct MenuResource {
    int id;
    bool right_to_left;              // items drawn right to left and right-justified
    std::span<const MenuItem> items; // the top-level entries, all popups
};

// ---- toolbars ----
// Buttons left to right as they appear; id 0 is a separator. The icon is
// the name of an SVG in the program's resources (":/icons/<icon>.svg").
struct ToolbarButton {
    int id;
    const char* icon;
};

struct ToolbarResource {
    int id;
    const char* caption; // shown when the toolbar floats
    int button_width;    // pixels
    int button_height;
    bool right_to_left; // tooltips and prompts read right to left
    std::span<const ToolbarButton> buttons;
};

// ---- accelerators ----
// The key in Qt's portable key-sequence text ("Ctrl+O", "Alt+1", "Shift+Ins").
struct Accelerator {
    const char* key;
    int id;
};

struct AcceleratorTable {
    int id;
    std::span<const Accelerator> keys;
};

// ---- string table ----
// A command's string is its status-bar prompt, then "\n" and its tooltip.
struct StringEntry {
    int id;
    const char* text;
};

// ---- dialog templates ----
enum class ControlKind {
    label,           // static text, left aligned, words wrap, "&" marks a mnemonic
    label_no_prefix, // static text shown as it stands
    group_box,
    push_button,
    default_push_button,
    icon,        // text names the icon (see icon_application)
    etched_line, // a horizontal etched line
    edit,        // a one-line edit box
    check_box,
    radio_button,
    combo_box, // a sorted drop-down list; the height includes the list
};

// How a control of a right-to-left dialog shows its text. Labels and group
// boxes there always read right to left, right-aligned; other controls read
// left to right, left-aligned, unless their style says otherwise.
enum ControlStyle : unsigned {
    style_plain = 0,
    style_text_right = 1,            // text right-aligned (a box or button stays at the left)
    style_reading_right_to_left = 2, // text reads right to left
    style_box_right = 4,             // check box: the box right of the text
};

// Positions and sizes in dialog units of the dialog's font.
struct DialogControl {
    ControlKind kind;
    int id; // control_none when nothing addresses the control
    const char* text;
    int x, y, width, height;
    unsigned style = style_plain; // ControlStyle flags
};

struct DialogResource {
    int id;
    const char* caption;
    const char* font_face;
    int font_points;
    int width, height; // client area, dialog units
    // A Hebrew template: its texts stand as written for a left-to-right base
    // direction and at the right of their boxes (ControlStyle); positions
    // stay as given.
    bool right_to_left;
    std::span<const DialogControl> controls;
};

// ---- the settings sheet ----
// Its caption, its four pages in tab order with their tab texts, the default
// faces of the Fonts page, and the boxes OK may show afterwards.
struct SettingsSheetTexts {
    const char* caption;
    int pages[4];                 // Layout, Legend, Titles, Fonts
    const char* tab_texts[4];     // the same order
    const char* default_faces[4]; // main title, sub title, legend, graph
    const char* input_error_caption;
    const char* min_value_error;
    const char* step_error;
    const char* step_not_positive; // a step of 0 or less, refused on the page
    // The field checks of the pages, as the framework words them in English.
    const char* not_a_number;
    const char* not_an_integer;
    const char* integer_out_of_range; // %1 and %2: the least and the most
    const char* too_many_characters;  // %1: the most
};

const SettingsSheetTexts& settings_sheet_texts(Language language);

// ---- the messages of files not saved or not opened ----
// A reason the system gives by its error number, in a language the system
// may not speak.
struct SystemErrorText {
    int error_number;
    const char* text;
};

// A reason in the program's own words, and how a language words it.
struct ReasonText {
    const char* english;
    const char* text;
};

struct FileMessageTexts {
    const char* chart_not_saved;    // the first line of a failed save's box
    const char* cannot_write;       // %1 the file, %2 why
    const char* only_saved_endings; // why a name was refused; %1 the endings
    const char* last_ending_joint;  // before the last of the endings
    // Empty: the system's own words and the program's English ones stand.
    std::span<const SystemErrorText> system_errors;
    std::span<const ReasonText> reasons;
};

const FileMessageTexts& file_message_texts(Language language);

// ---- the Save As dialog ----
// Its filters in the order offered, the first chosen: each names a form the
// chart is saved in (output/output_formats.h) and the first ending that
// chooses it, "Bitmap (*.bmp)".
std::vector<std::string> save_as_filters(Language language);

// ---- what each language uses ----
struct LanguageResources {
    int menu_bar;
    int popup_menu;
    int toolbar;
    const char* toolbar_caption;
    const char* series_placeholder;   // the grayed Series item of a one-series chart
    int ChartTypeRow::*graph_command; // which of a chart type's two ids its menus carry
    int scroll_left;
    int scroll_right;
    int print_item;
    int close_item;
    int about_item;
    bool right_to_left;
};

// The resources of a language: those of its profile's resource set, in
// which each table of this layer has one row (model/language.h).
const LanguageResources& language_resources(Language language);

// ---- lookups: nullptr (or an empty view) when the id is unknown ----
const MenuResource* find_menu(int id);
const ToolbarResource* find_toolbar(int id);
const AcceleratorTable* find_accelerators(int id);
const DialogResource* find_dialog(int id);
const char* find_string(int id);

// The two halves of a command's string; empty when it has none.
std::string_view string_prompt(int id);
std::string_view string_tooltip(int id);
