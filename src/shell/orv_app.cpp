#include "shell/orv_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <unistd.h>

#include "model/graph.h"
#include "model/reset_model.h"
#include "platform/application_start.h"
#include "platform/command_ids.h"
#include "platform/file_name_text.h"
#include "platform/font_configuration.h"
#include "script/report_line.h"
#include "shell/command_line_chart.h"
#include "shell/copy_command.h"
#include "shell/dialogs/about_box.h"
#include "shell/dialogs/failed_file_text.h"
#include "shell/dialogs/framework_dialog_language.h"
#include "shell/dialogs/framework_message.h"
#include "shell/dialogs/input_error_dlg.h"
#include "shell/dialogs/open_dialog.h"
#include "shell/headless.h"
#include "shell/orv_view.h"
#include "shell/program_icon.h"
#include "shell/save_commands.h"
#include "shell/window_printing.h"

namespace {

const QEvent::Type idle_end_event = static_cast<QEvent::Type>(QEvent::User + 40);

// A print that is still on its way keeps an unattended run alive this long
// between looks.
constexpr int print_wait_ms = 50;

} // namespace

COrvApp::COrvApp() : COrvApp(Options{})
{
}

COrvApp::COrvApp(Options options)
    : options_(options), template_(
                             *this, this,
                             [this](const QString& path) {
                                 open_document_file(path);
                                 return !ended_;
                             },
                             options.menus_language_first)
{
}

COrvApp::~COrvApp() = default;

bool COrvApp::init_instance(const QString& command_line_path,
                            std::unique_ptr<BackgroundDrawing> first_picture)
{
    settings_ = load_app_settings();
    if (!command_line_path.isEmpty()) {
        const OpenResult opened = template_.open_document_file(command_line_path);
        if (opened == OpenResult::opened)
            frame()->view()->adopt_first_picture(std::move(first_picture));
        if (opened == OpenResult::load_failed)
            return false;
        if (opened == OpenResult::cannot_open) {
            // The framework has said why; the program comes up empty.
            idle_end_status_ = 1;
            template_.new_document();
        }
    } else {
        template_.new_document();
    }
    main_window_ready_ = true;
    frame()->setAcceptDrops(true);
    window_printing(*frame()).keep_preview_pages_in(&settings_.preview_pages);
    send_command(frame(), cmd_document_ready);
    if (no_display() && !options_.offscreen_asked_for && !frame()->batch_exiting() &&
        !frame()->batch_failed()) {
        // Somebody expected a window; say why none comes and what does work.
        print_report_line("orvilo: there is no display, so no chart window can be shown; "
                          "orvilo --export SCRIPT OUTPUT writes a chart to a file (see orvilo --help)");
    }
    if (no_display() && options_.end_when_idle_without_display)
        post_idle_end_check();
    return !ended_;
}

int COrvApp::run()
{
    if (ended_)
        return exit_code_;
    const int status = QCoreApplication::exec();
    if (ended_)
        return exit_code_; // a script error: the settings store is not written
    save_app_settings(settings_);
    return status;
}

OpenResult COrvApp::open_document_file(const QString& path)
{
    if (ended_)
        return OpenResult::load_failed;
    return template_.open_document_file(path);
}

void COrvApp::open_with_dialog()
{
    if (no_display())
        return; // nobody to choose a file
    OpenFileDialog dialog(frame());
    dress_framework_dialog(dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.chosen().isEmpty())
        open_document_file(dialog.chosen());
}

bool COrvApp::on_command(int id)
{
    switch (id) {
    case cmd_file_new:
        template_.new_document();
        return true;
    case cmd_file_open:
        open_with_dialog();
        return true;
    case cmd_file_close:
    case cmd_heb_close:
        document().close_document();
        return true;
    case cmd_file_save:
        carry_out_save(document(), *frame(), ask_save_path_);
        return true;
    case cmd_file_save_as:
        carry_out_save_as(document(), *frame(), ask_save_path_);
        return true;
    case cmd_about:
    case cmd_heb_about:
        show_about_box(frame());
        return true;
    case cmd_app_exit:
        QCoreApplication::exit(exit_status_asked_for());
        return true;
    default:
        return false;
    }
}

const CommandRules* COrvApp::command_rules() const
{
    const CMainFrame* window = frame();
    return window != nullptr ? window->command_rules() : nullptr;
}

// A failed batch program ends the run with status 1 however it ends; the
// batch Exit also tells of an output that failed (2). A person who ends the
// run from the window has seen the chart: that is status 0.
int COrvApp::exit_status_asked_for() const
{
    const CMainFrame* window = frame();
    if (window == nullptr)
        return 0;
    if (window->batch_failed() || window->batch_exiting())
        return window->unattended_exit_status();
    return 0;
}

void COrvApp::post_document_ready()
{
    post_command(frame(), cmd_document_ready);
}

void COrvApp::invalidate_main_window()
{
    if (CMainFrame* window = frame()) {
        window->update();
        window->view()->update();
    }
}

void COrvApp::title_changed()
{
    if (CMainFrame* window = frame())
        window->set_title_text(document().title());
}

void COrvApp::show_input_error(const QString& path, const InputError& error)
{
    if (CMainFrame* window = frame())
        window->view()->withhold_chart();
    CInputErrorDlg(path, error, frame()).show_modal();
}

void COrvApp::end_program(int exit_code)
{
    ended_ = true;
    exit_code_ = exit_code;
    QCoreApplication::exit(exit_code);
}

void COrvApp::report_open_failure(const QString& path, const QString& reason)
{
    // Nothing was read and the run goes on, so standard error says what the
    // box says, not the form of a script error that ends the run.
    QString error_line = QStringLiteral("cannot open %1: %2").arg(path, reason);
    // Options come only first and only as the program knows them, so "-h"
    // is a file's name; most who type one meant an option.
    const QString file_name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (file_name.startsWith(QLatin1Char('-')) && ::access(file_name_bytes(path).constData(), F_OK) != 0)
        error_line += QStringLiteral(" (see orvilo --help)");
    // The path is embedded left to right, so a Hebrew sentence around it
    // does not turn its slashes about.
    const QString shown_path = QChar(0x202A) + file_name_shown(path) + QChar(0x202C);
    const QString box_text = QCoreApplication::translate("QFile", "Cannot open %1 for input").arg(shown_path);
    show_framework_message(frame(),
                           box_text + QStringLiteral(":\n") +
                               failure_reason_text(reason, document().language()) + QLatin1Char('.'),
                           error_line);
}

void COrvApp::add_to_recent_files(const QString& path)
{
    settings_.add_recent_file(path);
}

// Posted at the lowest priority, the check runs once everything that was
// waiting has been handled, the batch program's own commands included.
void COrvApp::post_idle_end_check()
{
    QCoreApplication::postEvent(this, new QEvent(idle_end_event), Qt::LowEventPriority);
}

bool COrvApp::event(QEvent* event)
{
    if (event->type() != idle_end_event)
        return QObject::event(event);
    if (ended_)
        return true;
    if (frame() != nullptr && frame()->print_pending()) {
        QTimer::singleShot(print_wait_ms, this, [this] { post_idle_end_check(); });
        return true;
    }
    ended_by_itself_ = true;
    QCoreApplication::exit(idle_end_status_ != 0 || frame() == nullptr ? idle_end_status_
                                                                       : frame()->unattended_exit_status());
    return true;
}

int COrvApp::status_after_clipboard_handoff(int status)
{
    if (keep_clipboard_copy_after_exit(frame()) || status != 0 || frame() == nullptr)
        return status;
    // The batch Exit, or the end by itself with no display, tells of every
    // output that failed; a person who ended the run has seen the chart.
    const bool unattended = ended_by_itself_ || frame()->batch_exiting();
    return unattended ? frame()->unattended_exit_status() : status;
}

int run_orv_app(const std::string& command_line_path)
{
    // The script read ahead goes into a chart of its own; the document reads
    // it again as any later open does, from an empty chart in the language a
    // run starts in.
    auto read_ahead = std::make_unique<CGraph>();
    reset_model(*read_ahead);
    const std::optional<RunSettings> chart_read = read_command_line_chart(*read_ahead, command_line_path);
    if (chart_read)
        use_program_font_configuration_for_chart(*read_ahead);
    const auto application = start_application<QApplication>(WindowUse::shows_windows_on_a_display);
    std::unique_ptr<BackgroundDrawing> first_picture =
        chart_read ? start_first_picture(*read_ahead, *chart_read) : nullptr;
    read_ahead.reset();
    give_program_icon_after_first_paint();
    COrvApp app(
        COrvApp::Options{.menus_language_first = chart_read ? chart_read->language() : Language::english,
                         .offscreen_asked_for = application->offscreen_asked_for()});
    if (!app.init_instance(file_name_text(command_line_path), std::move(first_picture)))
        return app.exit_code();
    return app.status_after_clipboard_handoff(app.run());
}
