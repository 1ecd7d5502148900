// Reading the 500-line script again after it changed on disk: what the
// window's own thread spends on it (the read into a chart of its own, the
// choices carried over and the swap) before the new chart is drawn on the
// drawing thread.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "document/orv_doc.h"

namespace {

// The window's side of the document, which a reread does not call on.
struct QuietHost : DocumentHost {
    bool has_main_window() const override { return false; }
    void post_document_ready() override {}
    void invalidate_main_window() override {}
    void title_changed() override {}
    void show_input_error(const QString&, const InputError&) override {}
    void end_program(int) override {}
    void report_open_failure(const QString&, const QString&) override {}
    void add_to_recent_files(const QString&) override {}
};

void reread_500_lines(benchmark::State& state)
{
    QuietHost host;
    COrvDoc document(host);
    if (document.open_document_file(QStringLiteral(ORV_BENCH_PIE_SCRIPT)) != OpenResult::opened)
        std::abort();
    for (auto _ : state) {
        if (document.reread_script().kind != RereadOutcome::reread)
            std::abort();
    }
}

BENCHMARK(reread_500_lines)->Unit(benchmark::kMillisecond);

} // namespace
