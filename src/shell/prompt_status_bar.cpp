#include "shell/prompt_status_bar.h"

#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>

namespace {

// The room between the prompt and the bar's edge or the grip.
constexpr int prompt_margin = 4;

} // namespace

PromptStatusBar::PromptStatusBar(QWidget* parent) : QStatusBar(parent)
{
}

void PromptStatusBar::set_prompts_from_the_right(bool from_the_right)
{
    from_the_right_ = from_the_right;
    update();
}

// Qt's own bar puts a message at its leading edge whatever the text, so the
// Hebrew prompts are drawn here; the bar holds no other items to paint.
void PromptStatusBar::paintEvent(QPaintEvent* event)
{
    if (!from_the_right_ || currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    QRect text_area = rect().adjusted(prompt_margin, 0, -prompt_margin, 0);
    if (const auto* grip = findChild<QSizeGrip*>(); grip != nullptr && grip->isVisible())
        text_area.setRight(grip->x() - prompt_margin);
    painter.setPen(palette().windowText().color());
    painter.drawText(text_area, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
                     currentMessage());
}
