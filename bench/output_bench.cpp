// The steps of an image export, each timed apart at the window's size and at
// a large one: drawing the chart, turning it into a DIB, compressing it, and
// the whole JPEG export including the file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "model/graph.h"
#include "output/bitmap_to_dib.h"
#include "output/generate_jpeg.h"
#include "output/jpeg_compressor.h"
#include "output/offscreen_render.h"
#include "script/read_script.h"

namespace {

void load_chart()
{
    if (load_script(ORV_BENCH_SCRIPT) != 0)
        std::abort();
    graph_type = chart_bar;
}

void render(benchmark::State& state)
{
    load_chart();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            render_offscreen(int(state.range(0)), int(state.range(1)), SizeRule::as_requested));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void convert(benchmark::State& state)
{
    load_chart();
    const QImage image =
        render_offscreen(int(state.range(0)), int(state.range(1)), SizeRule::as_requested).image;
    for (auto _ : state)
        benchmark::DoNotOptimize(bitmap_to_dib(image));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void compress(benchmark::State& state)
{
    load_chart();
    const int width = int(state.range(0)), height = int(state.range(1));
    const PackedDib dib = bitmap_to_dib(render_offscreen(width, height, SizeRule::as_requested).image);
    for (auto _ : state) {
        JpegBuffer buffer;
        create_jpeg_compressor();
        benchmark::DoNotOptimize(compress_to_jpeg(&buffer, dib_pixels(dib_bits(dib.data()), width, height)));
        destroy_jpeg_compressor();
        release_jpeg_buffer(buffer);
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

void export_jpeg(benchmark::State& state)
{
    load_chart();
    const char* path = "/tmp/orvilo-bench.jpg";
    for (auto _ : state)
        benchmark::DoNotOptimize(generate_jpeg(path, int(state.range(0)), int(state.range(1))).code);
    std::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1150, 600})->Args({4000, 2000})->Unit(benchmark::kMillisecond);
}

BENCHMARK(render)->Apply(sizes);
BENCHMARK(convert)->Apply(sizes);
BENCHMARK(compress)->Apply(sizes);
BENCHMARK(export_jpeg)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
