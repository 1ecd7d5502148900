// The document: the window's chart bound to a script file.
//
// The document owns the chart the window shows, the chart type on screen
// and the language; everything in the window that reads or changes them
// reaches them here. It keeps the file's path and title, and what reading
// its script told about the run (the settings it set, its encoding, its last
// line), and decides when the chart is emptied and read. It never marks itself modified, so nothing ever
// asks to save changes.
//
// The document sits below the window layer, so everything it needs from the
// windows (the document-ready command, the input-error dialog, ending the
// run, the open-failure message) it asks of a DocumentHost that the
// application installs.
#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "engine/renderers.h"
#include "output/jpeg/fatal_error_report.h"
#include "output/output_result.h"
#include "script/input_error_report.h"
#include "script/script_run.h"

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // False while the program starts: the start-up code then sends the
    // document-ready command itself, so it runs once.
    virtual bool has_main_window() const = 0;
    virtual void post_document_ready() = 0;
    virtual void invalidate_main_window() = 0;
    virtual void title_changed() = 0;
    // The script at path could not be read; error says where and why, and
    // how the failed script's Error_Message is decoded, whatever language
    // the window shows.
    virtual void show_input_error(const QString& path, const InputError& error) = 0;
    virtual void end_program(int exit_code) = 0;
    virtual void report_open_failure(const QString& path, const QString& reason) = 0;
    virtual void add_to_recent_files(const QString& path) = 0;
    // The script the chart follows on disk is another now, or was written
    // again by a save (COrvDoc::followed_script).
    virtual void followed_script_changed() {}
};

enum class OpenResult {
    opened,       // read, or a zero-byte file taken by name
    already_open, // the same full path: not read again
    cannot_open,  // the file could not be opened; nothing changed
    load_failed,  // the script has an error; the program is ending
};

// What reading the followed script again came to.
struct RereadOutcome {
    enum Kind {
        reread,     // the new chart is shown
        left_alone, // nothing to read (no script, an empty file, not a file): nothing changed
        failed,     // the script has an error; the chart shown stays
    };
    Kind kind = left_alone;
    InputError error; // where and why, when failed
};

class COrvDoc {
public:
    // An empty chart, shown as the default chart type, in English.
    explicit COrvDoc(DocumentHost& host);
    ~COrvDoc();

    COrvDoc(const COrvDoc&) = delete;
    COrvDoc& operator=(const COrvDoc&) = delete;

    // The open sequence for a file chosen, dropped or named at start-up.
    OpenResult open_document_file(const QString& path);
    // Empties the chart, reads the script into it and picks the default chart
    // type and the language.
    bool load_document(const QString& full_path);
    void close_document();
    // New: no path, the title "Untitled"; the chart model is left as it is.
    void on_new_document();

    // Save As and Save end here: writes the chart to path in the form its
    // ending chooses (save_format.h), an image at client_size, the main
    // window's client area. Once the file is written the document takes the
    // path, and the title that puts the whole path in the window's caption,
    // but not yet a place in the recent files. A file not written leaves the
    // document's path and title as they were: the chart is not under that
    // name, so nothing may say it is. A JPEG's fatal compression error is
    // told on fatal_error_display (nullptr: standard error).
    OutputResult save_to_path(const QString& path, QSize client_size, FatalErrorDisplay fatal_error_display);
    // Save, once the name is settled: save_to_path, then the path is the
    // document's own (its title the file's name) and the newest recent file.
    OutputResult save_document(const QString& path, QSize client_size, FatalErrorDisplay fatal_error_display);
    // Whether Save may write to the document's own file without asking for a
    // name: it has one, and that file is there and may be written.
    bool own_file_is_writable() const;

    // The run as the document's script set it: from the defaults before any
    // script, the restrictions and default chart type lifted by Close.
    const ScriptRun& script_run() const { return script_run_; }
    const RunSettings& run_settings() const { return script_run_.settings; }

    // The window's chart. The graph commands, the batch program and the
    // settings sheet change it; reading a script replaces it.
    CGraph& chart() { return *chart_; }
    const CGraph& chart() const { return *chart_; }
    // The chart type on screen, chart_bar..chart_line.
    int chart_type() const { return chart_type_; }
    void set_chart_type(int type) { chart_type_ = type; }
    // The same, for the batch program, which changes it between the outputs
    // it asks the window for, and they draw the document's chart.
    int& chart_type_on_screen() { return chart_type_; }
    // The language the script read last chose (menus, faces, text order);
    // Close leaves it as it was.
    Language language() const { return language_; }

    // The chart as the window shows it: the chart, the chart type on screen
    // and the language its script chose. Every output of the window draws it.
    DrawRequest shown_chart() const;

    // The script the chart was last read from or saved as, which the window
    // follows on disk; empty without one. Save As to an image leaves it.
    const QString& followed_script() const { return followed_script_; }
    // The followed script read again after it changed on disk: not an open.
    // The batch is not run, nothing asks the user, the path and the recent
    // files stay, and so do the user's chart type, series and value window
    // where the new chart allows them (document/reread_choices.h). A script
    // with an error changes nothing: the new chart is read into one of its
    // own and takes the shown one's place only when it was read whole.
    RereadOutcome reread_script();

    const QString& path_name() const { return path_name_; }
    const QString& title() const { return title_; }

    // The form every path takes before it is compared or stored.
    static QString full_path(const QString& path);

private:
    void set_path_name(const QString& path, bool add_to_recent);
    void set_title(const QString& title);
    void follow_script(const QString& path);

    DocumentHost& host_;
    QString path_name_;
    QString title_;
    ScriptRun script_run_;
    QString followed_script_;
    std::int32_t series_as_read_ = 0; // the script's own series, before any batch chose one
    std::unique_ptr<CGraph> chart_;   // about 50 KB: on the heap
    int chart_type_ = chart_bar3d;
    Language language_ = Language::english;
};
