// The Titles page: the main, sub, X-axis and Y-axis titles.
#pragma once

#include "model/language.h"
#include "model/settings_values.h"
#include "shell/settings/settings_page.h"

class CGraphTitles : public SettingsPage {
public:
    CGraphTitles(TitleValues& values, Language language, QWidget* parent);

protected:
    void fill_controls() override;
    std::optional<FieldProblem> read_controls() override;

private:
    TitleValues& values_;
    Language language_;
};
