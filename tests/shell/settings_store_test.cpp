// The recent-file list and the preview page count in the settings store.
#include <QSettings>
#include <gtest/gtest.h>

#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/app_settings.h"
#include "shell/shell_fixture.h"

TEST(settings_store, keeps_four_recent_files_newest_first)
{
    AppSettings settings;
    // After /e.orv the list is e, d, c, b, since /a.orv has dropped off as the fifth. Adding
    // /c.orv again moves it to the front without a second entry, which gives c, e, d, b.
    for (const char* path : {"/a.orv", "/b.orv", "/c.orv", "/d.orv", "/e.orv", "/c.orv"})
        settings.add_recent_file(QString::fromLatin1(path));
    EXPECT_EQ(settings.recent_files, QStringList({"/c.orv", "/e.orv", "/d.orv", "/b.orv"}));

    settings.preview_pages = 2;
    save_app_settings(settings);
    // Read by raw key and not through load_app_settings(), so a key renamed in both saving and
    // loading would still be noticed.
    QSettings store("Tessaly Software", "Orv");
    EXPECT_EQ(store.value("Recent File List/File1").toString(), "/c.orv");
    EXPECT_EQ(store.value("Recent File List/File4").toString(), "/b.orv");
    EXPECT_EQ(store.value("Settings/PreviewPages").toInt(), 2);

    const AppSettings loaded = load_app_settings();
    EXPECT_EQ(loaded.recent_files, settings.recent_files);
    EXPECT_EQ(loaded.preview_pages, 2);
}

TEST(settings_store, an_opened_script_goes_to_the_top_of_the_list)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(2, 1))));
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(shell.app().settings().recent_files.isEmpty());
    EXPECT_EQ(shell.app().settings().recent_files.front(), shell.app().document().path_name());
}
