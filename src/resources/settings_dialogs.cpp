// The settings sheet's four pages in English and Hebrew, 195 x 127 units
// each, and the sheet's own texts.
//
// The Hebrew pages' texts stand as they were written for the platform the
// program came from, which drew them with a left-to-right base direction
// ("Y-ציר ה" reads "ציר ה-Y" there); the builder keeps that direction and
// puts them at the right of their boxes.
#include "resources/find_by_id.h"
#include "resources/resources.h"

namespace {

constexpr const char* english_face = "MS Sans Serif";
constexpr const char* hebrew_face = "David Transparent";
constexpr int page_points = 8;
// A full-width control starts at 7 and is 181 wide, which leaves the same margin at the right: 7 +
// 181 + 7 = 195.
constexpr int page_width = 195;
constexpr int page_height = 127;

using K = ControlKind;
// The labels and group boxes below all share this id, so none of them can be told from another by
// it.
constexpr int none = control_none;
constexpr unsigned title_right = style_text_right;
// Both flags at once, 1 | 2 = 3: the text is right-aligned and also reads right to left, where
// title_right only aligns it.
constexpr unsigned title_reading_right = style_text_right | style_reading_right_to_left;

// Control ids are the same in both languages of a page, so code that addresses a control by id
// needs no language. Between pages they repeat: 1072 is control_step here and control_bar3d_values
// on the Legend page, so an id has to be looked up within its own page.
constexpr DialogControl layout_english[] = {
    {K::group_box, none, "Y-Axis", 7, 6, 79, 95},
    {K::label, none, "Step:", 13, 23, 33, 8},
    {K::edit, control_step, "", 13, 35, 40, 14},
    {K::label, none, "Min Value:", 13, 53, 34, 8},
    {K::edit, control_min_value, "", 13, 65, 40, 14},
    {K::group_box, none, "Num Values in Graph", 97, 6, 91, 95},
    {K::label, none, "Bar:", 106, 26, 27, 8},
    {K::edit, control_bar_count, "", 139, 23, 40, 14},
    {K::label, none, "3-D Bar:", 106, 53, 26, 8},
    {K::edit, control_bar3d_count, "", 139, 50, 40, 14},
    {K::label, none, "Line:", 106, 80, 27, 8},
    {K::edit, control_line_count, "", 140, 77, 40, 14},
    {K::push_button, control_default, "&Default", 7, 106, 50, 14},
};

// Labels and edits line up by their right edges here, not their left ones: x + width is 81 in the
// Y-axis group (58 + 23, 41 + 40, 53 + 28) and 185 for the labels of the other group. Whoever
// widens one must lower its x by as much. The 3-D label already starts at 139, just where its edit
// ends (99 + 40), so it has no room to grow.
constexpr DialogControl layout_hebrew[] = {
    {K::group_box, none, "Y-ציר ה", 7, 7, 81, 95},
    {K::label, none, ":צעד", 58, 25, 23, 8},
    {K::edit, control_step, "", 41, 37, 40, 14},
    {K::label, none, ":התחל מערך", 53, 58, 28, 8},
    {K::edit, control_min_value, "", 41, 70, 40, 14},
    {K::group_box, none, "מספר ערכים בתצוגה", 95, 7, 93, 95},
    {K::label, none, ":עמודות", 155, 24, 30, 8},
    {K::edit, control_bar_count, "", 99, 22, 40, 14},
    {K::label, none, ":3-D עמודות", 139, 52, 46, 8},
    {K::edit, control_bar3d_count, "", 99, 48, 40, 14},
    {K::label, none, ":קווים", 161, 81, 24, 8},
    {K::edit, control_line_count, "", 99, 76, 40, 14},
    {K::push_button, control_default, "&ברירת מחדל", 7, 106, 50, 14},
};

constexpr DialogControl legend_english[] = {
    {K::group_box, none, "Pie Charts Legend", 7, 7, 181, 52},
    {K::radio_button, control_show_values, "Show Values", 13, 18, 144, 10},
    {K::radio_button, control_show_percentage, "Show Percentage", 13, 32, 144, 10},
    {K::radio_button, control_show_both, "Show Both", 13, 46, 144, 10},
    {K::group_box, none, "Show Values", 7, 62, 181, 58},
    {K::check_box, control_bar_values, "Bar Values", 15, 74, 50, 10},
    {K::check_box, control_pie_values, "Pie Values", 15, 90, 49, 10},
    {K::check_box, control_bar3d_values, "3-D Bar values", 15, 106, 63, 10},
    {K::check_box, control_pie3d_values, "3-D Pie Values", 101, 74, 63, 10},
    {K::check_box, control_line_values, "Line Values", 101, 90, 53, 10},
};

// The check box columns trade sides with the English page: the bar, pie and 3-D bar switches stand
// at the right, ending at 179 (123 + 56, 135 + 44, 88 + 91), the other two at the left, ending at
// 93. The radio buttons end at 182.
constexpr DialogControl legend_hebrew[] = {
    {K::group_box, none, "מקרא גרף פאי", 7, 7, 181, 52},
    {K::radio_button, control_show_values, "הצג ערכים", 38, 19, 144, 10},
    {K::radio_button, control_show_percentage, "הצג אחוזים", 38, 33, 144, 10},
    {K::radio_button, control_show_both, "הצג ערכים ואחוזים", 38, 47, 144, 10},
    {K::group_box, none, "הצג ערכים", 7, 66, 181, 54},
    {K::check_box, control_bar_values, "גרף עמודות", 123, 78, 56, 10, style_box_right},
    {K::check_box, control_pie_values, "גרף פאי", 135, 91, 44, 10, style_box_right},
    {K::check_box, control_bar3d_values, "גרף עמודות תלת-ממדי", 88, 104, 91, 10},
    {K::check_box, control_pie3d_values, "גרף פאי תלת-ממדי", 14, 78, 79, 10},
    {K::check_box, control_line_values, "גרף קווים", 43, 91, 50, 10},
};

constexpr DialogControl titles_english[] = {
    {K::label, none, "Main Title:", 7, 7, 121, 8},    {K::edit, control_main_title, "", 7, 15, 181, 14},
    {K::label, none, "Sub Title:", 7, 36, 121, 8},    {K::edit, control_sub_title, "", 7, 45, 181, 14},
    {K::label, none, "X-Axis Title:", 7, 65, 121, 8}, {K::edit, control_x_title, "", 7, 75, 181, 14},
    {K::label, none, "Y-Axis Title:", 7, 94, 121, 8}, {K::edit, control_y_title, "", 7, 105, 181, 14},
};

// The labels mirror the English ones, x being 195 - 7 - 121 = 67. The edits span the page and stay
// at x 7, so their style makes the difference: the main and sub title read right to left, while
// the axis titles are only right-aligned.
constexpr DialogControl titles_hebrew[] = {
    {K::label, none, ":כותרת ראשית", 67, 7, 121, 8},
    {K::edit, control_main_title, "", 7, 18, 181, 14, title_reading_right},
    {K::label, none, ":כותרת משנית", 67, 36, 121, 8},
    {K::edit, control_sub_title, "", 7, 46, 181, 14, title_reading_right},
    {K::label, none, ":X כותרת ציר", 67, 65, 121, 8},
    {K::edit, control_x_title, "", 7, 74, 181, 14, title_right},
    {K::label, none, ":Y כותרת ציר", 67, 94, 121, 8},
    {K::edit, control_y_title, "", 7, 102, 181, 14, title_right},
};

// The heights of the combo boxes include their drop-down lists, so the rows overlap on paper: the
// first box runs from 18 to 104 although the next label starts at 34, and the last one reaches 176
// on a page 127 high. They are not the heights of the closed boxes.
constexpr DialogControl fonts_english[] = {
    {K::label, none, "Main Title Font:", 7, 7, 72, 8},
    {K::combo_box, control_main_title_font, "", 7, 18, 133, 86},
    {K::label, none, "Sub Title Font:", 7, 34, 72, 8},
    {K::combo_box, control_sub_title_font, "", 7, 45, 133, 81},
    {K::label, none, "Legend Font:", 7, 61, 72, 8},
    {K::combo_box, control_legend_font, "", 7, 72, 133, 74},
    {K::label, none, "Graph Font:", 7, 88, 72, 8},
    {K::combo_box, control_graph_font, "", 7, 99, 133, 77},
};

// The rows and heights of the English page with x mirrored: 195 - 7 - 133 = 55 for the boxes and
// 195 - 7 - 72 = 116 for the labels. A new width needs a new x.
constexpr DialogControl fonts_hebrew[] = {
    {K::label, none, ":גופן כותרת ראשית", 116, 7, 72, 8},
    {K::combo_box, control_main_title_font, "", 55, 18, 133, 86},
    {K::label, none, ":גופן כותרת משנית", 116, 34, 72, 8},
    {K::combo_box, control_sub_title_font, "", 55, 45, 133, 81},
    {K::label, none, ":גופן מקרא", 116, 61, 72, 8},
    {K::combo_box, control_legend_font, "", 55, 72, 133, 74},
    {K::label, none, ":גופן גרף", 116, 88, 72, 8},
    {K::combo_box, control_graph_font, "", 55, 99, 133, 77},
};

// A row only views its control array through a span, so the arrays must live as long as the table,
// as constants at namespace scope do. The face is set row by row and does not follow the
// right_to_left flag: the Hebrew Legend page takes english_face, the other Hebrew pages
// hebrew_face.
constexpr DialogResource pages[] = {
    {dialog_layout_english, "Layout", english_face, page_points, page_width, page_height, false,
     layout_english},
    {dialog_layout_hebrew, "תצורה", hebrew_face, page_points, page_width, page_height, true, layout_hebrew},
    {dialog_legend_english, "Legend", english_face, page_points, page_width, page_height, false,
     legend_english},
    {dialog_legend_hebrew, "מקרא", english_face, page_points, page_width, page_height, true, legend_hebrew},
    {dialog_titles_english, "Titles", english_face, page_points, page_width, page_height, false,
     titles_english},
    {dialog_titles_hebrew, "כותרות", hebrew_face, page_points, page_width, page_height, true, titles_hebrew},
    {dialog_fonts_english, "Fonts", english_face, page_points, page_width, page_height, false, fonts_english},
    {dialog_fonts_hebrew, "גופנים", hebrew_face, page_points, page_width, page_height, true, fonts_hebrew},
};

// Filled by position, and the fields after the faces are all plain text pointers, so two swapped
// messages would still compile. The page ids and tab texts share one index. The faces go from top
// to bottom of the Fonts page, which is not the order of its control ids (1084, 1083, 1086, 1085).
constexpr SettingsSheetTexts english_sheet = {
    "Graph Settings",
    {dialog_layout_english, dialog_legend_english, dialog_titles_english, dialog_fonts_english},
    {"Layout", "Legend", "Titles", "Fonts"},
    {"Times New Roman", "Courier New", "Arial", "Arial"},
    "Input Error",
    "Minimum value must be equal or\nless than all values.",
    "Incremental step too small.",
    "Please enter a step greater than 0.",
    "Please enter a number.",
    "Please enter an integer.",
    "Please enter an integer between %1 and %2.",
    "Please enter no more than %1 characters.",
};

// The messages carry their full stop in front, the form hebrew_reading_order() turns round by
// moving leading marks to the end. The %1 and %2 must match those of the English set.
constexpr SettingsSheetTexts hebrew_sheet = {
    "הגדרות גרף",
    {dialog_layout_hebrew, dialog_legend_hebrew, dialog_titles_hebrew, dialog_fonts_hebrew},
    {"תצורה", "מקרא", "כותרות", "גופנים"},
    {"Narkisim", "David Transparent", "Miriam", "Courier New"},
    "שגיאת קלט",
    ".ערך מינימום אינו קטן או שווה לכל ערכי הסדרות",
    ".צעד ציר המספרים קטן מידי",
    ".הצעד חייב להיות גדול מאפס",
    ".נא להזין מספר",
    ".נא להזין מספר שלם",
    ".נא להזין מספר שלם בין %1 ל־%2",
    ".נא להזין לא יותר מ־%1 תווים",
};

} // namespace

const DialogResource* find_settings_page(int id)
{
    return find_by_id(pages, id);
}

const SettingsSheetTexts& settings_sheet_texts(Language language)
{
    // Indexed by resource set, 0 for English and 1 for Hebrew, the order save_as_filters() uses
    // too; a further set would need its own entry here.
    const SettingsSheetTexts* const sheets[] = {&english_sheet, &hebrew_sheet};
    // The array is local but holds only pointers, so the reference is to a constant that outlives
    // the call.
    return *sheets[language_profile(language).resource_set];
}
