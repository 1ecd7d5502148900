#include "shell/dialogs/framework_dialog_language.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>
#include <algorithm>

#include "document/orv_doc.h"
#include "shell/main_frame.h"

namespace {

// Room for the names, sizes, types and dates of a folder's files; Qt's own
// first size cuts the columns ("72....KiB").
constexpr QSize file_dialog_size(860, 520);

// Each folder shown gets its size, type and date columns as wide as what
// they hold; the name takes the rest.
void fit_file_columns(QFileDialog& dialog)
{
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QTreeView*>();
    if (files == nullptr || list == nullptr)
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
        for (int column = 1; column < list->header()->count(); ++column)
            list->resizeColumnToContents(column);
    });
}

void size_file_dialog(QFileDialog& dialog)
{
    QSize size = file_dialog_size;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize() * 9 / 10;
        size = size.boundedTo(room);
    }
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    fit_file_columns(dialog);
}

// Qt's dialogs open dialogs of their own: the print preview its print and
// page setup dialogs, the print dialog its printer's properties. Those are
// windows, and a window takes the application's direction rather than its
// owner's, so the preview's print dialog would read left to right in a
// Hebrew window. Each such dialog takes its owner's direction as it is
// polished, just before it first shows, and passes it on to its own.
class OwnersDirection : public QObject {
public:
    explicit OwnersDirection(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ChildPolished)
            return false;
        auto* owner = qobject_cast<QWidget*>(watched);
        auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
        if (owner != nullptr && dialog != nullptr && dialog->isWindow() &&
            !dialog->testAttribute(Qt::WA_SetLayoutDirection)) {
            dialog->setLayoutDirection(owner->layoutDirection());
            dialog->installEventFilter(this);
        }
        return false;
    }
};

void pass_direction_to_owned_dialogs(QDialog& dialog)
{
    dialog.installEventFilter(new OwnersDirection(&dialog));
}

} // namespace

FrameworkDialogLanguage::FrameworkDialogLanguage(Language language)
{
    const char* translation = language_profile(language).qt_translation;
    if (translation[0] == '\0')
        return;
    // A right-to-left translation would turn every window of the program
    // around, the main window with its own menus and bars too; the program
    // sets each window's direction itself.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QString::fromLatin1(translation),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

FrameworkDialogLanguage::~FrameworkDialogLanguage()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

Language language_shown(const QWidget* widget)
{
    for (const QWidget* owner = widget; owner != nullptr; owner = owner->parentWidget()) {
        if (const auto* frame = qobject_cast<const CMainFrame*>(owner))
            return frame->document().language();
    }
    return RunSettings{}.language();
}

void dress_framework_dialog(QDialog& dialog)
{
    dress_framework_dialog(dialog, language_shown(dialog.parentWidget()));
}

void dress_framework_dialog(QDialog& dialog, Language language)
{
    dialog.setLayoutDirection(reads_right_to_left(language) ? Qt::RightToLeft : Qt::LeftToRight);
    pass_direction_to_owned_dialogs(dialog);
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->setOption(QFileDialog::DontUseNativeDialog);
        size_file_dialog(*files);
    }
}
