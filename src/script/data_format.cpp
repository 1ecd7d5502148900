/*
 * Holds each format's name, delimiter and file endings in one row of data_formats and answers the
 * lookups by walking that table, so they agree on which formats exist.
 */
#include "script/data_format.h"

#include <array>

#include "script/script_words.h"

namespace {

struct DataFormatRow {
    DataFormat format;
    std::string_view name;
    char delimiter;
    std::array<std::string_view, 2> endings; // empty: no ending of its own
};

constexpr DataFormatRow data_formats[] = {
    {DataFormat::csv, "csv", ',', {".csv", ""}},
    {DataFormat::tsv, "tsv", '\t', {".tsv", ".tab"}},
};

bool ends_with_ignoring_case(std::string_view name, std::string_view ending)
{
    // The size test comes first because the subtraction would wrap around for a name shorter than
    // the ending.
    return name.size() >= ending.size() &&
           equals_ignoring_case(name.substr(name.size() - ending.size()), ending);
}

const DataFormatRow& row_of(DataFormat format)
{
    for (const DataFormatRow& row : data_formats) {
        if (row.format == format)
            return row;
    }
    return data_formats[0];
}

} // namespace

char data_delimiter(DataFormat format)
{
    return row_of(format).delimiter;
}

std::optional<DataFormat> data_format_named(std::string_view name)
{
    for (const DataFormatRow& row : data_formats) {
        if (equals_ignoring_case(name, row.name))
            return row.format;
    }
    return std::nullopt;
}

DataFormat data_format_of_file_name(std::string_view name)
{
    for (const DataFormatRow& row : data_formats) {
        for (std::string_view ending : row.endings) {
            // An empty ending fits any name, so without the first test csv's unused second slot
            // would claim every file, chart.tsv included.
            if (!ending.empty() && ends_with_ignoring_case(name, ending))
                return row.format;
        }
    }
    return DataFormat::csv;
}

std::string data_format_names()
{
    std::string names;
    for (const DataFormatRow& row : data_formats) {
        // Only the last row gets " or ": three rows would read "a, b or c".
        if (!names.empty())
            names += &row == &data_formats[std::size(data_formats) - 1] ? " or " : ", ";
        names += row.name;
    }
    return names;
}
