// Two exports drawn and written at once, on two threads of one process, give
// the bytes each gives alone: no compressor, encoder or writer shares state
// with another export's.
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/chart_drawing.h"
#include "model/graph.h"
#include "output/generate_bitmap.h"
#include "output/jpeg/generate_jpeg.h"
#include "output/jpeg/jpeg_library_version.h"
#include "output/jpeg/jpeg_parallel.h"
#include "output/output_test_support.h"
#include "output/vector_chart_file.h"
#include "script/read_script.h"
#include "support/qt_gui/gui_test_app.h"

namespace {

using Writer = OutputResult (*)(const DrawRequest& drawing, const char* file_name, int width, int height,
                                ViewSize view);

struct ExportCase {
    const char* name; // also the file's ending
    const char* script;
    std::int32_t chart_type;
    int width, height;
    Writer writer;
};

// A small JPEG is compressed on the calling thread, a large one by several
// (jpeg_parallel.h); the others are the remaining image writers.
const ExportCase small_jpeg{"small.jpg", "export_bytes.orv", chart_pie3d, 240, 200, generate_jpeg};
const ExportCase small_hebrew_jpeg{"hebrew.jpg", "export_bytes_hebrew.orv", chart_bar, 252, 252,
                                   generate_jpeg};
const ExportCase large_jpeg{"large.jpg", "export_bytes_pie_500.orv", chart_pie, 2300, 1200, generate_jpeg};
const ExportCase bitmap{"line.bmp", "export_bytes_hebrew.orv", chart_line, 640, 480, generate_bitmap};
const ExportCase png{"bar3d.png", "export_bytes.orv", chart_bar3d, 575, 300, generate_png};
const ExportCase svg{"pie.svg", "export_bytes_hebrew.orv", chart_pie, 800, 600, generate_svg};

// The chart each thread draws is its own; it loads it here, at the same
// time as the other thread loads its own: what the reader finds out of the
// run comes back to it alone.
struct LoadedChart {
    std::unique_ptr<CGraph> chart = std::make_unique<CGraph>();
    Language language = Language::english;
    bool loaded = false;
};

LoadedChart load_chart(const ExportCase& export_case)
{
    LoadedChart loaded;
    const ScriptRun run =
        load_script(*loaded.chart, (std::string(ORV_FIXTURES_DIR) + "/" + export_case.script).c_str());
    loaded.loaded = run.error == 0;
    loaded.language = language_of_switch(run.settings.hebrew);
    return loaded;
}

Bytes written_bytes(const ExportCase& export_case, const LoadedChart& loaded, const std::string& path)
{
    const OutputResult result =
        export_case.writer({*loaded.chart, export_case.chart_type, loaded.language}, path.c_str(),
                           export_case.width, export_case.height, hidden_view_size);
    return result.ok() ? read_bytes(path) : Bytes();
}

class concurrent_exports : public ::testing::Test {
protected:
    void SetUp() override { ensure_gui_application(); }

    Bytes alone(const ExportCase& export_case)
    {
        Bytes bytes;
        std::thread thread([&] {
            const LoadedChart loaded = load_chart(export_case);
            if (loaded.loaded)
                bytes =
                    written_bytes(export_case, loaded, folder.path(std::string("alone.") + export_case.name));
        });
        thread.join();
        return bytes;
    }

    // Both threads load first, then draw and write their exports again and
    // again, so that every step of one meets every step of the other.
    void at_once(const ExportCase& first, const ExportCase& second, std::vector<Bytes>* first_bytes,
                 std::vector<Bytes>* second_bytes)
    {
        std::latch loaded(2);
        const auto run = [&](const ExportCase& export_case, const char* side, std::vector<Bytes>* results) {
            const LoadedChart chart = load_chart(export_case);
            loaded.arrive_and_wait();
            for (std::size_t round = 0; chart.loaded && round < results->size(); ++round)
                (*results)[round] = written_bytes(
                    export_case, chart, folder.path(std::to_string(round) + side + export_case.name));
        };
        std::thread one(run, std::cref(first), ".a.", first_bytes);
        std::thread other(run, std::cref(second), ".b.", second_bytes);
        one.join();
        other.join();
    }

    ScratchDir folder;
};

TEST_F(concurrent_exports, two_at_once_give_the_bytes_each_gives_alone)
{
    struct Pair {
        const ExportCase& first;
        const ExportCase& second;
    };
    const Pair pairs[] = {{small_jpeg, small_hebrew_jpeg},
                          {small_jpeg, large_jpeg},
                          {large_jpeg, bitmap},
                          {png, svg},
                          {small_hebrew_jpeg, svg},
                          {bitmap, png}};
    constexpr std::size_t rounds = 12;
    for (const Pair& pair : pairs) {
        const Bytes first_alone = alone(pair.first);
        const Bytes second_alone = alone(pair.second);
        ASSERT_FALSE(first_alone.empty()) << pair.first.name;
        ASSERT_FALSE(second_alone.empty()) << pair.second.name;
        std::vector<Bytes> first_bytes(rounds), second_bytes(rounds);
        at_once(pair.first, pair.second, &first_bytes, &second_bytes);
        for (std::size_t round = 0; round < rounds; ++round) {
            EXPECT_EQ(first_bytes[round], first_alone) << pair.first.name << " beside " << pair.second.name;
            EXPECT_EQ(second_bytes[round], second_alone) << pair.second.name << " beside " << pair.first.name;
        }
    }
}

TEST_F(concurrent_exports, the_large_jpeg_is_one_several_threads_compress)
{
    // Otherwise the pairs above would not try the shared compression beside another export.
    if (std::thread::hardware_concurrency() < 2 || !jpeg_internals_match(running_jpeg_version()))
        GTEST_SKIP() << "this machine or library compresses every JPEG on one thread";
    EXPECT_GT(jpeg_thread_count(large_jpeg.width, large_jpeg.height), 1);
}

} // namespace
