/*
 * Moves the layout values between the page's edit fields and the LayoutValues it refers to.
 * Filling the page records the two axis texts, and reading compares the fields with them, so that
 * an untouched one is not parsed. Reading stops at the first refused field and returns that edit
 * with its message; the fields accepted before it have already been stored.
 */
#include "shell/settings/layout_page.h"

#include <QLineEdit>
#include <QPushButton>

#include "model/settings_fields.h"
#include "resources/builder.h"
#include "resources/resources.h"

namespace {

// The page's messages in its language, as the framework's would be.
QString field_text(const char* text, Language language)
{
    return resource_tip(text, reads_right_to_left(language));
}

// A real field: left as shown, it keeps its value; typed, it must be a number.
bool read_real(const QLineEdit* edit, const QString& shown, float* value)
{
    // This comes before the parse, so an untouched text passes even if read_real_field would
    // refuse it.
    if (edit->text() == shown)
        return true;
    const std::optional<float> typed = read_real_field(edit->text().toStdString());
    if (!typed)
        return false;
    *value = *typed;
    return true;
}

std::optional<QString> read_count(const QLineEdit* edit, int* count, const SettingsSheetTexts& texts,
                                  Language language)
{
    // Counts have no such shortcut: they are parsed and checked against the range even when
    // untouched, so a stored count outside it is refused when the page is read.
    const std::optional<int> typed = read_integer_field(edit->text().toStdString());
    if (!typed)
        return field_text(texts.not_an_integer, language);
    // Both bounds are themselves allowed. The message's lowest-numbered place marker takes the
    // least count, the next one the greatest.
    if (*typed < least_values_shown || *typed > most_values_shown)
        return field_text(texts.integer_out_of_range, language)
            .arg(least_values_shown)
            .arg(most_values_shown);
    *count = *typed;
    return std::nullopt;
}

} // namespace

CGraphSettingsLayout::CGraphSettingsLayout(LayoutValues& values, const CGraph& chart, Language language,
                                           QWidget* parent)
    : SettingsPage(settings_sheet_texts(language).pages[0], parent), values_(values), chart_(chart),
      language_(language)
{
    if (auto* button = control<QPushButton>(control_default))
        connect(button, &QPushButton::clicked, this, &CGraphSettingsLayout::on_default);
}

void CGraphSettingsLayout::fill_controls()
{
    shown_min_ = QString::fromStdString(real_field_text(values_.min_value));
    shown_step_ = QString::fromStdString(real_field_text(values_.step));
    control<QLineEdit>(control_min_value)->setText(shown_min_);
    control<QLineEdit>(control_step)->setText(shown_step_);
    control<QLineEdit>(control_bar_count)->setText(QString::number(values_.bar_count));
    control<QLineEdit>(control_bar3d_count)->setText(QString::number(values_.bar3d_count));
    control<QLineEdit>(control_line_count)->setText(QString::number(values_.line_count));
}

// Min Value, Step, then the three counts. A step of 0 or less would leave
// the charts nothing to divide their height by.
std::optional<FieldProblem> CGraphSettingsLayout::read_controls()
{
    const SettingsSheetTexts& texts = settings_sheet_texts(language_);
    auto* min_edit = control<QLineEdit>(control_min_value);
    if (!read_real(min_edit, shown_min_, &values_.min_value))
        return FieldProblem{min_edit, field_text(texts.not_a_number, language_)};
    auto* step_edit = control<QLineEdit>(control_step);
    if (!read_real(step_edit, shown_step_, &values_.step))
        return FieldProblem{step_edit, field_text(texts.not_a_number, language_)};
    // The check applies to a typed step, so a chart that came with a step of 0 can keep it while
    // its text is unchanged. Written as !(step > 0), it refuses a NaN as well, which step <= 0
    // would let through.
    if (step_edit->text() != shown_step_ && !(values_.step > 0))
        return FieldProblem{step_edit, field_text(texts.step_not_positive, language_)};
    const std::pair<int, int*> counts[] = {{control_bar_count, &values_.bar_count},
                                           {control_bar3d_count, &values_.bar3d_count},
                                           {control_line_count, &values_.line_count}};
    // The order of the table decides which count is reported when several are wrong.
    for (const auto& [id, count] : counts) {
        auto* edit = control<QLineEdit>(id);
        if (const std::optional<QString> refused = read_count(edit, count, texts, language_))
            return FieldProblem{edit, *refused};
    }
    return std::nullopt;
}

void CGraphSettingsLayout::on_default()
{
    // The defaults go into values_ at once, without waiting for the page to be read. Refilling
    // also renews shown_min_ and shown_step_, so the new axis texts count as untouched.
    values_ = default_layout(chart_, values_);
    fill_controls();
}
