#include "resources/right_to_left_menu_style.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class MenuItemsInTheirMenusDirection : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_MenuItem || option == nullptr || painter == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

QStyle* right_to_left_menu_style()
{
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = new MenuItemsInTheirMenusDirection;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
