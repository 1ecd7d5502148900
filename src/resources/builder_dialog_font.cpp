// The font of a dialog template: the face it names, or an installed face
// standing in for it with the letters its language needs.
#include <QFont>
#include <QFontDatabase>
#include <string_view>

#include "platform/face_matching.h"
#include "resources/builder.h"

namespace {

// The dialog faces of the original platform that our face table does not
// know, each with an installed face of like proportions.
struct DialogFace {
    const char* requested;
    const char* installed;
};
constexpr DialogFace dialog_faces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
};

// The installed face for a template's face, with the letters its texts
// need: a Culmus face for the Hebrew ones.
QString installed_dialog_face(const char* face, bool right_to_left)
{
    const std::string_view requested(face == nullptr ? "" : face);
    QString family = substitute_face(requested);
    for (const DialogFace& known : dialog_faces) {
        if (requested == known.requested)
            family = QString::fromLatin1(known.installed);
    }
    if (family.isEmpty())
        family = QString::fromUtf8(requested.data(), qsizetype(requested.size()));
    const auto needed = right_to_left ? QFontDatabase::Hebrew : QFontDatabase::Latin;
    if (!QFontDatabase::hasFamily(family) || !QFontDatabase::writingSystems(family).contains(needed))
        return QStringLiteral("Liberation Sans");
    return family;
}

} // namespace

QFont dialog_font(const DialogResource& resource)
{
    QFont font;
    // Faces of the original platform are seldom installed; the next
    // families stand in for letters the chosen one lacks.
    font.setFamilies({installed_dialog_face(resource.font_face, resource.right_to_left),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(resource.font_points);
    return font;
}
