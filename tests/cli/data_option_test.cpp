// --data on the command line: --check and --export of a script with a CSV or
// TSV file give what the script with that data inline gives, byte for byte;
// a fault of the data file is reported as FILE:ROW: MESSAGE; a script
// written from the pair stands on its own; and the command lines that would
// drop data or lose the data file are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/guarded_run.h"
#include "cli/run_program.h"
#include "output/output_test_support.h"

namespace {

const std::string fixtures = ORV_FIXTURES_DIR "/";
// The template has neither Series_Names nor [Data]; the data file supplies both. Its Error_Message
// closes the reports expected below, even when the fault is in the data.
const std::string template_script = "[Declarations]\nMain_Title = Orders\nDefault_Graph = Bar\n"
                                    "Error_Message = Call the reports desk.\n";
// Both files hold the same table. The comma in "Feb, early" has to be quoted in the CSV, while in
// the TSV it separates nothing and stands bare. The line ends differ too, CR LF against LF.
const std::string csv_data = "Month,North,South\r\nJan,10,20\r\n\"Feb, early\",30,40\r\n";
const std::string tsv_data = "Month\tNorth\tSouth\nJan\t10\t20\nFeb, early\t30\t40\n";
// What the pair has to amount to: the header row without its first cell becomes Series_Names, and
// the first cell of a data row becomes the label before '='.
const std::string inline_script = template_script + "Series_Names = North, South\n[Data]\n"
                                                    "Jan = 10, 20\nFeb, early = 30, 40\n";

std::string file_text(const std::string& path)
{
    const Bytes bytes = read_bytes(path);
    return {bytes.begin(), bytes.end()};
}

// Does the work of run_program with text on standard input and a limit of 600 seconds. The result
// is cut down to a ProgramRun, so hung is not passed on.
ProgramRun piped(const std::vector<std::string>& arguments, const std::string& input)
{
    RunPlace place;
    place.standard_input = input;
    place.seconds = 600;
    GuardedRun run = guarded_run(arguments, {}, place);
    return {run.exit_code, std::move(run.out), std::move(run.err)};
}

} // namespace

TEST(data_option, check_reports_the_chart_of_the_data_written_inline)
{
    ScratchDir folder;
    const std::string script = folder.write("orders.orv", template_script);
    const ProgramRun expected = run_program({"--check", folder.write("inline.orv", inline_script)});
    ASSERT_EQ(expected.exit_code, 0) << expected.err;
    // The file's ending gives the format, also in capitals, and .tab counts as TSV; .txt needs
    // --data-format, whose word may be in capitals too. The files are written while this list is
    // built, before the first run, so the last entry can name the orders.csv of the first.
    const std::vector<std::vector<std::string>> command_lines = {
        {"--check", script, "--data", folder.write("orders.csv", csv_data)},
        {"--check", script, "--data", folder.write("orders.TSV", tsv_data)},
        {"--check", script, "--data", folder.write("orders.tab", tsv_data)},
        {"--check", script, "--data", folder.write("orders.txt", tsv_data), "--data-format", "tsv"},
        {"--check", script, "--data-format", "CSV", "--data", folder.write("orders.tsv.csv", csv_data)},
        {"--check", script, "--encoding", "cp1252", "--data", folder.path("orders.csv")},
    };
    for (const auto& arguments : command_lines) {
        const ProgramRun run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 0) << arguments[3] << ": " << run.err;
        EXPECT_EQ(run.out, expected.out) << arguments[3];
        EXPECT_EQ(run.err, "");
    }
    // Standard input has no ending to go by; without --data-format it is read as CSV.
    const ProgramRun from_input = piped({"--check", script, "--data", "-"}, csv_data);
    EXPECT_EQ(from_input.exit_code, 0) << from_input.err;
    EXPECT_EQ(from_input.out, expected.out);
    const ProgramRun script_from_input =
        piped({"--check", "-", "--data", folder.path("orders.csv")}, template_script);
    EXPECT_EQ(script_from_input.out, expected.out);
}

TEST(data_option, export_draws_the_bytes_of_the_data_written_inline)
{
    ScratchDir folder;
    const std::string script = folder.write("orders.orv", template_script);
    const std::string data = folder.write("orders.csv", csv_data);
    const std::string inline_path = folder.write("inline.orv", inline_script);
    for (const char* name : {"chart.png", "chart.bmp", "chart.svg"}) {
        // Both exports get the same --type and --size, so a difference in the bytes points to the
        // data. The prefix in- keeps the two outputs apart in one folder.
        const ProgramRun expected =
            run_program({"--export", inline_path, folder.path(std::string("in-") + name), "--type", "line",
                         "--size", "575x300"});
        ASSERT_EQ(expected.exit_code, 0) << expected.err;
        const ProgramRun run = run_program(
            {"--export", script, folder.path(name), "--data", data, "--type", "line", "--size", "575x300"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(read_bytes(folder.path(name)), read_bytes(folder.path(std::string("in-") + name))) << name;
    }
}

// The form a spreadsheet saves (a byte-order mark, quoted cells, CR LF) beside
// a script that gives the rest, batch included.
TEST(data_option, a_script_written_from_the_pair_holds_the_data_and_stands_alone)
{
    ScratchDir folder;
    const std::string data = fixtures + "data_spreadsheet.csv";
    const std::string written = folder.path("standalone.orv");
    const ProgramRun export_run =
        run_program({"--export", fixtures + "data_template.orv", written, "--data", data});
    ASSERT_EQ(export_run.exit_code, 0) << export_run.err;
    const std::string text = file_text(written);
    EXPECT_NE(text.find("Series_Names = High Street, Station\r\n"), std::string::npos) << text;
    // The written script has CR LF line ends and a blank line after the section's head. The
    // accented letter is the single byte E9, not the two bytes of UTF-8, and the quotes of the CSV
    // cell are gone from "Feb, early".
    EXPECT_NE(text.find("[Data]\r\n\r\nCaf\xE9 Jan = 310, 190\r\nFeb, early = 295, 210.5\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Batch]\r\n\r\nPie\r\nExit\r\n"), std::string::npos) << text;

    const ProgramRun alone = run_program({"--check", written});
    const ProgramRun pair = run_program({"--check", fixtures + "data_template.orv", "--data", data});
    ASSERT_EQ(alone.exit_code, 0) << alone.err;
    EXPECT_EQ(alone.out, pair.out);
    // The --check summary gives counts and names but no cell values, so both sources are drawn as
    // well and the pictures compared.
    for (const std::string& source : {written, fixtures + "data_template.orv"}) {
        std::vector<std::string> arguments{"--export", source,
                                           folder.path(source == written ? "a.png" : "b.png")};
        // The written script must go without --data: it has data lines of its own, and the two
        // together would be refused with status 2.
        if (source != written)
            arguments.insert(arguments.end(), {"--data", data});
        ASSERT_EQ(run_program(arguments).exit_code, 0);
    }
    EXPECT_EQ(read_bytes(folder.path("a.png")), read_bytes(folder.path("b.png")));
}

TEST(data_option, a_fault_of_the_data_names_the_file_and_its_row)
{
    ScratchDir folder;
    const std::string script = folder.write("orders.orv", template_script);
    // Rows count from 1 with the header as row 1, so Feb in commas.csv is row 3; 0 stands for a
    // file with no row at all. The quotes make "1,5" one cell, so it is reported as a badly
    // written number and not as a value too many.
    const struct {
        const char* name;
        std::string data;
        std::string report; // after "NAME:"
    } cases[] = {
        {"commas.csv", "Month,North\nJan,10\nFeb,\"1,5\"\n",
         "3: thousands separator or decimal comma in a number. write 1234.5, not 1,234.5 or 1234,5.\n"},
        {"ragged.csv", "Month,North,South\nJan,10,20\nFeb,30\n",
         "3: number of series does not agree with previous declaration.\n"},
        {"empty.csv", "", "0: file has no data section.\n"},
        {"header.tsv", "Month\tNorth\n", "1: file has no data section.\n"},
        {"quote.csv", "Month,North\n\"Jan\n",
         "2: quoted cell not closed on its line. a label or a value holds one line.\n"},
    };
    for (const auto& c : cases) {
        const std::string data = folder.write(c.name, c.data);
        for (const char* command : {"--check", "--export"}) {
            std::vector<std::string> arguments{command, script};
            if (std::string(command) == "--export")
                arguments.push_back(folder.path("out.png"));
            // The options go last, after the output path that --export takes and --check does not.
            arguments.insert(arguments.end(), {"--data", data});
            const ProgramRun run = run_program(arguments);
            EXPECT_EQ(run.exit_code, 1) << c.name;
            EXPECT_EQ(run.err, data + ":" + c.report + "Call the reports desk.\n") << c.name;
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(file_exists(folder.path("out.png")));
        }
    }
    // Standard input is named <stdin> in the report. The cell x is not a number and is reported in
    // the same words as a row that is too short.
    const ProgramRun piped_in = piped({"--check", script, "--data", "-"}, "Month,North\nJan,x\n");
    EXPECT_EQ(piped_in.exit_code, 1);
    EXPECT_EQ(
        piped_in.err,
        "<stdin>:2: number of series does not agree with previous declaration.\nCall the reports desk.\n");
    const ProgramRun missing = run_program({"--check", script, "--data", folder.path("missing.csv")});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.err,
              folder.path("missing.csv") + ":0: file error or file not found.\nCall the reports desk.\n");
    // A fault of the script is the script's, and its data file is not read.
    const ProgramRun bad_script =
        run_program({"--check", folder.write("bad.orv", "[Declarations]\nMain_Title =\n"), "--data",
                     folder.path("commas.csv")});
    EXPECT_EQ(bad_script.exit_code, 1);
    EXPECT_EQ(bad_script.err, folder.path("bad.orv") + ":2: main-title expected.\n");
}

TEST(data_option, command_lines_that_would_drop_or_lose_data_are_refused)
{
    ScratchDir folder;
    const std::string script = folder.write("orders.orv", template_script);
    const std::string with_data = folder.write("inline.orv", inline_script);
    const std::string data = folder.write("orders.csv", csv_data);
    const std::string labels = folder.write("labels.csv", "Month,North\nJan,1\nx=y,2\n");
    // The two cases that export onto orders.csv give --format, because .csv is not among the
    // output formats; without it the refusal could have another cause than the one tested.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        const char* said; // part of the line on standard error
    } cases[] = {
        {"a script with data of its own",
         {"--check", with_data, "--data", data},
         "has data lines of its own"},
        {"the same, exported",
         {"--export", with_data, folder.path("out.png"), "--data", data},
         "has data lines of its own"},
        {"a format without a file",
         {"--check", script, "--data-format", "tsv"},
         "--data-format needs --data"},
        {"an unknown format",
         {"--export", script, folder.path("out.png"), "--data", data, "--data-format", "xls"},
         "unknown data format 'xls' (csv or tsv)"},
        {"a data option without its value", {"--check", script, "--data"}, "usage: orvilo --check"},
        {"standard input for both", {"--check", "-", "--data", "-"}, "standard input cannot be both"},
        {"the data file as the output",
         {"--export", script, data, "--data", data, "--format", "png"},
         "it is the data file the chart is drawn from"},
        {"the data file as a script output",
         {"--export", script, data, "--data", data, "--format", "orv"},
         "it is the data file the chart is drawn from"},
        {"a label no script line can hold",
         {"--export", script, folder.path("out.orv"), "--data", labels},
         "the label 'x=y' of data line 2 cannot stand in a script"},
    };
    // All cases run with csv_data on standard input, for the one that names it as both script and
    // data. Status 2 marks a refused command line, against 1 for a fault in a script or its data.
    for (const auto& c : cases) {
        const ProgramRun run = piped(c.arguments, csv_data);
        EXPECT_EQ(run.exit_code, 2) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.what << ": " << run.err;
        // The refusal has to come before anything is written: neither output exists, and the data
        // file, which is the output path in two cases, still has its bytes.
        EXPECT_FALSE(file_exists(folder.path("out.png"))) << c.what;
        EXPECT_FALSE(file_exists(folder.path("out.orv"))) << c.what;
        EXPECT_EQ(file_text(data), csv_data) << c.what;
    }
    // Drawn, such a label is a label like any other.
    EXPECT_EQ(run_program({"--export", script, folder.path("out.png"), "--data", labels}).exit_code, 0);
}
