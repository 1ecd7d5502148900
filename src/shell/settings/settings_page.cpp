/*
 * Builds a page's controls from its dialog template and uses shown_ to guard the two virtual
 * hooks: filling runs once, and reading only after that fill, so an unshown page keeps its values.
 */
#include "shell/settings/settings_page.h"

#include "resources/builder.h"
#include "resources/resources.h"

SettingsPage::SettingsPage(int dialog_id, QWidget* parent) : QWidget(parent)
{
    if (const DialogResource* resource = find_dialog(dialog_id))
        build_dialog_page(this, *resource);
}

void SettingsPage::show_first_time()
{
    if (shown_)
        return;
    shown_ = true;
    fill_controls();
}

std::optional<FieldProblem> SettingsPage::leave()
{
    if (!shown_)
        return std::nullopt;
    return read_controls();
}

QWidget* SettingsPage::control_widget(int id) const
{
    return find_dialog_control(this, id);
}
