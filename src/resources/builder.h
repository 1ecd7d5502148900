// The one builder that turns the resource tables (resources/resources.h)
// into Qt objects. Everything built here sends its commands through
// platform/commands.h, so the enable rules apply to menus, toolbar buttons
// and keys alike.
//
// Right-to-left menus and toolbars are built with a right-to-left layout and
// their texts made to read right to left (resources/reading_order.h).
// Right-to-left dialog templates keep their texts as written and put them
// at the right of their boxes (see DialogResource).
#pragma once

#include <string_view>
#include <vector>

#include <QString>

#include "resources/resources.h"

class QAction;
class QDialog;
class QFont;
class QIcon;
class QMenu;
class QMenuBar;
class QObject;
class QShortcut;
class QToolBar;
class QWidget;

// A new menu bar holding the resource's menus. Each item's action carries
// its command id, sends it to target when chosen, shows the item's prompt in
// the status bar, and each menu refreshes its items' states when it opens.
// Give the bar to QMainWindow::setMenuBar, which frees the previous one.
QMenuBar* build_menu_bar(const MenuResource& menu, QObject* target, QWidget* parent = nullptr);

// A new menu from one popup entry of a resource; the right-button menu is
// build_menu(menu.items[0], ...): its top-level title is never shown.
QMenu* build_menu(const MenuItem& popup, bool right_to_left, QObject* target, QWidget* parent);

// Replaces the toolbar's buttons with the resource's: icons, tooltips and
// status-bar prompts from the string table, the caption, the button size;
// the buttons follow their enable rules whenever the program is idle. The
// buttons always lie left to right in the resource's order (the Hebrew
// toolbar is already given in its right-to-left order).
void load_toolbar(QToolBar* toolbar, const ToolbarResource& resource, QObject* target);

// One shortcut per key of the table, on window, each sending its command to
// target (so a disabled command's key does nothing).
std::vector<QShortcut*> build_shortcuts(const AcceleratorTable& table, QWidget* window, QObject* target);

// The icon of a toolbar button or dialog, by name (ToolbarButton::icon).
QIcon resource_icon(const char* name);

// The dialog's font (its face, or an installed one standing in for it with
// the letters its language needs, at its size).
QFont dialog_font(const DialogResource& resource);

// A new dialog from a template: fixed client size, caption, font, controls
// placed from dialog units by the font's metrics. Push buttons end the
// dialog with their control id (OK accepts it).
QDialog* build_dialog(const DialogResource& resource, QWidget* parent = nullptr);

// Fills page, a sheet's page, with a template's controls as build_dialog
// does, at the template's size; its push buttons are left to the page.
void build_dialog_page(QWidget* page, const DialogResource& resource);

// Gives every word-wrapped text of a built dialog or page the lines it
// needs: a text longer than its template's box grows downwards, the controls
// below it move down as far, a group box around it grows with it, and so
// does the dialog. The builder does it for the templates' own texts; call it
// again after putting texts in at run time.
void fit_labels_to_texts(QWidget* dialog);

// The control with the given id in a built dialog or page, or nullptr.
QWidget* find_dialog_control(const QWidget* dialog, int id);

// The first action carrying command id inside a menu bar or menu, searched
// through submenus in order; nullptr when there is none.
QAction* find_command_action(QWidget* menu_or_bar, int id);

// A resource text as the user sees it: decoded, and for right-to-left
// resources put in right-to-left reading order.
QString resource_text(const char* text, bool right_to_left);
QString resource_text(std::string_view text, bool right_to_left);

// A status-bar prompt or tooltip: as resource_text, and for right-to-left
// resources kept in an embedding of its own direction, since the bars and
// tips that show it take their direction from the application.
QString resource_tip(std::string_view text, bool right_to_left);
