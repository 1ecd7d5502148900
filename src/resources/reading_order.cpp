// Moving a Hebrew text's leading closing mark or key hint to its end.
#include "resources/reading_order.h"

namespace {

bool is_closing_mark(QChar c)
{
    return c == u':' || c == u'.';
}

} // namespace

QString hebrew_reading_order(const QString& text)
{
    qsizetype marks = 0;
    while (marks < text.size() && is_closing_mark(text[marks])) {
        ++marks;
    }
    if (marks > 0 && marks < text.size()) {
        return text.mid(marks) + text.left(marks);
    }
    // "(Alt+1) text": the hint goes after the text, one blank between.
    if (text.startsWith(u'(')) {
        const qsizetype close = text.indexOf(u')');
        const QString rest = text.mid(close + 1).trimmed();
        if (close > 0 && !rest.isEmpty()) {
            return rest + u' ' + text.left(close + 1);
        }
    }
    return text;
}
