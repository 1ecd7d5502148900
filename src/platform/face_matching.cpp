#include "platform/face_matching.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <map>
#include <mutex>
#include <utility>

namespace {

enum class ForText { any, hebrew };

struct FaceSubstitute {
    const char* requested;
    const char* installed;
    ForText text = ForText::any;
};

// Liberation is metric-compatible with the three Latin faces and carries
// Hebrew glyphs too; the Culmus faces stand for the Hebrew ones. Hebrew set
// in Liberation Mono's cells reads as if letter-spaced, so a Hebrew chart's
// monospace face is Culmus's, drawn for those cells. The first row that fits
// both the name and the chart's language is taken.
constexpr FaceSubstitute face_substitutes[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Miriam Mono CLM", ForText::hebrew},
    {"Courier New", "Liberation Mono"},
    {"Narkisim", "Simple CLM"},
    {"David Transparent", "David CLM"},
    {"David", "David CLM"},
    {"Miriam", "Miriam CLM"},
    {"Miriam Fixed", "Miriam Mono CLM"},
};

// Used when a script names no face, and whenever a match lacks the glyphs
// the chart needs.
constexpr const char* fallback_face = "Liberation Sans";

QString to_qstring(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool has_needed_glyphs(const QString& family, bool hebrew_text)
{
    const auto systems = QFontDatabase::writingSystems(family);
    return systems.contains(hebrew_text ? QFontDatabase::Hebrew : QFontDatabase::Latin);
}

QString system_match(const QString& name)
{
    QFont font(name);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return QFontInfo(font).family();
}

QString choose_family(std::string_view face_name, bool hebrew_text)
{
    QString family = substitute_face(face_name, hebrew_text);
    if (family.isEmpty() || !QFontDatabase::hasFamily(family))
        family = face_name.empty() ? QString(fallback_face) : system_match(to_qstring(face_name));
    if (!has_needed_glyphs(family, hebrew_text))
        family = fallback_face;
    return family;
}

// Measured at a large size, where no rounding to whole pixels bends the ratios.
void measure_cell(FaceMatch* match)
{
    constexpr int em = 1000;
    QFont font;
    font.setFamilies(match->families);
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    if (cell <= 0)
        return;
    match->em_per_cell = em / cell;
    match->ascent_per_cell = metrics.ascent() / cell;
}

// How often each lowercase letter, a to z, occurs in a thousand characters
// of English text, and the space. Newer faces state an average over all their
// glyphs instead, capitals and symbols included, which for the substitutes is
// a quarter to a third wider than the faces they stand in for and would make
// every stretched text that much too narrow.
constexpr int letter_weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                    56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
constexpr int space_weight = 166;

FaceMatch make_match(std::string_view face_name, bool hebrew_text)
{
    FaceMatch match;
    match.families << choose_family(face_name, hebrew_text);
    if (match.families.front() != fallback_face)
        match.families << fallback_face;
    measure_cell(&match);
    return match;
}

} // namespace

// A face without every letter the rule weighs (a Hebrew-only face drawing its
// Latin from a fallback, a symbol face) keeps the average it states itself.
double classic_average_width_per_em(QFont font)
{
    constexpr int em = 1000;
    font.setPixelSize(em);
    font.setStretch(QFont::AnyStretch);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    double weighted = space_weight * metrics.horizontalAdvance(QChar(' '));
    int total_weight = space_weight;
    for (int i = 0; i < 26; ++i) {
        const QChar letter('a' + i);
        if (!metrics.inFont(letter))
            return metrics.averageCharWidth() / em;
        weighted += letter_weights[i] * metrics.horizontalAdvance(letter);
        total_weight += letter_weights[i];
    }
    return weighted / total_weight / em;
}

QString substitute_face(std::string_view face_name, bool hebrew_text)
{
    const QString name = to_qstring(face_name);
    for (const auto& entry : face_substitutes)
        if (name.compare(entry.requested, Qt::CaseInsensitive) == 0 &&
            (hebrew_text || entry.text == ForText::any))
            return entry.installed;
    return {};
}

const FaceMatch& match_face(std::string_view face_name, bool hebrew_text)
{
    // fontconfig's configuration and Qt's font database are one for the
    // process, so the answers they give are too: kept once, for every chart
    // and every thread that draws one.
    static std::mutex lookup;
    static std::map<std::pair<QString, bool>, FaceMatch> matches; // nodes stay put as it grows
    const std::lock_guard<std::mutex> lock(lookup);
    auto key = std::make_pair(to_qstring(face_name).toCaseFolded(), hebrew_text);
    auto found = matches.find(key);
    if (found == matches.end())
        found = matches.emplace(std::move(key), make_match(face_name, hebrew_text)).first;
    return found->second;
}
