// The form a saved chart takes, by the end of its name.
#include <gtest/gtest.h>

#include "document/save_format.h"

TEST(save_format, the_end_of_the_name_chooses_it_in_any_case)
{
    const struct {
        const char* name;
        std::optional<OutputFormat> format;
    } cases[] = {
        {"/charts/sales.orv", OutputFormat::script},
        {"/charts/SALES.ORV", OutputFormat::script},
        {"/charts/sales.BMP", OutputFormat::bitmap},
        {"/charts/sales.jpg", OutputFormat::jpeg},
        {"/charts/sales.JPEG", OutputFormat::jpeg},
        {"/charts/sales.Png", OutputFormat::png},
        {"/charts/sales.svg", OutputFormat::svg},
        {"/charts/SALES.PDF", OutputFormat::pdf},
        // The last characters alone count, as they always have for Save.
        {"/charts/salesorv", OutputFormat::script},
        {"/charts/sales.gif", std::nullopt},
        {"/charts/sales.orv.txt", std::nullopt},
        {"/charts/sales", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save_format_of(QString::fromUtf8(c.name)), c.format) << c.name;
}

TEST(save_format, the_refusal_lists_every_ending_written)
{
    EXPECT_EQ(saved_endings_text(), ".orv, .bmp, .jpg, .jpeg, .png, .svg or .pdf");
}
