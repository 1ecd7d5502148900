// Feeds arbitrary bytes to the script reader and, when they read as a chart,
// draws it as every chart type onto the recording surface: no renderer may
// crash, overflow a conversion, read past the data or leak a drawing object,
// whatever the script holds and wherever the value window stands.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/renderers.h"
#include "model/chart_types.h"
#include "model/graph.h"
#include "script/read_script.h"
#include "support/byte_stream.h"
#include "support/recording_surface.h"

namespace {

// The target size and the window's first row come from the input's first
// bytes, so the fuzzer explores them along with the script.
struct DrawSetting {
    int width;
    int height;
    int first_row;
};

DrawSetting draw_setting(const std::uint8_t* data, std::size_t size)
{
    auto byte = [&](std::size_t i) { return i < size ? data[i] : 0; };
    return {1 + byte(0) * 16 + byte(1) % 16, 1 + byte(2) * 8 + byte(3) % 8, byte(4) * 2 - 20};
}

void draw_every_type(CGraph& chart, Language language, const DrawSetting& setting)
{
    for (const ChartTypeRow& row : chart_types) {
        const int chart_type = row.number;
        chart.first_row = setting.first_row;
        RecordingSurface surface;
        draw_chart_of_type(surface, {chart, chart_type, language}, setting.width, setting.height);
        if (!surface.faults().empty() || surface.live_objects() != 0) {
            std::fprintf(stderr, "chart type %d left %d objects and %zu faults\n", chart_type,
                         surface.live_objects(), surface.faults().size());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteStream script(data, size);
    if (script.get() == nullptr)
        return 0;
    // About 50 KB, so on the heap; a fresh one for every input.
    const auto chart = std::make_unique<CGraph>();
    const ScriptRun run = load_script(*chart, script.get());
    if (run.error == 0)
        draw_every_type(*chart, language_of_switch(run.settings.hebrew), draw_setting(data, size));
    return 0;
}
