#include "output/script_file.h"

#include <string>

#include "output/atomic_file.h"
#include "output/output_problem.h"

OutputResult write_script_file(const char* file_name, const CGraph& chart, const ScriptRun& run,
                               int graph_type_on_screen, const WriteOptions& options)
{
    const std::string bytes = script_text(chart, run, graph_type_on_screen, options);
    AtomicFile file;
    if (!file.open(file_name) || !file.write(bytes.data(), bytes.size()) || !file.commit())
        return output_not_written(script_file_not_written, cannot_write(file_name, file.problem()));
    return output_written(script_file_written);
}
