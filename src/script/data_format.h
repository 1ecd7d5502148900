// The delimited files a chart's data may come in, as spreadsheets export
// them: comma-separated ("CSV") or tab-separated. Which one a file is
// follows from its name unless the command line says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class DataFormat { csv, tsv };

// The character between two cells of a row.
char data_delimiter(DataFormat format);

// "csv" or "tsv", in any case.
std::optional<DataFormat> data_format_named(std::string_view name);

// tsv for a name ending in .tsv or .tab (any case), where spreadsheets save
// their tab-separated text; anything else, standard input too, is taken as
// the comma-separated text they write far more often.
DataFormat data_format_of_file_name(std::string_view name);

// "csv or tsv", for the messages that list the names.
std::string data_format_names();
