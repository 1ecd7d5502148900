// The string table and the reading order of Hebrew texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/command_ids.h"
#include "resources/builder.h"
#include "resources/reading_order.h"
#include "resources/resources.h"

// The prompt is the part before the line break and the tooltip the part after it. A string without
// a break, such as the application name, has an empty tooltip, and an id without a string gives an
// empty prompt instead of failing.
TEST(strings, prompt_and_tooltip_are_the_halves_around_the_line_break)
{
    EXPECT_EQ(string_prompt(cmd_graph_bar), "Display a Bar Graph  (Alt+1)"); // two blanks kept
    EXPECT_EQ(string_tooltip(cmd_graph_bar), "Bar Graph");
    EXPECT_EQ(string_prompt(cmd_heb_graph_pie), "(Alt+2) הצגת גרף פאי "); // trailing blank kept
    EXPECT_EQ(string_tooltip(cmd_app_exit), "Exit Orvilo");
    EXPECT_EQ(string_prompt(cmd_scroll_home), ""); // a key with no string
    EXPECT_EQ(string_tooltip(string_app_name), "");
    EXPECT_STREQ(find_string(string_app_name), "Orv");
}

TEST(strings, every_toolbar_button_has_a_prompt_and_a_tooltip)
{
    for (int id : {toolbar_english, toolbar_hebrew}) {
        for (const ToolbarButton& button : find_toolbar(id)->buttons) {
            // Id 0 marks a separator, which has no texts to look up.
            if (button.id != 0) {
                EXPECT_FALSE(string_prompt(button.id).empty()) << button.id;
                EXPECT_FALSE(string_tooltip(button.id).empty()) << button.id;
            }
        }
    }
}

// Each given text is in the order it is stored, each shown text in the order expected after the
// move. A mark or a bracketed key hint at the front goes to the end, with a blank before the hint.
// The trailing blank of the pie text is dropped, so no double blank appears. Texts made of nothing
// but a mark or a hint stay as they are.
TEST(reading_order, closing_marks_and_key_hints_move_to_the_end_of_hebrew_texts)
{
    struct Case {
        const char* given;
        const char* shown;
    };
    const Case cases[] = {
        {":צעד", "צעד:"},
        {":X כותרת ציר", "X כותרת ציר:"},
        {".שגיאה", "שגיאה."},
        {"(Alt+1) הצגת גרף עמודות", "הצגת גרף עמודות (Alt+1)"},
        {"(Alt+2) הצגת גרף פאי ", "הצגת גרף פאי (Alt+2)"},
        {"&הגדרות...", "&הגדרות..."}, // already ends with its mark
        {"...", "..."},
        {"(Alt+1)", "(Alt+1)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_reading_order(QString::fromUtf8(c.given)).toStdString(), c.shown) << c.given;
    }
}

TEST(reading_order, applies_to_right_to_left_resources_only_and_before_the_tab)
{
    // The colon moves to the end of the words, not of the whole string: the tab and the shortcut
    // after it must stay last for the menu to set them in their own column.
    EXPECT_EQ(resource_text(":פתח\tCtrl+O", true).toStdString(), "פתח:\tCtrl+O");
    EXPECT_EQ(resource_text(":פתח", false).toStdString(), ":פתח");
    // A null text is accepted and gives an empty string. QString() compares equal to any empty
    // string, so this does not tell null from empty.
    EXPECT_EQ(resource_text(static_cast<const char*>(nullptr), true), QString());
}

// U+202B opens a right-to-left embedding, U+202A a left-to-right one, and U+202C closes either.
// Empty text gets no marks, and a tip from a left-to-right resource is left bare.
TEST(reading_order, tips_keep_their_own_direction_in_any_bar)
{
    EXPECT_EQ(embedded_in_own_direction(QStringLiteral("גרף פאי")), QStringLiteral("\u202Bגרף פאי\u202C"));
    EXPECT_EQ(embedded_in_own_direction(QStringLiteral("Quit Orvilo")),
              QStringLiteral("\u202AQuit Orvilo\u202C"));
    EXPECT_EQ(embedded_in_own_direction(QString()), QString());
    EXPECT_EQ(resource_tip("Quit Orvilo", false), QStringLiteral("Quit Orvilo"));
}

namespace {

// The placeholders a text holds, %1 to %9, in order of number.
std::string placeholders(std::string_view text)
{
    // Each digit is noted at most once, so a text with %2, %1 and %2 again gives "12".
    // Translations may therefore reorder or repeat placeholders, but not drop or add one.
    std::string found;
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (text.find(std::string("%") + digit) != std::string_view::npos)
            found += digit;
    }
    return found;
}

// U+05C0 to U+05FF begin with the byte 0xD7 in UTF-8.
bool has_hebrew_letters(std::string_view text)
{
    // The cast is needed where char is signed: the byte 0xD7 would then be negative and never
    // equal 0xD7. UTF-8 continuation bytes end at 0xBF, so a match can only be the first byte of a
    // character.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) == 0xD7; });
}

} // namespace

// Each message a window shows exists in both languages with the same
// placeholders, the Hebrew one in Hebrew letters.
TEST(strings, every_message_of_the_sheet_and_of_the_files_has_both_languages)
{
    // One lambda lists the messages for both languages, which keeps them in the same order for the
    // comparison by index below. A message added to the struct is checked only once it is listed
    // here.
    const auto sheet_messages = [](const SettingsSheetTexts& t) {
        return std::vector<const char*>{t.input_error_caption,  t.min_value_error,    t.step_error,
                                        t.step_not_positive,    t.not_a_number,       t.not_an_integer,
                                        t.integer_out_of_range, t.too_many_characters};
    };
    const auto file_messages = [](const FileMessageTexts& t) {
        return std::vector<const char*>{t.chart_not_saved, t.cannot_write, t.only_saved_endings,
                                        t.last_ending_joint};
    };
    const std::vector<std::pair<std::vector<const char*>, std::vector<const char*>>> languages = {
        {sheet_messages(settings_sheet_texts(Language::english)),
         sheet_messages(settings_sheet_texts(Language::hebrew))},
        {file_messages(file_message_texts(Language::english)),
         file_messages(file_message_texts(Language::hebrew))},
    };
    for (const auto& [english, hebrew] : languages) {
        ASSERT_EQ(english.size(), hebrew.size());
        for (std::size_t k = 0; k < english.size(); ++k) {
            // Must come before the checks below, which build a string_view from each pointer;
            // doing that with null is undefined.
            ASSERT_TRUE(english[k] != nullptr && hebrew[k] != nullptr) << k;
            EXPECT_FALSE(has_hebrew_letters(english[k])) << english[k];
            EXPECT_TRUE(has_hebrew_letters(hebrew[k])) << english[k];
            EXPECT_EQ(placeholders(english[k]), placeholders(hebrew[k])) << english[k];
        }
    }
    // For these two tables only the Hebrew texts are checked for their letters; their placeholders
    // are not compared.
    for (const SystemErrorText& error : file_message_texts(Language::hebrew).system_errors)
        EXPECT_TRUE(has_hebrew_letters(error.text)) << error.error_number;
    for (const ReasonText& reason : file_message_texts(Language::hebrew).reasons)
        EXPECT_TRUE(has_hebrew_letters(reason.text)) << reason.english;
}
