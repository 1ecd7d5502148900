// The lists of chart types a user reads (--help, the manual page, the
// completion, the README) name exactly the types of the chart-type table, by the words
// the program takes for them, and the script keys each type has.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli/document_lists.h"
#include "cli/run_program.h"
#include "model/chart_types.h"

namespace {

// One word of each row, or of the rows that have it.
Words table_words(std::string_view ChartTypeRow::*word)
{
    Words words;
    for (const ChartTypeRow& row : chart_types)
        if (!(row.*word).empty())
            words.insert(std::string(row.*word));
    return words;
}

const std::string manual_page = file_text(ORV_DOCS_DIR "/man/orvilo.1");

TEST(chart_type_lists, help_names_every_word_of_type)
{
    const ProgramRun run = run_program({"--help"});
    ASSERT_EQ(run.exit_code, 0);
    const std::string types = between(run.out, "TYPE:", "(default");
    Words expected = table_words(&ChartTypeRow::command_line_word);
    expected.insert("or");
    EXPECT_EQ(captured(types, R"(\b([a-z0-9]+)\b)"), expected);
}

TEST(chart_type_lists, the_completion_offers_every_word_of_type)
{
    const std::string script = file_text(ORV_DOCS_DIR "/completion/orvilo");
    ASSERT_FALSE(script.empty());
    const std::string types = between(script, "--type) COMPREPLY=($(compgen -W '", "' --");
    EXPECT_EQ(captured(" " + types, R"( ([a-z0-9]+))"), table_words(&ChartTypeRow::command_line_word));
}

TEST(chart_type_lists, the_manual_page_names_every_word_of_type)
{
    ASSERT_FALSE(manual_page.empty());
    const std::string entry = between(manual_page, ".BI \\-\\-type \" type\"", "\n.TP");
    EXPECT_EQ(captured(entry, R"(\n\.BR? ([a-z0-9]+))"), table_words(&ChartTypeRow::command_line_word));
}

// Default_Graph's values, the batch's chart-type commands and the keys of
// each type's own settings.
TEST(chart_type_lists, the_manual_page_names_every_script_word_and_key)
{
    ASSERT_FALSE(manual_page.empty());
    const std::string script_word = R"( ([A-Z][A-Za-z0-9]*)\b)";
    const Words script_words = table_words(&ChartTypeRow::script_word);
    Words default_graph = captured(between(manual_page, "\n.B Default_Graph\n", "\n"), script_word);
    EXPECT_EQ(default_graph, script_words);
    const std::string batch = between(manual_page, "One entry per command.\n.TP\n", "\n");
    EXPECT_EQ(captured(batch, script_word), script_words);

    const std::string declarations = between(manual_page, ".SS [Declarations]", ".SS [Data]");
    EXPECT_EQ(captured(declarations, R"(\b(Values_In_[A-Za-z0-9]+)\b)"),
              table_words(&ChartTypeRow::values_in_view_key));
    EXPECT_EQ(captured(declarations, R"(\b([A-Za-z0-9]+_Values)\b)"),
              table_words(&ChartTypeRow::show_values_key));
}

TEST(chart_type_lists, the_readme_names_every_word_of_type_and_batch_command)
{
    const std::string readme = file_text(ORV_DOCS_DIR "/../README.md");
    ASSERT_FALSE(readme.empty());
    const std::string types = between(readme, "`--type ", "`");
    EXPECT_EQ(captured("|" + types, R"(\|([a-z0-9]+))"), table_words(&ChartTypeRow::command_line_word));
    // The batch table's row of the chart-type commands.
    const auto effect = readme.find(" | the chart type of the outputs that follow |");
    ASSERT_NE(effect, std::string::npos);
    const auto row_start = readme.rfind("\n| ", effect);
    const std::string batch_row = readme.substr(row_start, effect - row_start);
    EXPECT_EQ(captured(batch_row, R"(`([A-Za-z0-9]+)`)"), table_words(&ChartTypeRow::script_word));
}

} // namespace
