#include "platform/font_cache.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/face_matching.h"

namespace {

// Sizes are kept in the key to 1/64 of a device unit: finer differences
// cannot be seen and would only defeat the cache.
long key_size(double px)
{
    return std::lround(px * 64);
}

std::string face_of(const LOGFONT& font)
{
    return std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

QFont::Weight qt_weight(int weight)
{
    if (weight <= FW_DONTCARE)
        return QFont::Normal;
    return QFont::Weight(std::clamp(weight, 100, 900));
}

// Horizontal stretch, in percent, that gives the font the wanted average
// character width per em, against its natural average by the classic rule
// (classic_average_width_per_em). Measured at a large size, where hinting
// does not bend the numbers. The font database may switch to a condensed or
// expanded style for a stretched request, so the first guess is measured and
// corrected once.
int stretch_for_width(QFont font, double wanted_per_em)
{
    constexpr int em = 1000;
    const double natural_per_em = classic_average_width_per_em(font);
    font.setPixelSize(em);
    font.setStretch(QFont::AnyStretch);
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
    const double natural_advance = QFontMetricsF(font).horizontalAdvance(sample);
    if (natural_per_em <= 0 || natural_advance <= 0)
        return QFont::Unstretched;
    const double factor = wanted_per_em / natural_per_em;
    int stretch = std::clamp(int(std::lround(100 * factor)), 1, 4000);
    font.setStretch(stretch);
    const double reached = QFontMetricsF(font).horizontalAdvance(sample) / natural_advance;
    if (reached > 0 && std::fabs(reached - factor) > 0.005 * factor)
        stretch = std::clamp(int(std::lround(stretch * factor / reached)), 1, 4000);
    return stretch;
}

} // namespace

FontCache::FontCache(const QPaintDevice* device, bool hebrew_text)
    : device_(device), hebrew_text_(hebrew_text)
{
}

// A height of 0 asks for the face's default size: 12 points on the device,
// so the screen and a printer page show it alike.
double FontCache::default_cell_px() const
{
    return (device_ ? device_->logicalDpiY() : 96) / 6.0;
}

const RealizedFont& FontCache::realize(const LOGFONT& font, double scale_x, double scale_y)
{
    const FaceMatch& match = match_face(face_of(font), hebrew_text_);
    // Positive heights give the cell (ascent + descent), negative ones the em.
    double cell_px = default_cell_px();
    if (font.lfHeight > 0)
        cell_px = font.lfHeight * std::fabs(scale_y);
    else if (font.lfHeight < 0)
        cell_px = -double(font.lfHeight) * std::fabs(scale_y) / match.em_per_cell;
    const double average_width_px = font.lfWidth > 0 ? font.lfWidth * std::fabs(scale_x) : 0;

    Key key{face_of(font), key_size(cell_px), key_size(average_width_px),
            font.lfWeight, font.lfEscapement, font.lfItalic | font.lfUnderline << 1 | font.lfStrikeOut << 2};
    auto found = fonts_.find(key);
    if (found == fonts_.end())
        found = fonts_.emplace(key, make(font, cell_px, average_width_px)).first;
    return found->second;
}

RealizedFont FontCache::make(const LOGFONT& font, double cell_px, double average_width_px) const
{
    const double dpi = device_ ? device_->logicalDpiY() : 96;
    const FaceMatch& match = match_face(face_of(font), hebrew_text_);
    const double em_px = cell_px * match.em_per_cell;
    RealizedFont realized;
    QFont& qfont = realized.font;
    qfont.setFamilies(match.families);
    qfont.setWeight(qt_weight(font.lfWeight));
    qfont.setItalic(font.lfItalic != 0);
    qfont.setUnderline(font.lfUnderline != 0);
    qfont.setStrikeOut(font.lfStrikeOut != 0);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    if (average_width_px > 0 && em_px > 0)
        qfont.setStretch(stretch_for_width(qfont, average_width_px / em_px));
    // Point sizes take fractions where pixel sizes do not; the device's own
    // resolution turns them back into exactly em_px.
    qfont.setPointSizeF(std::max(em_px, 0.01) * 72.0 / dpi);

    realized.ascent = cell_px * match.ascent_per_cell;
    realized.cell_height = cell_px;
    realized.angle = font.lfEscapement / 10.0;
    return realized;
}
