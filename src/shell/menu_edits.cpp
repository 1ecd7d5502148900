/*
 * Adapts menus already loaded from the resources, removing and inserting entries by position and
 * binding the series items to command ids. apply_restrictions has to run before
 * build_series_menus, because series items put on top of the right-button menu would shift the
 * positions it deletes there. check_current_series comes last, since it finds its items by the ids
 * bound while the series menus were built.
 */
#include "shell/menu_edits.h"

#include <cstring>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "document/orv_doc.h"
#include "model/graph.h"
#include "model/run_settings.h"
#include "platform/chart_text.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"
#include "resources/resources.h"

namespace {

QMenu* top_menu(QMenuBar* bar, int position)
{
    if (bar == nullptr || position >= bar->actions().size())
        return nullptr;
    return bar->actions()[position]->menu<QMenu*>();
}

void delete_entries(QMenu* menu, int position, int count)
{
    // Each removal moves the next entry into the same position, so position stays fixed and the
    // size is checked anew on every pass; a short menu just loses fewer entries.
    for (int i = 0; menu != nullptr && i < count && position < menu->actions().size(); ++i) {
        QAction* entry = menu->actions()[position];
        menu->removeAction(entry);
        // removeAction only detaches. An entry with another parent, such as the action of a
        // submenu, stays with its owner.
        if (entry->parent() == menu)
            delete entry;
    }
}

// A series name is shown as written: an "&" in it is a letter, not the
// mark of a mnemonic.
QString series_item_text(const COrvDoc& document, int i)
{
    const char* name = document.chart().series_names[i];
    // The length is capped at name_size, so a name that fills its array without a terminator is
    // not read past its end.
    QString text = decode_chart_text(name, static_cast<int>(strnlen(name, name_size)),
                                     uses_windows_1255(document.language()));
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QAction* series_action(const COrvDoc& document, int i, QObject* target, QObject* owner)
{
    auto* action = new QAction(series_item_text(document, i), owner);
    bind_action(action, cmd_series_first + i, target);
    return action;
}

void replace_by_placeholder(const COrvDoc& document, QMenu* graph_menu, QAction* series_entry)
{
    const LanguageResources& language = language_resources(document.language());
    auto* placeholder =
        new QAction(resource_text(language.series_placeholder, language.right_to_left), graph_menu);
    placeholder->setEnabled(false); // id 0: no rule ever enables it
    // The old entry is the anchor for the insertion, so it may be removed only afterwards.
    graph_menu->insertAction(series_entry, placeholder);
    graph_menu->removeAction(series_entry);
    // A submenu owns its menu action, so this also destroys series_entry, which must not be used
    // after it.
    delete series_entry->menu<QMenu*>();
}

void fill_series_submenu(const COrvDoc& document, QMenu* submenu, QObject* target)
{
    delete_entries(submenu, 0, 1); // the placeholder separator
    for (int i = 0; i < document.chart().series_count; ++i)
        submenu->addAction(series_action(document, i, target, submenu));
}

void put_series_on_top(const COrvDoc& document, QMenu* popup, QObject* target)
{
    // Every item goes in before this same anchor, which keeps series 0, 1, 2 in order; with an
    // empty menu the null anchor appends.
    QAction* first = popup->actions().isEmpty() ? nullptr : popup->actions().first();
    for (int i = 0; i < document.chart().series_count; ++i)
        popup->insertAction(first, series_action(document, i, target, popup));
    popup->insertSeparator(first);
}

} // namespace

void apply_restrictions(const RunSettings& settings, QMenuBar* main_menu, QMenu* popup_menu)
{
    // The later entries go first: removing 0 to 2 beforehand would move 3 to 5 down to 0 to 2.
    if (settings.allow_save_file == 0)
        delete_entries(top_menu(main_menu, file_menu_position), 3, 3);
    if (settings.allow_open_file == 0)
        delete_entries(top_menu(main_menu, file_menu_position), 0, 3);
    if (settings.allow_settings == 0) {
        // Entries 7 and 8 lie behind the series entry at 6, whose position therefore holds.
        delete_entries(top_menu(main_menu, graph_menu_position), 7, 2);
        delete_entries(popup_menu, 2, 2);
    }
}

void build_series_menus(const COrvDoc& document, QMenuBar* main_menu, QMenu* popup_menu, QObject* target)
{
    QMenu* graph_menu = top_menu(main_menu, graph_menu_position);
    if (graph_menu == nullptr || series_entry_position >= graph_menu->actions().size())
        return;
    QAction* series_entry = graph_menu->actions()[series_entry_position];
    if (document.chart().series_count < 2) {
        replace_by_placeholder(document, graph_menu, series_entry);
        return;
    }
    if (auto* submenu = series_entry->menu<QMenu*>())
        fill_series_submenu(document, submenu, target);
    if (popup_menu != nullptr)
        put_series_on_top(document, popup_menu, target);
}

void check_current_series(const CGraph& chart, QMenuBar* main_menu, QMenu* popup_menu)
{
    if (chart.pie_series_count <= 0 || chart.series_count <= 1)
        return;
    const int id = cmd_series_first + chart.current_series;
    for (QWidget* menu : {static_cast<QWidget*>(main_menu), static_cast<QWidget*>(popup_menu)}) {
        if (QAction* item = find_command_action(menu, id))
            set_action_checked(item, true);
    }
}
