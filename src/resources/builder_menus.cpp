// Menus from menu resources.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/commands.h"
#include "resources/builder.h"
#include "resources/right_to_left_menu_style.h"

namespace {

void add_command(QMenu* menu, const MenuItem& item, bool right_to_left, QObject* target)
{
    QAction* action = menu->addAction(resource_text(item.text, right_to_left));
    bind_action(action, item.id, target);
    set_action_checked(action, item.checked);
    // The prompt is looked up by the command's id, not stored in the menu item. It is shown
    // outside the menu, so resource_tip embeds a right-to-left text in its own direction.
    action->setStatusTip(resource_tip(string_prompt(item.id), right_to_left));
}

void add_items(QMenu* menu, std::span<const MenuItem> items, bool right_to_left, QObject* target)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::separator:
            menu->addSeparator();
            break;
        case MenuItem::popup:
            // Recursion: build_menu calls add_items again for the nested table. addMenu does not
            // take ownership, so the submenu gets this menu as its parent and is deleted with it.
            menu->addMenu(build_menu(item, right_to_left, target, menu));
            break;
        case MenuItem::command:
            add_command(menu, item, right_to_left, target);
            break;
        }
    }
}

// Searches depth first, in menu order: an action's own id is tested before its submenu is entered,
// and the first match wins if an id occurs twice.
QAction* find_in(const QList<QAction*>& actions, int id)
{
    for (QAction* action : actions) {
        if (action_command(action) == id) {
            return action;
        }
        if (auto* submenu = action->menu<QMenu*>()) {
            if (QAction* found = find_in(submenu->actions(), id)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

QMenu* build_menu(const MenuItem& popup, bool right_to_left, QObject* target, QWidget* parent)
{
    auto* menu = new QMenu(resource_text(popup.text, right_to_left), parent);
    // Set either way, so the menu never follows the application's direction.
    menu->setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    // A widget's style does not pass down to its child widgets, so each popup, nested ones
    // included, sets it in its own build_menu call.
    if (right_to_left)
        menu->setStyle(right_to_left_menu_style());
    add_items(menu, popup.items, right_to_left, target);
    // Items show their state when their menu opens, whatever changed since.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { refresh_actions(menu->actions()); });
    return menu;
}

QMenuBar* build_menu_bar(const MenuResource& resource, QObject* target, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setLayoutDirection(resource.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    for (const MenuItem& popup : resource.items) {
        bar->addMenu(build_menu(popup, resource.right_to_left, target, bar));
    }
    return bar;
}

QAction* find_command_action(QWidget* menu_or_bar, int id)
{
    // Id 0 counts as no command, so it gives nullptr without a search.
    if (menu_or_bar == nullptr || id == 0) {
        return nullptr;
    }
    return find_in(menu_or_bar->actions(), id);
}
