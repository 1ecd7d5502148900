/*
 * Asks for printer, paper and orientation in a modal dialog and puts the answer on a printer. A
 * PrintSetupChoice carries the values both ways: current_print_setup reads them off the printer,
 * ask_print_setup fills the dialog from them and returns new ones, and apply_print_setup writes
 * those back. The dialog works on the choice and not on the QPrinter, so cancelling leaves nothing
 * to undo. The paper list depends on the printer chosen and is filled anew when that changes.
 */
#include "shell/printing/print_setup_dlg.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/print/printer_paper.h"
#include "shell/printing/paper_list.h"

namespace {

// The labels are UTF-8, which text() decodes; an & marks the letter that works with Alt.
struct SetupTexts {
    const char* title;
    const char* printer;
    const char* paper;
    const char* portrait;
    const char* landscape;
};

constexpr SetupTexts english_texts{"Print Setup", "&Printer:", "Paper &size:", "P&ortrait", "&Landscape"};
constexpr SetupTexts hebrew_texts{"מאפייני מדפסת", "&מדפסת:", "&גודל נייר:", "&לאורך", "ל&רוחב"};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void fill_paper_sizes(QComboBox& papers, const QString& printer_name, const QPageSize& current)
{
    papers.clear();
    QList<QPageSize> sizes = QPrinterInfo::printerInfo(printer_name).supportedPageSizes();
    // A printer that names no sizes still gets a choice of two. With that list a current Letter is
    // found at entry 1, while A5 gives -1 and falls back to entry 0, A4.
    if (sizes.isEmpty())
        sizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    for (const QPageSize& size : sizes)
        papers.addItem(size.name(), QVariant::fromValue(size));
    const int found = paper_entry(papers, current);
    papers.setCurrentIndex(found >= 0 ? found : 0);
}

// The paper a printer comes with when it is chosen: the one set up for the
// printer of the run, the queue's own default for any other.
QPageSize paper_on_choosing(const QString& printer_name, const PrintSetupChoice& current)
{
    if (printer_name == current.printer_name)
        return current.page_size;
    return QPrinterInfo::printerInfo(printer_name).defaultPageSize();
}

} // namespace

PrintSetupChoice current_print_setup(const QPrinter& printer)
{
    return {printer.printerName(), printer.pageLayout().pageSize(), printer.pageLayout().orientation()};
}

void apply_print_setup(QPrinter& printer, const PrintSetupChoice& choice)
{
    // An empty name, as the dialog returns when it has no printer to list, leaves the printer as
    // it is.
    if (!choice.printer_name.isEmpty() && choice.printer_name != printer.printerName()) {
        printer.setPrinterName(choice.printer_name);
        take_queue_default_paper(printer);
    }
    if (choice.page_size.isValid())
        printer.setPageSize(choice.page_size);
    printer.setPageOrientation(choice.orientation);
}

std::optional<PrintSetupChoice> ask_print_setup(const PrintSetupChoice& current, QWidget* parent,
                                                Language language)
{
    const SetupTexts* const sets[] = {&english_texts, &hebrew_texts}; // by resource set
    // resource_set is used as the index, so it must be 0 or 1 and follow the order of sets.
    const SetupTexts& words = *sets[language_profile(language).resource_set];
    QDialog dialog(parent);
    dialog.setWindowTitle(text(words.title));
    dialog.setLayoutDirection(reads_right_to_left(language) ? Qt::RightToLeft : Qt::LeftToRight);

    auto* printers = new QComboBox(&dialog);
    printers->addItems(QPrinterInfo::availablePrinterNames());
    printers->setCurrentText(current.printer_name);
    auto* papers = new QComboBox(&dialog);
    // Filled for the printer the box really shows: setCurrentText changes nothing when the name is
    // not listed.
    fill_paper_sizes(*papers, printers->currentText(), current.page_size);
    // Connected after the first fill, so only a later change of printer refills the list. Going
    // back to the printer of the run brings back its set-up paper, not one picked here in between.
    QObject::connect(printers, &QComboBox::currentTextChanged, papers,
                     [papers, &current](const QString& name) {
                         fill_paper_sizes(*papers, name, paper_on_choosing(name, current));
                     });
    // Radio buttons with the same parent exclude each other, so checking one is enough.
    auto* portrait = new QRadioButton(text(words.portrait), &dialog);
    auto* landscape = new QRadioButton(text(words.landscape), &dialog);
    (current.orientation == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(text(words.printer), printers);
    form->addRow(text(words.paper), papers);
    form->addRow(portrait);
    form->addRow(landscape);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrintSetupChoice{printers->currentText(), papers->currentData().value<QPageSize>(),
                            landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait};
}
