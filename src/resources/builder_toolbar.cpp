// The toolbar from a toolbar resource.
#include <QAction>
#include <QToolBar>
#include <QVariant>

#include "platform/commands.h"
#include "resources/builder.h"

namespace {

constexpr const char* idle_refresh_property = "orv_idle_refresh";

// Image size inside a button, leaving the button's border and its pressed
// offset around the picture.
constexpr int button_margin = 7;

void remove_buttons(QToolBar* toolbar)
{
    for (QAction* action : toolbar->actions()) {
        toolbar->removeAction(action);
        if (action->parent() == toolbar) {
            delete action;
        }
    }
}

void add_button(QToolBar* toolbar, const ToolbarResource& resource, const ToolbarButton& button,
                QObject* target)
{
    if (button.id == 0) {
        toolbar->addSeparator();
        return;
    }
    const std::string_view tooltip = string_tooltip(button.id);
    auto* action =
        new QAction(resource_icon(button.icon), resource_text(tooltip, resource.right_to_left), toolbar);
    bind_action(action, button.id, target);
    action->setToolTip(resource_tip(tooltip, resource.right_to_left));
    action->setStatusTip(resource_tip(string_prompt(button.id), resource.right_to_left));
    toolbar->addAction(action);
    if (QWidget* widget = toolbar->widgetForAction(action)) {
        widget->setFixedSize(resource.button_width, resource.button_height);
    }
}

} // namespace

void load_toolbar(QToolBar* toolbar, const ToolbarResource& resource, QObject* target)
{
    remove_buttons(toolbar);
    toolbar->setWindowTitle(resource_text(resource.caption, resource.right_to_left));
    // The resource gives the buttons in the order they stand on screen. A
    // right-to-left bar has its grip at the right and lays its buttons out
    // from there, so they go in last first and still stand in that order.
    toolbar->setLayoutDirection(resource.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    toolbar->setIconSize(
        QSize(resource.button_width - button_margin, resource.button_height - button_margin));
    if (resource.right_to_left) {
        for (auto button = resource.buttons.rbegin(); button != resource.buttons.rend(); ++button)
            add_button(toolbar, resource, *button, target);
    } else {
        for (const ToolbarButton& button : resource.buttons)
            add_button(toolbar, resource, button, target);
    }
    refresh_actions(toolbar->actions());
    if (!toolbar->property(idle_refresh_property).toBool()) {
        toolbar->setProperty(idle_refresh_property, true);
        refresh_when_idle(toolbar, [toolbar] { refresh_actions(toolbar->actions()); });
    }
}
