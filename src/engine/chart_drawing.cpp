#include "engine/chart_drawing.h"

namespace {

// Every step sets the height and the face before it makes a font; the rest
// is where the steps expect to find it.
LOGFONT starting_font()
{
    LOGFONT f{};
    f.lfWeight = FW_NORMAL;
    f.lfCharSet = DEFAULT_CHARSET;
    f.lfQuality = DRAFT_QUALITY;
    return f;
}

} // namespace

ChartDrawing::ChartDrawing(const CGraph& chart_to_draw, Language language_to_draw)
    : chart(chart_to_draw), language(language_to_draw), font(starting_font())
{
    for (int i = 0; i < series_color_count; ++i)
        series_shades[i] = shade_of(series_colors[i]);
    for (int i = 0; i < pie_color_count; ++i)
        pie_shades[i] = shade_of(pie_colors[i]);
}
