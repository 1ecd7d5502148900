/*
 * Collects the data file and its format one option at a time, then judges them together.
 * data_arguments_fit belongs after the last option, since --data-format may come before --data.
 */
#include "cli/data_arguments.h"

#include "cli/script_input.h"

DataFormat DataArguments::chosen_format() const
{
    if (format)
        return *format;
    return file != nullptr ? data_format_of_file_name(file) : DataFormat::csv;
}

DataOption take_data_option(DataArguments& arguments, std::string_view option, const char* value,
                            std::string* problem)
{
    if (option == "--data") {
        arguments.file = value;
        return DataOption::taken;
    }
    if (option != "--data-format")
        return DataOption::not_a_data_option;
    // An unknown name leaves format empty, even if an earlier option had set it; the test below
    // relies on that.
    arguments.format = data_format_named(value);
    if (arguments.format)
        return DataOption::taken;
    *problem = "unknown data format '" + std::string(value) + "' (" + data_format_names() + ")";
    return DataOption::refused;
}

bool data_arguments_fit(const DataArguments& arguments, const char* script, std::string* problem)
{
    if (arguments.file == nullptr) {
        if (arguments.format)
            *problem = "--data-format needs --data FILE";
        // Without a file, giving neither option fits and a format alone does not.
        return !arguments.format;
    }
    if (names_standard_input(script) && names_standard_input(arguments.file)) {
        *problem = "standard input cannot be both the script and the data; name one of them as a file";
        return false;
    }
    return true;
}
