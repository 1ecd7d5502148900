/*
 * Checks that a chart drawn off screen arrives in BMP, PNG and JPEG files, and in packed DIB
 * memory, with the right size, pixels and failure report. The fixture loads one script into the
 * global graph and selects the bar chart; the tests then pass shown_chart() to the outputs and
 * mostly read the result back from a scratch folder. BMP and PNG are compared pixel by pixel with
 * render_offscreen at the same size, while JPEGs, being lossy, are judged by their decoded size
 * and by colours within a tolerance.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "model/graph.h"
#include "model/reset_model.h"
#include "output/bitmap_to_dib.h"
#include "output/generate_bitmap.h"
#include "output/jpeg/generate_jpeg.h"
#include "output/offscreen_render.h"
#include "output/output_test_support.h"
#include "script/read_script.h"
#include "support/qt_gui/gui_test_app.h"
#include "support/qt_gui/image_checks.h"
#include "support/shown_chart.h"

namespace {

class generate : public ::testing::Test {
protected:
    // A failed assertion in here keeps the test body from running, so no test draws a half-read
    // chart.
    void SetUp() override
    {
        ensure_gui_application();
        reset_model(graph);
        // The model and these settings are globals that outlive a test, so they are set anew each
        // time; graph_type comes after the script, so that the bar chart holds whatever the script
        // selects.
        hebrew = 0;
        ASSERT_EQ(read_script(graph, ORV_FIXTURES_DIR "/output_regions.orv").error, 0);
        graph_type = chart_bar;
    }
    // Each test gets a new fixture object and so its own folder. Tests that compare folder.names()
    // with an exact list depend on it starting empty.
    ScratchDir folder;
};

// A file that cannot be read gives a null QImage, whose size is 0 x 0, so the callers' comparisons
// fail without a separate check.
QImage read_image(const std::string& path)
{
    return QImage(QString::fromStdString(path));
}

// A point whose whole 9 x 9 neighbourhood has the colour, so that a JPEG's
// blur at colour edges cannot reach it.
bool find_area_of(const QImage& image, QRgb colour, int* found_x, int* found_y)
{
    // Starting at 4 and stopping 4 short of the end keeps the neighbourhood inside the image. An
    // image with a side below 9 is never searched: the result is false and the outputs keep their
    // values.
    for (int y = 4; y + 4 < image.height(); ++y)
        for (int x = 4; x + 4 < image.width(); ++x) {
            bool all = true;
            for (int dy = -4; all && dy <= 4; ++dy)
                for (int dx = -4; all && dx <= 4; ++dx)
                    all = image.pixel(x + dx, y + dy) == colour;
            if (all) {
                *found_x = x;
                *found_y = y;
                return true;
            }
        }
    return false;
}

TEST_F(generate, a_bitmap_file_reads_back_as_the_off_screen_image)
{
    const std::string path = folder.path("chart.bmp");
    const OutputResult result = generate_bitmap(shown_chart(), path.c_str(), 100, 50);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.made);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.problem, "");
    // 54 bytes of headers plus 50 rows of 100 x 3 = 300 bytes; 300 is already a multiple of 4, so
    // the rows need no padding.
    EXPECT_EQ(read_bytes(path).size(), 15054u);
    const QImage expected = render_offscreen(shown_chart(), 100, 50, SizeRule::as_requested).image;
    EXPECT_TRUE(same_pixels(read_image(path), expected));
    EXPECT_GT(non_white_pixels(expected), 100); // a chart, not a blank image
}

TEST_F(generate, a_png_file_reads_back_as_the_off_screen_image)
{
    const std::string path = folder.path("chart.png");
    const OutputResult result = generate_png(shown_chart(), path.c_str(), 230, 120);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.ok()) << result.problem;
    EXPECT_TRUE(same_pixels(read_image(path),
                            render_offscreen(shown_chart(), 230, 120, SizeRule::as_requested).image));
}

// Each side is replaced on its own: 0 x 50 keeps the 50 and takes only the width from the view.
// Without a ViewSize argument the view counts as 1150 x 600.
TEST_F(generate, a_zero_side_takes_the_chart_views_side)
{
    const std::string path = folder.path("view.bmp");
    ASSERT_TRUE(generate_bitmap(shown_chart(), path.c_str(), 0, 0).ok());
    EXPECT_EQ(read_image(path).size(), QSize(1150, 600));
    ASSERT_TRUE(generate_bitmap(shown_chart(), path.c_str(), 0, 50).ok());
    EXPECT_EQ(read_image(path).size(), QSize(1150, 50));

    // The 333 arrives unrounded, since rounding to multiples of four belongs to the JPEG output
    // alone.
    ASSERT_TRUE(generate_bitmap(shown_chart(), path.c_str(), 200, 0, ViewSize{641, 333}).ok());
    EXPECT_EQ(read_image(path).size(), QSize(200, 333));
}

TEST_F(generate, jpeg_sides_are_rounded_down_to_four_unless_they_stand_for_the_view)
{
    const ViewSize view{641, 333};
    struct Case {
        int width, height;
        int expected_width, expected_height;
    };
    // 201 x 103 becomes 200 x 100. A side of 3 or 2 rounds down to 0 and then stands for the
    // view's side, which is taken as it is: 641 and 333 stay odd.
    const Case cases[] = {{201, 103, 200, 100}, {3, 103, 641, 100}, {0, 0, 641, 333}, {8, 2, 8, 333}};
    const std::string path = folder.path("chart.jpg");
    for (const Case& c : cases) {
        const OutputResult result = generate_jpeg(shown_chart(), path.c_str(), c.width, c.height, view);
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(result.ok()) << result.problem;
        const DecodedJpeg image = decode_jpeg(read_bytes(path));
        ASSERT_TRUE(image.ok);
        EXPECT_EQ(image.width, c.expected_width) << c.width << " x " << c.height;
        EXPECT_EQ(image.height, c.expected_height) << c.width << " x " << c.height;
        EXPECT_TRUE(image.progressive);
    }
}

TEST_F(generate, a_stream_longer_than_one_window_is_written_whole)
{
    const std::string path = folder.path("large.jpg");
    // At this size the stream passes 131072 bytes, which the assertion below makes sure of; a
    // smaller picture would not test the joining of several pieces.
    ASSERT_TRUE(generate_jpeg(shown_chart(), path.c_str(), 4000, 2000).ok());
    const Bytes file = read_bytes(path);
    ASSERT_GT(file.size(), 131072u);
    EXPECT_EQ(file[file.size() - 2], 0xFF); // ends with the end-of-image marker
    EXPECT_EQ(file[file.size() - 1], 0xD9);
    const DecodedJpeg image = decode_jpeg(file);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 4000);
    EXPECT_EQ(image.height, 2000);
}

TEST_F(generate, the_charts_colours_reach_the_jpeg_unexchanged)
{
    const ViewSize view{1151, 601}; // no multiple of 4
    // Uses the same rule and view as the JPEG below, so both pictures have the same size and a
    // point found in one is valid in the other.
    const QImage expected = render_offscreen(shown_chart(), 0, 0, SizeRule::jpeg_rounded, view).image;
    int x = 0, y = 0;
    ASSERT_TRUE(find_area_of(expected, qRgb(128, 0, 0), &x, &y)) << "no dark red bar in the chart";

    const std::string path = folder.path("colours.jpeg");
    ASSERT_TRUE(generate_jpeg(shown_chart(), path.c_str(), 0, 0, view).ok());
    const DecodedJpeg image = decode_jpeg(read_bytes(path));
    ASSERT_TRUE(image.ok);
    ASSERT_EQ(image.width, 1151);
    // The tolerance of 12 allows for lossy compression. Had red and blue been exchanged, about 128
    // would turn up in blue and fail the limit of 16.
    EXPECT_NEAR(image.red(x, y), 128, 12);
    EXPECT_LT(image.green(x, y), 16);
    EXPECT_LT(image.blue(x, y), 16);
}

TEST_F(generate, the_dib_is_made_in_the_images_own_memory_unless_the_image_is_shared)
{
    for (const int width : {1, 2, 333}) { // rows as wide as their pixels, and with padding
        OffscreenImage sole = render_offscreen(shown_chart(), width, 77, SizeRule::as_requested);
        // Made from an lvalue, before the image is moved away, so it is an independent copy to
        // compare the in-place result with.
        const PackedDib copied = bitmap_to_dib(sole.image);
        // The address has to be noted now, because the move below hands the image's memory on.
        // Finding the same address in the DIB proves that no second block was used.
        const std::uint8_t* block = sole.memory->data();
        const PackedDib in_place = bitmap_to_dib(std::move(sole));
        EXPECT_EQ(in_place.data(), block);
        ASSERT_EQ(in_place.size(), copied.size());
        EXPECT_EQ(std::memcmp(in_place.data(), copied.data(), copied.size()), 0) << width;
    }

    OffscreenImage shared = render_offscreen(shown_chart(), 333, 77, SizeRule::as_requested);
    // Copying a QImage shares its pixels, so from here on two images refer to one block.
    // Converting in place would then spoil kept, which the comparison with a fresh rendering would
    // show.
    const QImage kept = shared.image;
    const PackedDib copy_of_shared = bitmap_to_dib(std::move(shared));
    EXPECT_EQ(kept, render_offscreen(shown_chart(), 333, 77, SizeRule::as_requested).image);
    const PackedDib copy_of_kept = bitmap_to_dib(kept);
    ASSERT_EQ(copy_of_shared.size(), copy_of_kept.size());
    EXPECT_EQ(std::memcmp(copy_of_shared.data(), copy_of_kept.data(), copy_of_kept.size()), 0);
}

TEST_F(generate, an_unknown_chart_type_gives_a_white_image)
{
    // A value outside the range chart_bar to chart_line that the last test runs through; SetUp
    // selects the bar chart again for the next test.
    graph_type = 9;
    const QImage image = render_offscreen(shown_chart(), 120, 60, SizeRule::as_requested).image;
    ASSERT_FALSE(image.isNull());
    // Takes the size and format of the result, so that the comparison depends on the pixels alone.
    // Its pixels are undefined until fill.
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

using ImageOutput = OutputResult (*)(const DrawRequest& drawing, const char* file_name, int width, int height,
                                     ViewSize view);

// One failing call and what it must report. The code alone does not tell the stage: made separates
// an image that could not be created from one that could not be stored, and reason is a part of
// the expected problem text.
struct FailureCase {
    const char* output_name;
    ImageOutput output;
    std::string file; // in the scratch folder unless it starts with a slash
    int width, height;
    int code;
    bool made;
    const char* reason;
};

// Every failure writes nothing and says why, naming the file as it was
// given; the codes are each output's own.
TEST_F(generate, an_output_that_fails_says_how_far_it_got_and_names_the_file)
{
    const char* not_made = "cannot be made";
    const char* no_folder = "No such file or directory";
    const char* full = "No space left on device";
    const char* read_only = "Permission denied";
    // Code 0 goes with an image that was not made. Once it is made, the bitmap and PNG outputs
    // give 1 for every failure here, while the JPEG output gives 4 for a missing or read-only
    // folder and 1 for a full device.
    const FailureCase cases[] = {
        {"bmp", generate_bitmap, "none.bmp", -5, 10, 0, false, "an image of -5 x 10 pixels cannot be made"},
        {"bmp", generate_bitmap, "none.bmp", 100000, 100000, 0, false, not_made},
        {"png", generate_png, "none.png", 20000, 20, 0, false, not_made},
        {"jpeg", generate_jpeg, "none.jpg", -4, 100, 0, false, not_made},
        {"jpeg", generate_jpeg, "none.jpg", 16000, 16000, 0, false, not_made},
        {"bmp", generate_bitmap, "missing/chart.bmp", 40, 40, 1, true, no_folder},
        {"png", generate_png, "missing/chart.png", 40, 40, 1, true, no_folder},
        {"jpeg", generate_jpeg, "missing/chart.jpg", 40, 40, 4, true, no_folder},
        {"bmp", generate_bitmap, "/dev/full", 40, 40, 1, true, full},
        {"png", generate_png, "/dev/full", 40, 40, 1, true, full},
        {"jpeg", generate_jpeg, "/dev/full", 40, 40, 1, true, full},
        {"bmp", generate_bitmap, "locked/chart.bmp", 40, 40, 1, true, read_only},
        {"png", generate_png, "locked/chart.png", 40, 40, 1, true, read_only},
        {"jpeg", generate_jpeg, "locked/chart.jpg", 40, 40, 4, true, read_only},
    };
    const std::string locked = folder.path("locked");
    ASSERT_EQ(mkdir(locked.c_str(), 0555), 0);
    chmod(folder.path("").c_str(), 0755); // nobody may look into it
    bool locked_folder_writable = false;
    for (const FailureCase& c : cases) {
        const std::string file = c.file[0] == '/' ? c.file : folder.path(c.file);
        // Filled only for the cases in the locked folder, so the others run with the test's own
        // rights. Leaving the loop body through continue ends its lifetime as well.
        std::optional<OrdinaryUserRights> rights;
        if (file.starts_with(locked)) {
            rights.emplace();
            // A process that may write despite mode 0555 would succeed and break the expectations.
            // Such cases are passed over and remembered, so that the rest are still checked before
            // the test is marked as skipped.
            if (may_write_into(locked)) {
                locked_folder_writable = true;
                continue;
            }
        }
        const OutputResult result =
            c.output(shown_chart(), file.c_str(), c.width, c.height, hidden_view_size);
        // Given up before the checks, so that only the output call itself runs under the changed
        // rights.
        rights.reset();
        SCOPED_TRACE(std::string(c.output_name) + " to " + c.file + ", " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.made, c.made);
        EXPECT_FALSE(result.written);
        EXPECT_FALSE(result.ok());
        // rfind with start position 0 can match only at the beginning, so this demands the prefix
        // with the full file name.
        EXPECT_EQ(result.problem.rfind("cannot write " + file + ": ", 0), 0u) << result.problem;
        EXPECT_NE(result.problem.find(c.reason), std::string::npos) << result.problem;
    }
    // The exact list also rules out leftovers such as a partly written or temporary file.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"locked"});
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    if (locked_folder_writable)
        GTEST_SKIP() << "running with rights that write into any folder: the read-only folder went untested";
}

// A first JPEG replaces ten bytes of filler; then both a JPEG and a bitmap fail on the same path,
// and the first JPEG must survive byte for byte. SIGXFSZ is ignored because its default action
// ends the process; ignored, the write returns an error that can be reported.
TEST_F(generate, an_existing_file_is_replaced_but_kept_when_the_write_fails)
{
    const std::string path = folder.path("chart.jpg");
    write_bytes(path, Bytes(10, 'o'));
    ASSERT_TRUE(generate_jpeg(shown_chart(), path.c_str(), 400, 200).ok());
    const Bytes first = read_bytes(path);
    EXPECT_EQ(decode_jpeg(first).width, 400);

    // Writes beyond 4 KB fail (the tests run as root, so permissions cannot
    // be used to make them fail), and the problem says it was the size limit.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays, so the saved value can be set again
    // without special rights.
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    const OutputResult jpeg_result = generate_jpeg(shown_chart(), path.c_str(), 1000, 500);
    const OutputResult bitmap_result = generate_bitmap(shown_chart(), path.c_str(), 1000, 500);
    // Lifted before any check, so that output written by the test run itself is not cut off at
    // 4096 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);

    for (const OutputResult& result : {jpeg_result, bitmap_result}) {
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(result.made);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.problem, "cannot write " + path + ": File too large");
    }
    EXPECT_EQ(read_bytes(path), first);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"chart.jpg"});
}

TEST_F(generate, every_chart_type_draws_at_any_size)
{
    // Counting through the types needs their constants to be consecutive integers.
    for (int type = chart_bar; type <= chart_line; ++type) {
        graph_type = type;
        for (const QSize size : {QSize(1, 1), QSize(37, 1000), QSize(1150, 600)}) {
            const QImage image =
                render_offscreen(shown_chart(), size.width(), size.height(), SizeRule::as_requested).image;
            ASSERT_EQ(image.size(), size) << type;
        }
        const QImage chart = render_offscreen(shown_chart(), 1150, 600, SizeRule::as_requested).image;
        chart.save(QString(ORV_TEST_OUTPUT_DIR "/output_chart_type_%1.png").arg(type));
        // 1150 x 600 / 50 is 13800, so at least about 2 % of the picture must be drawn on.
        EXPECT_GT(non_white_pixels(chart), 1150 * 600 / 50) << "type " << type;
    }
}

} // namespace
