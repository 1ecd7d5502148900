// The main window: menu bar, toolbar, status bar and the chart view as its
// client. It carries out the graph commands and the document-ready command
// (document_ready.cpp), and passes every other command on to the view, the
// document and the application, in that order.
//
// The chart view sizes the chart from this window's client area (below the
// menu bar) less toolbar_height() and status_bar_height(). Those two are
// refreshed whenever the window repaints itself; a window that has never
// been painted keeps their first values 55 and 10.
//
// The batch runner sees the window only as BatchOutputs. The window reads the title and path of
// the document it shows from that document; it needs no application object,
// so a window can be made and driven on its own.
//
// The window's first size gives the view itself exactly the logical plane,
// 1150 x 600 pixels, with or without a display. The image outputs take the
// view's own size for a 0 width or height, so a hidden window's exports
// come out at 1150 x 600.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "batch/batch_outputs.h"
#include "engine/logical_plane.h"
#include "model/language.h"
#include "output/chart_view_size.h"
#include "platform/commands.h"
#include "shell/graph_commands.h"

class COrvDoc;
class COrvView;
class FrameworkDialogLanguage;
class QMenu;
class QToolBar;

constexpr int initial_toolbar_height = 55;
constexpr int initial_status_bar_height = 10;
constexpr int default_chart_width = logical_width;
constexpr int default_chart_height = logical_height;

class CMainFrame : public QMainWindow, public CommandTarget, public BatchOutputs {
    Q_OBJECT
public:
    // Opens one file; false when the run is ending and no more may follow.
    using FileOpener = std::function<bool(const QString& path)>;

    // document: the one the window shows; next: where the commands this
    // window and its view do not carry out go; open_file: the ordinary open
    // path, for dropped files.
    // The menus are first built in the document's language as it stands.
    CMainFrame(COrvDoc& document, CommandTarget* next, FileOpener open_file);
    // menus_language: the language the menus are first built in; the
    // document-ready step rebuilds them when its script asks for another.
    CMainFrame(COrvDoc& document, CommandTarget* next, FileOpener open_file, Language menus_language);
    ~CMainFrame() override;

    bool on_command(int id) override;
    // The window's own enable rules, which gate every command sent to it and
    // to the view and the application that carry its commands out.
    const CommandRules* command_rules() const override { return &command_rules_; }

    // The area under the menu bar that holds the bars and the view.
    QSize client_size() const;
    // What the chart is drawn into: the client less the two bar heights.
    QSize chart_size() const;

    void set_title_text(const QString& document_title);
    // The document's script was read again (COrvDoc::reread_script).
    void on_document_reread();

    COrvView* view() const { return view_; }
    QToolBar* toolbar() const { return toolbar_; }
    QMenuBar* main_menu() const;
    QMenu* popup_menu() const { return popup_menu_; }
    ChartMenus chart_menus() const;

    // A batch program of this run failed (see note_failed_batch).
    bool batch_failed() const { return batch_failed_; }
    // An output of this run could not be made or written (note_failed_output).
    bool output_failed() const { return output_failed_; }
    // The status an unattended end of the run gives: through the batch Exit,
    // or by itself with no display. 1 after a failed batch program, 2 after an
    // output that failed, else 0.
    int unattended_exit_status() const;

    // The open document, as the window shows it and the printer names it.
    QString document_title() const;
    // The document the window shows, whose chart its outputs draw and its
    // commands change.
    const COrvDoc& document() const { return document_; }
    COrvDoc& document() { return document_; }
    QString document_path() const;

    // A batch program failed: the run's Exit then ends with status 1, so an
    // unattended run never reports a failure as success.
    void note_failed_batch() { batch_failed_ = true; }

    // What the chart view takes off the window's client height, as measured
    // at the window's last repaint.
    int toolbar_height() const { return toolbar_height_; }
    int status_bar_height() const { return status_bar_height_; }
    // The chart view's client size now: what a 0 width or height stands for.
    ViewSize view_size() const;

    // Queues a command behind the events already waiting, through the
    // frame's enable rules.
    void post_frame_command(int id);

    // Set while a print job is expected or running; the end of a batch run
    // waits on it.
    bool print_pending() const { return print_pending_; }
    void set_print_pending(bool pending) { print_pending_ = pending; }
    // Set when the batch program reached Exit: the window is then not shown.
    bool batch_exiting() const { return batch_exiting_; }

    // BatchOutputs
    OutputResult copy_chart_to_clipboard(int width, int height) override;
    OutputResult generate_file(OutputFormat format, const char* file_name, int width, int height) override;
    void print_directly() override;
    void note_failed_output(const OutputResult& result) override;
    void end_run() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool names_the_script(const char* file_name) const;
    void on_document_ready();
    void dress_for_script();
    void load_language_resources(Language menus_language);
    bool menus_as_built_for_language() const;
    void place_bars_for_language(bool right_to_left);
    void show_in_window_size();
    void refresh_bar_heights();
    void size_for_default_chart();
    bool carry_out_own_command(int id);
    void run_batch_program();
    void open_dropped_files(const QStringList& paths);

    COrvDoc& document_;
    CommandRules command_rules_;
    CommandTarget* next_;
    FileOpener open_file_;
    COrvView* view_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* popup_menu_ = nullptr;
    // Qt's own texts in the chart's language, for as long as it holds.
    std::unique_ptr<FrameworkDialogLanguage> framework_language_;
    // The menus, toolbar and Qt's texts stand as load_language_resources
    // left them, in this language; none once a command or a document-ready
    // step may have changed them.
    std::optional<Language> language_of_untouched_menus_;
    int toolbar_height_ = initial_toolbar_height;
    int status_bar_height_ = initial_status_bar_height;
    bool print_pending_ = false;
    bool batch_exiting_ = false;
    bool batch_failed_ = false;
    bool output_failed_ = false;
};
