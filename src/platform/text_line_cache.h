// The lines of text one drawing has laid out, kept while it lasts. A chart
// measures most of its texts before it draws them (to centre a title, to
// fit a legend), and laying a line out, which shapes it, is the costly part
// of both; a line laid out again from the same text and font comes out the
// same, so the first one serves every later use.
#pragma once

#include <QFont>
#include <QString>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/chart_text.h"

class QPaintDevice;

class TextLineCache {
public:
    explicit TextLineCache(const QPaintDevice* device) : device_(device) {}

    // The line of text in font, laid out for the device once.
    ChartTextLine& line(const QString& text, const QFont& font);

private:
    struct Laid {
        QFont font;
        std::unique_ptr<ChartTextLine> line;
    };
    struct TextHash {
        std::size_t operator()(const QString& text) const { return qHash(text); }
    };

    // More lines than any chart has texts: past it the cache starts again.
    static constexpr std::size_t most_lines = 8192;

    const QPaintDevice* device_;
    std::unordered_map<QString, std::vector<Laid>, TextHash> lines_;
    std::size_t count_ = 0;
};
