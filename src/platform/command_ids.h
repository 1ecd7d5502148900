// Command ids, kept exactly as the menus, toolbars and accelerators carry
// them. Each command of the user interface exists under an English and,
// where the Hebrew resources use another number, a Hebrew id; both reach the
// same handler, so the accelerators (which carry the English ids) work in
// either language.
#pragma once

// Our own window command: a script has been loaded, closed or the program
// has started; the main window applies language, menus and show state.
constexpr int cmd_document_ready = 1040;

// Chart types, English ids (Alt+1 .. Alt+5), in chart-type order 1..5: the
// ids the chart-type table gives (model/chart_types.h), named for the places
// that mean one type (command_ids.cpp holds them to the table).
constexpr int cmd_graph_bar = 32771;
constexpr int cmd_graph_pie = 32772;
constexpr int cmd_graph_bar3d = 32773;
constexpr int cmd_graph_pie3d = 32774;
constexpr int cmd_graph_line = 32775;

// Value window scrolling; Home and End exist only as keys.
constexpr int cmd_scroll_left = 32786;
constexpr int cmd_scroll_right = 32789;
constexpr int cmd_scroll_home = 32790;
constexpr int cmd_scroll_end = 32791;

constexpr int cmd_about = 32793;

// Chart types, Hebrew ids, in chart-type order 1..5, as the table gives them.
constexpr int cmd_heb_graph_bar = 32822;
constexpr int cmd_heb_graph_pie = 32823;
constexpr int cmd_heb_graph_bar3d = 32824;
constexpr int cmd_heb_graph_pie3d = 32825;
constexpr int cmd_heb_graph_line = 32826;

// Hebrew scrolling ids: note that right comes before left.
constexpr int cmd_heb_scroll_right = 32827;
constexpr int cmd_heb_scroll_left = 32828;

// The Print items and buttons forward to cmd_print; the Hebrew Exit button
// forwards to cmd_app_exit.
constexpr int cmd_heb_print = 32829;
constexpr int cmd_heb_exit = 32830;
constexpr int cmd_print_item = 32832;

constexpr int cmd_settings = 32833;

// Series k (0..5) is command cmd_series_first + k, in both languages.
constexpr int cmd_series_first = 32850;
constexpr int cmd_series_last = 32855;

constexpr int cmd_heb_close = 32864;
constexpr int cmd_heb_about = 57664;

// The framework's standard commands.
constexpr int cmd_file_new = 57600;
constexpr int cmd_file_open = 57601;
constexpr int cmd_file_close = 57602;
constexpr int cmd_file_save = 57603;
constexpr int cmd_file_save_as = 57604;
constexpr int cmd_print_setup = 57606;
constexpr int cmd_print = 57607;        // print with the print dialog
constexpr int cmd_print_direct = 57608; // print at once on the default printer
constexpr int cmd_print_preview = 57609;
constexpr int cmd_edit_copy = 57634;
constexpr int cmd_edit_cut = 57635;   // key only; nothing handles it
constexpr int cmd_edit_paste = 57637; // key only; nothing handles it
constexpr int cmd_edit_undo = 57643;  // key only; nothing handles it
constexpr int cmd_app_exit = 57665;
constexpr int cmd_next_pane = 57680; // key only; always disabled (no panes)
constexpr int cmd_prev_pane = 57681; // key only; always disabled (no panes)
constexpr int cmd_view_toolbar = 59392;
constexpr int cmd_view_status_bar = 59393;

// The English and Hebrew id of chart type n, from the chart-type table; 0
// for a number that is no chart type.
int graph_command(int chart_type);
int heb_graph_command(int chart_type);
