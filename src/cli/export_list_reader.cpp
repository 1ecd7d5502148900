/*
 * Reads a list of exports from a file or standard input, one line per call. open() settles where
 * the bytes come from, read_line() cuts out a raw line of bounded length, and next() numbers it,
 * splits it into words and skips what holds no export. Trouble within a line is handed out as that
 * line's problem, so the caller can report it and go on.
 */
#include "cli/export_list_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/shell_words.h"

namespace {

// Two paths of the longest the system takes and every option besides fit
// many times over; a longer line is no list's, and is not held whole.
constexpr std::size_t longest_line = 64 * 1024;

bool is_folder(int descriptor)
{
    struct stat status {};
    // Opening a folder for reading succeeds, and only a later read would fail; asking first lets
    // open() refuse it with the usual message.
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

bool holds_an_export(const std::vector<std::string>& words, const std::string& problem)
{
    return !words.empty() || !problem.empty();
}

} // namespace

ExportListReader::~ExportListReader()
{
    // Standard input belongs to the process and is left open.
    if (file_ && owns_file_)
        std::fclose(file_);
}

bool ExportListReader::open(const char* list, std::string* problem)
{
    const bool standard_input = std::strcmp(list, standard_input_list) == 0;
    report_name_ = standard_input ? "<stdin>" : list;
    const int descriptor = standard_input ? STDIN_FILENO : ::open(list, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        *problem = "cannot read " + report_name_ + ": " + std::strerror(errno);
        return false;
    }
    if (is_folder(descriptor)) {
        *problem = "cannot read " + report_name_ + ": " + std::strerror(EISDIR);
        if (!standard_input)
            ::close(descriptor);
        return false;
    }
    file_ = standard_input ? stdin : ::fdopen(descriptor, "r");
    owns_file_ = !standard_input;
    // Only fdopen can leave this null. The message is built before close(), which may change
    // errno.
    if (!file_) {
        *problem = "cannot read " + report_name_ + ": " + std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    return true;
}

ExportListReader::LineRead ExportListReader::read_line(std::string* text)
{
    text->clear();
    bool too_long = false;
    for (;;) {
        const int c = getc_unlocked(file_);
        if (c == EOF) {
            if (std::ferror(file_))
                return LineRead::failed;
            // A last line without a newline still counts as a line; end is returned only when
            // nothing was read.
            if (text->empty() && !too_long)
                return LineRead::end;
            break;
        }
        if (c == '\n')
            break;
        // Bytes past the limit are read and dropped up to the newline, so the next call starts at
        // a true line start. A line of exactly 65536 bytes still passes.
        if (text->size() < longest_line)
            *text += static_cast<char>(c);
        else
            too_long = true;
    }
    return too_long ? LineRead::too_long : LineRead::line;
}

bool ExportListReader::next(ListLine* line)
{
    std::string text;
    while (!ended_) {
        const LineRead read = read_line(&text);
        if (read == LineRead::end) {
            ended_ = true;
            break;
        }
        // Skipped lines are counted too: after a comment and a blank line, the first export is
        // number 3.
        ++line_number_;
        *line = ListLine{line_number_, {}, {}};
        if (read == LineRead::failed) {
            // The failure is handed out as one last line with a problem, and the next call returns
            // false.
            ended_ = true;
            line->problem = "cannot read further: " + std::string(std::strerror(errno));
        } else if (read == LineRead::too_long) {
            line->problem = "a line longer than " + std::to_string(longest_line) + " bytes";
        } else if (auto words = split_shell_words(text, &line->problem)) {
            line->words = std::move(*words);
        }
        // No words and no problem marks a line to pass over. A line with a problem counts as an
        // export, so the total agrees with the lines handed out.
        if (holds_an_export(line->words, line->problem)) {
            ++exports_read_;
            return true;
        }
    }
    return false;
}
