#include "shell/orv_view.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "document/orv_doc.h"
#include "model/graph.h"
#include "model/value_window.h"
#include "platform/draw_chart.h"
#include "shell/main_frame.h"
#include "shell/window_printing.h"

void clamp_current_value_window(COrvDoc& document)
{
    clamp_value_window(document.chart(), document.chart_type());
}

void draw_current_chart(COrvDoc& document, QPainter& painter, int width, int height)
{
    if (document.chart().row_count == 0)
        return;
    clamp_current_value_window(document);
    draw_chart(document.shown_chart(), painter, width, height);
}

COrvView::COrvView(CMainFrame* frame)
    : QWidget(frame), frame_(frame),
      // Called on the drawing thread: the paint is asked for on the view's own.
      // By name, so the queued call holds no slot object that the two threads
      // would share and either might free.
      picture_([this] { QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection); })
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

bool COrvView::on_command(int id)
{
    return carry_out_print_command(*frame_, id);
}

const CommandRules* COrvView::command_rules() const
{
    return frame_->command_rules();
}

void COrvView::withhold_chart()
{
    chart_withheld_ = true;
    update();
}

void COrvView::paintEvent(QPaintEvent*)
{
    if (chart_withheld_)
        return; // the white background only
    // The chart is sized to the main window, not to the view: a hidden
    // status bar still takes its band off the chart.
    const QSize size = frame_->chart_size();
    clamp_current_value_window(frame_->document());
    QPainter painter(this);
    picture_.paint(painter, frame_->document().shown_chart(), size, devicePixelRatioF());
}

QImage COrvView::picture_to_copy() const
{
    QImage picture(size(), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QSize chart = frame_->chart_size();
    draw_current_chart(frame_->document(), painter, chart.width(), chart.height());
    return picture;
}

QPoint COrvView::popup_position(QPoint p, int menu_width) const
{
    const QPoint screen_point = mapToGlobal(p);
    if (reads_right_to_left(frame_->document().language()))
        return {screen_point.x() - menu_width, screen_point.y()};
    return screen_point;
}

void COrvView::mousePressEvent(QMouseEvent* event)
{
    QMenu* menu = frame_->popup_menu();
    if (event->button() == Qt::RightButton && menu != nullptr) {
        // The items show their rules' state as the menu opens.
        menu->popup(popup_position(event->position().toPoint(), menu->sizeHint().width()));
    }
    QWidget::mousePressEvent(event);
}
