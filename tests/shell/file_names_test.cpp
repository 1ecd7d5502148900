// Names that are not UTF-8 in the window: the script opened by its bytes,
// its title readable, a dropped URL's bytes, Save to the script's own name,
// Save As to a new one, the Open dialog's answer and the recent files.
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/graph.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "platform/file_name_text.h"
#include "shell/app_settings.h"
#include "shell/dialogs/open_dialog.h"
#include "shell/main_frame.h"
#include "shell/shell_fixture.h"
#include "support/scratch_dir.h"

namespace {

QByteArray bytes_of(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string file_contents(const std::string& path)
{
    std::string contents;
    if (FILE* stream = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream))
            contents.append(buffer, got);
        std::fclose(stream);
    }
    return contents;
}

bool is_file(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

void drop_url(CMainFrame& frame, const QByteArray& encoded_url)
{
    QMimeData data;
    data.setUrls({QUrl::fromEncoded(encoded_url)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    ShellFixture::settle();
}

class window_file_names : public testing::Test {
protected:
    ScratchDir folder;
    ShellFixture shell;
};

} // namespace

TEST_F(window_file_names, a_script_opens_by_its_bytes_and_its_title_shows_them_escaped)
{
    const std::string path = folder.write("caf\xe9\xff.orv", script_text("", data_lines(3, 1)));
    ASSERT_TRUE(shell.start(file_name_text(path)));
    EXPECT_EQ(shell.chart().row_count, 3);
    EXPECT_EQ(file_name_bytes(shell.app().document().path_name()), bytes_of(path));
    EXPECT_EQ(shell.frame().windowTitle(), QStringLiteral("Orvilo 3.1 - [caf\\xe9\\xff.orv]"));

    const std::string other = folder.write("b\xfe.orv", script_text("", data_lines(5, 1)));
    drop_url(shell.frame(), "file://" + bytes_of(other).toPercentEncoding("/"));
    EXPECT_EQ(shell.chart().row_count, 5);
    EXPECT_EQ(file_name_bytes(shell.app().document().path_name()), bytes_of(other));
    EXPECT_EQ(shell.frame().windowTitle(), QStringLiteral("Orvilo 3.1 - [b\\xfe.orv]"));
}

// Save writes the chart back under the script's own bytes without asking
// for a name; Save As writes a new name's bytes, and shows them escaped.
TEST_F(window_file_names, save_and_save_as_write_the_names_bytes)
{
    const std::string path = folder.write("caf\xe9\xff.orv", "[Data]\na = 1\n");
    ASSERT_TRUE(shell.start(file_name_text(path)));
    bool asked = false;
    QString answer;
    shell.app().set_save_path_asker([&](QWidget*, SaveDialog) {
        asked = true;
        return answer;
    });
    send_command(&shell.frame(), cmd_file_save);
    EXPECT_FALSE(asked) << "the script's own file takes the chart";
    EXPECT_NE(file_contents(path), "[Data]\na = 1\n") << "written again by the script writer";

    const std::string bitmap = folder.path("chart\xfe.bmp");
    answer = file_name_text(bitmap);
    send_command(&shell.frame(), cmd_file_save_as);
    EXPECT_TRUE(is_file(bitmap));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"caf\xe9\xff.orv", "chart\xfe.bmp"}));
    EXPECT_EQ(shell.frame().windowTitle(), QStringLiteral("Orvilo 3.1 - [") + file_name_shown(answer) + "]");
    EXPECT_TRUE(shell.frame().windowTitle().contains("chart\\xfe.bmp"));
}

// A save that fails says so on standard error with the name's own bytes.
TEST_F(window_file_names, a_failed_save_names_the_file_by_its_bytes)
{
    const std::string path = folder.write("caf\xe9\xff.orv", "[Data]\na = 1\n");
    ASSERT_TRUE(shell.start(file_name_text(path)));
    const std::string missing = folder.path("gone\xfe/chart.bmp");
    shell.app().set_save_path_asker([&](QWidget*, SaveDialog) { return file_name_text(missing); });
    testing::internal::CaptureStderr();
    send_command(&shell.frame(), cmd_file_save_as);
    const std::string errors = testing::internal::GetCapturedStderr();
    // The byte itself, or its escape where standard error escapes it; never
    // the U+FFFD that a trip through Qt's text would leave.
    EXPECT_TRUE(errors.find("gone\xfe/chart.bmp") != std::string::npos ||
                errors.find("gone\\xfe/chart.bmp") != std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("\xef\xbf\xbd"), std::string::npos) << errors;
    EXPECT_EQ(file_name_bytes(shell.app().document().path_name()), bytes_of(path));
}

// Qt's dialog shows the stray bytes as U+FFFD and would find no such file.
TEST_F(window_file_names, the_open_dialog_answers_with_the_bytes_of_the_file_chosen)
{
    const std::string path = folder.write("caf\xe9.orv", "");
    OpenFileDialog dialog(nullptr);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(QFile::decodeName(bytes_of(path)));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(file_name_bytes(dialog.chosen()), bytes_of(path));
}

// A name that is not UTF-8 is stored as its bytes; one that is, and one an
// earlier run stored, stay the plain text the store has always held.
TEST_F(window_file_names, the_recent_files_keep_the_bytes_and_read_what_was_stored)
{
    {
        QSettings store("Tessaly Software", "Orv");
        store.setValue("Recent File List/File1", QString::fromUtf8("/tmp/caf\xc3\xa9.orv"));
        store.remove("Recent File List/File2");
    }
    AppSettings settings = load_app_settings();
    ASSERT_EQ(settings.recent_files, QStringList{QString::fromUtf8("/tmp/caf\xc3\xa9.orv")});

    settings.add_recent_file(file_name_text("/tmp/caf\xe9\xff.orv"));
    save_app_settings(settings);
    {
        QSettings store("Tessaly Software", "Orv");
        EXPECT_EQ(store.value("Recent File List/File1").toByteArray(), QByteArray("/tmp/caf\xe9\xff.orv"));
        EXPECT_EQ(store.value("Recent File List/File2").typeId(), QMetaType::QString);
    }
    const AppSettings loaded = load_app_settings();
    ASSERT_EQ(loaded.recent_files.size(), 2);
    EXPECT_EQ(file_name_bytes(loaded.recent_files[0]), QByteArray("/tmp/caf\xe9\xff.orv"));
    EXPECT_EQ(loaded.recent_files[1], QString::fromUtf8("/tmp/caf\xc3\xa9.orv"));
}
