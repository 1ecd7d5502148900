// Qt's own dialogs speak the chart's language: the print dialog while it
// lives, the Open dialog and the message boxes while the window shows a
// Hebrew chart; the program's own boxes keep their texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "model/graph.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "script/error_table.h"
#include "shell/dialogs/input_error_dlg.h"
#include "shell/main_frame.h"

#include "shell/dialogs/framework_dialog_language.h"
#include "shell/shell_fixture.h"
#include "support/cups/private_cups.h"

namespace {

QString dialog_title(bool hebrew)
{
    QPrinter printer;
    const FrameworkDialogLanguage language(hebrew ? Language::hebrew : Language::english);
    QPrintDialog dialog(&printer);
    return dialog.windowTitle();
}

bool has_hebrew_letters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'\u05D0' && c <= u'\u05EA'; });
}

struct WindowLanguage {
    const char* declarations;
    bool hebrew;
};
constexpr WindowLanguage window_languages[] = {{"", false}, {"Language = Hebrew\n", true}};

} // namespace

// The Open dialog and the framework's message boxes read in the window's
// language while it shows the chart; the main window itself keeps the
// directions the program gives it.
TEST(framework_dialog_language, open_dialog_and_message_boxes_follow_the_window)
{
    for (const WindowLanguage& language : window_languages) {
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text(language.declarations, data_lines(2, 1))));
        EXPECT_EQ(shell.frame().layoutDirection(), Qt::LeftToRight);

        QFileDialog open(&shell.frame(), QString(), QString(), QFileDialog::tr("All Files (*)"));
        open.setAcceptMode(QFileDialog::AcceptOpen);
        dress_framework_dialog(open);
        EXPECT_TRUE(open.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(open.layoutDirection(), language.hebrew ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(has_hebrew_letters(open.windowTitle()), language.hebrew)
            << open.windowTitle().toStdString();
        EXPECT_EQ(has_hebrew_letters(open.nameFilters().join(' ')), language.hebrew);
        if (!language.hebrew) {
            EXPECT_EQ(open.windowTitle(), "Open");
        }

        QMessageBox box(QMessageBox::Warning, "Orvilo", "text", QMessageBox::Ok, &shell.frame());
        dress_framework_dialog(box);
        EXPECT_EQ(box.layoutDirection(), language.hebrew ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(has_hebrew_letters(box.button(QMessageBox::Ok)->text()), language.hebrew);
    }
    // Gone with the Hebrew window.
    EXPECT_EQ(QFileDialog::tr("Open"), "Open");
}

// The input-error box is always English and the About box stands as laid
// out, also over a Hebrew window that has Qt's Hebrew texts installed.
TEST(framework_dialog_language, the_programs_own_boxes_keep_their_texts_in_a_hebrew_window)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Language = Hebrew\n", data_lines(2, 1))));
    ASSERT_TRUE(has_hebrew_letters(QFileDialog::tr("Open")));
    CInputErrorDlg report(QStringLiteral("chart.orv"), {error_default_graph_expected, 3, true, ""},
                          &shell.frame());
    std::unique_ptr<QDialog> about(build_dialog(*find_dialog(dialog_about), &shell.frame()));
    for (QDialog* dialog : {report.dialog(), about.get()}) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->layoutDirection(), Qt::LeftToRight);
        auto* ok = qobject_cast<QPushButton*>(find_dialog_control(dialog, control_ok));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
    }
}

// Qt's first size for its file dialog cuts the columns of a folder's list
// ("72....KiB"); dressed, it shows a file's size whole.
TEST(framework_dialog_language, the_open_dialog_shows_its_columns_whole)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start(QString()));
    const QString folder = QFileInfo(shell.write_script("sales.orv", std::string(73 * 1024, 'x'))).path();
    QFileDialog open(&shell.frame(), QString(), folder);
    dress_framework_dialog(open);
    auto* model = open.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    bool loaded = false;
    QEventLoop wait;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &wait, [&loaded, &wait] {
        loaded = true;
        wait.quit();
    });
    QTimer::singleShot(5000, &wait, &QEventLoop::quit);
    open.show();
    if (!loaded)
        wait.exec();
    ASSERT_TRUE(loaded);
    auto* list = open.findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    ShellFixture::settle();
    const QModelIndex file = model->index(QDir(folder).filePath("sales.orv"));
    for (int column = 0; column < 4; ++column) {
        const QString shown = model->index(file.row(), column, file.parent()).data().toString();
        ASSERT_FALSE(shown.isEmpty()) << column;
        EXPECT_GT(list->header()->sectionSize(column), list->fontMetrics().horizontalAdvance(shown))
            << column << ": " << shown.toStdString();
    }
    open.hide();
}

namespace {

} // namespace

TEST(framework_dialog_language, a_hebrew_chart_gets_a_hebrew_print_dialog_read_right_to_left)
{
    ShellFixture shell;
    const QString english = dialog_title(false);
    const QString hebrew = dialog_title(true);
    EXPECT_EQ(english, QStringLiteral("Print"));
    ASSERT_FALSE(hebrew.isEmpty());
    // Hebrew letters, U+05D0 to U+05EA.
    EXPECT_TRUE(std::any_of(hebrew.begin(), hebrew.end(), [](QChar c) {
        return c >= u'\u05D0' && c <= u'\u05EA';
    })) << hebrew.toStdString();
    // The translation goes with the dialog: the next English one is English again.
    EXPECT_EQ(dialog_title(false), english);
}

namespace {

// The direction of the print dialog that the preview's own Print button
// opens, cancelled as soon as it shows; RightToLeft + 1 when none came.
int preview_print_dialog_direction(CMainFrame& frame)
{
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, &frame);
    dress_framework_dialog(preview);
    QAction* print = nullptr;
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
            print = action;
    }
    if (print == nullptr)
        return Qt::RightToLeft + 1;
    int direction = Qt::RightToLeft + 1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&direction] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(window);
            if (dialog != nullptr && dialog->isVisible()) {
                direction = dialog->layoutDirection();
                dialog->reject();
            }
        }
    });
    watch.start(20);
    QTimer::singleShot(10000, &preview, [&preview] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog != &preview)
                dialog->reject();
        }
    });
    print->trigger();
    return direction;
}

} // namespace

// The print dialog the preview's toolbar opens reads as the one Ctrl+P
// opens: right to left in a Hebrew window.
TEST(framework_dialog_language, the_print_previews_print_dialog_reads_in_the_windows_direction)
{
    PrivateCups cups(PrivateCups::Printers::pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    cups.serve_this_process();
    for (const WindowLanguage& language : window_languages) {
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text(language.declarations, data_lines(2, 1))));
        EXPECT_EQ(preview_print_dialog_direction(shell.frame()),
                  language.hebrew ? Qt::RightToLeft : Qt::LeftToRight);
    }
}
