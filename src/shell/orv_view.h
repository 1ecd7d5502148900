// The chart view: the main window's client, where the chart of the current
// type is drawn, and the right-button menu opens.
//
// Paints copy the chart's picture (chart_picture.h), drawn again only when
// the size, the screen's pixel ratio or the model changed. A paint keeps
// within a frame: a chart slow to draw is drawn in the background while the
// view shows a draft without anti-aliasing, or the last picture stretched,
// so the window follows the mouse through a resize; the finished chart
// replaces it as soon as it is drawn.
#pragma once

#include <QWidget>

#include "platform/commands.h"
#include "shell/drawing/chart_picture.h"

class CMainFrame;

class COrvView : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit COrvView(CMainFrame* frame);

    // The printing commands end here (window_printing.h).
    bool on_command(int id) override;
    // The view carries out its window's commands, under the window's rules.
    const CommandRules* command_rules() const override;

    // Where the right-button menu's top corner goes for a press at the
    // view's point p: its left edge there in English, its right edge in Hebrew.
    QPoint popup_position(QPoint p, int menu_width) const;

    // From now on the view shows an empty white chart area: a script failed
    // to read and the run is ending, so no chart is drawn under its report.
    void withhold_chart();

    // The view drawn afresh at its own size, finished, one image pixel to
    // each of the view's whatever the screen's scale: what Copy puts on the
    // clipboard. Null when the view has no area.
    QImage picture_to_copy() const;

    // The chart's first picture, started on a drawing thread of its own
    // before the window existed (command_line_chart.h): that thread draws
    // the view's pictures from now on.
    void adopt_first_picture(std::unique_ptr<BackgroundDrawing> drawing)
    {
        picture_.adopt(std::move(drawing));
    }

    // True while the view shows a draft, or the last picture while the
    // finished one of its size and chart is drawn.
    bool shows_interim() const { return picture_.shows_interim(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CMainFrame* frame_;
    bool chart_withheld_ = false;
    ChartPicture picture_;
};

class COrvDoc;
class QPainter;

// Before the document's chart is drawn: the axis charts' value window pulled
// back inside the data lines the chart type on screen can show.
void clamp_current_value_window(COrvDoc& document);

// Draws the document's chart into painter at width x height pixels as the
// view shows it at rest: the clamp, then the renderer of the chart type on
// screen. Nothing is drawn without data.
void draw_current_chart(COrvDoc& document, QPainter& painter, int width, int height);
