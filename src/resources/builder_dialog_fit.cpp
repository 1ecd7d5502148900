// Room for texts longer than their templates' boxes.
//
// The templates were laid out for the original dialog face. Our stand-in
// faces set the same words wider, so a message that took two lines there may
// take three here, and an author's text of three lines never had the room.
// Cutting a line off would hide what the user must read; the box grows instead.
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "resources/builder.h"

namespace {

QList<QLabel*> wrapped_labels_top_down(QWidget* dialog)
{
    QList<QLabel*> labels;
    for (QLabel* label : dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->wordWrap())
            labels.append(label);
    }
    std::stable_sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    return labels;
}

// Controls wholly below the old bottom edge move down; those around the
// label (its group box) stretch; those beside it stay.
void make_room_below(QWidget* dialog, const QWidget* label, int old_bottom, int extra)
{
    for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == label)
            continue;
        QRect place = control->geometry();
        if (place.top() > old_bottom)
            place.translate(0, extra);
        else if (place.top() <= label->y() && place.bottom() >= old_bottom && place.left() <= label->x() &&
                 place.right() >= label->geometry().right())
            place.setBottom(place.bottom() + extra);
        control->setGeometry(place);
    }
}

} // namespace

void fit_labels_to_texts(QWidget* dialog)
{
    for (QLabel* label : wrapped_labels_top_down(dialog)) {
        const int extra = label->heightForWidth(label->width()) - label->height();
        if (extra <= 0)
            continue;
        const int old_bottom = label->geometry().bottom();
        make_room_below(dialog, label, old_bottom, extra);
        label->resize(label->width(), label->height() + extra);
        dialog->setFixedHeight(dialog->height() + extra);
    }
}
