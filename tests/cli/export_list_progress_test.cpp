// The progress of a list on a terminal: one line kept up to date in place
// below the failures; on a file or a pipe the failures alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/export_list_progress.h"

namespace {

class Stream {
public:
    Stream() : file_(std::tmpfile()) {}
    ~Stream() { std::fclose(file_); }
    std::FILE* file() const { return file_; }
    std::string text() const
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* file_;
};

void run_three_charts(ListProgress& progress)
{
    progress.chart_done(false);
    progress.report_failure("charts.list:2: cannot write a\x01.png: No such file or directory");
    progress.chart_done(true);
    progress.list_ended(3);
    progress.chart_done(false);
    progress.finish();
}

TEST(export_list_progress, on_a_file_only_the_failures_are_written_escaped)
{
    Stream stream;
    ListProgress progress(stream.file(), false);
    run_three_charts(progress);
    EXPECT_EQ(stream.text(), "charts.list:2: cannot write a\\x01.png: No such file or directory\n");
}

TEST(export_list_progress, on_a_terminal_one_line_is_kept_up_to_date_below_the_failures)
{
    Stream stream;
    ListProgress progress(stream.file(), true);
    run_three_charts(progress);
    const std::string text = stream.text();
    // The count before the end of the list is known, then the failure on a
    // line of its own with the count drawn again below it, and the total
    // left standing at the end.
    EXPECT_TRUE(text.starts_with("\r\033[Korvilo: 1 chart")) << text;
    EXPECT_NE(text.find("\r\033[Kcharts.list:2: cannot write a\\x01.png: No such file or directory\n"
                        "\r\033[Korvilo: 1 chart"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("\r\033[Korvilo: 3 of 3 charts, 1 failed\n")) << text;
}

TEST(export_list_progress, a_list_with_nothing_drawn_leaves_no_line)
{
    Stream stream;
    ListProgress progress(stream.file(), true);
    progress.list_ended(0);
    progress.finish();
    EXPECT_EQ(stream.text(), "");
}

} // namespace
