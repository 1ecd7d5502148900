// The steps of an image export, each timed apart at the window's size and at
// large ones: drawing the chart, turning it into a DIB (the BMP file's step),
// compressing it on one thread and on all, and the whole JPEG export
// including the file; and the export of the 500-line pie beside the bar
// chart's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/chart_drawing.h"
#include "model/graph.h"
#include "output/bitmap_to_dib.h"
#include "output/jpeg/generate_jpeg.h"
#include "output/jpeg/jpeg_compressor.h"
#include "output/jpeg/jpeg_parallel.h"
#include "output/offscreen_render.h"
#include "script/read_script.h"

namespace {

// A chart of the benchmark's own, drawn as type in its script's language.
struct LoadedChart {
    // On the heap, so returning a LoadedChart by value moves a pointer and the chart itself stays
    // at one address.
    std::unique_ptr<CGraph> chart = std::make_unique<CGraph>();
    int chart_type = chart_bar;
    Language language = Language::english;

    // Built anew at each call, so it carries the type and language that load_chart sets after the
    // script is read.
    DrawRequest drawing() const { return {*chart, chart_type, language}; }
};

// Reads the script into a fresh chart and aborts the program if that fails, as timings of a
// half-read chart would mean nothing. The type comes from the caller, the language from the
// script's own settings.
LoadedChart load_chart(const char* script = ORV_BENCH_SCRIPT, int type = chart_bar)
{
    LoadedChart loaded;
    const ScriptRun run = load_script(*loaded.chart, script);
    if (run.error != 0)
        std::abort();
    loaded.chart_type = type;
    loaded.language = language_of_switch(run.settings.hebrew);
    return loaded;
}

// Hands over the image's own memory without copying it, so the image must outlive the compression.
// Rows are bytesPerLine apart, which QImage may pad beyond the pixels.
JpegPixels image_rows(const QImage& image)
{
    return {image.constBits(), image.bytesPerLine(), image.width(), image.height(), JpegPixelLayout::bgrx32};
}

// The script is read before the loop and so is not timed. Items are pixels, 1150 x 600 = 690,000
// an iteration, which makes the rates of different sizes comparable.
void render(benchmark::State& state)
{
    const LoadedChart loaded = load_chart();
    for (auto _ : state)
        benchmark::DoNotOptimize(render_offscreen(loaded.drawing(), int(state.range(0)), int(state.range(1)),
                                                  SizeRule::as_requested));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void convert(benchmark::State& state)
{
    const LoadedChart loaded = load_chart();
    const QImage image =
        render_offscreen(loaded.drawing(), int(state.range(0)), int(state.range(1)), SizeRule::as_requested)
            .image;
    for (auto _ : state)
        benchmark::DoNotOptimize(bitmap_to_dib(image));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// Only the compression counts, as the DIB is made once beforehand. Each iteration sets up its own
// compressor, so that cost is included.
void compress(benchmark::State& state)
{
    const LoadedChart loaded = load_chart();
    const int width = int(state.range(0)), height = int(state.range(1));
    const PackedDib dib =
        bitmap_to_dib(render_offscreen(loaded.drawing(), width, height, SizeRule::as_requested).image);
    for (auto _ : state) {
        JpegBuffer buffer;
        JpegCompressor compressor(nullptr);
        compressor.create();
        benchmark::DoNotOptimize(
            compressor.compress(&buffer, dib_pixels(dib_bits(dib.data()), width, height)));
        // Released in every iteration, so the outputs do not pile up over a long run.
        release_jpeg_buffer(buffer);
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

// Takes the rows straight from the image, where compress reads them from a DIB. The thread count
// depends on the size and is settled once, before the timing.
void compress_on_all_threads(benchmark::State& state)
{
    const LoadedChart loaded = load_chart();
    const int width = int(state.range(0)), height = int(state.range(1));
    const QImage image = render_offscreen(loaded.drawing(), width, height, SizeRule::as_requested).image;
    const int threads = jpeg_thread_count(width, height);
    for (auto _ : state) {
        JpegBuffer buffer;
        benchmark::DoNotOptimize(compress_to_jpeg_in_parallel(&buffer, image_rows(image), threads, nullptr));
        release_jpeg_buffer(buffer);
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

// Every iteration draws, compresses and writes over the same file, which is removed only after the
// last one.
void export_chart(benchmark::State& state, const char* script, int type)
{
    const LoadedChart loaded = load_chart(script, type);
    const char* path = "/tmp/orvilo-bench.jpg";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            generate_jpeg(loaded.drawing(), path, int(state.range(0)), int(state.range(1))).code);
    std::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// The first argument is the width, read as range(0), and the second the height, range(1): 0.69, 8
// and 32 million pixels.
void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1150, 600})->Args({4000, 2000})->Args({8000, 4000})->Unit(benchmark::kMillisecond);
}

void window_size(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1150, 600})->Unit(benchmark::kMillisecond);
}

BENCHMARK(render)->Apply(sizes);
BENCHMARK(convert)->Apply(sizes);
BENCHMARK(compress)->Apply(sizes);
BENCHMARK(compress_on_all_threads)->Apply(sizes);
// The word after the function only names the case; the script and type after it are passed on to
// export_chart.
BENCHMARK_CAPTURE(export_chart, bar, ORV_BENCH_SCRIPT, chart_bar)->Apply(sizes);
BENCHMARK_CAPTURE(export_chart, pie_500_lines, ORV_BENCH_PIE_SCRIPT, chart_pie)->Apply(window_size);
BENCHMARK_CAPTURE(export_chart, pie3d_500_lines, ORV_BENCH_PIE_SCRIPT, chart_pie3d)->Apply(window_size);

} // namespace
