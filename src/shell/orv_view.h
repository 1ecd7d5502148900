// The chart view: the main window's client, where the chart of the current
// type is drawn, and the right-button menu opens.
#pragma once

#include <QWidget>

#include "platform/commands.h"

class CMainFrame;

class COrvView : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit COrvView(CMainFrame* frame);

    // The printing commands end here (chart_printing.h).
    bool on_command(int id) override;

    // Where the right-button menu's top corner goes for a press at the
    // view's point p: its left edge there in English, its right edge in Hebrew.
    QPoint popup_position(QPoint p, int menu_width) const;

    // From now on the view shows an empty white chart area: a script failed
    // to read and the run is ending, so no chart is drawn under its report.
    void withhold_chart();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CMainFrame* frame_;
    bool chart_withheld_ = false;
};

// Draws the current chart into painter at width x height pixels: the clamp
// of the value window for the axis charts, then the renderer of graph_type.
// Nothing is drawn without data.
class QPainter;
void draw_current_chart(QPainter& painter, int width, int height);
