// Dialog templates: the input error report (139) and the About box (144),
// the same in both languages.
#include "resources/find_by_id.h"
#include "resources/resources.h"

namespace {

constexpr const char* dialog_face = "MS Sans Serif";
constexpr int dialog_points = 8;

constexpr DialogControl input_error_controls[] = {
    {ControlKind::label, control_none, "Input file error at line ", 7, 7, 64, 8},
    {ControlKind::label, control_error_line, "", 73, 7, 18, 8},
    {ControlKind::label, control_error_text, "", 7, 19, 158, 23},
    {ControlKind::group_box, control_none, "", 7, 45, 158, 30},
    {ControlKind::label, control_error_author, "", 14, 50, 145, 20},
    {ControlKind::default_push_button, control_ok, "OK", 60, 81, 50, 14},
};

// The box is 202 by 148 units; OK stays at the bottom, below the free room
// under the etched line.
constexpr DialogControl about_controls[] = {
    {ControlKind::icon, control_none, "orvilo", 7, 14, 21, 20},
    {ControlKind::label_no_prefix, control_none, "Orvilo Version 3.1", 37, 14, 119, 8},
    {ControlKind::etched_line, control_none, "", 7, 38, 188, 1},
    {ControlKind::default_push_button, control_ok, "OK", 74, 127, 52, 14},
};

constexpr DialogResource dialogs[] = {
    {dialog_input_error, "Orvilo - ERROR", dialog_face, dialog_points, 172, 102, false, input_error_controls},
    {dialog_about, "About Orvilo", dialog_face, dialog_points, 202, 148, false, about_controls},
};

} // namespace

const DialogResource* find_settings_page(int id); // settings_dialogs.cpp

const DialogResource* find_dialog(int id)
{
    const DialogResource* found = find_by_id(dialogs, id);
    return found ? found : find_settings_page(id);
}
