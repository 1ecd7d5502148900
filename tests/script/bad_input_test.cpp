// Input that is not a chart script: an error code or a clean read, nothing worse.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "script/error_table.h"
#include "script/script_file.h"
#include "support/scratch_dir.h"
#include "support/test_chart.h"

namespace {

// Eleven lines, each ended by a carriage return and a line feed, covering all three sections. Line
// counts expected from it depend on that number.
const char* const sample = "Rem sample\r\n[Declarations]\r\nBar_Values = On\r\nMain_Title = \"Sales\"\r\n"
                           "Series_Names = A, B\r\n[Data]\r\n1997 = 120, 85.5\r\n1998 = 90, 40\r\n"
                           "[Batch]\r\nGenerate_Bitmap out.bmp, 320, 200\r\nSeries B\r\n";

} // namespace

TEST(bad_input, a_windows_script_reads_exactly_like_its_unix_form)
{
    std::string unix_form = sample;
    std::erase(unix_form, '\r');
    ASSERT_EQ(read_script_text(unix_form).code, 0);
    // Every read fills the one global chart, so the first result is copied before the second read
    // replaces it.
    CGraph from_unix = graph;
    ReadResult windows = read_script_text(sample);
    ASSERT_EQ(windows.code, 0);
    EXPECT_EQ(windows.line, 11);
    EXPECT_EQ(graph.bar_values, 1);
    EXPECT_STREQ(graph.main_title, from_unix.main_title);
    EXPECT_STREQ(graph.series_names[1], "B");
    EXPECT_EQ(graph.batch_length, from_unix.batch_length);
    EXPECT_EQ(0, std::memcmp(graph.batch_program, from_unix.batch_program, graph.batch_length));
    EXPECT_EQ(graph.rows[1].values[1], 40);
}

TEST(bad_input, a_windows_fixture_reads_like_the_unix_one)
{
    std::string text;
    {
        std::FILE* f = std::fopen(fixture_path("reader_full.orv").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // The character is held in an int so that the byte 0xFF is not mistaken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(f);
    }
    ReadResult unix_form = read_fixture("reader_full.orv");
    CGraph expected = graph;
    // 0x1A is the old DOS end-of-file character. Added after the last line, it must change neither
    // the code nor the line count.
    ReadResult windows = read_script_text(with_crlf(text) + "\x1a");
    EXPECT_EQ(windows.code, unix_form.code);
    EXPECT_EQ(windows.line, unix_form.line);
    // Only the part of the chart that lies before first_row is compared, so moving a field across
    // that member changes what this test covers.
    EXPECT_EQ(0, std::memcmp(&graph, &expected, offsetof(CGraph, first_row)));
}

TEST(bad_input, a_directory_is_a_file_error)
{
    ReadResult result = read_script_at(std::filesystem::temp_directory_path().string());
    EXPECT_EQ(result.code, error_file);
    EXPECT_EQ(result.line, 0);
}

// Neither device ever reports an end, so a reader that reads on until end of file would never
// return.
TEST(bad_input, an_endless_device_is_a_file_error_not_a_hang)
{
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        ReadResult result = read_script_at(device);
        EXPECT_EQ(result.code, error_file) << device;
        EXPECT_EQ(result.line, 0) << device;
    }
}

TEST(bad_input, an_unreadable_file_is_a_file_error)
{
    ScratchDir folder;
    const std::string script = folder.write("locked.orv", "[Data]\na = 1\n");
    std::filesystem::permissions(script, std::filesystem::perms::none);
    // Taking away the permissions does not stop a privileged user. The probe finds out by opening
    // the file, and the test is skipped when that succeeds.
    std::FILE* probe = std::fopen(script.c_str(), "rb");
    if (probe != nullptr) {
        std::fclose(probe);
        GTEST_SKIP() << "running with rights that read any file";
    }
    EXPECT_EQ(read_script_at(script).code, error_file);
}

TEST(bad_input, binary_bytes_give_an_error_code)
{
    std::string bytes;
    // A fixed pattern, the same in every run: 7919 is odd, so the low byte passes through all 256
    // values in each 256 steps, starting 13, 252, 235.
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919 + 13) & 0xFF);
    int code = read_script_text(bytes).code;
    EXPECT_GE(code, error_base);
    EXPECT_LT(code, error_code_end);
}

TEST(bad_input, nul_bytes_cut_the_line_they_are_in)
{
    // The length is given because a plain literal would end at its first NUL. The 26 bytes stop
    // right after "b = 3", without the final newline, and that line still counts as the fourth.
    // The first row is cut to "a = 1", which leaves one series, and the line of NULs is read as
    // empty.
    std::string script("[Data]\na = 1\0, 2\n\0\0\0\nb = 3\n", 26);
    ReadResult result = read_script_text(script);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.line, 4);
    EXPECT_EQ(graph.series_count, 1);
    EXPECT_EQ(graph.row_count, 2);
}

TEST(bad_input, a_10_megabyte_line_is_read_in_pieces)
{
    std::string title = "[Declarations]\nMain_Title = " + std::string(10 * 1024 * 1024, 'x') + "\n";
    ReadResult result = read_script_text(title);
    // The continuation pieces have no equals sign.
    EXPECT_EQ(result.code, error_equals_expected);
    EXPECT_EQ(result.line, 3);
    EXPECT_EQ(std::string(graph.main_title), std::string(title_size - 1, 'x'));

    ReadResult data = read_script_text("[Data]\na = " + std::string(10 * 1024 * 1024, '1') + "\n");
    EXPECT_EQ(data.code,
              error_equals_expected); // the first piece holds a number that fits, the next no equals sign
    EXPECT_EQ(data.line, 3);
}

TEST(bad_input, a_hundred_thousand_lines)
{
    std::string comments = "[Data]\na = 1\n";
    std::string data = "[Data]\n";
    for (int i = 0; i < 100000; ++i) {
        comments += "Rem line\n";
        data += "x = 1\n";
    }
    ReadResult read = read_script_text(comments);
    EXPECT_EQ(read.code, 0);
    // Comment lines are counted too: the section, one row and 100000 comments.
    EXPECT_EQ(read.line, 100002);
    ReadResult refused = read_script_text(data);
    EXPECT_EQ(refused.code, error_too_many_rows);
    EXPECT_EQ(refused.line, 502);
}
