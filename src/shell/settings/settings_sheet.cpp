/*
 * Runs the tabbed settings dialog on two copies of the chart's settings: filled_ stays as first
 * read, while the pages work on their parts of values_. A tab change and OK both go through
 * leave_page, which has the page read its fields and holds the step back on a refusal. After OK
 * the command copies both sets out, lets the dialog go and passes them to apply_settings, whose
 * refusals come back through a callback before the view is redrawn.
 */
#include "shell/settings/settings_sheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "document/orv_doc.h"
#include "model/graph.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "shell/headless.h"
#include "shell/settings/fonts_page.h"
#include "shell/settings/layout_page.h"
#include "shell/settings/legend_page.h"
#include "shell/settings/titles_page.h"

// values_ is copied from filled_ in the initializer list, which works because filled_ is declared
// first in the class; keep the two members in that order.
CGraphSettingsDlg::CGraphSettingsDlg(QWidget* owner, const CGraph& chart, Language language,
                                     FieldMessage message)
    : QDialog(owner), filled_(settings_from_model(chart)), values_(filled_), message_(std::move(message))
{
    const SettingsSheetTexts& texts = settings_sheet_texts(language);
    setWindowTitle(QString::fromUtf8(texts.caption));
    tabs_ = new QTabWidget(this);
    // The order must match the Tab enum and texts.tab_texts, since one index picks the page, its
    // tab and its caption.
    pages_ = {new CGraphSettingsLayout(values_.layout, chart, language, tabs_),
              new CGraphSettingsLegend(values_.legend, language, tabs_),
              new CGraphTitles(values_.titles, language, tabs_),
              new CGraphFontsSettings(values_.fonts, language, tabs_)};
    for (int k = 0; k < 4; ++k)
        tabs_->addTab(pages_[k], QString::fromUtf8(texts.tab_texts[k]));
    // The tabs stand right to left in Hebrew, the first at the right.
    tabs_->tabBar()->setLayoutDirection(reads_right_to_left(language) ? Qt::RightToLeft : Qt::LeftToRight);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel stand as in Qt's own Hebrew dialogs, in the mirrored order.
    buttons->setLayoutDirection(reads_right_to_left(language) ? Qt::RightToLeft : Qt::LeftToRight);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGraphSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGraphSettingsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    tabs_->setCurrentIndex(layout_tab);
    pages_[layout_tab]->show_first_time();
    // Connected last, so the change signal that adding the first tab emits does not arrive here;
    // the Layout page is filled by hand above, because on_tab_chosen returns at once for index 0
    // while current_ is 0.
    connect(tabs_, &QTabWidget::currentChanged, this, &CGraphSettingsDlg::on_tab_chosen);
}

// The page left is read first; when it refuses a field it comes back to
// the front before the message appears.
bool CGraphSettingsDlg::leave_page(int index)
{
    const std::optional<FieldProblem> problem = pages_[index]->leave();
    if (!problem)
        return true;
    // After a tab click the widget already shows the new page, so the old one is put back; on OK
    // it is still in front. Blocking the signals keeps this step back from being taken as another
    // choice.
    if (tabs_->currentIndex() != index) {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(index);
    }
    message_(this, problem->message);
    problem->field->setFocus(Qt::OtherFocusReason);
    problem->field->selectAll();
    return false;
}

void CGraphSettingsDlg::on_tab_chosen(int index)
{
    // current_ still names the page being left until leave_page passes. With Layout in front and
    // Fonts clicked, index is 3 and current_ is 0; a refusal leaves current_ at 0. Qt sends -1
    // when no tab is current.
    if (index < 0 || index == current_)
        return;
    if (!leave_page(current_))
        return;
    current_ = index;
    pages_[index]->show_first_time();
}

// Reading the front page is enough: the others were read when they were left, or were never shown
// and still hold their first values.
void CGraphSettingsDlg::accept()
{
    if (leave_page(current_))
        QDialog::accept();
}

void show_settings_refusal(QWidget* owner, SettingsRefusal refusal, Language language)
{
    const SettingsSheetTexts& texts = settings_sheet_texts(language);
    // Any refusal but min_value_above_data gets the step text, so a new enum value needs a branch
    // here.
    const char* text =
        refusal == SettingsRefusal::min_value_above_data ? texts.min_value_error : texts.step_error;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(texts.input_error_caption),
                    resource_tip(text, reads_right_to_left(language)), QMessageBox::Ok, owner);
    box.setLayoutDirection(reads_right_to_left(language) ? Qt::RightToLeft : Qt::LeftToRight);
    box.exec();
}

void apply_sheet(CGraph& chart, QWidget* owner, QWidget* view, const SettingsValues& filled,
                 const SettingsValues& page, Language language, const SettingsRefusalBox& box)
{
    (void)apply_settings(chart, filled, page,
                         [&](SettingsRefusal refusal) { box(owner, refusal, language); });
    // Reached whether or not a setting was refused; update() only schedules the repaint.
    view->update();
}

void carry_out_settings_command(COrvDoc& document, QWidget* owner, QWidget* view)
{
    if (no_display())
        return;
    SettingsValues filled;
    SettingsValues page;
    {
        // This scope destroys the sheet before apply_sheet runs, so both sets of values are copied
        // out first. Cancel returns before anything reaches the chart.
        CGraphSettingsDlg sheet(owner, document.chart(), document.language());
        if (sheet.exec() != QDialog::Accepted)
            return;
        filled = sheet.filled();
        page = sheet.values();
    }
    apply_sheet(document.chart(), owner, view, filled, page, document.language());
}
