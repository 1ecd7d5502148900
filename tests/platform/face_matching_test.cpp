#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/face_matching.h"
#include "platform/surface_pixels.h"
#include "support/qt_gui/gui_test_app.h"

namespace {

QString drawn_family(const FaceMatch& match)
{
    QFont font;
    font.setFamilies(match.families);
    return QFontInfo(font).family();
}

} // namespace

TEST(face_matching, the_faces_scripts_name_come_out_as_installed_faces)
{
    ensure_gui_application();
    struct Case {
        const char* requested;
        bool hebrew;
        const char* installed;
    };
    const Case cases[] = {
        {"Times New Roman", false, "Liberation Serif"},
        {"Arial", false, "Liberation Sans"},
        {"Courier New", false, "Liberation Mono"},
        {"courier new", true, "Miriam Mono CLM"},
        {"Times New Roman", true, "Liberation Serif"},
        {"Arial", true, "Liberation Sans"},
        {"Miriam Fixed", true, "Miriam Mono CLM"},
        {"Narkisim", true, "Simple CLM"},
        {"David Transparent", true, "David CLM"},
        {"Miriam", true, "Miriam CLM"},
        {"", false, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        const FaceMatch& match = match_face(c.requested, c.hebrew);
        ASSERT_FALSE(match.families.isEmpty());
        EXPECT_EQ(match.families.front(), c.installed) << c.requested;
        EXPECT_EQ(drawn_family(match), c.installed) << c.requested;
        const auto systems = QFontDatabase::writingSystems(match.families.front());
        EXPECT_TRUE(systems.contains(c.hebrew ? QFontDatabase::Hebrew : QFontDatabase::Latin)) << c.requested;
        // A cell is taller than its em in every text face.
        EXPECT_GT(match.em_per_cell, 0.7) << c.requested;
        EXPECT_LT(match.em_per_cell, 1.0) << c.requested;
    }
}

// A monospace face stays monospace in both languages. In a Hebrew chart it
// is one whose Hebrew was drawn for its cells: Liberation Mono sets a yod 4
// pixels wide in a 24-pixel cell beside an alef that fills its cell, which
// reads as a word spelt out letter by letter.
TEST(face_matching, a_hebrew_monospace_face_has_letters_drawn_for_its_cells)
{
    ensure_gui_application();
    for (bool hebrew : {false, true}) {
        QFont mono;
        mono.setFamilies(match_face("Courier New", hebrew).families);
        EXPECT_TRUE(QFontInfo(mono).fixedPitch()) << hebrew;
    }
    QFont mono;
    mono.setFamilies(match_face("Courier New", true).families);
    mono.setPixelSize(40);
    const QFontMetricsF metrics(mono);
    const double yod = metrics.tightBoundingRect(QString::fromUtf8("י")).width();
    const double alef = metrics.tightBoundingRect(QString::fromUtf8("א")).width();
    EXPECT_GT(yod / alef, 0.3);
}

TEST(face_matching, other_names_go_through_the_system_and_keep_the_glyphs_needed)
{
    ensure_gui_application();
    EXPECT_EQ(drawn_family(match_face("DejaVu Serif", false)), "DejaVu Serif");
    for (bool hebrew : {false, true}) {
        const FaceMatch& unknown = match_face("No Such Face Anywhere", hebrew);
        const auto systems = QFontDatabase::writingSystems(unknown.families.front());
        EXPECT_TRUE(systems.contains(hebrew ? QFontDatabase::Hebrew : QFontDatabase::Latin));
    }
    // A symbol face cannot draw a chart's text; it gives way to a text face.
    const QString symbols = "Caladings CLM";
    if (QFontDatabase::hasFamily(symbols) &&
        !QFontDatabase::writingSystems(symbols).contains(QFontDatabase::Hebrew)) {
        EXPECT_NE(match_face("Caladings CLM", true).families.front(), symbols);
    }
    // The lookup is made once: the same record comes back.
    EXPECT_EQ(&match_face("Arial", false), &match_face("ARIAL", false));
}

// The natural average character width by the classic rule, from the
// substitutes' own advance widths: metric-compatible faces give the figures
// the faces they stand in for state (904, 983, 821 and 1229 of 2048 units to
// the em), where their own headers, averaged over all glyphs, say 0.55 to
// 0.61. The fixed-pitch face is 0.60 either way.
TEST(face_matching, natural_average_width_follows_the_classic_weighted_rule)
{
    ensure_gui_application();
    struct Case {
        const char* requested;
        QFont::Weight weight;
        double per_em;
    };
    const Case cases[] = {
        {"Arial", QFont::Normal, 904 / 2048.0},           {"Arial", QFont::Bold, 983 / 2048.0},
        {"Times New Roman", QFont::Normal, 821 / 2048.0}, {"Courier New", QFont::Normal, 1229 / 2048.0},
        {"Courier New", QFont::Bold, 1229 / 2048.0},
    };
    for (const Case& c : cases) {
        QFont font;
        font.setFamilies(match_face(c.requested, false).families);
        font.setWeight(c.weight);
        EXPECT_NEAR(classic_average_width_per_em(font), c.per_em, 0.003) << c.requested << " " << c.weight;
    }
}
