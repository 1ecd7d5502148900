#include "document/save_format.h"

#include <iterator>

namespace {

struct SavedEnding {
    const char* ending;
    SaveFormat format;
};

constexpr SavedEnding saved_endings[] = {
    {"orv", SaveFormat::script}, {"bmp", SaveFormat::bitmap}, {"jpg", SaveFormat::jpeg},
    {"jpeg", SaveFormat::jpeg},  {"png", SaveFormat::png},    {"svg", SaveFormat::svg},
    {"pdf", SaveFormat::pdf},
};

} // namespace

std::optional<SaveFormat> save_format_of(const QString& path)
{
    for (const SavedEnding& saved : saved_endings) {
        if (path.endsWith(QLatin1String(saved.ending), Qt::CaseInsensitive))
            return saved.format;
    }
    return std::nullopt;
}

QString saved_endings_text(const QString& last_joint)
{
    QString text;
    const SavedEnding* last = std::end(saved_endings) - 1;
    for (const SavedEnding* saved = saved_endings; saved <= last; ++saved) {
        if (saved != saved_endings)
            text += saved == last ? last_joint : QStringLiteral(", ");
        text += QLatin1Char('.') + QLatin1String(saved->ending);
    }
    return text;
}
