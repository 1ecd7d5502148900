#include "shell/script_follower.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <utility>

#include "document/orv_doc.h"
#include "platform/file_name_text.h"
#include "resources/resources.h"
#include "script/error_table.h"
#include "shell/main_frame.h"

namespace {

QString string_text(int id)
{
    const char* text = find_string(id);
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

// A box waits for its answer, or a menu is open: what it shows must not
// change under the user.
bool user_is_answering()
{
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

} // namespace

QString reread_error_text(const InputError& error)
{
    QString message = QString::fromLatin1(error_text(error.code - error_base));
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return string_text(string_script_error).arg(error.line).arg(message);
}

ScriptFollower::ScriptFollower(COrvDoc& document, std::function<CMainFrame*()> frame, int settle_ms)
    : document_(document), frame_(std::move(frame)), watcher_(settle_ms)
{
    connect(&watcher_, &ScriptWatcher::changed, this, &ScriptFollower::reread);
    connect(&watcher_, &ScriptWatcher::gone, this, &ScriptFollower::tell_gone);
}

void ScriptFollower::follow_document_script()
{
    watcher_.follow(document_.followed_script());
    show_status(QString());
}

QString ScriptFollower::status_text() const
{
    return status_ ? status_->text() : QString();
}

void ScriptFollower::reread()
{
    if (user_is_answering()) {
        watcher_.look_again_later();
        return;
    }
    const RereadOutcome outcome = document_.reread_script();
    switch (outcome.kind) {
    case RereadOutcome::reread:
        if (CMainFrame* frame = frame_())
            frame->on_document_reread();
        show_status(QString());
        break;
    case RereadOutcome::failed:
        show_status(reread_error_text(outcome.error));
        break;
    case RereadOutcome::left_alone:
        break;
    }
}

void ScriptFollower::tell_gone()
{
    const bool hebrew_window = document_.run_settings().hebrew != 0;
    const QString& path = watcher_.path();
    // The name is embedded left to right, so a Hebrew sentence around it
    // does not turn it about.
    const QString name =
        QChar(0x202A) + file_name_shown(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)) + QChar(0x202C);
    show_status(string_text(hebrew_window ? string_heb_script_gone : string_script_gone).arg(name));
}

// The word stands in a label of the bar's own, which the bar hides while a
// prompt is shown and shows again after it. It never widens the window: a
// word longer than the bar is cut at its end, and its tooltip holds it whole.
void ScriptFollower::show_status(const QString& text)
{
    CMainFrame* frame = frame_();
    if (frame == nullptr || (text.isEmpty() && !status_))
        return;
    if (!status_) {
        status_ = new QLabel(frame->statusBar());
        status_->setObjectName(QStringLiteral("script_status"));
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        frame->statusBar()->addWidget(status_, 1);
    }
    // The word stands where the window's language starts reading, and reads
    // in its own direction: the error's English words in a Hebrew window too.
    const bool hebrew_window = document_.run_settings().hebrew != 0;
    status_->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    status_->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                          (hebrew_window ? Qt::AlignRight : Qt::AlignLeft));
    status_->setText(text);
    status_->setToolTip(text);
}
