/*
 * Builds the message for a save that failed by taking the English problem apart: the known opening
 * is cut off and the reason after it is looked up in the language's texts. What is not recognised
 * is shown as it came, apart from a capital first letter.
 */
#include "shell/dialogs/failed_file_text.h"

#include <cstring>

#include <QRegularExpression>

#include "document/save_format.h"
#include "resources/builder.h"
#include "resources/resources.h"

namespace {

QString reason_in(const FileMessageTexts& texts, const QString& reason)
{
    for (const SystemErrorText& error : texts.system_errors) {
        // Matched by wording, so the reason must be the same strerror text this process gives now;
        // a reason found in neither table comes back untranslated.
        if (reason == QString::fromLocal8Bit(std::strerror(error.error_number)))
            return QString::fromUtf8(error.text);
    }
    for (const ReasonText& own : texts.reasons) {
        if (reason == QLatin1String(own.english))
            return QString::fromUtf8(own.text);
    }
    return reason;
}

// A path inside a right-to-left sentence keeps its slashes in their order.
QString shown_path(const QString& path, Language language)
{
    return reads_right_to_left(language) ? QChar(0x202A) + path + QChar(0x202C) : path;
}

// ".orv, .bmp ... or .pdf"; in a right-to-left sentence each ending keeps
// its dot in front.
QString shown_endings(const FileMessageTexts& texts, Language language)
{
    QString endings = saved_endings_text(QString::fromUtf8(texts.last_ending_joint));
    if (reads_right_to_left(language))
        endings.replace(QRegularExpression(QStringLiteral("(\\.\\w+)")), QStringLiteral("\u202A\\1\u202C"));
    return endings;
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString failed_save_text(const QString& full_path, const std::string& problem, Language language)
{
    const FileMessageTexts& texts = file_message_texts(language);
    const QString given = QString::fromStdString(problem);
    const QString prefix = QStringLiteral("cannot write ") + full_path + QStringLiteral(": ");
    QString line = capitalized(given);
    if (given.startsWith(prefix)) {
        // When the path's ending names no format to save in, the reason given is dropped for the
        // list of endings that can be saved.
        const QString why =
            save_format_of(full_path)
                ? reason_in(texts, given.mid(prefix.size()))
                : QString::fromUtf8(texts.only_saved_endings).arg(shown_endings(texts, language));
        // Both values go into one arg call, so a %2 inside the path is not taken for the place of
        // the reason.
        line = QString::fromUtf8(texts.cannot_write).arg(shown_path(full_path, language), why);
    }
    return resource_text(texts.chart_not_saved, reads_right_to_left(language)) + QStringLiteral("\n\n") +
           line + QLatin1Char('.');
}

QString failure_reason_text(const QString& reason, Language language)
{
    return reason_in(file_message_texts(language), reason);
}
