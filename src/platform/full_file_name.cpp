#include "platform/full_file_name.h"

#include <QDir>
#include <cerrno>
#include <string>
#include <unistd.h>

#include "platform/file_name_text.h"

QString working_folder_name()
{
    // A folder name may be longer than any fixed buffer: grow until it fits.
    std::string folder(256, '\0');
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        folder.resize(folder.size() * 2);
    }
    folder.resize(folder.find('\0'));
    return file_name_text(folder);
}

QString full_file_name(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    const QString folder = working_folder_name();
    if (folder.isEmpty())
        return QDir::cleanPath(name); // a folder since removed: the name stays relative
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}
