#include "output/jpeg/jpeg_parallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "output/image_memory.h"
#include "output/jpeg/fatal_error_report.h"
#include "output/jpeg/jpeg_coefficient_bands.h"
#include "output/jpeg/jpeg_internals.h"
#include "output/jpeg/jpeg_library_version.h"
#include "output/jpeg/jpeg_scan_encoder.h"

namespace {

// The image rows one band of the forward pass reads, about.
constexpr long band_bytes = 2L << 20;

// Below this many pixels the threads' start and the memory they touch cost
// more than they save. Measured on whole exports of a bar chart, one thread
// against all fifteen of a shared machine: at 640 x 480 the threads took
// longer (0.82 s against 0.62 s for 40 charts) and 2.7 times the processor
// time; at 800 x 600 they gained a tenth of the time for 1.8 times the
// processor time, at 1150 x 600 a fifth.
constexpr long smallest_shared_image = 800 * 600;

// Runs task(0) .. task(count - 1), each once, on up to `threads` threads,
// the calling one among them. A thread the system refuses leaves its share
// to the others.
template <class Task> void share_out(int threads, int count, const Task& task)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count; i = next++)
            task(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, count); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

struct Outcome {
    bool done = false;
    std::string problem;
};

bool all_done(const std::vector<Outcome>& outcomes, std::string* problem)
{
    for (const Outcome& outcome : outcomes) {
        if (!outcome.done) {
            *problem = outcome.problem;
            return false;
        }
    }
    return true;
}

void give_back_rows(const JpegPixels& pixels, int top, int bottom)
{
    if (pixels.spent_rows_memory && pixels.row_step > 0 && top < bottom)
        pixels.spent_rows_memory->give_back(pixels.row(top),
                                            std::size_t(bottom - top) * std::size_t(pixels.row_step));
}

bool transform_in_bands(JpegCoefficients& coefficients, const JpegPixels& pixels, int threads,
                        std::string* problem)
{
    // Bands of a few megabytes, taken from the top: the rows given back
    // keep pace with the coefficients filled in, so the two are never held
    // whole at once.
    const long image_bytes = long(pixels.height) * std::labs(long(pixels.row_step));
    const int bands = int(std::clamp(image_bytes / band_bytes, long(threads), long(coefficients.mcu_rows())));
    std::vector<Outcome> outcomes(static_cast<std::size_t>(bands));
    share_out(threads, bands, [&](int band) {
        const int first = coefficients.mcu_rows() * band / bands;
        const int end = coefficients.mcu_rows() * (band + 1) / bands;
        Outcome& outcome = outcomes[static_cast<std::size_t>(band)];
        outcome.done = coefficients.transform_band(pixels, first, end, &outcome.problem);
        if (outcome.done)
            give_back_rows(pixels, coefficients.pixel_rows(first), coefficients.pixel_rows(end));
    });
    return all_done(outcomes, problem);
}

// A scan's work grows with the blocks it codes and the coefficients of each.
long scan_cost(const JpegCoefficients& coefficients, const jpeg_scan_info& scan)
{
    long blocks = 0;
    for (int i = 0; i < scan.comps_in_scan; ++i)
        blocks += coefficients.blocks(scan.component_index[i]);
    return blocks * (scan.Se - scan.Ss + 1);
}

std::vector<int> costliest_first(const JpegCoefficients& coefficients)
{
    std::vector<int> order(static_cast<std::size_t>(coefficients.scan_count()));
    std::iota(order.begin(), order.end(), 0);
    const jpeg_scan_info* scans = coefficients.scans();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return scan_cost(coefficients, scans[a]) > scan_cost(coefficients, scans[b]);
    });
    return order;
}

struct ScanStream {
    Outcome outcome;
    JpegBuffer stream;
    ~ScanStream() { release_jpeg_buffer(stream); }
};

bool encode_scans(JpegCoefficients& coefficients, const JpegPixels& pixels, int threads,
                  std::vector<ScanStream>& scans, std::string* problem)
{
    const std::vector<int> order = costliest_first(coefficients);
    share_out(threads, static_cast<int>(order.size()), [&](int i) {
        const int scan = order[static_cast<std::size_t>(i)];
        ScanStream& result = scans[static_cast<std::size_t>(scan)];
        result.outcome.done =
            encode_one_scan(pixels, coefficients.arrays(), scan, &result.stream, &result.outcome.problem);
    });
    std::vector<Outcome> outcomes;
    for (const ScanStream& scan : scans)
        outcomes.push_back(scan.outcome);
    return all_done(outcomes, problem);
}

constexpr std::size_t marker_size = 2;

bool starts_and_ends_as_a_stream(const JpegBuffer& stream)
{
    const unsigned char* bytes = stream.data;
    return stream.size >= 2 * marker_size && bytes[0] == 0xFF && bytes[1] == 0xD8 &&
           bytes[stream.size - 2] == 0xFF && bytes[stream.size - 1] == 0xD9;
}

// Scan 0's stream without its end marker, every later scan's without its
// start and end markers, then the end marker: one stream.
bool join_scans(const std::vector<ScanStream>& scans, JpegBuffer* buffer)
{
    std::size_t total = marker_size;
    for (std::size_t i = 0; i < scans.size(); ++i) {
        if (!starts_and_ends_as_a_stream(scans[i].stream))
            return false;
        total += scans[i].stream.size - marker_size - (i ? marker_size : 0);
    }
    if (total > buffer->capacity) {
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer->data, total));
        if (!grown)
            return false;
        buffer->data = grown;
        buffer->capacity = total;
    }
    std::size_t size = 0;
    for (std::size_t i = 0; i < scans.size(); ++i) {
        const std::size_t skip = i ? marker_size : 0;
        const std::size_t length = scans[i].stream.size - marker_size - skip;
        std::memcpy(buffer->data + size, scans[i].stream.data + skip, length);
        size += length;
    }
    std::memcpy(buffer->data + size, scans.back().stream.data + scans.back().stream.size - marker_size,
                marker_size);
    buffer->size = size + marker_size;
    return true;
}

} // namespace

int jpeg_thread_count(int width, int height, CompressionThreads allowed)
{
    if (allowed == CompressionThreads::calling_thread_only || long(width) * height < smallest_shared_image ||
        !jpeg_internals_match(running_jpeg_version()))
        return 1;
    return std::max(1, QThread::idealThreadCount());
}

SharedCompression compress_to_jpeg_in_parallel(JpegBuffer* buffer, const JpegPixels& pixels, int threads,
                                               FatalErrorDisplay display)
{
    if (pixels.empty())
        return SharedCompression::failed;
    std::string problem;
    JpegCoefficients coefficients;
    if (!coefficients.allocate(pixels, &problem) ||
        !transform_in_bands(coefficients, pixels, threads, &problem)) {
        report_jpeg_fatal_error(display, problem.c_str());
        return SharedCompression::failed;
    }
    std::vector<ScanStream> scans(static_cast<std::size_t>(coefficients.scan_count()));
    // A scan that fails after the forward pass worked is no fault of the
    // pixels: the one-thread compression says whether they can be compressed.
    if (!encode_scans(coefficients, pixels, threads, scans, &problem) || !join_scans(scans, buffer))
        return SharedCompression::not_possible;
    return SharedCompression::compressed;
}
