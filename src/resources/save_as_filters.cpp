// The forms Save As offers, one filter for each output format in the order
// of the formats' table: the three the program has always offered, then the
// PNG image beside the other images, then the two vector drawings.
#include "output/output_formats.h"
#include "resources/resources.h"

std::vector<std::string> save_as_filters(Language language)
{
    const int resource_set = language_profile(language).resource_set;
    std::vector<std::string> filters;
    for (const OutputFormatRow& row : output_formats()) {
        const std::string_view names[] = {row.english_name, row.hebrew_name}; // by resource set
        const std::string_view name = names[resource_set];
        filters.push_back(std::string(name) + " (*." + std::string(row.endings.front()) + ")");
    }
    return filters;
}
