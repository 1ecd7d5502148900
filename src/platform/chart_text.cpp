#include "platform/chart_text.h"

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

void ChartTextLine::draw(QPainter& painter, double x, double baseline_y)
{
    layout_->draw(&painter, QPointF(x, baseline_y - ascent_));
}
