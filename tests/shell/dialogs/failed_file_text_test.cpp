// The boxes of a save that failed and of a file that would not open speak
// the window's language; English keeps the writers' and the system's words.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "shell/dialogs/failed_file_text.h"

namespace {

const QString path = QStringLiteral("/home/dana/charts/sales.abc");
const QString locked = QStringLiteral("/srv/locked/sales.orv");

std::string cannot_write(const QString& name, const std::string& reason)
{
    return "cannot write " + name.toStdString() + ": " + reason;
}

// A path or an ending as a Hebrew sentence embeds it, left to right.
QString embedded(const QString& name)
{
    return QChar(0x202A) + name + QChar(0x202C);
}

// A Hebrew box: its first line, then the reason.
QString hebrew_box(const QString& reason_line)
{
    return QString::fromUtf8("התרשים לא נשמר.\n\n") + reason_line;
}

} // namespace

TEST(failed_file_text, a_failed_save_is_told_in_the_windows_language)
{
    struct Case {
        const char* what;
        QString name;
        std::string problem;
        bool hebrew;
        QString shown;
    };
    const std::string endings_reason =
        "a chart is saved only under a name ending in .orv, .bmp, .jpg, .jpeg, .png, .svg or .pdf";
    const std::string refused = std::strerror(EACCES);
    const Case cases[] = {
        {"unknown ending, English", path, cannot_write(path, endings_reason), false,
         "The chart was not saved.\n\nCannot write " + path + ": " + QString::fromStdString(endings_reason) +
             "."},
        {"folder without permission, English", locked, cannot_write(locked, refused), false,
         "The chart was not saved.\n\nCannot write " + locked + ": " + QString::fromStdString(refused) + "."},
        {"unknown ending, Hebrew", path, cannot_write(path, endings_reason), true,
         hebrew_box(QString::fromUtf8("לא ניתן לכתוב את ") + embedded(path) +
                    QString::fromUtf8(": תרשים נשמר רק בשם שסיומתו ") + embedded(".orv") + ", " +
                    embedded(".bmp") + ", " + embedded(".jpg") + ", " + embedded(".jpeg") + ", " +
                    embedded(".png") + ", " + embedded(".svg") + QString::fromUtf8(" או ") +
                    embedded(".pdf") + ".")},
        {"folder without permission, Hebrew", locked, cannot_write(locked, refused), true,
         hebrew_box(QString::fromUtf8("לא ניתן לכתוב את ") + embedded(locked) +
                    QString::fromUtf8(": אין הרשאה."))},
        // A reason the resources have no words for stands as the writer gave it.
        {"a writer's own reason, Hebrew", locked, cannot_write(locked, "the PNG encoder failed"), true,
         hebrew_box(QString::fromUtf8("לא ניתן לכתוב את ") + embedded(locked) +
                    QString::fromUtf8(": the PNG encoder failed."))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failed_save_text(c.name, c.problem, c.hebrew ? Language::hebrew : Language::english),
                  c.shown)
            << c.what;
}

TEST(failed_file_text, why_a_file_would_not_open_is_told_in_the_windows_language)
{
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    EXPECT_EQ(failure_reason_text(missing, Language::english), missing);
    EXPECT_EQ(failure_reason_text("Not a regular file", Language::english), "Not a regular file");
    EXPECT_EQ(failure_reason_text(missing, Language::hebrew), QString::fromUtf8("אין קובץ או תיקייה בשם זה"));
    EXPECT_EQ(failure_reason_text("Not a regular file", Language::hebrew),
              QString::fromUtf8("אינו קובץ רגיל"));
}
