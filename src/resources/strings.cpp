// The string table: the application's name, the document type, each
// command's status-bar prompt and tooltip ("prompt\ntooltip"), and the
// status bar's words about the script the window follows; those of the
// chart-type commands come from the chart types' resources.
#include "platform/command_ids.h"
#include "resources/chart_type_resources.h"
#include "resources/find_by_id.h"
#include "resources/resources.h"

namespace {

// An entry without a line break is all prompt and has no tooltip. The document string is split by
// position instead: its six breaks make seven fields, so the empty ones must stay.
constexpr StringEntry strings[] = {
    {string_document, "Orv\n\nOrv\n\n\nOrv.Document\nOrv Document"},
    {string_app_name, "Orv"},
    {cmd_scroll_left, "Scroll Values Left\nScroll Left"},
    {cmd_scroll_right, "Scroll Values Right\nScroll Right"},
    {cmd_print_item, "Print the active graph\nPrint"},
    {cmd_heb_scroll_right, "הזזת ערכי הגרף ימינה\nדפדף ימינה"},
    {cmd_heb_scroll_left, "הזזת ערכי הגרף שמאלה\nדפדף שמאלה"},
    {cmd_heb_print, "הדפסת הגרף הנוכחי\nהדפסה"},
    {cmd_heb_exit, "יציאה מהתוכנית\nיציאה"},
    {cmd_file_open, "Open an existing document\nOpen"},
    {cmd_file_close, "Close the active document\nClose"},
    {cmd_file_save, "Save the active document\nSave"},
    {cmd_file_save_as, "Save the active document with a new name\nSave As"},
    {cmd_print_setup, "Change the printer and printing options\nPrint Setup"},
    {cmd_print, "Print the active graph\nPrint"},
    {cmd_print_preview, "Display full pages\nPrint Preview"},
    {cmd_edit_copy, "Copy the selection and put it on the Clipboard\nCopy"},
    {cmd_app_exit, "Quit Orvilo\nExit Orvilo"},
    {cmd_view_toolbar, "Show or hide the toolbar\nToggle ToolBar"},
    {cmd_view_status_bar, "Show or hide the status bar\nToggle StatusBar"},
    {string_script_gone, "%1 is gone (removed or moved); the chart stays as it was last read"},
    {string_heb_script_gone, "הקובץ %1 נמחק או הועבר; התרשים נשאר כפי שנקרא לאחרונה"},
    {string_script_error, "Input file error at line %1: %2"},
};

// Walks two parallel tables, where index i must mean the same chart type in both. The id alone
// settles the language, since each type has one command id for each.
const char* chart_type_string(int id)
{
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        if (id == chart_types[i].english_command)
            return chart_type_resources[i].english_tip;
        if (id == chart_types[i].hebrew_command)
            return chart_type_resources[i].hebrew_tip;
    }
    return nullptr;
}

} // namespace

const char* find_string(int id)
{
    // Chart types are asked first, so their tip would win over an entry below with the same id;
    // nullptr means go on to the table.
    if (const char* text = chart_type_string(id))
        return text;
    const StringEntry* found = find_by_id(strings, id);
    return found == nullptr ? nullptr : found->text;
}

std::string_view string_prompt(int id)
{
    const char* text = find_string(id);
    if (text == nullptr) {
        return {};
    }
    const std::string_view whole(text);
    // Without a break find() gives npos and substr() keeps the whole text. "Print the active
    // graph\nPrint" breaks at 22, so the prompt is the first 22 characters.
    return whole.substr(0, whole.find('\n'));
}

std::string_view string_tooltip(int id)
{
    const char* text = find_string(id);
    // A string_view must not be built from a null pointer, so an unknown id leaves here with an
    // empty view.
    if (text == nullptr) {
        return {};
    }
    const std::string_view whole(text);
    const auto line_break = whole.find('\n');
    // The test for npos is needed because npos + 1 wraps to 0, which would return the whole prompt
    // as the tooltip.
    return line_break == std::string_view::npos ? std::string_view() : whole.substr(line_break + 1);
}
