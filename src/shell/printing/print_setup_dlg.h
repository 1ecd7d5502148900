// Print Setup: the printer, the paper and the orientation that the later
// prints and previews of this run use. Nothing of it is stored.
#pragma once

#include "model/language.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

struct PrintSetupChoice {
    QString printer_name;
    QPageSize page_size;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

PrintSetupChoice current_print_setup(const QPrinter& printer);
// The printer first: choosing a printer gives the page its defaults, which
// the chosen paper and orientation then replace.
void apply_print_setup(QPrinter& printer, const PrintSetupChoice& choice);

// The dialog, in the chart's language; empty when it was cancelled.
std::optional<PrintSetupChoice> ask_print_setup(const PrintSetupChoice& current, QWidget* parent,
                                                Language language);
