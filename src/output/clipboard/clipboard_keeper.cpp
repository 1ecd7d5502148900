#include "output/clipboard/clipboard_keeper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <string>
#include <unistd.h>
#include <utility>

#include "output/clipboard/image_pipe.h"
#include "output/clipboard/png_image_mime_data.h"

namespace {

void tell_ready(int fd)
{
    const std::string line = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
}

} // namespace

bool is_clipboard_keeper_call(int argc, char** argv)
{
    return argc == 2 && argv[1] == clipboard_keeper_option;
}

int run_clipboard_keeper()
{
    // Before anything else: a keeper left in the folder the program ran in
    // would keep it busy, and the disk it is on from being unmounted.
    if (::chdir("/") != 0)
        return 1;
    // The pixels are let go of as soon as their PNG is made.
    QByteArray png = png_bytes_of(read_image_from_pipe(keeper_image_fd));
    ::close(keeper_image_fd);
    if (png.isEmpty())
        return 1;
    // The keeper only ever serves an X11 display: that is where it is needed.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The application keeps the two by reference; they outlive it here.
    int argument_count = 1;
    char program_name[] = "orvilo-clipboard";
    char* arguments[] = {program_name, nullptr};
    QGuiApplication application(argument_count, arguments);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(new PngImageMimeData(std::move(png)), QClipboard::Clipboard);
    if (!clipboard->ownsClipboard())
        return 1;
    tell_ready(keeper_ready_fd);
    ::close(keeper_ready_fd);

    // Another program's copy takes the clipboard away; then nothing is left to serve.
    QObject::connect(clipboard, &QClipboard::changed, &application, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    QTimer::singleShot(keeper_lifetime, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
