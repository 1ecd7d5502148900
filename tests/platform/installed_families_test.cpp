#include <gtest/gtest.h>

#include <QFontDatabase>

#include "platform/face_matching.h"
#include "platform/installed_families.h"
#include "support/qt_gui/gui_test_app.h"

TEST(installed_families, a_listed_name_loses_its_foundry_tag_and_nothing_else)
{
    struct Case {
        const char* listed;
        const char* family;
    };
    const Case cases[] = {
        {"Nimbus Sans [UKWN]", "Nimbus Sans"},  {"Nimbus Sans [URW ]", "Nimbus Sans"},
        {"Keter YG [YG  ]", "Keter YG"},        {"DejaVu Sans", "DejaVu Sans"},
        {"[Brackets]", "[Brackets]"},           // a name that is all tag is a name
        {"Odd [Name] Face", "Odd [Name] Face"}, // a tag only ends a name
    };
    for (const Case& c : cases)
        EXPECT_EQ(family_without_foundry(QString::fromLatin1(c.listed)), QString::fromLatin1(c.family))
            << c.listed;
}

// Each name is one the drawing surface takes for the family it names: Qt
// finds it, and the face matching draws it with that family's own files.
TEST(installed_families, are_the_installed_families_by_the_names_the_charts_draw_with)
{
    ensure_gui_application();
    const QStringList families = installed_scalable_families();
    EXPECT_TRUE(families.contains(QStringLiteral("Nimbus Sans")));
    EXPECT_TRUE(families.contains(QStringLiteral("Keter YG")));
    QStringList once = families;
    EXPECT_EQ(once.removeDuplicates(), 0);
    for (const QString& family : families) {
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        const std::string name = family.toStdString();
        EXPECT_TRUE(family_without_foundry(match_face(name, false).families.front()) == family ||
                    match_face(name, false).families.front() == QStringLiteral("Liberation Sans"))
            << name;
    }
}
