/*
 * Ties the pie legend's radio buttons and the value check boxes to LegendValues through two tables
 * that pair a control with what it stands for. A radio button stores its choice when clicked; the
 * check boxes are stored when the page is read.
 */
#include "shell/settings/legend_page.h"

#include <QCheckBox>
#include <QRadioButton>

#include "model/graph.h"
#include "resources/resources.h"

namespace {

struct LegendChoice {
    int control;
    int pie_legend;
};
constexpr LegendChoice legend_choices[] = {
    {control_show_values, pie_legend_values},
    {control_show_percentage, pie_legend_percentage},
    {control_show_both, pie_legend_both},
};

// The member pointer lets the same loop serve every switch, both in filling and in reading, so
// another check box needs just a row in value_switches.
struct ValueSwitch {
    int control;
    int LegendValues::*member;
};
constexpr ValueSwitch value_switches[] = {
    {control_bar_values, &LegendValues::bar_values},     {control_pie_values, &LegendValues::pie_values},
    {control_bar3d_values, &LegendValues::bar3d_values}, {control_pie3d_values, &LegendValues::pie3d_values},
    {control_line_values, &LegendValues::line_values},
};

} // namespace

CGraphSettingsLegend::CGraphSettingsLegend(LegendValues& values, Language language, QWidget* parent)
    : SettingsPage(settings_sheet_texts(language).pages[1], parent), values_(values)
{
    // A choice counts at once, not only when the page is left.
    for (const LegendChoice& choice : legend_choices) {
        if (auto* button = control<QRadioButton>(choice.control)) {
            const int value = choice.pie_legend;
            // QRadioButton sends clicked for the user's action but not for setChecked, so filling
            // the page does not write pie_legend.
            connect(button, &QRadioButton::clicked, this, [this, value] { values_.pie_legend = value; });
        }
    }
}

// A pie legend other than 1 to 3 checks no choice.
void CGraphSettingsLegend::fill_controls()
{
    for (const LegendChoice& choice : legend_choices) {
        if (choice.pie_legend == values_.pie_legend)
            control<QRadioButton>(choice.control)->setChecked(true);
    }
    for (const ValueSwitch& item : value_switches)
        control<QCheckBox>(item.control)->setChecked(values_.*item.member != 0);
}

std::optional<FieldProblem> CGraphSettingsLegend::read_controls()
{
    // A switch is stored as 0 or 1: a value of 5 shows as checked and comes back as 1. The pie
    // legend is not touched here, so one that checked no button keeps its number.
    for (const ValueSwitch& item : value_switches)
        values_.*item.member = control<QCheckBox>(item.control)->isChecked() ? 1 : 0;
    return std::nullopt;
}
