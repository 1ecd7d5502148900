/*
 * Lists the installed families whose names fit a face field, sorted and without repeats, and finds
 * the entry a face name stands for by its beginning.
 */
#include "shell/settings/font_families.h"

#include <algorithm>

#include "model/settings_values.h"
#include "platform/installed_families.h"

namespace {

bool fits_a_face_field(const QString& family)
{
    if (family.isEmpty() || family.size() > longest_face)
        return false;
    return std::all_of(family.begin(), family.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

int first_beginning_with(const QStringList& entries, const QString& prefix)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

QStringList scalable_font_families()
{
    QStringList families;
    for (const QString& family : installed_scalable_families()) {
        if (fits_a_face_field(family))
            families.append(family);
    }
    // Names equal but for case are ordered by exact comparison, so identical names end up side by
    // side, as std::unique needs. "Arial" and "arial" both stay.
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

int select_face_entry(const QStringList& entries, const QString& face, const QString& default_face)
{
    // The first match in list order wins: "nimbus" takes "Nimbus Mono" before "Nimbus Sans". An
    // empty face matches the first entry, so the default is not tried.
    const int found = first_beginning_with(entries, face);
    return found >= 0 ? found : first_beginning_with(entries, default_face);
}
