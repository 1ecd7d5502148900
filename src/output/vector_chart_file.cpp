/*
 * Renders a chart to SVG or PDF in memory and only then writes it to disk. Both public functions
 * hand write_vector_file their own drawer; it settles the size, has the drawer fill a byte array
 * through draw_onto, and passes the bytes to an AtomicFile. An empty array is the one sign of a
 * failed drawing, so the target is not opened before a drawing exists. The result code tells a
 * failure to draw from a failure to write.
 */
#include "output/vector_chart_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "output/chart_image_file.h"
#include "output/files/atomic_file.h"
#include "output/image_size.h"
#include "output/output_problem.h"
#include "platform/draw_chart.h"

namespace {

// The resolution that makes one device unit one pixel of the size asked.
constexpr int pixels_per_inch = 96;

// The drawing's bytes, or an empty array when the painter could not start.
using VectorDrawer = QByteArray (*)(const DrawRequest& drawing, ImageSize size);

bool draw_onto(const DrawRequest& drawing, QPaintDevice& device, ImageSize size)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.fillRect(0, 0, size.width, size.height, Qt::white);
    draw_chart(drawing, painter, size.width, size.height);
    // Ended by hand because the destructor would drop the result; ending also makes the device
    // finish its output, which the callers read straight afterwards.
    return painter.end();
}

QByteArray svg_drawing(const DrawRequest& drawing, ImageSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size.width, size.height));
    generator.setViewBox(QRect(0, 0, size.width, size.height));
    generator.setResolution(pixels_per_inch);
    generator.setTitle(QStringLiteral("Orvilo chart"));
    return draw_onto(drawing, generator, size) ? bytes : QByteArray();
}

QByteArray pdf_drawing(const DrawRequest& drawing, ImageSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Orvilo 3.1"));
        writer.setTitle(QStringLiteral("Orvilo chart"));
        writer.setResolution(pixels_per_inch);
        // At 960 x 480 the page is 10 x 5 inches; ExactMatch keeps Qt from swapping in a standard
        // paper size close to it.
        const QSizeF inches(double(size.width) / pixels_per_inch, double(size.height) / pixels_per_inch);
        const QPageLayout page(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                               QPageLayout::Portrait, QMarginsF());
        // The layout has to be in place before the painter begins, since it sets the first page's
        // size; a refused layout counts as a failed drawing.
        if (!writer.setPageLayout(page) || !draw_onto(drawing, writer, size))
            return {};
    }
    return bytes;
}

OutputResult write_vector_file(const DrawRequest& drawing, const char* file_name, int width, int height,
                               ViewSize view, VectorDrawer drawer, const char* format_name)
{
    const ImageSize size = final_image_size(width, height, SizeRule::as_requested, view);
    if (!image_size_can_be_made(size))
        return output_not_made(image_not_drawn, cannot_write(file_name, size_problem(size)));
    const QByteArray bytes = drawer(drawing, size);
    if (bytes.isEmpty())
        return output_not_made(image_not_drawn,
                               cannot_write(file_name, std::string("the ") + format_name + " writer failed"));
    AtomicFile file;
    // The steps stop at the first failure, so commit is reached only after open and write succeed;
    // the code is vector_drawn either way, as the drawing itself was made.
    if (!file.open(file_name) || !file.write(bytes.constData(), std::size_t(bytes.size())) || !file.commit())
        return output_not_written(vector_drawn, cannot_write(file_name, file.problem()));
    return output_written(vector_drawn);
}

} // namespace

OutputResult generate_svg(const DrawRequest& drawing, const char* file_name, int width, int height,
                          ViewSize view)
{
    return write_vector_file(drawing, file_name, width, height, view, svg_drawing, "SVG");
}

OutputResult generate_pdf(const DrawRequest& drawing, const char* file_name, int width, int height,
                          ViewSize view)
{
    return write_vector_file(drawing, file_name, width, height, view, pdf_drawing, "PDF");
}
