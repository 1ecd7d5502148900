// Reading the followed script again after it changed on disk: the
// document's part. The watch and the status bar's word are the window's
// (shell/script_follower.h).
#include <memory>
#include <sys/stat.h>

#include "document/orv_doc.h"
#include "document/reread_choices.h"
#include "model/graph.h"
#include "model/value_window.h"
#include "platform/file_name_text.h"
#include "platform/script_file_open.h"
#include "script/read_script.h"

RereadOutcome COrvDoc::reread_script()
{
    // An empty file is not read, as at an open: an editor that writes in
    // place has just cut it short and its text is still to come.
    const QByteArray name = file_name_bytes(followed_script_);
    struct stat status {};
    if (followed_script_.isEmpty() || ::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size == 0)
        return {RereadOutcome::left_alone, {}};

    // About 50 KB: on the heap. The chart shown is not touched until the
    // new one has been read whole.
    const auto chart = std::make_unique<CGraph>();
    const ScriptRun run =
        load_script(*chart, name.constData(), EncodingChoice::by_contents, open_script_file);
    if (run.error != 0)
        return {RereadOutcome::failed, input_error_of(run, *chart)};

    const ChartChoices kept = choices_after_reread({chart_type_, chart_->current_series},
                                                   {script_run_.settings.default_graph, series_as_read_},
                                                   *chart, run.settings.default_graph);
    series_as_read_ = chart->current_series;
    chart->current_series = kept.series;
    chart->first_row = chart_->first_row;
    clamp_value_window(*chart, kept.chart_type);
    *chart_ = *chart;
    chart_type_ = kept.chart_type;
    language_ = run.settings.language();
    script_run_ = run;
    return {RereadOutcome::reread, {}};
}
