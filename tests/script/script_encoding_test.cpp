// Scripts in UTF-8 beside the code pages: which encoding the reader takes,
// what the chart then holds, where a character the chart cannot hold stops
// it, and the way back out through the writer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "script/error_table.h"
#include "script/read_script.h"
#include "script/script_encoding.h"
#include "script/script_writer.h"
#include "script/utf8_text.h"
#include "script/value_cleanup.h"
#include "support/byte_stream.h"
#include "support/test_chart.h"

namespace {

// Read as the command line reads a script: the chart takes its language.
ScriptRun load(std::string_view bytes, EncodingChoice choice = EncodingChoice::by_contents)
{
    // The stream lives only for this call. What the script said stays behind in graph, in hebrew
    // and in the returned run.
    ByteStream stream(bytes);
    const ScriptRun run = load_script(graph, stream.get(), choice);
    // Copied whether or not the read succeeded, so hebrew follows the last script loaded and
    // carries over into the next test unless something sets it again.
    hebrew = run.settings.hebrew;
    return run;
}

// The smallest data section that lets a script finish, since one without data ends in
// error_no_data. It takes up two lines, which the expected line numbers below count.
const std::string data = "[Data]\na = 1\n";
// U+FEFF written in UTF-8.
const std::string bom = "\xEF\xBB\xBF";
const std::string alef_bet_utf8 = "\xD7\x90\xD7\x91"; // U+05D0 U+05D1
// The same two letters in Windows-1255, one byte each instead of two.
const std::string alef_bet_1255 = "\xE0\xE1";

// The flags utf8 and byte_order_mark are separate because a script can be recognised as UTF-8 by
// its contents alone, without a mark.
struct EncodingCase {
    const char* what;
    std::string script;
    EncodingChoice choice;
    bool utf8;
    bool byte_order_mark;
    std::string main_title; // as the chart holds it, in its code page
};

// Plain ASCII has the same bytes in UTF-8 and in the code pages, so by contents it counts as the
// code page, and only a mark or a forced choice makes it UTF-8. In the Ctrl-Z case the bytes E9 FF
// after 0x1A would spoil the file as UTF-8 if they were looked at, yet utf8 must be true.
const EncodingCase encoding_cases[] = {
    {"a byte-order mark makes plain ASCII UTF-8", bom + "[Declarations]\nMain_Title = Sales\n" + data,
     EncodingChoice::by_contents, true, true, "Sales"},
    {"plain ASCII is the code page", "[Declarations]\nMain_Title = Sales\n" + data,
     EncodingChoice::by_contents, false, false, "Sales"},
    {"valid UTF-8 English becomes Windows-1252",
     "[Declarations]\nMain_Title = Caf\xC3\xA9 \xE2\x82\xAC\n" + data, EncodingChoice::by_contents, true,
     false, "Caf\xE9 \x80"},
    // Language may come after the title: the whole file is looked at first.
    // The euro sign lands on 0x80, which the DOS Hebrew step would have
    // moved and reversed; UTF-8 text is already in logical order.
    {"valid UTF-8 Hebrew becomes Windows-1255 in its order",
     "[Declarations]\nMain_Title = " + alef_bet_utf8 + " \xE2\x82\xAC 5\nLanguage = Hebrew\n" + data,
     EncodingChoice::by_contents, true, false, alef_bet_1255 + " \x80 5"},
    {"Windows-1252 bytes that are not UTF-8 read as they stand",
     "[Declarations]\nMain_Title = Caf\xE9\n" + data, EncodingChoice::by_contents, false, false, "Caf\xE9"},
    {"a Windows-1255 file reads as it stands",
     "[Declarations]\nLanguage = Hebrew\nMain_Title = " + alef_bet_1255 + "\n" + data,
     EncodingChoice::by_contents, false, false, alef_bet_1255},
    {"the code page forced on valid UTF-8 keeps its bytes",
     "[Declarations]\nMain_Title = Caf\xC3\xA9\n" + data, EncodingChoice::code_page, false, false,
     "Caf\xC3\xA9"},
    {"what follows a Ctrl-Z is not looked at",
     "[Declarations]\nMain_Title = Caf\xC3\xA9\n" + data + "\x1A\xE9\xFF junk", EncodingChoice::by_contents,
     true, false, "Caf\xE9"},
    {"UTF-8 forced on plain ASCII", "[Declarations]\nMain_Title = Sales\n" + data, EncodingChoice::utf8, true,
     false, "Sales"},
};

// For scripts whose reading must fail. The line is that of the offending character or of an
// earlier fault, not the end of the file.
struct StopCase {
    const char* what;
    std::string script;
    EncodingChoice choice;
    int code;
    int line;
};

const StopCase stop_cases[] = {
    {"Hebrew in a chart without Language = Hebrew",
     "[Declarations]\nMain_Title = Sales\nSub_Title = " + alef_bet_utf8 + "\n" + data,
     EncodingChoice::by_contents, error_not_in_code_page, 3},
    {"a character neither code page holds",
     "[Declarations]\nLanguage = Hebrew\n" + data + "b = 2 \xF0\x9F\x98\x80\n", EncodingChoice::by_contents,
     error_not_in_code_page, 5},
    {"the character starts its line", "[Declarations]\nMain_Title = Caf\xC3\xA9\n\xD0\x96 = 1\n" + data,
     EncodingChoice::by_contents, error_not_in_code_page, 3},
    {"an earlier error comes first", "[Declarations]\nNo equals sign\nSub_Title = " + alef_bet_utf8 + "\n",
     EncodingChoice::by_contents, error_equals_expected, 2},
    {"bytes that are not UTF-8 after a byte-order mark",
     bom + "[Declarations]\nMain_Title = Caf\xE9\n" + data, EncodingChoice::by_contents, error_not_utf8, 2},
    {"UTF-8 forced on Windows-1252", "[Declarations]\n\n" + data + "b = 2\nc\xE9 = 3\n", EncodingChoice::utf8,
     error_not_utf8, 6},
};

} // namespace

TEST(script_encoding, the_bytes_decide_unless_the_command_line_does)
{
    for (const EncodingCase& c : encoding_cases) {
        const ScriptRun run = load(c.script, c.choice);
        // After a failed read there is no finished chart to compare, so the test ends here and
        // names the case.
        ASSERT_EQ(run.error, 0) << c.what;
        EXPECT_EQ(run.encoding.utf8, c.utf8) << c.what;
        EXPECT_EQ(run.encoding.byte_order_mark, c.byte_order_mark) << c.what;
        EXPECT_EQ(std::string(graph.main_title), c.main_title) << c.what;
    }
}

TEST(script_encoding, a_character_that_cannot_be_read_stops_at_its_line)
{
    for (const StopCase& c : stop_cases) {
        const ScriptRun run = load(c.script, c.choice);
        EXPECT_EQ(run.error, c.code) << c.what;
        EXPECT_EQ(run.line, c.line) << c.what;
    }
}

TEST(script_encoding, names_what_it_read_for_the_check_report)
{
    // The script is pure ASCII, so the name cp1255 comes from its Language line and not from its
    // bytes.
    EXPECT_STREQ(load("[Declarations]\nLanguage = Hebrew\n" + data).encoding_name(), "cp1255");
    EXPECT_STREQ(load(data).encoding_name(), "cp1252");
    // The only multibyte character stands in a Rem line, so comments count too when the encoding
    // is chosen.
    EXPECT_STREQ(load("Rem \xC3\xA9\n" + data).encoding_name(), "utf-8");
}

TEST(script_encoding, the_line_pieces_count_the_converted_bytes)
{
    // 150 Hebrew letters are 300 bytes of UTF-8 but 150 of the chart's: one
    // line, not two pieces, so the unknown key is reported at line 4.
    std::string letters;
    for (int i = 0; i < 150; ++i)
        letters += alef_bet_utf8.substr(0, 2);
    const std::string script = "Rem " + letters + "\n[Declarations]\nLanguage = Hebrew\nBogus = 1\n";
    const ScriptRun run = load(script);
    EXPECT_EQ(run.error, error_syntax);
    EXPECT_EQ(run.line, 4);
}

TEST(script_encoding, the_dos_hebrew_step_is_back_once_a_utf8_script_is_read)
{
    // The order of the two loads matters. This UTF-8 title must come through without the DOS
    // Hebrew step, and the second load then shows that the step works again.
    ASSERT_EQ(load("[Declarations]\nLanguage = Hebrew\nMain_Title = " + alef_bet_utf8 + "\n" + data).error,
              0);
    EXPECT_STREQ(graph.main_title, alef_bet_1255.c_str());
    // 0x80 0x81 are alef and bet as DOS letters. They become E0 E1 in Windows-1255 and are then
    // reversed to E1 E0.
    ASSERT_EQ(load("[Declarations]\nLanguage = Hebrew\nMain_Title = \x80\x81\n" + data).error, 0);
    EXPECT_STREQ(graph.main_title, "\xE1\xE0");
    // hebrew is global, so it is cleared here to keep this script's language out of the tests that
    // follow.
    hebrew = 0;
}

TEST(script_encoding, language_hebrew_is_found_on_any_line_in_any_form)
{
    // The key must be the first thing on its line, so a Rem line and a title that contains the
    // same words do not count. Letter case, blanks, quotes and a CR before the line feed make no
    // difference, and no [Declarations] line is needed above it.
    const struct {
        const char* text;
        bool hebrew;
    } cases[] = {
        {"[Declarations]\nlanguage=HEBREW\n", true},
        {"a = 1\r\n  Language =  \"Hebrew\"  \r\n", true},
        {"Language = English\n", false},
        {"Rem Language = Hebrew\n", false},
        {"Main_Title = Language = Hebrew\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names_hebrew_language(c.text), c.hebrew) << c.text;
}

TEST(script_encoding, utf8_is_read_strictly)
{
    // False has two meanings here: the bytes are not valid UTF-8, or they are valid but pure
    // ASCII, as in "plain", and so say nothing about the encoding.
    const struct {
        const char* bytes;
        bool multibyte_utf8;
    } cases[] = {
        {"plain", false},
        {"caf\xC3\xA9", true},
        {"\xF0\x9F\x98\x80", true},
        {"caf\xE9", false},          // a Windows-1252 letter
        {"\xC0\xAF", false},         // an overlong slash
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xD7", false},             // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_utf8_with_multibyte_characters(c.bytes), c.multibyte_utf8) << c.bytes;
}

TEST(script_encoding, saving_writes_the_encoding_read_and_reads_back_the_same_chart)
{
    // One script for each way of saving: UTF-8 with a mark, UTF-8 without one, and the code page.
    const std::string scripts[] = {
        bom + "[Declarations]\nLanguage = Hebrew\nMain_Title = " + alef_bet_utf8 + " \xE2\x82\xAC\n" + data,
        "[Declarations]\nMain_Title = Caf\xC3\xA9\n" + data,
        "[Declarations]\nLanguage = Hebrew\nMain_Title = " + alef_bet_1255 + "\n" + data,
    };
    for (const std::string& script : scripts) {
        const ScriptRun first = load(script);
        ASSERT_EQ(first.error, 0) << script;
        // The encoding and the title are copied now because the second load below overwrites the
        // shared chart.
        const ScriptEncoding read = first.encoding;
        const std::string title = graph.main_title;
        // The text is made from the chart and the run together, so this has to happen while graph
        // still holds what first describes.
        const std::string saved = script_text(graph, first, graph_type);
        EXPECT_EQ(saved.starts_with(bom), read.byte_order_mark) << script;
        if (read.utf8) {
            EXPECT_TRUE(is_utf8_with_multibyte_characters(saved)) << saved;
        }
        const ScriptRun again = load(saved);
        ASSERT_EQ(again.error, 0) << saved;
        EXPECT_EQ(again.encoding.utf8, read.utf8) << saved;
        EXPECT_EQ(again.encoding.byte_order_mark, read.byte_order_mark) << saved;
        EXPECT_EQ(std::string(graph.main_title), title) << saved;
        // The saved text may differ from the original script in its layout, but saving what was
        // read from it must give the same bytes again.
        EXPECT_EQ(script_text(graph, again, graph_type), saved);
    }
}

TEST(script_encoding, the_command_line_names)
{
    EXPECT_EQ(encoding_choice_named("UTF-8"), EncodingChoice::utf8);
    // Both code page names give the same choice, so the name does not select Hebrew; that is left
    // to the script's Language line. Letter case is ignored, but "utf8" without its hyphen is
    // refused.
    EXPECT_EQ(encoding_choice_named("cp1252"), EncodingChoice::code_page);
    EXPECT_EQ(encoding_choice_named("CP1255"), EncodingChoice::code_page);
    EXPECT_EQ(encoding_choice_named("latin1"), std::nullopt);
    EXPECT_EQ(encoding_choice_named("utf8"), std::nullopt);
}

// What a failed read leaves for its report: the code page its texts were
// stored in, the one a UTF-8 script was converted to even when the reader
// stopped before the Language line that chose it.
TEST(script_encoding, a_failed_read_tells_the_code_page_of_the_texts_it_stored)
{
    struct Case {
        const char* what;
        std::string script;
        bool hebrew_text;
    };
    // An unknown graph name stops each script after its Error_Message has been stored, which
    // leaves a text whose code page must still be known.
    const std::string bad_line = "Default_Graph = Round\n";
    // In the last case the reader stops before it gets to the Language line. True is still
    // expected, because the search for that line covers the whole UTF-8 script before any text is
    // converted.
    const Case cases[] = {
        {"code page, Hebrew", "[Declarations]\nLanguage = Hebrew\nError_Message = \xE0\n" + bad_line, true},
        {"code page, English", "[Declarations]\nError_Message = caf\xE9\n" + bad_line, false},
        {"UTF-8, English", "[Declarations]\nError_Message = caf\xC3\xA9\n" + bad_line, false},
        {"UTF-8, Hebrew line first",
         "[Declarations]\nLanguage = Hebrew\nError_Message = " + alef_bet_utf8 + "\n" + bad_line, true},
        {"UTF-8, Hebrew line after the error",
         "[Declarations]\nError_Message = " + alef_bet_utf8 + "\n" + bad_line + "Language = Hebrew\n", true},
    };
    for (const Case& c : cases) {
        const ScriptRun run = load(c.script);
        EXPECT_EQ(run.error, error_bad_default_graph) << c.what;
        EXPECT_EQ(run.texts_are_hebrew(), c.hebrew_text) << c.what;
    }
}
