#include "output/clipboard/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "output/offscreen_render.h"
#include "output/output_problem.h"

namespace {

// What copy_chart_to_clipboard returns: 1 once the picture exists, whether
// or not it reached a clipboard, 0 when none was made.
constexpr int image_made = 1;
constexpr int no_image = 0;

} // namespace

bool clipboard_is_shared()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

OutputResult put_image_on_clipboard(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return output_not_written(image_made,
                                  "the clipboard cannot be reached: no GUI application is running");
    clipboard->setImage(image, QClipboard::Clipboard);
    if (!clipboard_is_shared()) {
        return output_not_written(image_made, "the copy cannot be pasted: with no display (platform \"" +
                                                  QGuiApplication::platformName().toStdString() +
                                                  "\") the clipboard lives only inside this program");
    }
    // On X11 the copy is ours only once the server has made us the owner.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard())
        return output_not_written(image_made, "the display refused the clipboard to this program");
    return output_written(image_made);
}

OutputResult copy_chart_to_clipboard(const DrawRequest& drawing, int width, int height, ViewSize view)
{
    const OffscreenImage picture = render_offscreen(drawing, width, height, SizeRule::as_requested, view);
    if (picture.image.isNull())
        return output_not_made(no_image, "cannot copy the chart: " + image_problem(picture.size));
    // The clipboard shares the picture's block, which lives until the
    // clipboard lets go of its last copy.
    return put_image_on_clipboard(picture.image);
}
