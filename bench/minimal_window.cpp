// The least a Qt Widgets program shows: a window of the chart window's size
// (given as WIDTH HEIGHT) that paints itself white with one line of text,
// the yardstick of the first-frame timing beside the chart window.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

namespace {

class PaintedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Quarterly Sales"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PaintedWindow window;
    window.resize(argc > 2 ? std::atoi(argv[1]) : 1150, argc > 2 ? std::atoi(argv[2]) : 600);
    window.show();
    return QApplication::exec();
}
