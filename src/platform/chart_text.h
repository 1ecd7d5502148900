// Chart texts as the surface draws them: single-byte strings in the chart's
// code page, turned into Unicode and laid out as one line with a
// left-to-right base direction, so a Hebrew run inside reads right to left
// and the line as a whole starts at the left, as charts have always shown it.
#pragma once

#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QPaintDevice;
class QFont;

// Windows-1255 when hebrew_text, else Windows-1252. Control characters become
// spaces: every text is drawn as a single line.
QString decode_chart_text(const char* bytes, int length, bool hebrew_text);

class ChartTextLine {
public:
    ChartTextLine(const QString& text, const QFont& font, const QPaintDevice* device);

    double width() const { return width_; }
    // Draws with the line's baseline through (x, baseline_y).
    void draw(QPainter& painter, double x, double baseline_y);

private:
    std::unique_ptr<QTextLayout> layout_;
    double width_ = 0;
    double ascent_ = 0;
};
