// The application: start-up, the settings store, the single-document
// template, and the application-level commands (New, Open, Close, Save,
// Save As, About, Exit).
//
// Start-up opens the document named on the command line (or an empty one)
// with the main window still hidden, then sends the document-ready command
// and waits for it, so the window first appears in the script's own show
// state, or never, when the batch program ended the run.
//
// With no display, nobody can use the window: once the start-up
// document-ready step has run and nothing is left waiting (a pending print
// included), the run ends by itself, with status 1 when the script named on
// the command line could not be opened.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <utility>

#include "document/orv_doc.h"
#include "platform/commands.h"
#include "shell/app_settings.h"
#include "shell/dialogs/save_dialogs.h"
#include "shell/doc_template.h"
#include "shell/drawing/background_drawing.h"
#include "shell/script_follower.h"

class COrvApp : public QObject, public CommandTarget, public DocumentHost {
    Q_OBJECT
public:
    struct Options {
        bool end_when_idle_without_display = true;
        // The language the window's menus are first built in: the one the
        // script named on the command line asks for, so the document-ready
        // step finds them built.
        Language menus_language_first = Language::english;
        // The offscreen platform is the user's own choice (QT_QPA_PLATFORM),
        // not the fallback for want of a display: nobody expected a window.
        bool offscreen_asked_for = false;
    };

    COrvApp();
    explicit COrvApp(Options options);
    ~COrvApp() override;

    // False when the run has already ended (a script that could not be read).
    // first_picture: the chart's picture started before the application
    // existed (command_line_chart.h), handed to the view once it is made.
    bool init_instance(const QString& command_line_path,
                       std::unique_ptr<BackgroundDrawing> first_picture = {});
    // The message loop, then the settings store; returns the exit status.
    int run();
    // Once run() is over, while the application object still exists: keeps
    // the copy the run leaves on the clipboard pasteable, and returns the
    // status of run() with a copy that cannot be kept counted as an output
    // that failed, for a run that ended unattended.
    int status_after_clipboard_handoff(int status);

    bool on_command(int id) override;
    // The application carries out commands of the main window, under its
    // rules; none before the window is made.
    const CommandRules* command_rules() const override;

    // The ordinary open path (Open, dropped files, the command line).
    OpenResult open_document_file(const QString& path);

    CMainFrame* frame() const { return template_.frame(); }
    COrvDoc& document() { return template_.document(); }
    AppSettings& settings() { return settings_; }
    bool ended() const { return ended_; }
    // Where Save and Save As get their file names: the save dialogs, unless
    // something else answers for them.
    void set_save_path_asker(SavePathAsker ask) { ask_save_path_ = std::move(ask); }
    int exit_code() const { return exit_code_; }

    // DocumentHost
    bool has_main_window() const override { return main_window_ready_; }
    void post_document_ready() override;
    void invalidate_main_window() override;
    void title_changed() override;
    void show_input_error(const QString& path, const InputError& error) override;
    void end_program(int exit_code) override;
    void report_open_failure(const QString& path, const QString& reason) override;
    void add_to_recent_files(const QString& path) override;
    void followed_script_changed() override { follower_.follow_document_script(); }

    // The window following its script on disk.
    const ScriptFollower& follower() const { return follower_; }

protected:
    bool event(QEvent* event) override;

private:
    void open_with_dialog();
    int exit_status_asked_for() const;
    void post_idle_end_check();

    Options options_;
    AppSettings settings_;
    SingleDocTemplate template_;
    bool main_window_ready_ = false;
    bool ended_ = false;
    int exit_code_ = 0;
    int idle_end_status_ = 0; // the status of a run that ends by itself
    bool ended_by_itself_ = false;
    SavePathAsker ask_save_path_ = ask_save_path;
    ScriptFollower follower_{template_.document(), [this] { return frame(); }};
};

// Everything from the QApplication to the exit status, for the script path
// that the command line gave (empty: an empty document).
int run_orv_app(const std::string& command_line_path);
