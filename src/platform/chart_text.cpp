#include "platform/chart_text.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextOption>

#include "script/codepage.h"

QString decode_chart_text(const char* bytes, int length, bool hebrew_text)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char32_t code = byte < 0x20 ? U' ' : chart_code_point(byte, hebrew_text);
        text.append(QChar(static_cast<char16_t>(code)));
    }
    return text;
}

ChartTextLine::ChartTextLine(const QString& text, const QFont& font, const QPaintDevice* device)
    : layout_(std::make_unique<QTextLayout>(text, font, device))
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout_->setTextOption(option);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    // No wrapping and room enough: the whole text is one line, however long.
    if (line.isValid())
        line.setLineWidth(1e9);
    layout_->endLayout();
    if (line.isValid()) {
        width_ = line.horizontalAdvance();
        ascent_ = line.ascent();
    }
}

namespace {

// SVG has no way to say how much a face is widened or narrowed, and Qt's SVG
// generator drops the stretch; such a line goes out in the plain face under a
// horizontal scale instead, which every SVG reader honours.
bool stretch_needs_a_scale(QPainter& painter, const QFont& font)
{
    const int stretch = font.stretch();
    return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG &&
           stretch != QFont::AnyStretch && stretch != QFont::Unstretched;
}

} // namespace

void ChartTextLine::draw(QPainter& painter, double x, double baseline_y)
{
    if (!stretch_needs_a_scale(painter, layout_->font())) {
        layout_->draw(&painter, QPointF(x, baseline_y - ascent_));
        return;
    }
    QFont plain = layout_->font();
    const double scale = plain.stretch() / 100.0;
    plain.setStretch(QFont::Unstretched);
    ChartTextLine plain_line(layout_->text(), plain, painter.device());
    painter.save();
    painter.translate(x, baseline_y);
    painter.scale(scale, 1);
    plain_line.draw(painter, 0, 0);
    painter.restore();
}
