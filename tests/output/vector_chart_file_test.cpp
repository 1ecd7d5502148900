// The chart as SVG and PDF: drawings that parse, look like the bitmap of the
// same chart, keep their texts as text and have the size asked.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

#include "model/graph.h"
#include "model/reset_model.h"
#include "output/chart_image_file.h"
#include "output/offscreen_render.h"
#include "output/output_test_support.h"
#include "output/vector_chart_file.h"
#include "script/codepage.h"
#include "script/read_script.h"
#include "support/qt_gui/gui_test_app.h"
#include "support/shown_chart.h"

namespace {

class vector_chart_file : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensure_gui_application();
        const ScriptRun run = load_script(graph, ORV_FIXTURES_DIR "/output_regions.orv");
        ASSERT_EQ(run.error, 0);
        hebrew = run.settings.hebrew;
    }

    ScratchDir folder;
};

QImage svg_rendered_back(const std::string& path, QSize size)
{
    QSvgRenderer renderer(QString::fromStdString(path));
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The two pictures averaged over blocks of 3 x 3 pixels, so that glyph
// edges anti-aliased another way do not count but a shape or a word out of
// place does; a block counts as different when a colour channel is off by
// more than a quarter of its range.
double share_of_different_blocks(const QImage& full_a, const QImage& full_b)
{
    if (full_a.size() != full_b.size() || full_a.isNull())
        return 1;
    const QSize blocks = full_a.size() / 3;
    const QImage a = full_a.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = full_b.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                std::abs(qBlue(p) - qBlue(q)) > 64)
                ++different;
        }
    return double(different) / (double(a.width()) * a.height());
}

std::string output_of(const std::string& command)
{
    std::string text;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

std::string pdf_info(const std::string& path)
{
    return output_of("pdfinfo '" + path + "' 2>&1");
}

// The text layer as a reader takes it: by layout, right-to-left runs in
// their reading order; or in the order the page draws it, which keeps the
// words of a widened Courier sub title together where a reading by layout
// sees columns.
enum class PdfReading { by_layout, drawing_order };

std::string pdf_text(const std::string& path, PdfReading reading)
{
    const char* mode = reading == PdfReading::drawing_order ? "-raw " : "";
    return output_of(std::string("pdftotext ") + mode + "-enc UTF-8 '" + path + "' - 2>&1");
}

// "Page size: W x H pts" of pdfinfo; a PDF page is a whole number of points.
QSizeF pdf_page_points(const std::string& info)
{
    double width = 0, height = 0;
    const auto at = info.find("Page size:");
    if (at == std::string::npos ||
        std::sscanf(info.c_str() + at, "Page size: %lf x %lf pts", &width, &height) != 2)
        return {};
    return {width, height};
}

} // namespace

TEST_F(vector_chart_file, svg_renders_back_as_the_bitmap_of_each_chart_type)
{
    for (int type : {chart_bar, chart_pie, chart_bar3d, chart_pie3d, chart_line}) {
        graph_type = type;
        const std::string path = folder.path("chart.svg");
        const OutputResult result = generate_svg(shown_chart(), path.c_str(), 575, 300);
        ASSERT_TRUE(result.ok()) << result.problem;
        const QImage bitmap = render_offscreen(shown_chart(), 575, 300, SizeRule::as_requested).image;
        const QImage drawing = svg_rendered_back(path, QSize(575, 300));
        ASSERT_FALSE(drawing.isNull()) << "chart type " << type;
        EXPECT_LT(share_of_different_blocks(bitmap, drawing), 0.006) << "chart type " << type;
    }
}

TEST_F(vector_chart_file, svg_keeps_its_texts_as_text_and_its_size)
{
    const std::string path = folder.path("chart.svg");
    ASSERT_TRUE(generate_svg(shown_chart(), path.c_str(), 0, 0).ok());
    const Bytes bytes = read_bytes(path);
    const std::string svg(bytes.begin(), bytes.end());
    EXPECT_NE(svg.find("Regional sales"), std::string::npos);
    EXPECT_NE(svg.find("First half"), std::string::npos);
    // 1150 x 600 pixels at 96 to the inch.
    EXPECT_NE(svg.find("width=\"304.271mm\" height=\"158.75mm\""), std::string::npos);
    EXPECT_EQ(QSvgRenderer(QString::fromStdString(path)).viewBox(), QRect(0, 0, 1150, 600));
}

TEST_F(vector_chart_file, pdf_is_one_page_of_the_size_asked_at_96_to_the_inch)
{
    const struct {
        int width, height;
        QSizeF points;
    } cases[] = {
        {0, 0, {862.5, 450}}, // the chart view's 1150 x 600
        {960, 480, {720, 360}},
        {300, 1000, {225, 750}},
    };
    for (const auto& c : cases) {
        const std::string path = folder.path("chart.pdf");
        const OutputResult result = generate_pdf(shown_chart(), path.c_str(), c.width, c.height);
        ASSERT_TRUE(result.ok()) << result.problem;
        const std::string info = pdf_info(path);
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        const QSizeF page = pdf_page_points(info);
        EXPECT_NEAR(page.width(), c.points.width(), 0.5) << info;
        EXPECT_NEAR(page.height(), c.points.height(), 0.5) << info;
    }
}

TEST_F(vector_chart_file, pdf_text_layer_holds_the_titles)
{
    graph_type = chart_pie;
    const std::string path = folder.path("chart.pdf");
    ASSERT_TRUE(generate_pdf(shown_chart(), path.c_str(), 0, 0).ok());
    const std::string text = pdf_text(path, PdfReading::drawing_order);
    for (const char* title : {"Regional sales", "First half"})
        EXPECT_NE(text.find(title), std::string::npos) << text;
}

TEST_F(vector_chart_file, hebrew_titles_keep_their_reading_order_as_text)
{
    const ScriptRun run = load_script(graph, ORV_FIXTURES_DIR "/../../examples/hebrew_sales.orv");
    ASSERT_EQ(run.error, 0);
    hebrew = run.settings.hebrew;
    const std::string title = chart_text_to_utf8(graph.main_title, true);
    const std::string pdf = folder.path("hebrew.pdf");
    ASSERT_TRUE(generate_pdf(shown_chart(), pdf.c_str(), 0, 0).ok());
    const std::string text = pdf_text(pdf, PdfReading::by_layout);
    EXPECT_NE(text.find(title), std::string::npos) << title << " in\n" << text;
    const std::string svg = folder.path("hebrew.svg");
    ASSERT_TRUE(generate_svg(shown_chart(), svg.c_str(), 0, 0).ok());
    const Bytes bytes = read_bytes(svg);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(">" + title + "</text>"), std::string::npos);
}

TEST_F(vector_chart_file, a_size_that_cannot_be_made_writes_nothing)
{
    const std::string path = folder.path("huge.pdf");
    const OutputResult result = generate_pdf(shown_chart(), path.c_str(), 20000, 100);
    EXPECT_FALSE(result.made);
    EXPECT_EQ(result.code, image_not_drawn);
    EXPECT_NE(result.problem.find("huge.pdf"), std::string::npos);
    EXPECT_FALSE(file_exists(path));
}

TEST_F(vector_chart_file, a_folder_that_does_not_exist_is_said)
{
    const std::string path = folder.path("missing/chart.svg");
    const OutputResult result = generate_svg(shown_chart(), path.c_str(), 0, 0);
    EXPECT_TRUE(result.made);
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.problem.find("missing/chart.svg"), std::string::npos) << result.problem;
}
