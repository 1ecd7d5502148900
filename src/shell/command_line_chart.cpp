#include "shell/command_line_chart.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/graph.h"
#include "model/value_window.h"
#include "platform/script_file_open.h"
#include "script/batch_decoder.h"
#include "script/batch_format.h"
#include "script/read_script.h"
#include "shell/drawing/chart_picture.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"

namespace {

// Exit ends the run before the window shows; Series chooses the pies'
// series for good, so the window would show another chart than the one read.
bool batch_changes_what_the_window_shows(const CGraph& chart)
{
    const DecodedBatch batch = decode_chart_batch(chart);
    return std::any_of(batch.commands.begin(), batch.commands.end(), [](const BatchCommand& command) {
        return command.opcode == batch_exit || command.opcode == batch_series;
    });
}

qreal primary_screen_pixel_ratio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

} // namespace

std::optional<RunSettings> read_command_line_chart(CGraph& chart, const std::string& path)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const ScriptRun run = load_script(chart, path.c_str(), EncodingChoice::by_contents, open_script_file);
    if (run.error != 0)
        return std::nullopt;
    return run.settings;
}

std::unique_ptr<BackgroundDrawing> start_first_picture(CGraph& chart, const RunSettings& settings)
{
    if (chart.row_count == 0 || settings.window_size != SW_SHOWNORMAL ||
        batch_changes_what_the_window_shows(chart))
        return nullptr;
    // The chart as the document leaves it once read, and as the view draws it.
    const DrawRequest shown{chart, settings.default_graph, settings.language()};
    clamp_value_window(chart, shown.chart_type);
    auto drawing = std::make_unique<BackgroundDrawing>(nullptr);
    drawing->request(
        drawing_key(shown, QSize(default_chart_width, default_chart_height), primary_screen_pixel_ratio()));
    return drawing;
}
