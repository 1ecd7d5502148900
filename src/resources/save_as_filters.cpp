// The forms Save As offers, one filter for each output format in the order
// of the formats' table: the three the program has always offered, then the
// PNG image beside the other images, then the two vector drawings.
#include "output/output_formats.h"
#include "resources/resources.h"

std::vector<std::string> save_as_filters(bool hebrew)
{
    std::vector<std::string> filters;
    for (const OutputFormatRow& row : output_formats()) {
        const std::string_view name = hebrew ? row.hebrew_name : row.english_name;
        filters.push_back(std::string(name) + " (*." + std::string(row.endings.front()) + ")");
    }
    return filters;
}
