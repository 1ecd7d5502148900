// Reading a chart's data from a delimited file, the CSV or TSV a spreadsheet
// writes, in place of a script's [Data] section.
//
// The first row that is not blank is the header: its first cell names the
// label column and is not used; the others name the series, at most six,
// and become the chart's Series_Names unless its script gave its own. Each
// further row is a label and one value per series, handed to the script
// reader's own data-line reader (script_reading.h) as the [Data] line of the
// same label and values would be: the limits and their errors, the cut of a
// long label, the statistics are those of a script's data. Blank rows (no
// cell holding more than blanks, which is how a spreadsheet writes an empty
// row) are skipped. A value written for a locale with a thousands separator
// or a decimal comma is refused (number_separators.h), as the script format
// has a place for neither.
//
// The bytes are taken as a script's are (script_encoding.h): UTF-8, with or
// without the byte-order mark a spreadsheet writes, is converted to the code
// page of the language the chart's script chose; any other bytes are in that
// code page already, and then get the DOS Hebrew handling of a script's own
// data lines in a Hebrew chart.
#pragma once

#include <string>

#include "script/data_format.h"
#include "script/script_encoding.h"
#include "script/script_reading.h"

struct DataFileRun {
    int error = 0; // 0, or the error code 900 + n that stopped the reading
    int line = 0;  // the last line read, from 1; 0 before the first
    ScriptEncoding encoding;
};

// Reads the data file's bytes into reading's chart, whose script has been
// read without finishing (read_script_unfinished) and held no data line.
// The checks after the last line (finish_model) are the caller's.
DataFileRun read_data_file(ScriptReading& reading, std::string bytes, DataFormat format);
