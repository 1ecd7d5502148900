// Feeds arbitrary bytes to the data-file reader as the CSV or TSV file beside
// a script, English or Hebrew, the way --data reads one: reset, the script,
// then the data and the checks after it, from memory rather than files.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/graph.h"
#include "model/reset_model.h"
#include "script/script_with_data.h"
#include "support/byte_stream.h"

namespace {

constexpr std::string_view scripts[] = {
    "[Declarations]\nMain_Title = Orders\n",
    "[Declarations]\nLanguage = Hebrew\nSeries_Names = a, b\n",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the script and the format; the rest is the file.
    const std::uint8_t choice = data[0];
    ByteStream script(scripts[choice & 1]);
    ByteStream file(data + 1, size - 1);
    if (script.get() == nullptr || file.get() == nullptr)
        return 0;
    // About 50 KB, so on the heap; a fresh one for every input.
    const auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    (void)read_script_with_data(*chart, script.get(), file.get(),
                                choice & 2 ? DataFormat::tsv : DataFormat::csv);
    return 0;
}
