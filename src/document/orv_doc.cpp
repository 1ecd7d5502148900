#include "document/orv_doc.h"

#include <QCursor>
#include <QGuiApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "model/graph.h"
#include "model/model_state.h"
#include "model/reset_model.h"
#include "platform/file_name_text.h"
#include "platform/full_file_name.h"
#include "platform/script_file_open.h"
#include "script/read_script.h"

namespace {

// Reading a long script may take a moment; the cursor says so.
class WaitCursor {
public:
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() { restore(); }
    void restore()
    {
        if (active_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

} // namespace

COrvDoc::COrvDoc(DocumentHost& host) : host_(host), chart_(std::make_unique<CGraph>())
{
    reset_model(*chart_);
}

COrvDoc::~COrvDoc() = default;

QString COrvDoc::full_path(const QString& path)
{
    return full_file_name(path);
}

OpenResult COrvDoc::open_document_file(const QString& path)
{
    const QString full = full_path(path);
    if (!path_name_.isEmpty() && full == path_name_)
        return OpenResult::already_open;

    // A folder, a device or a pipe is no script: a pipe would block the
    // open until something writes to it, and a device reports no size, so
    // it would pass for an empty file. The name goes to the system as the
    // bytes it came as (file_name_text.h).
    const QByteArray name = file_name_bytes(full);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        host_.report_open_failure(full, QStringLiteral("Not a regular file"));
        return OpenResult::cannot_open;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        host_.report_open_failure(full, QString::fromLocal8Bit(std::strerror(errno)));
        if (descriptor >= 0)
            ::close(descriptor);
        return OpenResult::cannot_open;
    }
    ::close(descriptor);
    const bool empty = status.st_size == 0;

    // An empty file is not read: it takes the name, the chart stays.
    if (!empty && !load_document(full))
        return OpenResult::load_failed;
    set_path_name(full, true);
    follow_script(full);
    return OpenResult::opened;
}

DrawRequest COrvDoc::shown_chart() const
{
    return {*chart_, chart_type_, language_};
}

bool COrvDoc::load_document(const QString& full)
{
    const auto before = std::make_unique<ModelState>();
    save_model_state(*before, *chart_);
    reset_model(*chart_);
    WaitCursor wait;
    const ScriptRun run = read_script(*chart_, file_name_bytes(full).constData(), EncodingChoice::by_contents,
                                      open_script_file);
    if (run.error != 0) {
        // The window may repaint, and its buttons ask their rules, while the
        // box is up: they see the chart as it was, never the half-read one,
        // and the run settings of the script shown before.
        restore_model_state_after_failed_read(*before, *chart_);
        host_.show_input_error(full, input_error_of(run, *chart_));
        wait.restore();
        host_.end_program(1);
        return false;
    }
    wait.restore();
    script_run_ = run;
    series_as_read_ = chart_->current_series;
    language_ = run.settings.language();
    set_path_name(full, false);
    chart_type_ = run.settings.default_graph;
    if (host_.has_main_window())
        host_.post_document_ready();
    return true;
}

void COrvDoc::close_document()
{
    reset_model(*chart_);
    set_title(QString());
    // A single blank: a path that names no file and matches no file's path.
    path_name_ = QStringLiteral(" ");
    script_run_.settings = settings_after_close(script_run_.settings);
    follow_script(QString());
    host_.post_document_ready();
    host_.invalidate_main_window();
}

void COrvDoc::on_new_document()
{
    path_name_.clear();
    set_title(QStringLiteral("Untitled"));
    follow_script(QString());
}

void COrvDoc::set_path_name(const QString& path, bool add_to_recent)
{
    path_name_ = path;
    set_title(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    if (add_to_recent)
        host_.add_to_recent_files(path);
}

void COrvDoc::follow_script(const QString& path)
{
    followed_script_ = path;
    host_.followed_script_changed();
}

void COrvDoc::set_title(const QString& title)
{
    title_ = title;
    host_.title_changed();
}
