#include "shell/program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

#include "resources/builder.h"

namespace {

// Watches every event of the application until the first paint; the icon
// is then queued, so it is drawn once that paint has reached the screen.
class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !given_) {
            given_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(resource_icon("orvilo"));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool given_ = false;
};

} // namespace

void give_program_icon_after_first_paint()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatcher(application));
}
