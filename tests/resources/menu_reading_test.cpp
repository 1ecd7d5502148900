// Hebrew menu items as a Hebrew reader sees them: the text at the right of
// its column and its closing dots at the left end, where the sentence ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <memory>

#include "resources/builder.h"

namespace {

struct InkSpan {
    int left = -1;
    int right = -1;
};

// The leftmost and rightmost dark columns inside one item of the menu.
InkSpan ink_of(const QImage& image, const QRect& item)
{
    InkSpan span;
    for (int x = item.left(); x <= item.right(); ++x) {
        for (int y = item.top(); y <= item.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (span.left < 0)
                    span.left = x;
                span.right = x;
                break;
            }
        }
    }
    return span;
}

constexpr MenuItem items[] = {
    menu_command("&פתיחה...", 1),
    menu_command("&פתיחה", 2),
};

} // namespace

TEST(menu_reading, hebrew_items_stand_at_the_right_and_end_in_their_dots_at_the_left)
{
    QObject target;
    std::unique_ptr<QMenu> menu(build_menu(menu_popup("test", items), true, &target, nullptr));
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);

    const InkSpan with_dots = ink_of(image, menu->actionGeometry(actions[0]));
    const InkSpan word_only = ink_of(image, menu->actionGeometry(actions[1]));
    ASSERT_GE(word_only.left, 0);
    // The same word ends both items at the same right edge; the dots lie
    // beyond its left end.
    EXPECT_NEAR(with_dots.right, word_only.right, 1);
    EXPECT_LT(with_dots.left, word_only.left - 3);
}
