// The form a saved chart takes, by the end of its name.
#include <gtest/gtest.h>

#include "document/save_format.h"

TEST(save_format, the_end_of_the_name_chooses_it_in_any_case)
{
    const struct {
        const char* name;
        std::optional<SaveFormat> format;
    } cases[] = {
        {"/charts/sales.orv", SaveFormat::script},
        {"/charts/SALES.ORV", SaveFormat::script},
        {"/charts/sales.BMP", SaveFormat::bitmap},
        {"/charts/sales.jpg", SaveFormat::jpeg},
        {"/charts/sales.JPEG", SaveFormat::jpeg},
        {"/charts/sales.Png", SaveFormat::png},
        {"/charts/sales.svg", SaveFormat::svg},
        {"/charts/SALES.PDF", SaveFormat::pdf},
        // The last characters alone count, as they always have for Save.
        {"/charts/salesorv", SaveFormat::script},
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
