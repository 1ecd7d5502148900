// Dialogs from dialog templates.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include "platform/dialog_units.h"
#include "resources/builder.h"
#include "resources/right_text_button.h"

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

// Where a control's text stands: right-to-left dialogs put the text of
// labels, group boxes, check boxes and radio buttons at the right.
Qt::Alignment text_side(bool right)
{
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

QLabel* make_label(const QString& text, QWidget* parent, bool right)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(text_side(right) | Qt::AlignTop);
    return label;
}

QGroupBox* make_group_box(const QString& text, QWidget* parent, bool right)
{
    auto* group = new QGroupBox(text, parent);
    group->setAlignment(text_side(right));
    return group;
}

// In a dialog, a push button ends it with its id (OK accepts it); on a page
// of a sheet the page itself answers its buttons.
QWidget* make_button(QWidget* host, const QString& text, int id, bool is_default)
{
    auto* button = new QPushButton(text, host);
    button->setDefault(is_default);
    button->setAutoDefault(is_default);
    if (auto* dialog = qobject_cast<QDialog*>(host))
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, id] { dialog->done(id); });
    return button;
}

QWidget* make_edit(QWidget* host, unsigned style)
{
    auto* edit = new QLineEdit(host);
    edit->setLayoutDirection((style & style_reading_right_to_left) ? Qt::RightToLeft : Qt::LeftToRight);
    edit->setAlignment(text_side(style & style_text_right));
    return edit;
}

QWidget* make_check_box(QWidget* host, const QString& text, bool right, unsigned style)
{
    if (style & style_box_right) {
        auto* box = new QCheckBox(text, host);
        box->setLayoutDirection(Qt::RightToLeft);
        return box;
    }
    if (right)
        return new RightTextCheckBox(text, host);
    return new QCheckBox(text, host);
}

QWidget* make_radio_button(QWidget* host, const QString& text, bool right)
{
    if (right)
        return new RightTextRadioButton(text, host);
    return new QRadioButton(text, host);
}

QWidget* make_combo_box(QWidget* host)
{
    auto* combo = new QComboBox(host);
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::InsertAlphabetically);
    return combo;
}

QWidget* make_control(QWidget* host, const DialogControl& control, const QString& text, const QRect& place,
                      bool right_to_left)
{
    switch (control.kind) {
    case ControlKind::label:
        return make_label(without_mnemonic(text), host, right_to_left);
    case ControlKind::label_no_prefix:
        return make_label(text, host, right_to_left);
    case ControlKind::group_box:
        return make_group_box(text, host, right_to_left);
    case ControlKind::push_button:
        return make_button(host, text, control.id, false);
    case ControlKind::default_push_button:
        return make_button(host, text, control.id, true);
    case ControlKind::icon: {
        auto* label = new QLabel(host);
        label->setPixmap(resource_icon(control.text).pixmap(place.size()));
        return label;
    }
    case ControlKind::etched_line: {
        auto* line = new QFrame(host);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return line;
    }
    case ControlKind::edit:
        return make_edit(host, control.style);
    case ControlKind::check_box:
        return make_check_box(host, text, right_to_left, control.style);
    case ControlKind::radio_button:
        return make_radio_button(host, text, right_to_left);
    case ControlKind::combo_box:
        return make_combo_box(host);
    }
    return nullptr;
}

// A closed drop-down list is as high as its font needs; the template's
// height is that of the list when it is open.
QRect fit_combo_box(QWidget* widget, const DialogControl& control, QRect place)
{
    if (control.kind == ControlKind::combo_box)
        place.setHeight(widget->sizeHint().height());
    return place;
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

// The template's texts as they stand: the Hebrew ones were written to be
// drawn with a left-to-right base direction, and are.
QString template_text(const char* text)
{
    return QString::fromUtf8(text == nullptr ? "" : text);
}

void build_controls(QWidget* host, const DialogResource& resource)
{
    const QFont font = dialog_font(resource);
    host->setFont(font);
    host->setLayoutDirection(Qt::LeftToRight);
    const DialogBaseUnits base = dialog_base_units(font);
    host->setFixedSize(dialog_x_to_pixels(resource.width, base), dialog_y_to_pixels(resource.height, base));
    for (const DialogControl& control : resource.controls) {
        // Positions are given as they stand on screen, in both directions.
        QRect place = dialog_rect_to_pixels(control.x, control.y, control.width, control.height, base);
        QWidget* widget =
            make_control(host, control, template_text(control.text), place, resource.right_to_left);
        place = fit_one_line_label(widget, control, place, resource.right_to_left);
        widget->setGeometry(fit_combo_box(widget, control, place));
        widget->setProperty(control_property, control.id);
    }
    fit_labels_to_texts(host);
}

} // namespace

QDialog* build_dialog(const DialogResource& resource, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(template_text(resource.caption));
    build_controls(dialog, resource);
    return dialog;
}

void build_dialog_page(QWidget* page, const DialogResource& resource)
{
    build_controls(page, resource);
}

QWidget* find_dialog_control(const QWidget* dialog, int id)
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
