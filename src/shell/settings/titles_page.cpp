/*
 * Shows the four chart titles in line edits and reads them back into values_.titles, converting
 * between QString and the model's bytes each way. The title_fields table drives every loop, and
 * its position k is also the index into values_.titles, so both must keep the same order.
 */
#include "shell/settings/titles_page.h"

#include <QLineEdit>

#include "resources/builder.h"
#include "resources/resources.h"
#include "shell/settings/settings_text.h"

namespace {

// Main Title and Sub Title take no more than 100 characters, while typing
// and when read; the X and Y titles have no limit here and are cut when
// stored.
constexpr int typed_title_limit = 100;

struct TitleField {
    int control;
    bool limited;
};
constexpr TitleField title_fields[] = {
    {control_main_title, true},
    {control_sub_title, true},
    {control_x_title, false},
    {control_y_title, false},
};

} // namespace

CGraphTitles::CGraphTitles(TitleValues& values, Language language, QWidget* parent)
    : SettingsPage(settings_sheet_texts(language).pages[2], parent), values_(values), language_(language)
{
    // The base constructor has already built the controls, so they can be looked up here.
    for (const TitleField& field : title_fields) {
        if (field.limited)
            control<QLineEdit>(field.control)->setMaxLength(typed_title_limit);
    }
}

void CGraphTitles::fill_controls()
{
    for (int k = 0; k < 4; ++k)
        control<QLineEdit>(title_fields[k].control)
            ->setText(decode_setting_text(values_.titles[k], uses_windows_1255(language_)));
}

std::optional<FieldProblem> CGraphTitles::read_controls()
{
    // Each title is stored as soon as it passes: if the sub title is refused, the main title is
    // already in values_.
    for (int k = 0; k < 4; ++k) {
        auto* edit = control<QLineEdit>(title_fields[k].control);
        // size() counts UTF-16 units: 100 pass, 101 are refused.
        if (title_fields[k].limited && edit->text().size() > typed_title_limit)
            return FieldProblem{edit, resource_tip(settings_sheet_texts(language_).too_many_characters,
                                                   reads_right_to_left(language_))
                                          .arg(typed_title_limit)};
        values_.titles[k] = encode_setting_text(edit->text(), uses_windows_1255(language_));
    }
    return std::nullopt;
}
