#include "shell/app_settings.h"

#include <QSettings>

#include "platform/file_name_text.h"

namespace {

const char* const organisation = "Tessaly Software";
const char* const application = "Orv";
const char* const recent_group = "Recent File List";
const char* const settings_group = "Settings";

QString recent_key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

// A name that is UTF-8 is kept as the text it is, as the store has always
// held it; one that is not is kept as its bytes, since the store's text
// would turn each stray byte into U+FFFD for good.
QVariant stored_file_name(const QString& path)
{
    const QByteArray bytes = file_name_bytes(path);
    if (file_name_text(bytes.toStdString()) == QString::fromUtf8(bytes))
        return path;
    return bytes;
}

QString file_name_stored(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return value.toString();
    return file_name_text(value.toByteArray().toStdString());
}

} // namespace

void AppSettings::add_recent_file(const QString& path)
{
    recent_files.removeAll(path);
    recent_files.prepend(path);
    while (recent_files.size() > recent_file_count)
        recent_files.removeLast();
}

AppSettings load_app_settings()
{
    QSettings store(organisation, application);
    AppSettings settings;
    store.beginGroup(recent_group);
    for (int i = 0; i < recent_file_count; ++i) {
        const QString path = file_name_stored(store.value(recent_key(i)));
        if (!path.isEmpty())
            settings.recent_files.append(path);
    }
    store.endGroup();
    store.beginGroup(settings_group);
    settings.preview_pages = store.value("PreviewPages", 1).toInt();
    if (settings.preview_pages != 1 && settings.preview_pages != 2)
        settings.preview_pages = 1;
    store.endGroup();
    return settings;
}

void save_app_settings(const AppSettings& settings)
{
    QSettings store(organisation, application);
    store.beginGroup(recent_group);
    for (int i = 0; i < recent_file_count; ++i) {
        if (i < settings.recent_files.size())
            store.setValue(recent_key(i), stored_file_name(settings.recent_files[i]));
        else
            store.remove(recent_key(i));
    }
    store.endGroup();
    store.beginGroup(settings_group);
    store.setValue("PreviewPages", settings.preview_pages);
    store.endGroup();
}
