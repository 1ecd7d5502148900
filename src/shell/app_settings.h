// The settings store: the recent-file list and the print-preview page
// count, kept by QSettings under "Tessaly Software" / "Orv" in the groups
// "Recent File List" (File1..File4, newest first) and "Settings"
// (PreviewPages). The File menus offer no recent-file entries; the list is
// kept for the desktop and for the next run.
#pragma once

#include <QStringList>

constexpr int recent_file_count = 4;

struct AppSettings {
    QStringList recent_files; // newest first, at most recent_file_count
    int preview_pages = 1;

    // Puts path at the top, once, dropping the oldest beyond the limit.
    void add_recent_file(const QString& path);
};

AppSettings load_app_settings();
void save_app_settings(const AppSettings& settings);
