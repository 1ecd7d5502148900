// The formats' table: each of its words leads back to its own row, and each
// ending chooses it by a file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "output/output_formats.h"

namespace {

// The characters pass as unsigned char because std::toupper is undefined for negative values other
// than EOF.
std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// Rows are compared by address, so a lookup must return the table's own row and not an equal copy.
// Asking in capitals shows that case does not matter.
TEST(output_formats, every_word_leads_to_its_row_and_back_to_its_endings)
{
    for (const OutputFormatRow& row : output_formats()) {
        ASSERT_FALSE(row.endings.empty());
        EXPECT_EQ(&output_format_row(row.format), &row);
        for (std::string_view ending : row.endings) {
            const OutputFormatRow* named = output_format_named(upper(ending));
            ASSERT_NE(named, nullptr) << ending;
            EXPECT_EQ(named, &row) << ending;
            EXPECT_NE(std::find(named->endings.begin(), named->endings.end(), ending), named->endings.end());
            EXPECT_EQ(output_format_of_file_name("/charts/sales." + std::string(ending)), &row) << ending;
        }
    }
}

// The list is written out by hand, so a new format must be added here to be covered.
TEST(output_formats, every_format_has_a_row_of_its_own)
{
    for (OutputFormat format : {OutputFormat::script, OutputFormat::bitmap, OutputFormat::jpeg,
                                OutputFormat::png, OutputFormat::svg, OutputFormat::pdf})
        EXPECT_EQ(output_format_row(format).format, format) << static_cast<int>(format);
}

// The ending counts in any case, but it needs a dot with a name before it: ".bmp" alone chooses
// nothing. output_format_named takes the bare ending, so both ".png" with its dot and the format's
// name "script" find no row.
TEST(output_formats, a_name_chooses_only_by_an_ending_after_a_dot)
{
    EXPECT_EQ(output_format_of_file_name("sales.JPEG"), &output_format_row(OutputFormat::jpeg));
    EXPECT_EQ(output_format_of_file_name("salesorv"), nullptr);
    EXPECT_EQ(output_format_of_file_name(".bmp"), nullptr);
    EXPECT_EQ(output_format_of_file_name("sales.gif"), nullptr);
    EXPECT_EQ(output_format_named("script"), nullptr);
    EXPECT_EQ(output_format_named(".png"), nullptr);
}

TEST(output_formats, only_the_script_has_no_size_and_only_it_and_svg_are_text)
{
    for (const OutputFormatRow& row : output_formats()) {
        EXPECT_EQ(row.drawn_at_a_size, row.format != OutputFormat::script) << row.endings.front();
        EXPECT_EQ(row.content == OutputContent::text,
                  row.format == OutputFormat::script || row.format == OutputFormat::svg)
            << row.endings.front();
        EXPECT_NE(row.write, nullptr) << row.endings.front();
    }
}

// The first argument puts a dot before each ending. The second moves the script's ending behind
// those of the drawings.
TEST(output_formats, the_endings_read_in_the_table_order_or_drawings_first)
{
    EXPECT_EQ(output_endings_text(true, false), ".orv, .bmp, .jpg, .jpeg, .png, .svg or .pdf");
    EXPECT_EQ(output_endings_text(false, true), "bmp, jpg, jpeg, png, svg, pdf or orv");
}

} // namespace
