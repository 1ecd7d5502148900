/*
 * Watches the whole application for windows being shown, since Qt makes the dialogs' paper lists
 * itself, and sets those lists to the printer's paper. A print dialog coming up renews the noted
 * printer name and page; another window with a paper list marks that the person saw it.
 * keep_set_up_paper then restores the noted page only if neither the printer changed nor such a
 * list was shown.
 */
#include "shell/printing/print_dialog_paper.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "shell/printing/paper_list.h"

PrintDialogPaper::PrintDialogPaper(QPrinter& printer)
    : printer_(printer), printer_name_(printer.printerName()), layout_(printer.pageLayout())
{
    qApp->installEventFilter(this);
}

PrintDialogPaper::~PrintDialogPaper()
{
    qApp->removeEventFilter(this);
}

void PrintDialogPaper::keep_set_up_paper()
{
    if (paper_list_shown_ || printer_.printerName() != printer_name_)
        return;
    printer_.setPageLayout(layout_);
}

bool PrintDialogPaper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    // The isWidgetType() test above is what makes this cast hold.
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (qobject_cast<QPrintDialog*>(window) != nullptr)
        note_print_dialog_opened();
    else
        open_on_printers_paper(*window);
    return false;
}

// The print preview may have changed the page since this object was made.
void PrintDialogPaper::note_print_dialog_opened()
{
    printer_name_ = printer_.printerName();
    layout_ = printer_.pageLayout();
    paper_list_shown_ = false;
}

void PrintDialogPaper::open_on_printers_paper(QWidget& window)
{
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!is_paper_list(*list))
            continue;
        paper_list_shown_ = true;
        // With no matching entry the list keeps Qt's own choice.
        if (const int entry = paper_entry(*list, printer_.pageLayout().pageSize()); entry >= 0)
            list->setCurrentIndex(entry);
    }
}
