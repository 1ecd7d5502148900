/*
 * Makes the canvases the pixel tests draw on, saves finished pictures and measures them pixel by
 * pixel. Every comparison that takes a tolerance ends in differs, which judges red, green and blue
 * separately; count_exact alone asks for equality. The scans walk whole images, or one area of two
 * images, and keep no state between calls.
 */
#include "platform/surface_pixels.h"

#include <QDir>
#include <cstdlib>

#include "engine/surface.h"
#include "support/qt_gui/gui_test_app.h"

QImage make_canvas(int width, int height, QColor fill)
{
    // Text painted on an image needs Qt's font system, which needs a running application object,
    // so that comes first.
    ensure_gui_application();
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory; without the fill, stray pixels would count as ink.
    image.fill(fill);
    return image;
}

void save_picture(const QImage& image, const std::string& name)
{
    const QString folder = QStringLiteral(ORV_TEST_OUTPUT_DIR "/platform");
    QDir().mkpath(folder);
    QString file = QString::fromStdString(name);
    file.replace(' ', '_');
    image.save(folder + "/" + file + ".png");
}

namespace {
bool differs(QColor a, QColor b, int tolerance)
{
    // A difference equal to the tolerance still passes: at 12, a channel of 200 matches 212 but
    // not 213.
    return std::abs(a.red() - b.red()) > tolerance || std::abs(a.green() - b.green()) > tolerance ||
           std::abs(a.blue() - b.blue()) > tolerance;
}
} // namespace

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool is_near(QColor actual, QColor expected, int tolerance)
{
    return !differs(actual, expected, tolerance);
}

QRect ink_bounds(const QImage& image, QColor background, int tolerance)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (differs(image.pixelColor(x, y), background, tolerance))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int ink_count(const QImage& image, QColor background, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += differs(image.pixelColor(x, y), background, tolerance);
    return count;
}

int count_exact(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

int differing_pixels(const QImage& a, const QImage& b, QRect area, int tolerance)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The area must
    // lie within both images.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += differs(a.pixelColor(x, y), b.pixelColor(x, y), tolerance);
    return count;
}

void set_chart_mapping(Surface& surface, int width, int height)
{
    surface.SetMapMode(MM_ISOTROPIC);
    // As in GDI, the isotropic mode wants the window extents before the viewport extents, which
    // are fitted to them at one scale for both axes.
    surface.SetWindowExt(1150, 600);
    surface.SetViewportExt(width, height);
    surface.SetViewportOrg(0, 0);
}
