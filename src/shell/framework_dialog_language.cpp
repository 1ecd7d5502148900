#include "shell/framework_dialog_language.h"

#include <QCoreApplication>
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

#include "model/graph.h"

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

} // namespace

FrameworkDialogLanguage::FrameworkDialogLanguage(bool hebrew) : hebrew_(hebrew)
{
    if (!hebrew_)
        return;
    // A right-to-left translation would turn every window of the program
    // around, the main window with its own menus and bars too; the program
    // sets each window's direction itself.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_he"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

FrameworkDialogLanguage::~FrameworkDialogLanguage()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

void FrameworkDialogLanguage::dress(QWidget& dialog) const
{
    dialog.setLayoutDirection(hebrew_ ? Qt::RightToLeft : Qt::LeftToRight);
}

void dress_framework_dialog(QDialog& dialog)
{
    dialog.setLayoutDirection(hebrew != 0 ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->setOption(QFileDialog::DontUseNativeDialog);
        size_file_dialog(*files);
    }
}
