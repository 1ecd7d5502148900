/*
 * Finds a laid-out line by its text, then its font, and lays it out on a miss.
 */
#include "platform/text_line_cache.h"

ChartTextLine& TextLineCache::line(const QString& text, const QFont& font)
{
    // Clearing destroys the lines, so references returned earlier end here.
    if (count_ >= most_lines) {
        lines_.clear();
        count_ = 0;
    }
    std::vector<Laid>& laid = lines_[text];
    for (Laid& entry : laid)
        if (entry.font == font)
            return *entry.line;
    laid.push_back({font, std::make_unique<ChartTextLine>(text, font, device_)});
    ++count_;
    return *laid.back().line;
}
