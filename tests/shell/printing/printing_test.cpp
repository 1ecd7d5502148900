/*
 * Checks printing from the bare procedure up to the window's commands, and reads results back from
 * the PDF files a private CUPS scheduler produces. A test first calls start_on, which points this
 * process at that scheduler and then starts a window whose script name doubles as the job title,
 * so pdf_of_job can find the output. Posted commands run in ShellFixture::settle, while the
 * outcome of send_command is read as soon as it returns. Tests that set up paper for a later print
 * command do so on the module's own printer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <cups/cups.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "output/print/print_chart.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/main_frame.h"
#include "shell/printing/print_dialog_paper.h"
#include "shell/printing/print_procedure.h"
#include "shell/printing/print_setup_dlg.h"
#include "shell/shell_fixture.h"
#include "shell/window_printing.h"
#include "support/cups/private_cups.h"
#include "support/cups/stalling_proxy.h"
#include "support/silent_listener.h"

namespace {

// Notes the steps the procedure calls, and answers prepare as the view
// does: with the standard preparation's answer.
class RecordingSteps final : public PrintSteps {
public:
    bool on_prepare_printing(CPrintInfo& info) override
    {
        steps.push_back("prepare");
        return info.standard_preparation(info);
    }
    void on_begin_printing(QPainter&, CPrintInfo&) override { steps.push_back("begin"); }
    void on_print(QPainter&, QSize, CPrintInfo&) override { steps.push_back("print"); }
    void on_end_printing(CPrintInfo&) override { steps.push_back("end"); }

    std::vector<std::string> steps;
};

std::string unique_name(const std::string& what)
{
    // The process id keeps apart the jobs of test programs running at the same time: "steps" in
    // process 4242 becomes orvilo_test_steps_4242.
    return "orvilo_test_" + what + "_" + std::to_string(getpid());
}

// A started window on a chart whose script (and so job title) is named for
// the test, with a private scheduler serving its prints.
class printing : public ::testing::Test {
protected:
    void start_on(PrivateCups::Printers printers, const std::string& what)
    {
        start_with_scheduler(std::make_unique<PrivateCups>(printers), what);
    }
    void start_on(const std::vector<PdfQueue>& queues, const std::string& what)
    {
        start_with_scheduler(std::make_unique<PrivateCups>(queues), what);
    }
    void start_with_scheduler(std::unique_ptr<PrivateCups> scheduler, const std::string& what)
    {
        // The scheduler must run and be this process's server before the window starts, so that
        // whatever the window asks of CUPS goes to the private one. If it does not run, the title
        // stays empty and TearDown has no job to look for.
        cups = std::move(scheduler);
        ASSERT_TRUE(cups->running()) << cups->problem();
        cups->serve_this_process();
        title = unique_name(what);
        ASSERT_TRUE(
            shell.start_with_name(title + ".orv", script_text("Main_Title = Printed", data_lines(4, 2))));
    }
    void TearDown() override
    {
        if (!title.empty())
            remove_pdfs_of_job(title);
    }
    CMainFrame& frame() { return shell.frame(); }
    // The printing the window's commands reach: this build's printing module.
    ChartPrinter& module_printing()
    {
        ChartPrinter* printer = window_printing(frame()).chart_printer();
        // The return type is a reference, so a module that did not load cannot be passed back as
        // null; the exception fails the test with the loader's own reason.
        if (printer == nullptr)
            throw std::runtime_error("the printing module did not load: " +
                                     window_printing(frame()).load_problem());
        return *printer;
    }

    ShellFixture shell;
    std::unique_ptr<PrivateCups> cups;
    std::string title;
};

struct StepsCase {
    const char* what;
    bool direct;
    bool answer;
    std::vector<std::string> steps;
    bool asked;
    int code;
};

TEST_F(printing, the_procedure_takes_the_four_steps_in_order_and_stops_after_a_cancelled_dialog)
{
    start_on(PrivateCups::Printers::pdf, "steps");
    const StepsCase cases[] = {
        {"dialog confirmed", false, true, {"prepare", "begin", "print", "end"}, true, print_done},
        {"dialog cancelled", false, false, {"prepare"}, true, print_cancelled},
        {"direct", true, false, {"prepare", "begin", "print", "end"}, false, print_done},
    };
    for (const StepsCase& c : cases) {
        RecordingSteps steps;
        bool asked = false;
        QPrinter printer(QPrinter::HighResolution);
        const OutputResult result = run_print_procedure(
            steps, printer, c.direct,
            [&](QPrinter&, const CPrintInfo&) {
                asked = true;
                return c.answer;
            },
            QString::fromStdString(title));
        EXPECT_EQ(steps.steps, c.steps) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(result.code, c.code) << c.what << ": " << result.problem;
    }
}

TEST_F(printing, a_printer_that_cannot_be_used_ends_the_procedure_after_prepare_and_end)
{
    start_on(PrivateCups::Printers::none, "unusable");
    RecordingSteps steps;
    QPrinter printer(QPrinter::HighResolution);
    // An empty callback is enough because a direct run asks nobody. The end step is expected
    // although begin never ran, so an implementation of on_end_printing must cope with nothing
    // having begun.
    const OutputResult result = run_print_procedure(steps, printer, true, {}, QString::fromStdString(title));
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"prepare", "end"}));
    EXPECT_EQ(result.code, print_failed);
}

TEST_F(printing, a_cancelled_print_dialog_prints_nothing_and_clears_print_pending)
{
    start_on(PrivateCups::Printers::pdf, "cancelled");
    // Starts at neither 0 nor 1, so a dialog that was never asked cannot pass for one asked with
    // the flag clear or set.
    int pending_while_asked = -1;
    int first_page = 0, last_page = 0;
    module_printing().set_dialog_answer([&](QPrinter&, const CPrintInfo& info) {
        pending_while_asked = frame().print_pending();
        first_page = info.min_page;
        last_page = info.max_page;
        return false;
    });
    // The menu's Print item is forwarded as the standard Print command.
    EXPECT_TRUE(send_command(&frame(), cmd_print_item));
    EXPECT_EQ(pending_while_asked, 1);
    EXPECT_EQ(first_page, 1);
    EXPECT_EQ(last_page, 1);
    EXPECT_FALSE(frame().print_pending());
    EXPECT_EQ(pdf_of_job(title, 1500), "");
}

TEST_F(printing, a_posted_direct_print_prints_one_page)
{
    start_on(PrivateCups::Printers::pdf, "direct");
    frame().set_print_pending(true); // as the batch command Print leaves it
    post_command(&frame(), cmd_print_direct);
    ShellFixture::settle();
    EXPECT_FALSE(frame().output_failed());
    EXPECT_FALSE(frame().print_pending());
    const std::string pdf = pdf_of_job(title);
    ASSERT_FALSE(pdf.empty());
    // The line break in the searched text pins the whole number: a file of 12 pages has a 2 where
    // the break is expected and does not match.
    EXPECT_NE(run_command("pdfinfo '" + pdf + "'").text.find("Pages:           1\n"), std::string::npos);
}

// What pdfinfo says of the page of the job's file: "W x H pts (name)".
std::string printed_page(const std::string& title)
{
    const std::string pdf = pdf_of_job(title);
    if (pdf.empty())
        return "no file";
    const std::string info = run_command("pdfinfo '" + pdf + "'").text;
    const std::size_t line = info.find("Page size:");
    if (line == std::string::npos)
        return info;
    // The label is 10 characters long, so the search for the value starts right behind it: "Page
    // size:   421 x 595 pts (A5)" gives "421 x 595 pts (A5)".
    const std::size_t start = info.find_first_not_of(' ', line + 10);
    return info.substr(start, info.find('\n', start) - start);
}

TEST_F(printing, print_setup_chooses_the_paper_and_orientation_of_later_prints)
{
    start_on(PrivateCups::Printers::pdf, "setup");
    // A reference to the printer the print command uses, so the setup below carries over to it; a
    // printer of the test's own would leave that print unchanged.
    QPrinter& printer = module_printing().printer();
    apply_print_setup(printer, {QStringLiteral("PDF"), QPageSize(QPageSize::A5), QPageLayout::Landscape});
    EXPECT_EQ(current_print_setup(printer).page_size.id(), QPageSize::A5);
    EXPECT_EQ(current_print_setup(printer).orientation, QPageLayout::Landscape);
    EXPECT_GT(printer.width(), printer.height());
    post_command(&frame(), cmd_print_direct);
    ShellFixture::settle();
    ASSERT_FALSE(frame().output_failed());
    // CUPS prints a landscape page turned on the upright sheet.
    EXPECT_EQ(printed_page(title), "421 x 595 pts (A5)");
}

TEST_F(printing, a_direct_print_uses_the_default_queues_own_paper)
{
    start_on({{"PDFA5", "A5"}, {"PDF", "A4"}}, "queue_paper");
    // Nothing has been set up yet, so A5 has to come from the queue listed first, which serves as
    // the default; the A4 of the second would give away a wrong choice.
    EXPECT_EQ(current_print_setup(module_printing().printer()).page_size.id(), QPageSize::A5);
    frame().set_print_pending(true); // as the batch command Print leaves it
    post_command(&frame(), cmd_print_direct);
    ShellFixture::settle();
    ASSERT_FALSE(frame().output_failed());
    EXPECT_EQ(printed_page(title), "421 x 595 pts (A5)");
}

TEST_F(printing, print_setup_gives_another_printer_its_own_paper_before_the_chosen_one)
{
    start_on({{"PDF", "A4"}, {"PDFLetter", "Letter"}}, "other_printer");
    QPrinter& printer = module_printing().printer();
    // Only the printer chosen: the paper is that queue's own.
    apply_print_setup(printer, {QStringLiteral("PDFLetter"), QPageSize(), QPageLayout::Portrait});
    // The QPageSize made without arguments is invalid and stands for no choice of paper. The first
    // queue has A4, so Letter shows that changing the printer brought its own paper along.
    EXPECT_EQ(current_print_setup(printer).page_size.id(), QPageSize::Letter);
    post_command(&frame(), cmd_print_direct);
    ShellFixture::settle();
    EXPECT_EQ(printed_page(title), "612 x 792 pts (letter)");
}

// The Print Setup dialog opens on the paper set up, and a printer chosen in
// it shows that queue's default paper; going back shows the one set up.
TEST_F(printing, the_print_setup_dialog_offers_each_printer_on_its_own_paper)
{
    start_on({{"PDF", "A4"}, {"PDFA5", "A5"}}, "setup_dialog");
    // Letter is the default of neither queue, so each text read back tells whether the paper came
    // from this setup or from a queue.
    const PrintSetupChoice current{QStringLiteral("PDF"), QPageSize(QPageSize::Letter),
                                   QPageLayout::Portrait};
    std::vector<std::string> papers_shown;
    // Set before ask_print_setup because that call blocks in the dialog's own event loop, which is
    // where this runs.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QList<QComboBox*> lists = dialog->findChildren<QComboBox*>();
        // The two lists are told apart only by their order among the dialog's children, printers
        // first and papers second, so an added or moved combo box breaks this test.
        ASSERT_EQ(lists.size(), 2);
        QComboBox* printers = lists[0];
        QComboBox* papers = lists[1];
        // Going round twice checks that leaving a printer does not lose its paper: PDF must show
        // the Letter set up again, not its own A4.
        for (const char* name : {"PDF", "PDFA5", "PDF", "PDFA5"}) {
            printers->setCurrentText(QString::fromLatin1(name));
            papers_shown.push_back(name + std::string(": ") + papers->currentText().toStdString());
        }
        dialog->accept();
    });
    const std::optional<PrintSetupChoice> chosen = ask_print_setup(current, nullptr, Language::english);
    EXPECT_EQ(papers_shown,
              (std::vector<std::string>{"PDF: US Letter", "PDFA5: A5", "PDF: US Letter", "PDFA5: A5"}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->printer_name, "PDFA5");
    EXPECT_EQ(chosen->page_size.id(), QPageSize::A5);
}

// Qt's print dialog on the offscreen platform, answered by the steps given
// once it shows; Print is pressed after the last one.
bool answer_print_dialog(QPrinter& printer, std::function<void(QPrintDialog&)> before_print)
{
    // Made from the printer before the dialog exists and called on only after acceptance, so a
    // cancelled dialog returns without keep_set_up_paper having run.
    PrintDialogPaper paper(printer);
    QPrintDialog dialog(&printer);
    QTimer::singleShot(0, &dialog, [&] {
        before_print(dialog);
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paper.keep_set_up_paper();
    return true;
}

TEST_F(printing, the_print_dialog_keeps_the_paper_set_up_unless_the_person_chooses_another)
{
    start_on(PrivateCups::Printers::pdf, "dialog_paper");
    QPrinter printer(QPrinter::HighResolution);
    apply_print_setup(printer, {QStringLiteral("PDF"), QPageSize(QPageSize::A5), QPageLayout::Landscape});

    ASSERT_TRUE(answer_print_dialog(printer, [](QPrintDialog&) {}));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // The Properties window opens on the paper set up; what the person picks
    // there is what prints.
    QString paper_shown;
    ASSERT_TRUE(answer_print_dialog(printer, [&](QPrintDialog& dialog) {
        auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        // Queued before the click, since the click opens a modal window and comes back only when
        // that window is closed.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            for (QComboBox* list : window->findChildren<QComboBox*>()) {
                const int letter = list->findText(QStringLiteral("US Letter"));
                // The paper list is recognised by its contents: its first item carries a QPageSize
                // and one item reads US Letter. Other lists are passed over, including those where
                // findText gives -1.
                if (list->itemData(0).metaType() != QMetaType::fromType<QPageSize>() || letter < 0)
                    continue;
                // Read before the index changes, or it would report the new choice instead of the
                // A5 the window opened on.
                paper_shown = list->currentText();
                list->setCurrentIndex(letter);
            }
            window->accept();
        });
        properties->click();
    }));
    EXPECT_EQ(paper_shown, "A5");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(printing, without_a_printer_a_direct_print_fails_with_a_line_on_standard_error)
{
    start_on(PrivateCups::Printers::none, "none");
    testing::internal::CaptureStderr();
    post_command(&frame(), cmd_print_direct);
    ShellFixture::settle();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(frame().output_failed());
    EXPECT_EQ(frame().unattended_exit_status(), 2);
    EXPECT_EQ(errors, "orvilo: cannot print: no printer is set up\n");
    EXPECT_FALSE(frame().print_pending());
}

TEST_F(printing, without_a_display_a_window_print_fails_on_standard_error_alone)
{
    // No box can wait for anybody here: the line is all there is, and a
    // print the user asked for does not count against an unattended run.
    start_on(PrivateCups::Printers::refusing_pdf, "window");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(send_command(&frame(), cmd_print));
    const std::string errors = testing::internal::GetCapturedStderr();
    // A search backwards from position 0 can match only at the very start, so this pins the
    // beginning of the line and leaves the rest open.
    EXPECT_EQ(errors.rfind("orvilo: cannot print on PDF: the print spooler refused the job", 0), 0u)
        << errors;
    EXPECT_FALSE(frame().output_failed());
    EXPECT_FALSE(frame().print_pending());
}

TEST_F(printing, without_a_display_print_preview_shows_nothing_and_leaves_nothing_pending)
{
    start_on(PrivateCups::Printers::pdf, "preview");
    EXPECT_TRUE(send_command(&frame(), cmd_print_preview));
    EXPECT_FALSE(frame().print_pending());
    EXPECT_EQ(pdf_of_job(title, 1500), "");
}

// The window's prints give up on a spooler gone silent in the time the
// setting gives, and say so naming it; nothing is left pending.
TEST_F(printing, a_window_print_gives_up_on_a_spooler_that_never_answers)
{
    start_on(PrivateCups::Printers::pdf, "silent");
    SilentListener silent(SilentListener::On::unix_socket);
    // The listener above is silent from the start. The proxy is given the real scheduler's socket
    // and the job's title, so that the print gets as far as sending its job before the answers
    // stop.
    StallingProxy stalling(cups->socket_path(), title);
    ASSERT_TRUE(silent.listening() && stalling.listening());
    // The expected lines differ by how far the print came: only the second names the queue PDF,
    // because the printer was already known when the answers stopped.
    const struct {
        const char* what;
        std::string server;
        int command;
        std::string line;
    } cases[] = {
        {"print, silent", silent.address(), cmd_print,
         "orvilo: cannot print: the print spooler at " + silent.address() +
             " did not answer within 1 second\n"},
        {"print directly, silent once the job is sent", stalling.address(), cmd_print_direct,
         "orvilo: cannot print on PDF: the print spooler at " + stalling.address() +
             " did not answer within 1 second\n"},
    };
    setenv("ORVILO_PRINT_TIMEOUT", "1", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both are needed: cupsSetServer changes the server for the calling thread, which may have
        // looked it up already, and the variable is what other threads and child processes start
        // from.
        setenv("CUPS_SERVER", c.server.c_str(), 1);
        cupsSetServer(c.server.c_str());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(send_command(&frame(), c.command));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
        EXPECT_FALSE(frame().print_pending());
    }
    // The variable and the server choice outlast this test, so both are put back before the
    // clean-up and later tests use printing.
    unsetenv("ORVILO_PRINT_TIMEOUT");
    cups->serve_this_process();
    // Shows that the second case failed through the proxy's silence and not for some other reason.
    EXPECT_TRUE(stalling.stalled());
}

} // namespace
