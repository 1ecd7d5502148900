/*
 * Lists font families by checking Qt's names against fontconfig's. Each Qt name loses its foundry
 * tag and is kept only if fontconfig has a font under it, so generic aliases drop out and several
 * foundries' entries merge into one.
 */
#include "platform/installed_families.h"

#include <QFontDatabase>
#include <QSet>
#include <fontconfig/fontconfig.h>

namespace {

// Every family name fontconfig's fonts carry, in each of their languages.
QSet<QString> families_with_font_files()
{
    QSet<QString> names;
    FcPattern* any = FcPatternCreate();
    FcObjectSet* family_only = FcObjectSetBuild(FC_FAMILY, nullptr);
    // The null configuration means fontconfig's current one.
    FcFontSet* fonts = any && family_only ? FcFontList(nullptr, any, family_only) : nullptr;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        // The string belongs to the pattern, so it is copied before the set is destroyed.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            names.insert(QString::fromUtf8(reinterpret_cast<const char*>(name)));
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    if (family_only != nullptr)
        FcObjectSetDestroy(family_only);
    if (any != nullptr)
        FcPatternDestroy(any);
    return names;
}

} // namespace

QString family_without_foundry(const QString& listed)
{
    const qsizetype tag = listed.lastIndexOf(QLatin1String(" ["));
    // At 0 the cut would leave an empty name. "Nimbus Sans [urw]" has its tag at 11 and becomes
    // "Nimbus Sans".
    if (tag <= 0 || !listed.endsWith(QLatin1Char(']')))
        return listed;
    return listed.left(tag);
}

QStringList installed_scalable_families()
{
    const QSet<QString> with_files = families_with_font_files();
    QStringList families;
    QSet<QString> seen;
    for (const QString& listed : QFontDatabase::families()) {
        // Qt is asked by the name it listed, tag included.
        if (QFontDatabase::isPrivateFamily(listed) || !QFontDatabase::isScalable(listed))
            continue;
        const QString family = family_without_foundry(listed);
        if (with_files.contains(family) && !seen.contains(family)) {
            seen.insert(family);
            families.append(family);
        }
    }
    return families;
}
