/*
 * One constant table ties each output format to its file endings, display names and writer, and
 * the lookups and the endings list walk it in order. The writers share one signature, so a caller
 * can pick a row by format, word or file name and call its write with an OutputRequest. Small
 * adapters unpack that request into the arguments each generator takes. Returned rows and spans
 * point into static storage, so they stay valid while the program runs.
 */
#include "output/output_formats.h"

#include <vector>

#include "output/generate_bitmap.h"
#include "output/jpeg/generate_jpeg.h"
#include "output/script_file.h"
#include "output/vector_chart_file.h"
#include "script/script_words.h"

namespace {

OutputResult write_script(const OutputRequest& request)
{
    return write_script_file(request.file_name, request.drawing.chart, request.run,
                             request.drawing.chart_type);
}

// Each image and drawing writer takes the same five arguments.
template <OutputResult (*generate)(const DrawRequest&, const char*, int, int, ViewSize)>
OutputResult write_drawing(const OutputRequest& request)
{
    return generate(request.drawing, request.file_name, request.width, request.height, request.view);
}

OutputResult write_jpeg(const OutputRequest& request)
{
    return generate_jpeg(request.drawing, request.file_name, request.width, request.height, request.jpeg,
                         request.view);
}

// Rows hold only spans of these arrays, so the arrays must live as long as the table.
constexpr std::string_view script_endings[] = {"orv"};
constexpr std::string_view bitmap_endings[] = {"bmp"};
constexpr std::string_view jpeg_endings[] = {"jpg", "jpeg"};
constexpr std::string_view png_endings[] = {"png"};
constexpr std::string_view svg_endings[] = {"svg"};
constexpr std::string_view pdf_endings[] = {"pdf"};

constexpr OutputFormatRow rows[] = {
    {OutputFormat::script, script_endings, "Orvilo file", "קובץ Orvilo", OutputContent::text, false,
     write_script},
    {OutputFormat::bitmap, bitmap_endings, "Bitmap", "מפת סיביות", OutputContent::binary, true,
     write_drawing<generate_bitmap>},
    {OutputFormat::jpeg, jpeg_endings, "Jpeg", "Jpeg", OutputContent::binary, true, write_jpeg},
    {OutputFormat::png, png_endings, "PNG image", "תמונת PNG", OutputContent::binary, true,
     write_drawing<generate_png>},
    {OutputFormat::svg, svg_endings, "SVG drawing", "ציור SVG", OutputContent::text, true,
     write_drawing<generate_svg>},
    {OutputFormat::pdf, pdf_endings, "PDF document", "מסמך PDF", OutputContent::binary, true,
     write_drawing<generate_pdf>},
};

} // namespace

std::span<const OutputFormatRow> output_formats()
{
    return rows;
}

const OutputFormatRow& output_format_row(OutputFormat format)
{
    for (const OutputFormatRow& row : rows) {
        if (row.format == format)
            return row;
    }
    // Unreached: every format has its row (tests/output/output_formats_test.cpp).
    return rows[0];
}

const OutputFormatRow* output_format_named(std::string_view word)
{
    for (const OutputFormatRow& row : rows) {
        for (std::string_view ending : row.endings) {
            if (equals_ignoring_case(word, ending))
                return &row;
        }
    }
    return nullptr;
}

const OutputFormatRow* output_format_of_file_name(std::string_view name)
{
    for (const OutputFormatRow& row : rows) {
        for (std::string_view ending : row.endings) {
            // The size test demands a character before the dot and runs first, so the index and
            // substr stay inside name: for the ending "png", "a.png" has 5 > 4 characters and
            // matches, while ".png" has 4 and does not.
            if (name.size() > ending.size() + 1 && name[name.size() - ending.size() - 1] == '.' &&
                equals_ignoring_case(name.substr(name.size() - ending.size()), ending))
                return &row;
        }
    }
    return nullptr;
}

std::string output_endings_text(bool with_dots, bool drawings_first, std::string_view last_joint)
{
    std::vector<std::string_view> endings;
    // With drawings_first the table is walked twice, first for rows drawn at a size and then for
    // the rest, which moves orv from first to last.
    for (bool drawn : {true, false}) {
        for (const OutputFormatRow& row : rows) {
            if (drawings_first && row.drawn_at_a_size != drawn)
                continue;
            endings.insert(endings.end(), row.endings.begin(), row.endings.end());
        }
        // Without the split the first pass has taken every row; a second would list each ending
        // twice.
        if (!drawings_first)
            break;
    }
    std::string text;
    for (std::size_t at = 0; at < endings.size(); ++at) {
        // The joint replaces the comma only before the last ending, as in "pdf or orv".
        if (at > 0)
            text += at + 1 == endings.size() ? last_joint : std::string_view(", ");
        if (with_dots)
            text += '.';
        text += endings[at];
    }
    return text;
}
