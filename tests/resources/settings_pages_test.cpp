// The settings sheet's page templates built into pages: size, the place of
// every control, the two languages alike, the faces that stand in for the
// dialog fonts, and where the Hebrew pages put their texts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/dialog_units.h"
#include "resources/builder.h"

namespace {

// The dialog ids of one settings page in its two languages. Every test that walks page_pairs
// covers a new page as soon as its pair is added.
struct PagePair {
    int english;
    int hebrew;
};
constexpr PagePair page_pairs[] = {
    {dialog_layout_english, dialog_layout_hebrew},
    {dialog_legend_english, dialog_legend_hebrew},
    {dialog_titles_english, dialog_titles_hebrew},
    {dialog_fonts_english, dialog_fonts_hebrew},
};

// Maps each control's id to its kind. Two maps are equal whatever order the controls are listed
// in, and a repeated id would leave just its last kind.
std::map<int, ControlKind> addressed_controls(const DialogResource& resource)
{
    std::map<int, ControlKind> controls;
    for (const DialogControl& control : resource.controls) {
        // Controls with control_none share that one value, so they cannot be told apart by id and
        // are left out.
        if (control.id != control_none)
            controls[control.id] = control.kind;
    }
    return controls;
}

} // namespace

// Every rectangle is worked out from the resource again and compared with the built widget, so the
// expected places follow the font in use instead of being fixed pixel numbers.
TEST(settings_pages, every_page_is_195_by_127_units_with_its_controls_in_place)
{
    for (const PagePair& pair : page_pairs) {
        for (int id : {pair.english, pair.hebrew}) {
            const DialogResource* resource = find_dialog(id);
            ASSERT_NE(resource, nullptr) << id;
            QWidget page;
            build_dialog_page(&page, *resource);
            // The base units must come from the same font as the page's: dialog units are scaled
            // by the font's size, so another font would shift every expected rectangle.
            const DialogBaseUnits base = dialog_base_units(dialog_font(*resource));
            EXPECT_EQ(page.size(), QSize(dialog_x_to_pixels(195, base), dialog_y_to_pixels(127, base))) << id;
            for (const DialogControl& control : resource->controls) {
                if (control.id == control_none)
                    continue;
                QWidget* widget = find_dialog_control(&page, control.id);
                ASSERT_NE(widget, nullptr) << id << ": " << control.id;
                QRect place =
                    dialog_rect_to_pixels(control.x, control.y, control.width, control.height, base);
                // A closed drop-down list is as high as its font needs.
                if (control.kind == ControlKind::combo_box)
                    place.setHeight(widget->height());
                EXPECT_EQ(widget->geometry(), place) << id << ": " << control.id;
            }
        }
    }
}

// The maps compare ids and kinds but skip controls without an id. Comparing the sizes of the full
// lists also catches one of those missing in a single language.
TEST(settings_pages, english_and_hebrew_pages_hold_the_same_controls)
{
    for (const PagePair& pair : page_pairs) {
        const DialogResource* english = find_dialog(pair.english);
        const DialogResource* hebrew = find_dialog(pair.hebrew);
        ASSERT_TRUE(english && hebrew);
        EXPECT_EQ(addressed_controls(*english), addressed_controls(*hebrew)) << pair.english;
        EXPECT_EQ(english->controls.size(), hebrew->controls.size()) << pair.english;
        EXPECT_FALSE(english->right_to_left);
        EXPECT_TRUE(hebrew->right_to_left);
    }
}

// QFontInfo reports the face actually found, not the one asked for, so this test needs both
// families installed. The Hebrew legend page is the exception among the Hebrew pages: it expects
// Liberation Sans.
TEST(settings_pages, dialog_fonts_come_from_installed_faces_with_the_letters_needed)
{
    struct Case {
        int page;
        const char* family;
    };
    const Case cases[] = {
        {dialog_layout_english, "Liberation Sans"}, {dialog_layout_hebrew, "David CLM"},
        {dialog_titles_hebrew, "David CLM"},        {dialog_fonts_hebrew, "David CLM"},
        {dialog_legend_hebrew, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        const QFont font = dialog_font(*find_dialog(c.page));
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.page;
        EXPECT_EQ(font.pointSize(), 8);
    }
}

TEST(settings_pages, hebrew_pages_put_labels_and_group_titles_at_the_right)
{
    for (const PagePair& pair : page_pairs) {
        for (int id : {pair.english, pair.hebrew}) {
            QWidget page;
            build_dialog_page(&page, *find_dialog(id));
            // An alignment also carries vertical flags, so the checks below test this one bit
            // instead of comparing the whole value.
            const Qt::Alignment side = id == pair.hebrew ? Qt::AlignRight : Qt::AlignLeft;
            for (QLabel* label : page.findChildren<QLabel*>())
                EXPECT_TRUE(label->alignment() & side) << id << ": " << label->text().toStdString();
            for (QGroupBox* group : page.findChildren<QGroupBox*>())
                EXPECT_TRUE(group->alignment() & side) << id << ": " << group->title().toStdString();
        }
    }
}

// The colon stays in front, as the resource has it. hebrew_reading_order would turn the first text
// into one that ends with its colon, so this fails if page labels are ever passed through it.
TEST(settings_pages, hebrew_texts_stand_as_written)
{
    QWidget page;
    build_dialog_page(&page, *find_dialog(dialog_layout_hebrew));
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QString::fromUtf8(":צעד")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(":3-D עמודות")));
}
