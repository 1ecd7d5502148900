/*
 * Checks how PainterSurface places, sizes, decodes and paints text, by looking at pixels and at
 * measured extents. chart_font describes a font, draw_text_picture selects it on a new surface
 * under the chart mapping and runs the test's lambda, and extent_of goes the same way just to
 * measure. Many tests draw in the opaque background mode a new surface starts with: on a grey
 * canvas the white cell then shows exactly where the text was put. Others switch to TRANSPARENT so
 * that the letters alone count as ink. Extents are in logical units, pixel positions in device
 * units, so a test at scale 2 has to convert between them.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cstring>
#include <string>

#include "platform/painter_surface.h"
#include "platform/surface_pixels.h"

namespace {

const QColor grey(128, 128, 128);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);

LOGFONT chart_font(const char* face, int height, int width = 0, int escapement = 0, int weight = FW_NORMAL)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWidth = width;
    // Angles are in tenths of a degree, so 900 is a quarter turn. Both fields get the same value,
    // which turns the letters together with their line.
    font.lfEscapement = font.lfOrientation = escapement;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DRAFT_QUALITY;
    // Copies at most LF_FACESIZE - 1 characters, so a longer face name is cut short.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// width and height size the canvas; target_width and target_height set the scale through the chart
// mapping. The two are independent, so a small canvas can show a corner of a large chart.
struct TextPicture {
    const char* name;
    int width = 600, height = 300;
    QColor background = grey;
    bool hebrew = false;
    int target_width = 1150, target_height = 600;
    bool saved = true;
};

// Draws text through a fresh surface with the chart mapping of the target
// size and the given font selected; saves the picture.
template <typename Draw> QImage draw_text_picture(const TextPicture& p, const LOGFONT& font, Draw draw)
{
    QImage image = make_canvas(p.width, p.height, p.background);
    {
        // As the scope closes, the surface goes first and then the painter, so the image is no
        // longer being painted when it is saved.
        QPainter painter(&image);
        PainterSurface surface(painter, p.hebrew);
        set_chart_mapping(surface, p.target_width, p.target_height);
        surface.SelectObject(surface.CreateFontIndirectA(font));
        draw(surface);
    }
    if (p.saved)
        save_picture(image, p.name);
    return image;
}

// Measures text at scale 1 without drawing it, so a canvas of 10 by 10 is enough and no picture is
// saved.
Size extent_of(const char* text, const LOGFONT& font, bool hebrew = false)
{
    Size size;
    TextPicture measuring{"extent", 10, 10, grey, hebrew};
    measuring.saved = false;
    draw_text_picture(measuring, font,
                      [&](Surface& s) { size = s.GetTextExtentPointA(text, int(std::strlen(text))); });
    return size;
}

} // namespace

TEST(painter_surface_text, cell_height_is_the_font_height_in_device_units)
{
    struct Case {
        const char* face;
        int height, target_width, target_height;
        int cell_px;
    };
    // cell_px is the font height times the scale: 40 units at a target width of 2300 give 80
    // pixels.
    const Case cases[] = {
        {"Times New Roman", 40, 1150, 600, 40},
        {"Arial", 24, 1150, 600, 24},
        {"Miriam", 30, 1150, 600, 30},
        {"Arial", 40, 2300, 1200, 80}, // scale 2
    };
    for (const Case& c : cases) {
        const std::string name = std::string("cell_") + c.face + "_" + std::to_string(c.cell_px);
        const TextPicture picture{name.c_str(), 600, 300, grey, false, c.target_width, c.target_height};
        const LOGFONT font = chart_font(c.face, c.height);
        const QImage image =
            draw_text_picture(picture, font, [](Surface& s) { s.TextOutA(20, 30, "Hg", 2); });
        // The opaque background paints exactly the cell white.
        const QRect cell = ink_bounds(image, grey, 100);
        const double scale = c.target_width / 1150.0;
        EXPECT_NEAR(cell.top(), 30 * scale, 1) << name;
        EXPECT_NEAR(cell.left(), 20 * scale, 1) << name;
        EXPECT_NEAR(cell.height(), c.cell_px, 1) << name;
        // The letters themselves fill most of the cell: "H" from the cap line, "g" to its descender.
        QImage letters = image.copy(cell);
        // Cropped to the cell first, because the grey around it would otherwise count as ink
        // against white.
        const QRect ink = ink_bounds(letters, white, 100);
        EXPECT_GT(ink.height(), 0.6 * c.cell_px) << name;
        EXPECT_LE(ink.height(), c.cell_px) << name;
        // The measured extent is that cell, in logical units.
        const Size extent = extent_of("Hg", font);
        EXPECT_EQ(extent.cy, c.height) << name;
        // extent_of measures at scale 1, so its width has to be multiplied by the scale before it
        // can be compared with the pixels.
        EXPECT_NEAR(extent.cx * scale, cell.width(), 1.5) << name;
    }
}

TEST(painter_surface_text, width_sets_the_average_character_width_by_stretching)
{
    const char* sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // lfWidth is the average width of ordinary text: lowercase letters and
    // spaces in their usual mix, as the faces the scripts name count it.
    const char* english =
        "the quick summary of the year shows that sales in the north rose while the south held "
        "its ground and the west grew faster than any region had done before";
    const int english_length = int(std::strlen(english));
    struct Case {
        const char* face;
        int weight;
    };
    const Case cases[] = {{"Courier New", FW_NORMAL},   {"Times New Roman", FW_NORMAL},
                          {"Times New Roman", FW_BOLD}, {"Arial", FW_NORMAL},
                          {"Arial", FW_BOLD},           {"Miriam", FW_NORMAL},
                          {"DejaVu Sans", FW_NORMAL}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.face) + (c.weight == FW_BOLD ? " bold" : "");
        const Size narrow = extent_of(sample, chart_font(c.face, 30, 8, 0, c.weight));
        const Size wide = extent_of(sample, chart_font(c.face, 30, 16, 0, c.weight));
        // Doubling lfWidth from 8 to 16 must double the line, within 0.05 of the ratio, whatever
        // the face's own proportions are.
        EXPECT_NEAR(double(wide.cx) / narrow.cx, 2.0, 0.05) << name;
        EXPECT_EQ(wide.cy, 30) << name; // the height stays
        for (int width : {7, 16, 40}) {
            // The line's width divided by its number of characters is the average that lfWidth
            // asks for. The tolerance is 3 percent: 0.21 units at width 7, 1.2 units at width 40.
            const Size text = extent_of(english, chart_font(c.face, 30, width, 0, c.weight));
            EXPECT_NEAR(double(text.cx) / english_length, width, width * 0.03) << name << ", width " << width;
        }
    }
    // A fixed-pitch face has every character exactly as wide as asked.
    EXPECT_NEAR(extent_of("0123456789", chart_font("Courier New", 30, 12)).cx, 120, 2);
    // With no width asked for, the face keeps its own proportion.
    EXPECT_NEAR(extent_of("0123456789", chart_font("Courier New", 30)).cx / 10.0, 0.6 * 30 * 0.88, 1.5);
}

TEST(painter_surface_text, turned_text_runs_upwards_with_its_cells_right_of_x)
{
    const LOGFONT turned = chart_font("Arial", 30, 0, 900);
    const QImage image = draw_text_picture({"turned_text", 300, 400, white}, turned, [](Surface& s) {
        // Without this the white or grey of a cell would mix with the question of where the
        // letters are; here ink means glyphs.
        s.SetBkMode(TRANSPARENT);
        s.TextOutA(100, 300, "Label 42", 8);
    });
    const QRect ink = ink_bounds(image, white);
    ASSERT_FALSE(ink.isEmpty());
    // The text starts at (100, 300) and climbs. Its cell is 30 units high, and after the quarter
    // turn that height lies across x, from 100 to 130.
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.right(), 130);
    EXPECT_LE(ink.bottom(), 300);
    const Size extent = extent_of("Label 42", turned);
    EXPECT_EQ(extent, extent_of("Label 42", chart_font("Arial", 30))); // measured along its own direction
    // The length now runs up from row 300, so the topmost ink must lie between 80 and 100 percent
    // of the extent above it, give or take a pixel.
    EXPECT_GE(ink.top(), 300 - extent.cx - 1);
    EXPECT_LT(ink.top(), 300 - extent.cx * 0.8);
    // The first letter stands at the bottom: "L" has a long stem on the cell's baseline side.
    const QImage bottom_letter = image.copy(100, 300 - 20, 30, 20);
    EXPECT_GT(ink_count(bottom_letter, white), 20);
}

TEST(painter_surface_text, opaque_mode_paints_the_cell_white_and_transparent_does_not)
{
    const LOGFONT font = chart_font("Arial", 30);
    for (int mode : {OPAQUE, TRANSPARENT}) {
        const std::string name = mode == OPAQUE ? "background_opaque" : "background_transparent";
        // Three separate colours make the picture readable: red is untouched canvas, blue is text,
        // and white can come from the opaque cell alone.
        const QImage image = draw_text_picture({name.c_str(), 300, 100, red}, font, [&](Surface& s) {
            s.SetBkMode(mode);
            s.SetTextColor(RGB(0, 0, 200));
            s.TextOutA(10, 10, "Mixed", 5);
        });
        // Counts exact white. In transparent mode the smoothed letter edges blend blue with red,
        // so not one pixel may be white.
        const int white_pixels = count_exact(image, white);
        if (mode == OPAQUE) {
            EXPECT_GT(white_pixels, 300) << name;
        } else {
            EXPECT_EQ(white_pixels, 0) << name;
        }
        EXPECT_GT(ink_count(image.copy(10, 10, 100, 30), QColor(0, 0, 200), 80), 0)
            << name; // not all text colour
        // At least one of the 3000 pixels must still be close to red, so neither the cell nor the
        // letters may cover the whole area.
        EXPECT_LT(ink_count(image.copy(10, 10, 100, 30), red, 120), 100 * 30) << name;
    }
}

TEST(painter_surface_text, empty_strings_draw_nothing)
{
    const LOGFONT font = chart_font("Arial", 30);
    const QImage untouched = make_canvas(200, 100, grey);
    const QImage image = draw_text_picture({"empty_strings", 200, 100, grey}, font, [](Surface& s) {
        Rect box{10, 10, 190, 90};
        s.TextOutA(10, 10, "", 0);
        // The given length decides, not the terminator: with a length of 0 the letters of "abc"
        // must not appear.
        s.TextOutA(10, 10, "abc", 0);
        EXPECT_EQ(s.DrawTextA("", -1, &box, DT_CENTERED_LINE), 0);
        // A length of -1 means the text runs to its terminator. A null pointer has none to look
        // for, and must give height 0 like the empty string.
        EXPECT_EQ(s.DrawTextA(nullptr, -1, &box, DT_LEFT_LINE), 0);
        EXPECT_EQ(s.GetTextExtentPointA("", 0), (Size{0, 0}));
    });
    EXPECT_EQ(image, untouched);
}

namespace {

// Where DrawTextA puts the white cell of "Wide text" in the box (100, 100, 400, 160).
QRect drawn_cell(unsigned flags, bool y_up, const std::string& name)
{
    const QImage image =
        draw_text_picture({name.c_str(), 600, 300, grey}, chart_font("Arial", 20), [&](Surface& s) {
            Rect box{100, 100, 400, 160};
            if (y_up) {
                // The same box on the output, described under a y-up mapping: its
                // top edge (y -100) now lies below its bottom edge (y -40).
                s.SetViewportExt(1150, -600);
                // With y upwards, -100 lands on row 100 and -160 on row 160, the same rows as the
                // box used with y down.
                box = Rect{100, -100, 400, -160};
            }
            // The return value is the line height in logical units, and it stays 20 and positive
            // under both directions of y.
            EXPECT_EQ(s.DrawTextA("Wide text", -1, &box, flags), 20);
        });
    return ink_bounds(image, grey, 100);
}

} // namespace

TEST(painter_surface_text, draw_text_places_one_line_by_its_flags_and_centres_it_vertically)
{
    const QRect left = drawn_cell(DT_LEFT_LINE, false, "draw_text_left");
    const QRect centred = drawn_cell(DT_CENTERED_LINE, false, "draw_text_centred");
    const QRect right = drawn_cell(DT_RIGHT_LINE, false, "draw_text_right");
    const QRect upside_down = drawn_cell(DT_CENTERED_LINE, true, "draw_text_upside_down");
    EXPECT_NEAR(left.left(), 100, 1);
    // QRect::right() is the last pixel inside, so one is added to compare it with the box's
    // exclusive edge at 400.
    EXPECT_NEAR(right.right() + 1, 400, 1);
    // Adding both edges avoids halves: the box runs from 100 to 400, so a centred cell has edges
    // that add up to 500. The vertical check below uses 100 + 160 = 260 in the same way.
    EXPECT_NEAR(centred.left() + centred.right() + 1, 500, 2);
    for (const QRect& cell : {left, centred, right, upside_down}) {
        EXPECT_NEAR(cell.height(), 20, 1);
        EXPECT_NEAR(cell.top() + cell.bottom() + 1, 260, 2); // centred on y = 130
    }
    // Must match exactly and not just within the tolerances, as both describe the same box on the
    // output.
    EXPECT_EQ(upside_down, centred);
}

TEST(painter_surface_text, draw_text_runs_past_a_narrow_box_and_keeps_one_line)
{
    const QImage image =
        draw_text_picture({"draw_text_unclipped", 400, 200, grey}, chart_font("Arial", 20), [](Surface& s) {
            // The box is 20 units wide around x 200, far narrower than the text, so the line has
            // to spill past both sides evenly enough to reach beyond 150 and 250.
            Rect box{190, 50, 210, 70};
            s.DrawTextA("A long label|second\nline", -1, &box, DT_CENTERED_LINE);
        });
    const QRect cell = ink_bounds(image, grey, 100);
    EXPECT_LT(cell.left(), 150);
    EXPECT_GT(cell.right(), 250);
    // A height of one line shows that neither the bar nor the line feed started a second one.
    EXPECT_NEAR(cell.height(), 20, 1);
}

TEST(painter_surface_text, weight_700_draws_bold_and_0_draws_normal)
{
    // The pictures are named after the number, so weights 0 and 400 are saved separately although
    // they must look the same.
    auto draw_weight = [](int weight) {
        const std::string name = "weight_" + std::to_string(weight);
        return draw_text_picture({name.c_str(), 300, 80, white}, chart_font("Arial", 40, 0, 0, weight),
                                 [](Surface& s) { s.TextOutA(10, 10, "Bold", 4); });
    };
    const QImage normal = draw_weight(FW_NORMAL);
    EXPECT_EQ(draw_weight(FW_DONTCARE), normal);
    // A bold face has thicker strokes; the margin of 20 percent keeps small differences in
    // smoothing from passing as bold.
    EXPECT_GT(ink_count(draw_weight(FW_BOLD), white), ink_count(normal, white) * 1.2);
}

TEST(painter_surface_text, zero_height_takes_a_readable_default)
{
    // A height of 0 asks for a default size, so the test accepts a range and not one value.
    const Size extent = extent_of("Hg", chart_font("Arial", 0));
    EXPECT_GE(extent.cy, 10);
    EXPECT_LE(extent.cy, 30);
}

namespace {

QImage draw_hebrew(const char* name, const char* text, const char* face = "Narkisim")
{
    // The last member switches the surface to Hebrew, so the bytes of text are read in code page
    // 1255. The cell of 40 units starts at row 10 and fits the canvas of 60 rows.
    TextPicture picture{name, 200, 60, white, true};
    return draw_text_picture(picture, chart_font(face, 40), [&](Surface& s) {
        s.SetBkMode(TRANSPARENT);
        s.TextOutA(10, 10, text, int(std::strlen(text)));
    });
}

} // namespace

TEST(painter_surface_text, hebrew_letters_are_drawn_as_their_own_glyphs)
{
    // Alef, bet, gimel, shin, tav in code page 1255. Missing glyphs would all
    // come out as the same box.
    const char* letters[] = {"\xE0", "\xE1", "\xE2", "\xF9", "\xFA"};
    for (const char* face : {"Narkisim", "David Transparent", "Miriam", "Courier New"}) {
        std::vector<QImage> pictures;
        for (const char* letter : letters) {
            const std::string name = std::string("hebrew_") + face + "_" + std::to_string(pictures.size());
            pictures.push_back(draw_hebrew(name.c_str(), letter, face));
            EXPECT_GT(ink_count(pictures.back(), white), 20) << face;
        }
        // Compares each pair once, ten for the five letters. Two letters that fell back to the
        // same box would differ in hardly any pixel.
        for (size_t a = 0; a < pictures.size(); ++a)
            for (size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_GT(differing_pixels(pictures[a], pictures[b], pictures[a].rect()), 20)
                    << face << a << b;
    }
}

TEST(painter_surface_text, hebrew_runs_read_right_to_left_on_a_left_to_right_line)
{
    // Logical order alef, bet: on the output bet stands on the left.
    const QImage pair = draw_hebrew("hebrew_alef_bet", "\xE0\xE1");
    const QImage bet = draw_hebrew("hebrew_bet", "\xE1");
    const QImage alef = draw_hebrew("hebrew_alef", "\xE0");
    const QRect bet_ink = ink_bounds(bet, white);
    // The comparison is limited to the area where bet stands when drawn alone. If the pair shows
    // the same ink there, bet is at the start of the line on the left; alef alone must look
    // different in that area.
    EXPECT_LT(differing_pixels(pair, bet, bet_ink), 10);
    EXPECT_GT(differing_pixels(pair, alef, bet_ink), 40);

    // A line that starts with Latin text starts at the left, Hebrew after it.
    const QImage latin = draw_hebrew("hebrew_latin_alone", "AB");
    const QImage mixed = draw_hebrew("hebrew_latin_first", "AB \xE0\xE1");
    const QRect latin_ink = ink_bounds(latin, white);
    // Inside the area of the Latin letters nothing may have moved, so adding Hebrew did not push
    // them to the right.
    EXPECT_LT(differing_pixels(mixed, latin, latin_ink), 10);
    // The Hebrew letters must extend the ink by more than 30 pixels to the right of "AB".
    EXPECT_GT(ink_bounds(mixed, white).right(), latin_ink.right() + 30);
}

TEST(painter_surface_text, english_charts_decode_windows_1252)
{
    // 0xE9 is e-acute in Windows-1252, and a Hebrew letter in 1255.
    auto draw = [](const char* name, const char* text, bool hebrew) {
        return draw_text_picture({name, 200, 60, white, hebrew}, chart_font("Arial", 40),
                                 [&](Surface& s) { s.TextOutA(10, 10, text, 1); });
    };
    const QImage accented = draw("latin_e_acute", "\xE9", false);
    const QImage plain = draw("latin_e", "e", false);
    const QImage hebrew = draw("hebrew_yod", "\xE9", true);
    // Looks at rows 30 to 59, below the accent, where an e with an accent and a plain e should be
    // nearly the same.
    EXPECT_LT(
        differing_pixels(accented.copy(0, 30, 200, 30), plain.copy(0, 30, 200, 30), QRect(0, 0, 200, 30)),
        30);
    EXPECT_GT(differing_pixels(accented, plain, accented.rect()), 10); // the accent
    // The same byte on a Hebrew surface must give another letter, so the flag passed to
    // PainterSurface decides the code page.
    EXPECT_GT(differing_pixels(accented, hebrew, accented.rect()), 40);
}

TEST(painter_surface_text, sizes_hold_on_a_printer_resolution_device)
{
    // A printer page has many device units per inch; the cell stays as many
    // device units high as the mapping gives, whatever the resolution.
    QImage page = make_canvas(600, 200, grey);
    // 600 dots per inch divided by 0.0254 metres per inch is 23622 after rounding.
    const int dots_per_metre_600_dpi = 23622;
    // Set before the painter opens the page, so the surface works with this resolution from its
    // first call.
    page.setDotsPerMeterX(dots_per_metre_600_dpi);
    page.setDotsPerMeterY(dots_per_metre_600_dpi);
    Size extent;
    {
        QPainter painter(&page);
        PainterSurface surface(painter, false);
        set_chart_mapping(surface, 2300, 1200);
        surface.SelectObject(surface.CreateFontIndirectA(chart_font("Arial", 30)));
        surface.TextOutA(10, 10, "Page", 4);
        extent = surface.GetTextExtentPointA("Page", 4);
    }
    save_picture(page, "cell_600_dpi");
    const QRect cell = ink_bounds(page, grey, 100);
    // 30 units at scale 2 are 60 pixels. A size taken in points would depend on the resolution
    // instead: at 600 dots per inch one point is already more than 8 pixels.
    EXPECT_NEAR(cell.height(), 60, 1);
    EXPECT_NEAR(cell.width(), extent.cx * 2, 2);
    EXPECT_EQ(extent.cy, 30);
    const QRect letters = ink_bounds(page.copy(cell), white, 100); // the glyphs fill the cell, not more
    // Checks the glyphs apart from the cell, since a cell of the right size could still hold
    // letters drawn far too small.
    EXPECT_GT(letters.height(), 0.6 * 60);
    EXPECT_GT(letters.width(), 0.8 * cell.width());
}
