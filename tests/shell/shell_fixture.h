// A started application on a script written for the test, and readers of
// what the window shows.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "shell/orv_app.h"

class QMenu;
class QWidget;

// A few data lines and declarations, put together as one script's text.
std::string script_text(const std::string& declarations, const std::string& data);
// n data lines of the given number of series, all values positive.
std::string data_lines(int rows, int series);

class ShellFixture {
public:
    ShellFixture();
    ~ShellFixture();

    // Writes the script into the fixture's folder; returns its full path.
    QString write_script(const std::string& name, const std::string& text);
    // Starts the application on path (empty: no document) as start-up does.
    bool start(const QString& path);
    bool start_with(const std::string& text) { return start(write_script("chart.orv", text)); }
    bool start_with_name(const std::string& name, const std::string& text)
    {
        return start(write_script(name, text));
    }
    // Lets posted commands (the document-ready step) run.
    static void settle();

    COrvApp& app() { return *app_; }
    CMainFrame& frame() { return *app_->frame(); }
    // The window's document, and the chart it owns: what the window shows.
    COrvDoc& document() { return app_->document(); }
    CGraph& chart() { return app_->document().chart(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<COrvApp> app_;
};

// One entry per item: its command id, or "-" for a separator, ">" + title
// for a submenu, or "0:" + text for an item without a command.
std::vector<std::string> menu_entries(const QWidget* menu);
// The entry menu_entries gives for an item carrying command, and the entries
// of a run of items, separator_entry standing for a separator.
std::string command_entry(int command);
constexpr int separator_entry = 0;
std::vector<std::string> command_entries(std::initializer_list<int> commands);
QMenu* top_menu_of(CMainFrame& frame, int position);
