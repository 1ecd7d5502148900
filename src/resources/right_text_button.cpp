/*
 * Paints a check box or radio button with its text flush right and its indicator where the current
 * style places it. Both paintEvent overrides fill a style option from the live button, then hand
 * it to one shared painter with the pair of style constants that fits their kind of indicator.
 */
#include "resources/right_text_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

struct IndicatorKind {
    QStyle::SubElement place;
    QStyle::PrimitiveElement primitive;
};

// The box where the style puts it, the text right-aligned in the rest, the
// focus frame around the text.
void paint_with_text_at_right(QWidget* button, QStyleOptionButton option, IndicatorKind kind)
{
    QStylePainter painter(button);
    // A copy, because the full rect in option is still needed below to lay out the text.
    QStyleOptionButton box = option;
    box.rect = button->style()->subElementRect(kind.place, &option, button);
    painter.drawPrimitive(kind.primitive, box);

    const int gap = button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    QRect text_area = option.rect;
    // QRect::right() is the last column inside, hence the + 1: a box at 0 and 13 wide has right()
    // 12, so a gap of 6 starts the text at 19.
    text_area.setLeft(box.rect.right() + 1 + gap);
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextShowMnemonic;
    painter.drawItemText(text_area, flags, option.palette, button->isEnabled(), option.text,
                         QPalette::WindowText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        const int width = button->fontMetrics().horizontalAdvance(option.text) + 2;
        // Counted back from the right edge: with right() at 99 and a width of 42 the frame starts
        // at 58 and ends at 99.
        focus.rect = QRect(text_area.right() + 1 - width, text_area.top(), width, text_area.height());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

void RightTextCheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paint_with_text_at_right(this, option, {QStyle::SE_CheckBoxIndicator, QStyle::PE_IndicatorCheckBox});
}

void RightTextRadioButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paint_with_text_at_right(this, option,
                             {QStyle::SE_RadioButtonIndicator, QStyle::PE_IndicatorRadioButton});
}
