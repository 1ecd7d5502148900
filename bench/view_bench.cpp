// The chart window's paints at 1920 x 1080 of the 500-line pie and 3-D pie:
// drawing the chart into the view's picture (finished, as the background
// thread does, and as a draft), a paint that copies the picture, and a paint
// at a new size, which asks the background for the finished picture and
// shows the last one stretched, as even a draft of these takes longer than a
// frame.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstdlib>
#include <memory>

#include "model/graph.h"
#include "model/reset_model.h"
#include "script/read_script.h"
#include "shell/drawing/chart_picture.h"

namespace {

const QSize screen_size(1920, 1080);

// The 500-line pie script, read into a chart of the benchmark's own and
// shown as type.
struct LoadedChart {
    std::unique_ptr<CGraph> chart;
    DrawRequest shown;
};

LoadedChart load_pie_chart(int type)
{
    auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    const ScriptRun run = load_script(*chart, ORV_BENCH_PIE_SCRIPT);
    if (run.error != 0)
        std::abort();
    const DrawRequest shown{*chart, type, language_of_switch(run.settings.hebrew)};
    return {std::move(chart), shown};
}

// Each iteration draws afresh: the size changes by a pixel every time.
void draw_picture(benchmark::State& state, int type, DrawQuality quality)
{
    const LoadedChart loaded = load_pie_chart(type);
    ChartPicture picture;
    const QSize sizes[2] = {screen_size, screen_size - QSize(1, 1)};
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture.picture(loaded.shown, sizes[turn], 1, quality).constBits());
        turn ^= 1;
    }
}

void repaint_from_picture(benchmark::State& state, int type)
{
    const LoadedChart loaded = load_pie_chart(type);
    ChartPicture picture;
    QImage window(screen_size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), picture.picture(loaded.shown, screen_size, 1, DrawQuality::finished));
    }
}

// A paint at each new size of a live resize, once the first picture is
// drawn and the draft proved slower than a frame: what the window's own
// thread spends while the background draws the finished picture.
void paint_at_a_new_size(benchmark::State& state, int type)
{
    const LoadedChart loaded = load_pie_chart(type);
    ChartPicture picture([] {});
    QImage window(screen_size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&window);
    picture.paint(painter, loaded.shown, screen_size, 1);
    picture.paint(painter, loaded.shown, screen_size - QSize(1, 1), 1); // the draft, tried once
    int shrink = 2;
    for (auto _ : state) {
        picture.paint(painter, loaded.shown, screen_size - QSize(shrink, shrink), 1);
        shrink = shrink % 200 + 1;
    }
}

BENCHMARK_CAPTURE(draw_picture, pie, chart_pie, DrawQuality::finished)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_picture, pie3d, chart_pie3d, DrawQuality::finished)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_picture, pie_draft, chart_pie, DrawQuality::draft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_picture, pie3d_draft, chart_pie3d, DrawQuality::draft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint_from_picture, pie, chart_pie)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repaint_from_picture, pie3d, chart_pie3d)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_at_a_new_size, pie, chart_pie)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_at_a_new_size, pie3d, chart_pie3d)->Unit(benchmark::kMillisecond);

} // namespace
