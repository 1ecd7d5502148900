// The settings sheet, "Graph Settings": the Layout, Legend, Titles and Fonts
// pages in tabs, with OK and Cancel. It is made anew for every Settings
// command, in the language of that moment, on a copy of the chart model;
// only OK gives the copy to apply_settings (model/settings_values.h), and
// only after the sheet has closed.
//
// Leaving a page (another tab, or OK) reads its fields; the first refused
// one keeps its page in front, gets the message, the focus and a selection
// of its whole text.
#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "model/language.h"
#include "model/settings_values.h"
#include "shell/settings/field_message.h"

class COrvDoc;
struct CGraph;

class QTabWidget;
class SettingsPage;

class CGraphSettingsDlg : public QDialog {
public:
    enum Tab { layout_tab, legend_tab, titles_tab, fonts_tab };

    // The pages are filled from chart, which the sheet reads and never changes.
    CGraphSettingsDlg(QWidget* owner, const CGraph& chart, Language language,
                      FieldMessage message = show_field_message);

    // What the pages were filled with, and what they hold now.
    const SettingsValues& filled() const { return filled_; }
    const SettingsValues& values() const { return values_; }

    QTabWidget* tabs() const { return tabs_; }
    SettingsPage* page(Tab tab) const { return pages_[tab]; }

    // OK: the page in front is read; the sheet closes only when it passes.
    void accept() override;

private:
    void on_tab_chosen(int index);
    bool leave_page(int index);

    const SettingsValues filled_;
    SettingsValues values_;
    FieldMessage message_;
    QTabWidget* tabs_ = nullptr;
    std::array<SettingsPage*, 4> pages_{};
    int current_ = 0;
};

// The Settings command: the sheet of the document's chart, in its language,
// over owner, then, after OK and once the sheet has closed, apply_sheet.
// Without a display nobody could answer the sheet, so it does nothing.
void carry_out_settings_command(COrvDoc& document, QWidget* owner, QWidget* view);

// The box of one thing OK could not apply, owned by owner.
void show_settings_refusal(QWidget* owner, SettingsRefusal refusal, Language language);
using SettingsRefusalBox = std::function<void(QWidget* owner, SettingsRefusal refusal, Language language)>;

// What OK gives the chart, in the sheet's order: each refusal's box comes up
// at its own step, while the chart still shows as it was (the titles and
// faces not yet changed, nothing redrawn), and view is redrawn at the end.
void apply_sheet(CGraph& chart, QWidget* owner, QWidget* view, const SettingsValues& filled,
                 const SettingsValues& page, Language language,
                 const SettingsRefusalBox& box = show_settings_refusal);
