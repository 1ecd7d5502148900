// The list of --export-list read a line at a time, as its exports are
// drawn: only the line being handed out is held, so a list of any length
// runs in the memory of a few lines. Blank lines and lines whose first word
// starts with # are passed over; every other line is one export, its words
// taken apart as a shell would (shell_words.h).
//
// Not shared between threads by itself: the jobs take their lines under a
// lock of their own (export_list_jobs.h).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The list operand that means standard input.
constexpr const char* standard_input_list = "-";

struct ListLine {
    long number = 0; // counted from 1, as editors count
    std::vector<std::string> words;
    std::string problem; // the line cannot be taken apart: why; its words are then empty
};

class ExportListReader {
public:
    ExportListReader() = default;
    ~ExportListReader();
    ExportListReader(const ExportListReader&) = delete;
    ExportListReader& operator=(const ExportListReader&) = delete;

    // Opens the list, or takes standard input for "-"; false with the reason
    // in problem when it cannot be read at all.
    bool open(const char* list, std::string* problem);

    // The next line that is an export; false at the end of the list. A list
    // that stops being readable ends with one line saying why.
    bool next(ListLine* line);

    // The list as reports name it: "<stdin>" for standard input.
    const std::string& report_name() const { return report_name_; }

    // How many exports the list held; known once next() has said false.
    long exports_read() const { return exports_read_; }

private:
    enum class LineRead { line, too_long, end, failed };
    LineRead read_line(std::string* text);

    std::FILE* file_ = nullptr;
    bool owns_file_ = false;
    bool ended_ = false;
    long line_number_ = 0;
    long exports_read_ = 0;
    std::string report_name_;
};
