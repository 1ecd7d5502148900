// The Layout page: the Y axis's minimum and step, how many values the bar,
// 3-D bar and line charts show at once, and the Default button.
#pragma once

#include <string>

#include "model/language.h"
#include "model/settings_values.h"
#include "shell/settings/settings_page.h"

struct CGraph;

class CGraphSettingsLayout : public SettingsPage {
public:
    // chart: the chart the Default button computes its axis and counts from.
    CGraphSettingsLayout(LayoutValues& values, const CGraph& chart, Language language, QWidget* parent);

protected:
    void fill_controls() override;
    std::optional<FieldProblem> read_controls() override;

private:
    void on_default();

    LayoutValues& values_;
    const CGraph& chart_;
    Language language_;
    // The axis texts as the page last showed them: left so, they stand for
    // the values they were made from, even those no text can bring back.
    QString shown_min_;
    QString shown_step_;
};
