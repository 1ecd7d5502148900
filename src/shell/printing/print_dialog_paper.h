// Keeps the paper set up for the run through Qt's print dialogs.
//
// Qt's print dialog, and the page setup of its print preview, open their
// paper list on the queue's default paper rather than the printer's, and
// the print dialog hands that paper to the printer on Print even when
// nobody looked at the list. So while a dialog of ours is open:
//   - a window showing a paper list (the print dialog's Properties, the
//     preview's page setup) opens on the printer's paper;
//   - once the print dialog has been answered, keep_set_up_paper() puts the
//     paper and orientation back as they were when it opened, unless the
//     person chose another printer there or opened its paper list.
#pragma once

#include <QObject>
#include <QPageLayout>
#include <QString>

class QPrinter;

class PrintDialogPaper : public QObject {
public:
    explicit PrintDialogPaper(QPrinter& printer);
    ~PrintDialogPaper() override;
    PrintDialogPaper(const PrintDialogPaper&) = delete;
    PrintDialogPaper& operator=(const PrintDialogPaper&) = delete;

    // Called once the print dialog was answered with Print.
    void keep_set_up_paper();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void note_print_dialog_opened();
    void open_on_printers_paper(QWidget& window);

    QPrinter& printer_;
    QString printer_name_;
    QPageLayout layout_;
    bool paper_list_shown_ = false;
};
