// The main window's printing commands (Print, Print Direct, Print Preview,
// Print Setup) reach the printing module here. The module is loaded at the
// first of them, not before: a window that never prints never loads Qt's
// printing support or libcups (shell/printing/printing_module.h).
//
// A module that is missing or cannot be loaded prints nothing and says why,
// as any print that cannot be made does: a batch print counts as an output
// that failed and leaves nothing pending for Exit to wait on; a print asked
// for in the window shows the words in a box when there is a display. The
// next printing command tries to load it again.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "shell/printing/printing_module.h"

class CMainFrame;

class WindowPrinting final : public QObject, public PrintingHost {
    Q_OBJECT
public:
    explicit WindowPrinting(CMainFrame& frame);
    ~WindowPrinting() override;

    // Carries out a printing command; false for any other id.
    bool carry_out(int id);
    // Handed to the module's printing once it is loaded (ChartPrinter).
    void keep_preview_pages_in(int* pages);
    // The module's printing, loaded now if it is not yet; null when the
    // module cannot be loaded, and then load_problem() says why.
    ChartPrinter* chart_printer();
    const std::string& load_problem() const { return load_problem_; }

    QWidget& window() override;
    DrawRequest shown_chart() const override;
    QString document_title() const override;
    void set_print_pending(bool pending) override;
    void note_failed_output(const OutputResult& result) override;
    void show_message(const QString& box_text, const QString& error_line) override;
    void dress_dialog(QDialog& dialog) override;
    bool no_display() const override;

private:
    void tell_not_loaded(int id);

    CMainFrame& frame_;
    std::unique_ptr<ChartPrinter> printer_;
    std::string load_problem_;
    int* preview_pages_ = nullptr;
};

// The frame's printing, made on first use and living as long as the frame.
WindowPrinting& window_printing(CMainFrame& frame);
bool carry_out_print_command(CMainFrame& frame, int id);
