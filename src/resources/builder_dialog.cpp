// Dialogs from dialog templates.
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include "platform/dialog_units.h"
#include "resources/builder.h"

namespace {

constexpr const char* control_property = "orv_control";

// Static text shows "&x" as an underlined x on the original platform; with
// no keyboard focus to give, we show the text without the marks.
QString without_mnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            text.remove(i, 1); // "&&" keeps the second "&"
        }
    }
    return text;
}

QLabel* make_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* make_button(QDialog* dialog, const QString& text, int id, bool is_default)
{
    auto* button = new QPushButton(text, dialog);
    button->setDefault(is_default);
    button->setAutoDefault(is_default);
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, id] { dialog->done(id); });
    return button;
}

QWidget* make_control(QDialog* dialog, const DialogControl& control, const QString& text, const QRect& place)
{
    switch (control.kind) {
    case ControlKind::label:
        return make_label(without_mnemonic(text), dialog);
    case ControlKind::label_no_prefix:
        return make_label(text, dialog);
    case ControlKind::group_box:
        return new QGroupBox(text, dialog);
    case ControlKind::push_button:
        return make_button(dialog, text, control.id, false);
    case ControlKind::default_push_button:
        return make_button(dialog, text, control.id, true);
    case ControlKind::icon: {
        auto* label = new QLabel(dialog);
        label->setPixmap(resource_icon(control.text).pixmap(place.size()));
        return label;
    }
    case ControlKind::etched_line: {
        auto* line = new QFrame(dialog);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return line;
    }
    }
    return nullptr;
}

// Our stand-in faces run a little wider than the original dialog font, so a
// one-line label may not fit the box its template gives. Rather than cut or
// wrap the text we let the label grow past its box, away from where its text
// starts (to the left in right-to-left dialogs).
QRect fit_one_line_label(QWidget* widget, const DialogControl& control, QRect place, bool right_to_left)
{
    constexpr int one_line_units = 15; // below two lines of eight units
    auto* label = qobject_cast<QLabel*>(widget);
    const bool is_label = control.kind == ControlKind::label || control.kind == ControlKind::label_no_prefix;
    if (label == nullptr || !is_label || control.height > one_line_units) {
        return place;
    }
    label->setWordWrap(false);
    const int needed = label->sizeHint().width();
    if (needed > place.width()) {
        if (right_to_left) {
            place.setLeft(place.right() + 1 - needed);
        } else {
            place.setWidth(needed);
        }
    }
    return place;
}

} // namespace

QFont dialog_font(const DialogResource& resource)
{
    QFont font;
    // Faces of the original platform are seldom installed; the next
    // families stand in with similar proportions and Hebrew letters.
    font.setFamilies({QString::fromUtf8(resource.font_face), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(resource.font_points);
    return font;
}

QDialog* build_dialog(const DialogResource& resource, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(resource_text(resource.caption, resource.right_to_left));
    const QFont font = dialog_font(resource);
    dialog->setFont(font);
    // Set either way: the English dialogs stay left to right in Hebrew runs.
    dialog->setLayoutDirection(resource.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    const DialogBaseUnits base = dialog_base_units(font);
    dialog->setFixedSize(dialog_x_to_pixels(resource.width, base), dialog_y_to_pixels(resource.height, base));
    for (const DialogControl& control : resource.controls) {
        // Positions are given as they stand on screen, in both directions.
        const QRect place = dialog_rect_to_pixels(control.x, control.y, control.width, control.height, base);
        QWidget* widget =
            make_control(dialog, control, resource_text(control.text, resource.right_to_left), place);
        widget->setGeometry(fit_one_line_label(widget, control, place, resource.right_to_left));
        widget->setProperty(control_property, control.id);
    }
    return dialog;
}

QWidget* find_dialog_control(QDialog* dialog, int id)
{
    if (dialog == nullptr || id == control_none) {
        return nullptr;
    }
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant value = child->property(control_property);
        if (value.isValid() && value.toInt() == id) {
            return child;
        }
    }
    return nullptr;
}
