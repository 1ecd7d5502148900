// Dialog templates built into dialogs: size, texts, placement, buttons.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "platform/dialog_units.h"
#include "resources/builder.h"

namespace {

struct dialogs : ::testing::Test {};

QString label_text(QDialog* dialog, int id)
{
    auto* label = qobject_cast<QLabel*>(find_dialog_control(dialog, id));
    return label == nullptr ? QStringLiteral("<none>") : label->text();
}

} // namespace

TEST_F(dialogs, input_error_dialog_from_its_template)
{
    const DialogResource* resource = find_dialog(dialog_input_error);
    ASSERT_NE(resource, nullptr);
    std::unique_ptr<QDialog> dialog(build_dialog(*resource));
    // Template sizes are in dialog units, which depend on the font: as in Windows, a quarter of
    // the base width across and an eighth of the base height down. With a base of 6 by 12, 172 x
    // 102 units would be 258 x 153 pixels. Taking the base from the template's own font keeps the
    // expectations right whatever face is installed.
    const DialogBaseUnits base = dialog_base_units(dialog_font(*resource));

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Orvilo - ERROR"));
    EXPECT_EQ(dialog->size(), QSize(dialog_x_to_pixels(172, base), dialog_y_to_pixels(102, base)));
    EXPECT_EQ(label_text(dialog.get(), control_error_line), QString());
    EXPECT_EQ(label_text(dialog.get(), control_error_text), QString());
    EXPECT_EQ(label_text(dialog.get(), control_error_author), QString());

    auto* ok = qobject_cast<QPushButton*>(find_dialog_control(dialog.get(), control_ok));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), dialog_rect_to_pixels(60, 81, 50, 14, base));
    // The fixed text and the group box have no id but are there, in place.
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    // Stops the test here, since first() must not be called on an empty list.
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first()->text(), QStringLiteral("Input file error at line "));
    // A one-line label grows past its box rather than lose words.
    const QRect box = dialog_rect_to_pixels(7, 7, 64, 8, base);
    // Only the width may differ from the template: the top left corner and the height stay, and
    // the width is at least the larger of the box and what the text asks for.
    EXPECT_EQ(labels.first()->geometry().topLeft(), box.topLeft());
    EXPECT_EQ(labels.first()->height(), box.height());
    EXPECT_GE(labels.first()->width(), std::max(box.width(), labels.first()->sizeHint().width()));
    EXPECT_FALSE(labels.first()->wordWrap());
    EXPECT_TRUE(qobject_cast<QLabel*>(find_dialog_control(dialog.get(), control_error_text))->wordWrap());
    EXPECT_EQ(dialog->findChildren<QGroupBox*>().size(), 1);
}

TEST_F(dialogs, about_box_from_its_template)
{
    const DialogResource* resource = find_dialog(dialog_about);
    ASSERT_NE(resource, nullptr);
    std::unique_ptr<QDialog> dialog(build_dialog(*resource));
    const DialogBaseUnits base = dialog_base_units(dialog_font(*resource));

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Orvilo"));
    EXPECT_EQ(dialog->size(), QSize(dialog_x_to_pixels(202, base), dialog_y_to_pixels(148, base)));
    bool found_version = false, found_icon = false;
    // The version text and the icon are recognised by what they show rather than by an id, so
    // their order among the labels is free.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        found_version |= label->text() == QStringLiteral("Orvilo Version 3.1");
        found_icon |= !label->pixmap().isNull();
    }
    EXPECT_TRUE(found_version);
    EXPECT_TRUE(found_icon);
    // QLabel is itself a QFrame, so the search below returns the labels too. Shape, shadow and
    // place together single out the one separator.
    const auto is_etched_line = [&base](QFrame* frame) {
        return frame->frameShape() == QFrame::HLine && frame->frameShadow() == QFrame::Sunken &&
               frame->geometry() == dialog_rect_to_pixels(7, 38, 188, 1, base);
    };
    const QList<QFrame*> frames = dialog->findChildren<QFrame*>();
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), is_etched_line), 1);
}

TEST_F(dialogs, a_push_button_ends_the_dialog_with_its_id)
{
    std::unique_ptr<QDialog> dialog(build_dialog(*find_dialog(dialog_about)));
    // Neither Accepted (1) nor Rejected (0), so a finished signal that never came shows up as -1.
    int result = -1;
    QObject::connect(dialog.get(), &QDialog::finished, [&result](int code) { result = code; });
    dialog->show();
    // click() runs the connected slots before it returns, so the result can be read without an
    // event loop.
    qobject_cast<QPushButton*>(find_dialog_control(dialog.get(), control_ok))->click();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(dialogs, right_to_left_templates_keep_their_positions_and_put_their_texts_at_the_right)
{
    // Three cases: a text with its colon stored first, one with a mnemonic mark, and one far too
    // long for its 10 units.
    const DialogControl controls[] = {
        {ControlKind::label, control_none, ":צעד", 58, 25, 23, 8},
        {ControlKind::label, 7, "&שלום", 7, 40, 50, 8},
        {ControlKind::label, 8, "מספר ערכים ארוך מאוד בתצוגה", 150, 60, 10, 8},
    };
    const DialogResource page = {1, "הגדרות", "MS Sans Serif", 8, 195, 127, true, controls};
    std::unique_ptr<QDialog> dialog(build_dialog(page));
    const DialogBaseUnits base = dialog_base_units(dialog_font(page));

    // The texts were written for a left-to-right base direction, closing
    // colon first, and are drawn so, at the right of their boxes.
    EXPECT_EQ(dialog->layoutDirection(), Qt::LeftToRight);
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text(), QStringLiteral(":צעד"));
    // Qt swaps left and right alignment in a right-to-left widget; with the direction
    // left-to-right, AlignRight really means the right-hand side.
    EXPECT_TRUE(labels[0]->alignment() & Qt::AlignRight);
    EXPECT_EQ(labels[0]->geometry(), dialog_rect_to_pixels(58, 25, 23, 8, base));
    EXPECT_EQ(label_text(dialog.get(), 7), QStringLiteral("שלום")); // mnemonic mark not shown
    // Too long for its box: grows to the left, its right edge where it was.
    const QWidget* crowded = find_dialog_control(dialog.get(), 8);
    // The right edge is the fixed one here, so each pixel of extra width must move the left edge
    // one pixel further left.
    const QRect box = dialog_rect_to_pixels(150, 60, 10, 8, base);
    EXPECT_EQ(crowded->geometry().right(), box.right());
    EXPECT_GT(crowded->width(), box.width());
}

namespace {

// Every template the program builds, in both languages.
constexpr int every_template[] = {
    dialog_input_error,    dialog_about,         dialog_layout_english, dialog_layout_hebrew,
    dialog_legend_english, dialog_legend_hebrew, dialog_titles_english, dialog_titles_hebrew,
    dialog_fonts_english,  dialog_fonts_hebrew,
};

} // namespace

// The stand-in faces set their lines 13 pixels apart at 8 points where the
// cell rounds to 12: the eight units a template gives a line must hold one
// line, descenders included, and a wrapped text must get all its lines.
TEST_F(dialogs, every_template_text_gets_its_whole_lines_inside_the_dialog)
{
    for (int id : every_template) {
        const DialogResource* resource = find_dialog(id);
        ASSERT_NE(resource, nullptr) << id;
        QWidget host;
        build_dialog_page(&host, *resource);
        // Read after the page is built, because building it gives the host its size. A control
        // that touches the edge still counts as inside.
        const QRect inside(QPoint(0, 0), host.size());
        // A child's geometry is relative to its parent, so only direct children can be compared
        // with the host's rectangle.
        for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(inside.contains(control->geometry())) << id;
            auto* label = qobject_cast<QLabel*>(control);
            if (label == nullptr || label->text().isEmpty())
                continue;
            // The height of a wrapped text depends on the width it is given; an unwrapped one has
            // a single preferred height.
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << id << ": " << label->text().toStdString();
        }
    }
}

// Wrapped text that needs more lines than its box: the box grows and what
// stands below it moves down, the group box around it grows with it.
TEST_F(dialogs, a_long_text_grows_its_box_and_moves_what_stands_below)
{
    // The group box spans y 7 to 47 and encloses label 5, which spans 15 to 31. Label 6 starts at
    // the same height but to the right of the group, and the button starts at 55, below both. Each
    // control thus shows a different reaction to the growth.
    const DialogControl controls[] = {
        {ControlKind::group_box, control_none, "", 7, 7, 100, 40},
        {ControlKind::label, 5, "", 12, 15, 90, 16},
        {ControlKind::label, 6, "beside", 110, 15, 40, 8},
        {ControlKind::default_push_button, control_ok, "OK", 40, 55, 50, 14},
    };
    const DialogResource resource = {1, "Test", "MS Sans Serif", 8, 160, 75, false, controls};
    std::unique_ptr<QDialog> dialog(build_dialog(resource));
    QWidget* group = dialog->findChildren<QGroupBox*>().first();
    QWidget* text = find_dialog_control(dialog.get(), 5);
    QWidget* beside = find_dialog_control(dialog.get(), 6);
    QWidget* ok = find_dialog_control(dialog.get(), control_ok);
    // Copies taken before the fitting, which changes the widgets in place.
    const QRect group_before = group->geometry(), text_before = text->geometry(),
                beside_before = beside->geometry(), ok_before = ok->geometry();
    const QSize size_before = dialog->size();

    // Five lines go into a box of 16 units, room for two at eight units a line.
    qobject_cast<QLabel*>(text)->setText("one\ntwo\nthree\nfour\nfive");
    fit_labels_to_texts(dialog.get());

    // All further expectations use this measured growth, so they hold for any font's line height.
    const int extra = text->height() - text_before.height();
    EXPECT_GT(extra, 0);
    EXPECT_EQ(text->height(), qobject_cast<QLabel*>(text)->heightForWidth(text->width()));
    EXPECT_EQ(text->pos(), text_before.topLeft());
    // Only the bottom edge moves; the group keeps its top left corner and its width.
    EXPECT_EQ(group->geometry(), group_before.adjusted(0, 0, 0, extra));
    // Stands beside the text, not below it, so it must not move.
    EXPECT_EQ(beside->geometry(), beside_before);
    EXPECT_EQ(ok->geometry(), ok_before.translated(0, extra));
    EXPECT_EQ(dialog->size(), size_before + QSize(0, extra));
}
