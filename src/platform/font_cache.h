// The fonts one surface has realised on its device, each made once.
//
// A chart font is described in logical units; the surface turns it into
// device sizes under the mapping current when text is drawn and asks here
// for the matching QFont. The same description at the same device size is
// realised once per surface, so a render that draws a hundred labels in one
// font matches and measures that font once.
#pragma once

#include <QFont>
#include <map>
#include <string>
#include <tuple>

#include "model/gdi_records.h"

class QPaintDevice;

struct RealizedFont {
    QFont font;
    // Device units, from the face's proportions rather than the realised
    // font's metrics, which small sizes round to whole pixels: a cell asked
    // for 24 units high is 24 units high at any scale.
    double ascent = 0;
    double cell_height = 0; // ascent + descent
    double angle = 0;       // degrees counter-clockwise as seen on the output
};

class FontCache {
public:
    FontCache(const QPaintDevice* device, bool hebrew_text);

    // scale_x and scale_y: device units per logical unit on each axis.
    const RealizedFont& realize(const LOGFONT& font, double scale_x, double scale_y);

private:
    using Key = std::tuple<std::string, long, long, int, int, int>;

    RealizedFont make(const LOGFONT& font, double cell_px, double average_width_px) const;
    double default_cell_px() const;

    const QPaintDevice* device_;
    bool hebrew_text_;
    std::map<Key, RealizedFont> fonts_;
};
