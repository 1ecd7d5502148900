// The document-ready command: the hinge between a loaded (or closed) script
// and the window. It runs the batch program, dresses the window in the
// script's language, takes away what the script forbids, builds the series
// menus, sets the title and shows the window in the script's show state.
#include <QAction>
#include <QMenuBar>
#include <QStatusBar>

#include "document/run_batch.h"
#include "model/graph.h"
#include "platform/command_ids.h"
#include "script/error_table.h"
#include "shell/input_error_dlg.h"
#include "shell/main_frame.h"
#include "shell/menu_edits.h"
#include "shell/orv_app.h"
#include "shell/orv_view.h"

namespace {

void run_batch_program(CMainFrame& frame)
{
    batch_error = run_batch({&frame, &frame.print_pending, &frame.batch_exiting});
    if (batch_error != 0) {
        batch_error -= error_base;
        CInputErrorDlg(COrvApp::current_document_path(), &frame).show_modal();
        if (orv_app != nullptr)
            orv_app->note_failed_batch();
        post_command(&frame, cmd_app_exit);
    }
    graph_type = default_graph;
}

} // namespace

void CMainFrame::on_document_ready()
{
    batch_exiting = 0;
    if (graph.batch_count > 0)
        run_batch_program(*this);

    load_language_resources();
    apply_restrictions(main_menu(), popup_menu_);
    build_series_menus(main_menu(), popup_menu_, this);
    check_current_series(main_menu(), popup_menu_);
    update_chart_type_checks(main_menu());
    if (QMenuBar* bar = main_menu())
        bar->update();

    print_pending = 0;
    set_title_text(COrvApp::current_document_title());

    if (batch_exiting == 0)
        show_in_window_size();
}

void CMainFrame::show_in_window_size()
{
    switch (window_size) {
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWMINIMIZED:
        showMinimized();
        break;
    default:
        showNormal();
        break;
    }
    update();
    view()->update();
}
