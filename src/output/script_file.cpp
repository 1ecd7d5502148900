/*
 * Writes a chart as a script file, but only if its labels would survive being read back. The whole
 * text is built in memory first and then goes through an AtomicFile, so a refused label leaves the
 * file untouched.
 */
#include "output/script_file.h"

#include <string>

#include "output/files/atomic_file.h"
#include "output/output_problem.h"
#include "script/codepage.h"
#include "script/script_run.h"

namespace {

std::string label_problem(const CGraph& chart, const ScriptRun& run, int row)
{
    return "the label '" + chart_text_to_utf8(chart.rows[row].label, run.texts_are_hebrew()) +
           "' of data line " + std::to_string(row + 1) +
           " cannot stand in a script (it holds '=', or begins with Rem or a section header)";
}

} // namespace

OutputResult write_script_file(const char* file_name, const CGraph& chart, const ScriptRun& run,
                               int graph_type_on_screen, const WriteOptions& options)
{
    // Written, the line would read back as another chart.
    if (const int row = first_label_not_read_back(chart); row >= 0)
        return output_not_made(script_file_not_written,
                               cannot_write(file_name, label_problem(chart, run, row)));
    const std::string bytes = script_text(chart, run, graph_type_on_screen, options);
    AtomicFile file;
    // The chain stops at the first step that fails, and file.problem() then supplies the reason;
    // the script counts as written only after commit succeeds.
    if (!file.open(file_name) || !file.write(bytes.data(), bytes.size()) || !file.commit())
        return output_not_written(script_file_not_written, cannot_write(file_name, file.problem()));
    return output_written(script_file_written);
}
