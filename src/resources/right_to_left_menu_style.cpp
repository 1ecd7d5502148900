#include "resources/right_to_left_menu_style.h"

#include <QCoreApplication>
#include <QPainter>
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

// One style for every menu of the run, owned by the application object,
// which outlives every menu that draws with it, and found there again.
QStyle* right_to_left_menu_style()
{
    const QString name = QStringLiteral("orvilo-right-to-left-menu-style");
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr) {
        if (auto* style = application->findChild<QStyle*>(name, Qt::FindDirectChildrenOnly))
            return style;
    }
    auto* style = new MenuItemsInTheirMenusDirection;
    style->setObjectName(name);
    style->setParent(application);
    return style;
}
