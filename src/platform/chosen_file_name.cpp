#include "platform/chosen_file_name.h"

#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <memory>
#include <optional>

#include "platform/file_name_text.h"
#include "platform/full_file_name.h"

namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// The one entry of folder that Qt's decoding shows as part; none when no
// entry or more than one does.
std::optional<QByteArray> entry_shown_as(const QByteArray& folder, const QString& part)
{
    const std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.isEmpty() ? "/" : folder.constData()));
    if (!listing)
        return std::nullopt;
    std::optional<QByteArray> found;
    while (const dirent* entry = ::readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (QFile::decodeName(name) != part)
            continue;
        if (found)
            return std::nullopt; // two files look alike: neither is surely the one chosen
        found = name;
    }
    return found;
}

} // namespace

QString chosen_file_name(const QString& chosen)
{
    if (!chosen.contains(QChar::ReplacementCharacter))
        return chosen;
    const QStringList parts = full_file_name(chosen).split(QLatin1Char('/'));
    QByteArray bytes;
    for (qsizetype i = 1; i < parts.size(); ++i) { // parts[0] is the empty text before the root
        std::optional<QByteArray> part = file_name_bytes(parts[i]);
        if (parts[i].contains(QChar::ReplacementCharacter))
            part = entry_shown_as(bytes, parts[i]);
        if (!part)
            return chosen;
        bytes += '/' + *part;
    }
    return file_name_text(bytes.toStdString());
}
