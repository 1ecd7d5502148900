// One page of the settings sheet: built from its dialog template, working on
// its own part of the sheet's copy of the model. Its controls are filled the
// first time it is shown and read back whenever it is left.
#pragma once

#include <optional>

#include <QString>
#include <QWidget>

class QLineEdit;

// The first field that was refused on leaving a page, and why.
struct FieldProblem {
    QLineEdit* field = nullptr;
    QString message;
};

class SettingsPage : public QWidget {
public:
    SettingsPage(int dialog_id, QWidget* parent);

    // The first time only: the controls from the page's values.
    void show_first_time();
    bool was_shown() const { return shown_; }
    // The controls into the page's values, field by field in the page's
    // order; stops at the first refused field. Nothing to read on a page
    // never shown.
    std::optional<FieldProblem> leave();

    // A control of the page's template, by id.
    template <typename Control> Control* control(int id) const
    {
        return qobject_cast<Control*>(control_widget(id));
    }

protected:
    virtual void fill_controls() = 0;
    virtual std::optional<FieldProblem> read_controls() = 0;

private:
    QWidget* control_widget(int id) const;
    bool shown_ = false;
};
