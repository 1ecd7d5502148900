// The menus of both languages, item by item, as the builder makes them.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"

namespace {

// Carries out nothing; its rules say which of its items are enabled.
struct RuledTarget : QObject, CommandTarget {
    // Refusing every command keeps the tests to what the builder does with texts, ids and rules.
    bool on_command(int) override { return false; }
    // Hands out the address of the member itself, so entries set on rules later are seen through
    // the same pointer.
    const CommandRules* command_rules() const override { return &rules; }
    CommandRules rules;
};

// One row per menu entry: separators have no text and id 0, a submenu is
// written as its title with id -1.
struct Row {
    // Holds the text as QAction keeps it, with the & before the mnemonic letter and the shortcut
    // after a tab, so both are compared too.
    std::string text;
    int id;
    bool checked;
    bool operator==(const Row&) const = default;
};

// Flattens one level of a menu for comparison. A submenu gives one row and is not entered, so its
// own items need a second call on that submenu.
std::vector<Row> rows_of(QMenu* menu)
{
    std::vector<Row> rows;
    for (QAction* action : menu->actions()) {
        // Separators and submenus are sorted out first, so action_command is asked only about
        // plain items and the marker ids 0 and -1 come from here.
        if (action->isSeparator()) {
            rows.push_back({"", 0, false});
        } else if (action->menu<QMenu*>() != nullptr) {
            rows.push_back({action->text().toStdString(), -1, false});
        } else {
            rows.push_back({action->text().toStdString(), action_command(action), action->isChecked()});
        }
    }
    return rows;
}

// Works for a bar and for a menu alike, because actions() belongs to QWidget. Positions count from
// 0 and include separators: in the Graph menu five chart items and a separator come first, so
// Series is at 6. The position must exist, and an action without a submenu gives null.
QMenu* submenu(QWidget* owner, int position)
{
    return owner->actions().at(position)->menu<QMenu*>();
}

std::vector<std::string> titles_of(QMenuBar* bar)
{
    std::vector<std::string> titles;
    for (QAction* action : bar->actions()) {
        titles.push_back(action->text().toStdString());
    }
    return titles;
}

// What the menu bar of one language must hold. The order of titles is also the order of the five
// row lists, as the test pairs positions 0 to 4 with file, edit, view, graph and help.
struct MenusOfLanguage {
    int menu_id;
    std::vector<std::string> titles;
    std::vector<Row> file, edit, view, graph, help;
};

// Must stay above the two tables: they copy it while they are initialized, and objects in one
// source file are initialized in the order of their definitions.
const Row sep = {"", 0, false};

// The two View items are the only ones expected to be checked in a freshly built bar. Every other
// row expects false, so an item that becomes checkable and starts out checked needs its row
// changed.
const MenusOfLanguage english = {
    menu_english,
    {"&File", "&Edit", "&View", "&Graph", "&Help"},
    {{"&Open...\tCtrl+O", 57601, false},
     {"&Close", 57602, false},
     sep,
     {"&Save\tCtrl+S", 57603, false},
     {"Save &As...", 57604, false},
     sep,
     {"&Print...\tCtrl+P", 32832, false},
     {"Print Pre&view", 57609, false},
     {"P&rint Setup...", 57606, false},
     sep,
     {"E&xit", 57665, false}},
    {{"&Copy\tCtrl+C", 57634, false}},
    {{"&Tool Bar", 59392, true}, {"&Status Bar", 59393, true}},
    {{"&Bar", 32771, false},
     {"&Pie", 32772, false},
     {"3-D B&ar", 32773, false},
     {"3-D P&ie", 32774, false},
     {"&Line", 32775, false},
     sep,
     {"S&eries", -1, false},
     sep,
     {"&Settings...", 32833, false}},
    {{"&About Orvilo...", 32793, false}},
};

// Not a plain translation of the English table. Close, Print, About and the five chart types have
// ids of their own, such as 32864 against 57602 for Close, while Open, Save, Copy and Settings
// share theirs.
const MenusOfLanguage hebrew = {
    menu_hebrew,
    {"&קובץ", "&עריכה", "&תצוגה", "&גרף", "ע&זרה"},
    {{"&פתיחה...\tCtrl+O", 57601, false},
     {"&סגור", 32864, false},
     sep,
     {"&שמור\tCtrl+S", 57603, false},
     {"שמירה &בשם...", 57604, false},
     sep,
     {"ה&צג לפני הדפסה", 57609, false},
     {"&הדפסה...\tCtrl+P", 32829, false},
     {"&מאפייני מדפסת...", 57606, false},
     sep,
     {"&יציאה", 57665, false}},
    {{"&העתק\tCtrl+C", 57634, false}},
    {{"לוח כפתורים", 59392, true}, {"&שורת המצב", 59393, true}},
    {{"&עמודות", 32822, false},
     {"&פאי", 32823, false},
     {"ע&מודות תלת-מימדי", 32824, false},
     {"פ&אי תלת-מימדי", 32825, false},
     {"&קווים", 32826, false},
     sep,
     {"&סידרה", -1, false},
     sep,
     {"&הגדרות...", 32833, false}},
    {{"&אודות Orvilo...", 57664, false}},
};

// The target is a fixture member, so it outlives the bar, which is a local of the test body and is
// destroyed first.
class menus_in_each_language : public ::testing::TestWithParam<const MenusOfLanguage*> {
protected:
    QObject target;
};

} // namespace

TEST_P(menus_in_each_language, menu_bar_matches_item_by_item)
{
    const MenusOfLanguage& language = *GetParam();
    const MenuResource* resource = find_menu(language.menu_id);
    // Stops the test here on a missing resource, because the next line dereferences the pointer.
    ASSERT_NE(resource, nullptr);
    std::unique_ptr<QMenuBar> bar(build_menu_bar(*resource, &target));

    EXPECT_EQ(titles_of(bar.get()), language.titles);
    EXPECT_EQ(rows_of(submenu(bar.get(), 0)), language.file);
    EXPECT_EQ(rows_of(submenu(bar.get(), 1)), language.edit);
    EXPECT_EQ(rows_of(submenu(bar.get(), 2)), language.view);
    EXPECT_EQ(rows_of(submenu(bar.get(), 3)), language.graph);
    EXPECT_EQ(rows_of(submenu(bar.get(), 4)), language.help);
    // The Series submenu waits for the series with one placeholder separator.
    EXPECT_EQ(rows_of(submenu(submenu(bar.get(), 3), 6)), std::vector<Row>{sep});
}

// The parameters are the addresses of the two tables, which live as long as the program, so no
// table is copied into the test.
INSTANTIATE_TEST_SUITE_P(both_languages, menus_in_each_language, ::testing::Values(&english, &hebrew));

// Counts separators: Open 0, Close 1, separator 2, Save 3, Save As 4, separator 5, which puts the
// preview at 6 and printing at 7.
TEST(menus, hebrew_file_menu_lists_print_preview_before_print)
{
    QObject target;
    std::unique_ptr<QMenuBar> bar(build_menu_bar(*find_menu(menu_hebrew), &target));
    const QList<QAction*> file = submenu(bar.get(), 0)->actions();
    EXPECT_EQ(action_command(file.at(6)), cmd_print_preview);
    EXPECT_EQ(action_command(file.at(7)), cmd_heb_print);
}

// The direction is asked of a submenu as well as of the bar, since a menu opens as a window of its
// own and must be right to left too.
TEST(menus, hebrew_menus_lay_out_right_to_left)
{
    QObject target;
    std::unique_ptr<QMenuBar> english_bar(build_menu_bar(*find_menu(menu_english), &target));
    std::unique_ptr<QMenuBar> hebrew_bar(build_menu_bar(*find_menu(menu_hebrew), &target));
    EXPECT_EQ(english_bar->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(hebrew_bar->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(submenu(hebrew_bar.get(), 3)->layoutDirection(), Qt::RightToLeft);
}

// A popup resource holds its whole menu as its first item, so items[0] goes to build_menu, with
// true as the second argument for the right-to-left language.
TEST(menus, right_button_menus_in_both_languages)
{
    QObject target;
    std::unique_ptr<QMenu> english_menu(
        build_menu(find_menu(popup_english)->items[0], false, &target, nullptr));
    std::unique_ptr<QMenu> hebrew_menu(build_menu(find_menu(popup_hebrew)->items[0], true, &target, nullptr));
    EXPECT_EQ(
        rows_of(english_menu.get()),
        (std::vector<Row>{
            {"&Copy", 57634, false}, {"&Print...", 32832, false}, sep, {"&Settings...", 32833, false}}));
    EXPECT_EQ(
        rows_of(hebrew_menu.get()),
        (std::vector<Row>{
            {"&העתק ללוח", 57634, false}, {"&הדפסה...", 32829, false}, sep, {"&הגדרות...", 32833, false}}));
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    EXPECT_EQ(find_menu(popup_english)->items[0].text, std::string("track"));
}

TEST(menus, items_show_their_rule_when_the_menu_opens_and_their_prompt)
{
    bool pies_possible = false;
    // The lambda captures pies_possible by reference, so changing the variable below changes the
    // rule's answer without setting the rules again.
    const EnableRuleEntry rules[] = {{cmd_graph_pie, [&] { return CommandState{pies_possible, {}}; }}};
    RuledTarget target;
    ASSERT_TRUE(target.rules.set(rules));
    std::unique_ptr<QMenuBar> bar(build_menu_bar(*find_menu(menu_english), &target));
    QMenu* graph = submenu(bar.get(), 3);
    QAction* pie = find_command_action(bar.get(), cmd_graph_pie);
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->statusTip(), QStringLiteral("Display a Pie Graph (Alt+2)"));

    // Emitting the signal by hand stands for opening the menu, without showing a window. The
    // second emission, after the variable has changed, shows that the rule is asked each time and
    // not just once.
    emit graph->aboutToShow();
    EXPECT_FALSE(pie->isEnabled());
    pies_possible = true;
    emit graph->aboutToShow();
    EXPECT_TRUE(pie->isEnabled());
}

TEST(menus, find_command_action_searches_submenus_in_order)
{
    QObject target;
    std::unique_ptr<QMenuBar> bar(build_menu_bar(*find_menu(menu_english), &target));
    // About sits in the last menu, so the search has to pass through the earlier ones to reach it.
    EXPECT_EQ(find_command_action(bar.get(), cmd_about), submenu(bar.get(), 4)->actions().at(0));
    EXPECT_EQ(find_command_action(bar.get(), cmd_heb_close), nullptr);
    // Id 0 finds nothing, although the bar has separators, which the rows above write with id 0.
    EXPECT_EQ(find_command_action(bar.get(), 0), nullptr);
}
