// Toolbars: button order, texts from the string table, icons, reloading.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"

namespace {

// The ids as the buttons stand on screen, from the left.
std::vector<int> button_ids_left_to_right(QToolBar& toolbar)
{
    toolbar.resize(toolbar.sizeHint());
    toolbar.show();
    QList<QAction*> actions = toolbar.actions();
    std::stable_sort(actions.begin(), actions.end(), [&toolbar](QAction* a, QAction* b) {
        return toolbar.widgetForAction(a)->x() < toolbar.widgetForAction(b)->x();
    });
    std::vector<int> ids;
    for (QAction* action : actions)
        ids.push_back(action->isSeparator() ? 0 : action_command(action));
    toolbar.hide();
    return ids;
}

// True when the picture has some opaque, non-white pixels.
bool draws_something(const QIcon& icon)
{
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            inked += c.alpha() > 128 && c != Qt::white;
        }
    }
    return inked > 50;
}

// Carries out nothing; its rules say which of its buttons are enabled.
struct RuledTarget : QObject, CommandTarget {
    bool on_command(int) override { return false; }
    const CommandRules* command_rules() const override { return &rules; }
    CommandRules rules;
};

struct toolbars : ::testing::Test {
    RuledTarget target;
    QToolBar toolbar;
};

} // namespace

TEST_F(toolbars, english_buttons_left_to_right)
{
    load_toolbar(&toolbar, *find_toolbar(toolbar_english), &target);
    EXPECT_EQ(button_ids_left_to_right(toolbar),
              (std::vector<int>{32771, 32772, 32773, 32774, 32775, 0, 32786, 32789, 0, 32832, 57665}));
    EXPECT_EQ(toolbar.windowTitle(), QStringLiteral("Main Bar"));
    QAction* bar = toolbar.actions().at(0);
    EXPECT_EQ(bar->toolTip(), QStringLiteral("Bar Graph"));
    EXPECT_EQ(bar->statusTip(), QStringLiteral("Display a Bar Graph  (Alt+1)"));
    EXPECT_EQ(toolbar.widgetForAction(bar)->size(), QSize(43, 38));
}

TEST_F(toolbars, hebrew_buttons_replace_english_ones_in_their_own_order)
{
    load_toolbar(&toolbar, *find_toolbar(toolbar_english), &target);
    load_toolbar(&toolbar, *find_toolbar(toolbar_hebrew), &target);
    EXPECT_EQ(button_ids_left_to_right(toolbar),
              (std::vector<int>{32830, 32829, 0, 32828, 32827, 0, 32826, 32825, 32824, 32823, 32822}));
    EXPECT_EQ(toolbar.windowTitle(), QStringLiteral("לוח שליטה"));
    // Read from the right, grip first; the buttons keep the order given.
    EXPECT_EQ(toolbar.layoutDirection(), Qt::RightToLeft);
    QAction* bar = toolbar.actions().at(0);
    // The key hint ends the Hebrew sentence, which reads right to left in
    // any bar or tip (right-to-left embedding, U+202B ... U+202C).
    EXPECT_EQ(bar->toolTip(), QStringLiteral("\u202Bגרף עמודות\u202C"));
    EXPECT_EQ(bar->statusTip(), QStringLiteral("\u202Bהצגת גרף עמודות (Alt+1)\u202C"));
}

TEST_F(toolbars, every_button_has_a_picture_and_both_bars_share_the_nine)
{
    for (int id : {toolbar_english, toolbar_hebrew}) {
        int pictures = 0;
        for (const ToolbarButton& button : find_toolbar(id)->buttons) {
            if (button.id != 0) {
                EXPECT_TRUE(draws_something(resource_icon(button.icon))) << button.icon;
                ++pictures;
            }
        }
        EXPECT_EQ(pictures, 9);
    }
    EXPECT_TRUE(draws_something(resource_icon("orvilo")));
}

TEST_F(toolbars, buttons_follow_their_rules_when_idle)
{
    bool has_rows = false;
    const EnableRuleEntry rules[] = {{cmd_graph_bar, [&] { return CommandState{has_rows, {}}; }}};
    ASSERT_TRUE(target.rules.set(rules));
    load_toolbar(&toolbar, *find_toolbar(toolbar_english), &target);
    QAction* bar = toolbar.actions().at(0);
    EXPECT_FALSE(bar->isEnabled());
    has_rows = true;
    QEventLoop loop; // the buttons catch up when the program next waits
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(bar->isEnabled());
}
