// The Legend page: how the pie charts' legend shows a slice, and which
// charts write their values.
#pragma once

#include "model/language.h"
#include "model/settings_values.h"
#include "shell/settings/settings_page.h"

class CGraphSettingsLegend : public SettingsPage {
public:
    CGraphSettingsLegend(LegendValues& values, Language language, QWidget* parent);

protected:
    void fill_controls() override;
    std::optional<FieldProblem> read_controls() override;

private:
    LegendValues& values_;
};
