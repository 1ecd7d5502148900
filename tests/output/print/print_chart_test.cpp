/*
 * Draws a fixed chart on pages and on real print jobs and measures where the ink falls. The same
 * chart drawn at 1150 x 600 is the yardstick: its edges, scaled and shifted to the printable area,
 * must match those on the page. The print tests start a private CUPS server, point this process at
 * it before making a QPrinter, print, and then inspect the job's PDF with pdfinfo and pdftoppm.
 * The chart and its settings are globals, so each test loads them afresh.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "model/graph.h"
#include "model/reset_model.h"
#include "output/output_test_support.h"
#include "output/print/print_chart.h"
#include "output/print/printer_paper.h"
#include "script/read_script.h"
#include "support/cups/private_cups.h"
#include "support/qt_gui/gui_test_app.h"
#include "support/shown_chart.h"

namespace {

// The assertion inside leaves only this function, not the test that called it. graph_type is set
// after the script is read, so the bar chart holds whatever the script chose.
void load_regions_chart()
{
    ensure_gui_application();
    reset_model(graph);
    hebrew = 0;
    ASSERT_EQ(read_script(graph, ORV_FIXTURES_DIR "/output_regions.orv").error, 0);
    graph_type = chart_bar;
}

// The smallest rectangle holding every pixel that is not white.
QRect drawn_area(const QImage& image)
{
    // The bounds start inside out, so the first coloured pixel sets all four. If right is still -1
    // at the end, no pixel was found and the result is a null rectangle.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the top byte, which carries no colour in a 32-bit RGB image.
            if ((row[x] & 0xffffff) == 0xffffff)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect drawn_area_at(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner scope ends the painter before the page's pixels are read.
        QPainter painter(&page);
        draw_chart_on_page(shown_chart(), painter, page.size());
    }
    return drawn_area(page);
}

// The smaller of the two scales must win: 4800 / 1150 is about 4.17 while 6600 / 600 is 11. The
// plane's 600 units of height then end at about 2504 dots, far above the page's foot.
TEST(draw_chart_on_page, scales_the_chart_of_the_plane_onto_a_portrait_page_from_its_top_left)
{
    load_regions_chart();
    const QRect on_plane = drawn_area_at({1150, 600});
    const QRect on_page = drawn_area_at({4800, 6600});
    ASSERT_FALSE(on_plane.isNull());
    ASSERT_FALSE(on_page.isNull());
    // Every edge of the drawing moves by s = 4800 / 1150, give or take the
    // width of a scaled pen; nothing lies below 2504 dots.
    const double s = 4800.0 / 1150;
    EXPECT_NEAR(on_page.left(), on_plane.left() * s, 2 * s);
    EXPECT_NEAR(on_page.top(), on_plane.top() * s, 2 * s);
    EXPECT_NEAR(on_page.right(), on_plane.right() * s, 2 * s);
    EXPECT_NEAR(on_page.bottom(), on_plane.bottom() * s, 2 * s);
    EXPECT_LT(on_page.bottom(), 2504);
}

TEST(draw_chart_on_page, an_unknown_chart_type_leaves_the_page_white)
{
    load_regions_chart();
    // Set after loading, which would otherwise put the bar chart back.
    graph_type = 7;
    QImage page(480, 660, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        draw_chart_on_page(shown_chart(), painter, page.size());
    }
    EXPECT_TRUE(drawn_area(page).isNull());
}

// A title no other test run uses, for finding the job's file.
std::string unique_title(const char* what)
{
    // The process id keeps test processes running side by side from finding each other's files.
    return std::string("orvilo_test_") + what + "_" + std::to_string(getpid());
}

// Loads the chart before each test and removes the job's files afterwards, also when an assertion
// has ended the test early. A test has to put its job's title into the member for that; an empty
// title removes nothing.
class print_to_cups : public ::testing::Test {
protected:
    void SetUp() override { load_regions_chart(); }
    void TearDown() override
    {
        if (!title.empty())
            remove_pdfs_of_job(title);
    }
    std::string title;
};

TEST_F(print_to_cups, prints_one_portrait_page_with_the_chart_across_its_top)
{
    PrivateCups cups(PrivateCups::Printers::pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    // Must come before the QPrinter is made, which looks up its default printer on the server in
    // use.
    cups.serve_this_process();
    title = unique_title("portrait");

    QPrinter printer(QPrinter::HighResolution);
    // Shows that the printer comes from the private server before anything is sent to it.
    ASSERT_EQ(printer.printerName(), QStringLiteral("PDF"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const OutputResult result = print_chart(shown_chart(), printer, QString::fromStdString(title));
    ASSERT_TRUE(result.ok()) << result.problem;

    const std::string pdf = pdf_of_job(title);
    ASSERT_FALSE(pdf.empty()) << "no file of the job in " << cups_pdf_folder();
    const CommandOutput info = run_command("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.text.find("Pages:           1\n"), std::string::npos) << info.text;
    EXPECT_NE(info.text.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info.text;

    // At 36 dots an inch one dot is two points.
    ScratchDir folder;
    const std::string stem = folder.path("page");
    // With -singlefile the picture is named after the stem alone, without a page number.
    ASSERT_EQ(run_command("pdftoppm -r 36 -png -singlefile '" + pdf + "' '" + stem + "' 2>/dev/null").status,
              0);
    QImage picture(QString::fromStdString(stem + ".png"));
    ASSERT_FALSE(picture.isNull());
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QRect drawn = drawn_area(picture);
    ASSERT_FALSE(drawn.isNull());
    // The chart as on the plane, scaled by the printable width over 1150
    // and placed at the printable area's top-left corner.
    const QRect on_plane = drawn_area_at({1150, 600});
    // The printable width is in points, so dividing by 1150 gives points per plane unit, and
    // halving gives dots at 36 an inch. For a printable width of 575 points s would be 0.25, and a
    // plane edge at 400 would land 100 dots right of the origin.
    const double s = printable.width() / 1150 / 2;
    const QPointF origin = printable.topLeft() / 2;
    EXPECT_NEAR(drawn.left(), origin.x() + on_plane.left() * s, 3);
    EXPECT_NEAR(drawn.right(), origin.x() + on_plane.right() * s, 3);
    EXPECT_NEAR(drawn.top(), origin.y() + on_plane.top() * s, 3);
    EXPECT_NEAR(drawn.bottom(), origin.y() + on_plane.bottom() * s, 3);
    // The page is about 421 dots high, while 600 plane units at no more than 0.26 dots each take
    // some 155.
    EXPECT_LT(drawn.bottom(), picture.height() / 2); // the lower half is white
}

// The page size pdfinfo reads from the job's file, in points.
std::string printed_page_size(const std::string& pdf)
{
    const std::string info = run_command("pdfinfo '" + pdf + "'").text;
    // If the line is missing, the whole output is returned, so the failed comparison shows what
    // pdfinfo said.
    const std::size_t line = info.find("Page size:");
    if (line == std::string::npos)
        return info;
    // Skips the 10 characters of "Page size:" and the blanks behind them, then cuts before " pts",
    // which leaves "595 x 842" of an A4 page.
    const std::size_t start = info.find_first_not_of(' ', line + 10);
    return info.substr(start, info.find(" pts", start) - start);
}

struct QueuePaperCase {
    PdfQueue queue;
    const char* page_size; // as pdfinfo gives it
    // The orientation the printer must have after taking the queue's paper; the file's page size
    // is compared on its own.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// CUPS prints a landscape page turned on the upright sheet, so the file of a
// landscape print is as upright as the paper.
TEST_F(print_to_cups, a_printer_prints_on_its_queues_own_default_paper)
{
    const QueuePaperCase cases[] = {
        {{"PDF", "A4"}, "595 x 842"},
        {{"PDFA5", "A5"}, "421 x 595"},
        {{"PDFLetter", "Letter"}, "612 x 792"},
        {{"PDFWide", "Banner", 800, 300}, "800 x 300"},
        {{"PDFMedia", "A4", 0, 0, {{"media", "iso_a5_148x210mm"}}}, "421 x 595"},
        {{"PDFTurned", "A5", 0, 0, {{"orientation-requested", "4"}}}, "421 x 595", QPageLayout::Landscape},
    };
    // One server carries all the queues, so they must be known before it starts.
    std::vector<PdfQueue> queues;
    for (const QueuePaperCase& c : cases)
        queues.push_back(c.queue);
    PrivateCups cups(queues);
    ASSERT_TRUE(cups.running()) << cups.problem();
    cups.serve_this_process();
    for (const QueuePaperCase& c : cases) {
        title = unique_title(c.queue.name.c_str());
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QString::fromStdString(c.queue.name));
        // Follows setPrinterName, so that the paper is that of the queue just chosen.
        take_queue_default_paper(printer);
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation) << c.queue.name;
        const OutputResult result = print_chart(shown_chart(), printer, QString::fromStdString(title));
        ASSERT_TRUE(result.ok()) << c.queue.name << ": " << result.problem;
        const std::string pdf = pdf_of_job(title);
        ASSERT_FALSE(pdf.empty()) << c.queue.name;
        EXPECT_EQ(printed_page_size(pdf), c.page_size) << c.queue.name;
        // TearDown knows only the last title, so each job's files are removed before the next one
        // replaces it.
        remove_pdfs_of_job(title);
    }
}

// On a page wider than the plane's 1150 x 600 the height decides the scale:
// the chart spans the printable height from the top-left corner and leaves
// the right of the page white.
TEST_F(print_to_cups, on_a_wide_page_the_chart_fills_the_height_from_the_top_left)
{
    // 800 / 1150 is about 0.70 and 300 / 600 is 0.5, so the height gives the smaller scale even
    // before margins are taken off. The plane's width then covers at most 575 of the 800 points.
    PrivateCups cups({{"PDFWide", "Banner", 800, 300}});
    ASSERT_TRUE(cups.running()) << cups.problem();
    cups.serve_this_process();
    title = unique_title("wide");
    QPrinter printer(QPrinter::HighResolution);
    take_queue_default_paper(printer);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    ASSERT_TRUE(print_chart(shown_chart(), printer, QString::fromStdString(title)).ok());
    const std::string pdf = pdf_of_job(title);
    ASSERT_FALSE(pdf.empty());

    // At 72 dots an inch one dot is one point.
    ScratchDir folder;
    const std::string stem = folder.path("page");
    ASSERT_EQ(run_command("pdftoppm -r 72 -png -singlefile '" + pdf + "' '" + stem + "' 2>/dev/null").status,
              0);
    QImage picture(QString::fromStdString(stem + ".png"));
    ASSERT_EQ(picture.size(), QSize(800, 300));
    const QRect drawn = drawn_area(picture.convertToFormat(QImage::Format_RGB32));
    const QRect on_plane = drawn_area_at({1150, 600});
    const double s = printable.height() / 600;
    EXPECT_NEAR(drawn.left(), printable.left() + on_plane.left() * s, 3);
    EXPECT_NEAR(drawn.right(), printable.left() + on_plane.right() * s, 3);
    EXPECT_NEAR(drawn.top(), printable.top() + on_plane.top() * s, 3);
    EXPECT_NEAR(drawn.bottom(), printable.top() + on_plane.bottom() * s, 3);
    // Nothing may be drawn right of the scaled plane; one dot is allowed for rounding.
    EXPECT_LT(drawn.right(), printable.left() + 1150 * s + 1);
}

// The failure comes before any job exists, so made stays false. The title member stays empty,
// leaving TearDown nothing to remove.
TEST_F(print_to_cups, no_printer_at_all_is_a_failure_saying_so)
{
    PrivateCups cups(PrivateCups::Printers::none);
    ASSERT_TRUE(cups.running()) << cups.problem();
    cups.serve_this_process();

    QPrinter printer(QPrinter::HighResolution);
    const OutputResult result = print_chart(shown_chart(), printer, QStringLiteral("orvilo_test_none"));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.made);
    EXPECT_EQ(result.code, print_failed);
    EXPECT_EQ(result.problem, "cannot print: no printer is set up");
}

// Unlike a missing printer, a refused job has been made but not written, and the two flags keep
// these cases apart. Only the start of the problem is compared, so text may follow it.
TEST_F(print_to_cups, a_job_the_spooler_refuses_is_a_failure_naming_the_printer)
{
    PrivateCups cups(PrivateCups::Printers::refusing_pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    cups.serve_this_process();
    title = unique_title("refused");

    QPrinter printer(QPrinter::HighResolution);
    const OutputResult result = print_chart(shown_chart(), printer, QString::fromStdString(title));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.made);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.code, print_failed);
    EXPECT_EQ(result.problem.rfind("cannot print on PDF: the print spooler refused the job", 0), 0u)
        << result.problem;
}

} // namespace
