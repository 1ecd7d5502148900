// Resource texts as the user sees them.
#include "resources/builder.h"
#include "resources/reading_order.h"

QString resource_text(std::string_view text, bool right_to_left)
{
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (!right_to_left) {
        return decoded;
    }
    // Only the words before a tab form the sentence; the key after it is
    // drawn in its own column.
    const qsizetype tab = decoded.indexOf(u'\t');
    if (tab < 0) {
        return hebrew_reading_order(decoded);
    }
    return hebrew_reading_order(decoded.left(tab)) + decoded.mid(tab);
}

QString resource_text(const char* text, bool right_to_left)
{
    return resource_text(std::string_view(text == nullptr ? "" : text), right_to_left);
}

QString resource_tip(std::string_view text, bool right_to_left)
{
    const QString shown = resource_text(text, right_to_left);
    return right_to_left ? embedded_in_own_direction(shown) : shown;
}
