#include "shell/settings/fonts_page.h"

#include <QComboBox>

#include "resources/resources.h"
#include "shell/settings/font_families.h"
#include "shell/settings/settings_text.h"

namespace {

// In the order the faces are kept: main title, sub title, legend, graph.
constexpr int face_controls[] = {control_main_title_font, control_sub_title_font, control_legend_font,
                                 control_graph_font};

} // namespace

CGraphFontsSettings::CGraphFontsSettings(FontValues& values, Language language, QWidget* parent)
    : SettingsPage(settings_sheet_texts(language).pages[3], parent), values_(values), language_(language)
{
}

void CGraphFontsSettings::fill_controls()
{
    const QStringList families = scalable_font_families();
    const SettingsSheetTexts& texts = settings_sheet_texts(language_);
    for (int k = 0; k < 4; ++k) {
        auto* combo = control<QComboBox>(face_controls[k]);
        combo->addItems(families);
        const QString face = decode_setting_text(values_.faces[k], uses_windows_1255(language_));
        combo->setCurrentIndex(select_face_entry(families, face, QString::fromUtf8(texts.default_faces[k])));
    }
}

// A list with no entry chosen leaves its face as it was, and so does the
// entry of the face itself: a script's "nimbus sans" is saved as it was
// written, not respelt as the family is listed.
std::optional<FieldProblem> CGraphFontsSettings::read_controls()
{
    for (int k = 0; k < 4; ++k) {
        const auto* combo = control<QComboBox>(face_controls[k]);
        if (combo->currentIndex() < 0)
            continue;
        const QString chosen = combo->currentText().left(longest_face);
        if (chosen.compare(decode_setting_text(values_.faces[k], uses_windows_1255(language_)),
                           Qt::CaseInsensitive) != 0)
            values_.faces[k] = encode_setting_text(chosen, uses_windows_1255(language_));
    }
    return std::nullopt;
}
