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

QString embedded_in_own_direction(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    constexpr char16_t right_to_left_embedding = 0x202B;
    constexpr char16_t left_to_right_embedding = 0x202A;
    constexpr char16_t pop_directional_formatting = 0x202C;
    const QChar opening = text.isRightToLeft() ? right_to_left_embedding : left_to_right_embedding;
    return opening + text + QChar(pop_directional_formatting);
}
