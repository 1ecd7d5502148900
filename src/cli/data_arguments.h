// --data FILE and --data-format FORMAT: the chart's data from a spreadsheet's
// CSV or TSV file beside the script (script/script_with_data.h), taken by
// --check and by --export and everything that reads --export's options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/data_format.h"

struct DataArguments {
    const char* file = nullptr;       // none: the script's own [Data]; "-": standard input
    std::optional<DataFormat> format; // --data-format, which wins over the file's ending

    DataFormat chosen_format() const;
};

enum class DataOption { not_a_data_option, taken, refused };

// Takes option and its value when it is one of the two; refused leaves the
// reason in problem.
DataOption take_data_option(DataArguments& arguments, std::string_view option, const char* value,
                            std::string* problem);

// False, with the reason in problem, when the options do not fit together:
// --data-format without --data, or standard input named as both the script
// and the data.
bool data_arguments_fit(const DataArguments& arguments, const char* script, std::string* problem);
