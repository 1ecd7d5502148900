// The program's icon comes to its windows once the first of them has painted.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/program_icon.h"

TEST(program_icon, comes_after_the_first_paint_and_not_before)
{
    QApplication::setWindowIcon(QIcon());
    give_program_icon_after_first_paint();
    QWidget window;
    window.resize(200, 100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    window.show();
    // The offscreen platform exposes, and so paints, the window from the event loop.
    QElapsedTimer waited;
    waited.start();
    while (QApplication::windowIcon().isNull() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(window.windowIcon().isNull());
}
