// The Fonts page: the faces of the main title, the sub title, the legend and
// the rest of the chart, each chosen from the installed families.
#pragma once

#include "model/language.h"
#include "model/settings_values.h"
#include "shell/settings/settings_page.h"

class CGraphFontsSettings : public SettingsPage {
public:
    CGraphFontsSettings(FontValues& values, Language language, QWidget* parent);

protected:
    void fill_controls() override;
    std::optional<FieldProblem> read_controls() override;

private:
    FontValues& values_;
    Language language_;
};
