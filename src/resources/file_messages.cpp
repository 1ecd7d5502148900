// The words of a save that failed and of a file that would not open, in each
// language. English takes the writers' words and the system's as they come;
// Hebrew has its own for the reasons a person meets, the others stand as
// the system gives them.
#include <cerrno>

#include "resources/resources.h"

namespace {

constexpr SystemErrorText hebrew_system_errors[] = {
    {EACCES, "אין הרשאה"},
    {EPERM, "הפעולה אינה מותרת"},
    {ENOENT, "אין קובץ או תיקייה בשם זה"},
    {ENOTDIR, "חלק מהנתיב אינו תיקייה"},
    {EISDIR, "זוהי תיקייה"},
    {EROFS, "מערכת הקבצים לקריאה בלבד"},
    {ENOSPC, "אין מקום פנוי בהתקן"},
    {EDQUOT, "מכסת הדיסק נוצלה"},
    {EFBIG, "הקובץ גדול מדי"},
    {ENAMETOOLONG, "שם הקובץ ארוך מדי"},
    {ENOMEM, "אין די זיכרון"},
    {EIO, "שגיאת קלט/פלט"},
    {ELOOP, "יותר מדי קישורים סימבוליים"},
};

constexpr ReasonText hebrew_reasons[] = {
    {"Not a regular file", "אינו קובץ רגיל"},
    {"it is the script the chart is drawn from", "זהו הקובץ שממנו התרשים נקרא"},
    {"it is a named pipe that nobody reads", "זהו צינור בעל שם שאיש אינו קורא ממנו"},
};

constexpr FileMessageTexts english_texts = {
    "The chart was not saved.",
    "Cannot write %1: %2",
    "a chart is saved only under a name ending in %1",
    " or ",
    {},
    {},
};

constexpr FileMessageTexts hebrew_texts = {
    ".התרשים לא נשמר",
    "לא ניתן לכתוב את %1: %2",
    "תרשים נשמר רק בשם שסיומתו %1",
    " או ",
    hebrew_system_errors,
    hebrew_reasons,
};

} // namespace

const FileMessageTexts& file_message_texts(Language language)
{
    const FileMessageTexts* const texts[] = {&english_texts, &hebrew_texts};
    return *texts[language_profile(language).resource_set];
}
