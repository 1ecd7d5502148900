/*
 * Runs the application inside a test and turns its menus into strings that can be compared. A
 * script's text is put together, written into the fixture's temporary folder and opened by a new
 * application object, after which pending events are processed so that the window is ready to be
 * read. The frame, document and chart come from that application, so a start has to precede their
 * use. The menu helpers write expected and actual entries in the same form, which lets a test
 * compare whole menus at once.
 */
#include "shell/shell_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "platform/commands.h"
#include "platform/qt_noise.h"

// GCC 12 at -O3 warns that a literal put before a std::string temporary
// ("r" + std::to_string(n)) may overlap itself in the copy: its own false
// -Wrestrict (GCC bug 105329), which would stop a Release test build.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

std::string script_text(const std::string& declarations, const std::string& data)
{
    return "[Declarations]\n" + declarations + "\n[Data]\n" + data;
}

std::string data_lines(int rows, int series)
{
    std::string text;
    for (int row = 0; row < rows; ++row) {
        text += "r" + std::to_string(row + 1) + " = ";
        for (int s = 0; s < series; ++s)
            text += (s ? ", " : "") + std::to_string(10 + row + s);
        text += "\n";
    }
    return text;
}

ShellFixture::ShellFixture()
{
    // Once per program, as the program itself does at start-up.
    static const bool quiet = (quiet_platform_remarks(), true);
    (void)quiet;
}

ShellFixture::~ShellFixture()
{
    // The application goes first, and what it posted while closing is processed before the
    // temporary folder is removed with dir_.
    app_.reset();
    settle();
}

QString ShellFixture::write_script(const std::string& name, const std::string& text)
{
    // A name used twice replaces the earlier script. A failed open is not reported here; the path
    // is returned either way.
    const QString path = dir_.filePath(QString::fromStdString(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

bool ShellFixture::start(const QString& path)
{
    app_ = std::make_unique<COrvApp>(COrvApp::Options{false});
    const bool started = app_->init_instance(path);
    settle();
    return started;
}

void ShellFixture::settle()
{
    // Handling one event can post another, so a single pass might stop before the follow-up has
    // run.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

std::vector<std::string> menu_entries(const QWidget* menu)
{
    std::vector<std::string> entries;
    for (QAction* action : menu->actions()) {
        // Separators and submenus are sorted out first, so that only plain items are asked for a
        // command.
        if (action->isSeparator())
            entries.push_back("-");
        else if (action->menu())
            entries.push_back(">" + action->text().toStdString());
        else if (action_command(action) == 0)
            entries.push_back("0:" + action->text().toStdString());
        else
            entries.push_back(command_entry(action_command(action)));
    }
    return entries;
}

std::string command_entry(int command)
{
    return std::to_string(command);
}

std::vector<std::string> command_entries(std::initializer_list<int> commands)
{
    std::vector<std::string> entries;
    for (int command : commands)
        entries.push_back(command == separator_entry ? "-" : command_entry(command));
    return entries;
}

QMenu* top_menu_of(CMainFrame& frame, int position)
{
    return frame.main_menu()->actions().at(position)->menu<QMenu*>();
}
