// The document-ready command: the hinge between a loaded (or closed) script
// and the window. It runs the batch program, dresses the window in the
// script's language, takes away what the script forbids, builds the series
// menus, sets the title and shows the window in the script's show state.
#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "batch/run_batch.h"
#include "document/orv_doc.h"
#include "model/graph.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "script/error_table.h"
#include "script/input_error_report.h"
#include "shell/dialogs/input_error_dlg.h"
#include "shell/main_frame.h"
#include "shell/menu_edits.h"
#include "shell/orv_view.h"

void CMainFrame::run_batch_program()
{
    if (const int code = run_batch(*this, document_.chart(), document_.chart_type_on_screen())) {
        CInputErrorDlg(document_path(), input_error_after(document_.script_run(), document_.chart(), code),
                       this)
            .show_modal();
        note_failed_batch();
        post_frame_command(cmd_app_exit);
    }
    document_.set_chart_type(document_.run_settings().default_graph);
}

void CMainFrame::on_document_ready()
{
    batch_exiting_ = false;
    if (document_.chart().batch_count > 0)
        run_batch_program();
    dress_for_script();

    print_pending_ = false;
    set_title_text(document_title());

    if (!batch_exiting_)
        show_in_window_size();
}

// The script read again after it changed on disk: the window is dressed for
// it as at an open, but the batch is not run again and the window keeps
// its size and place.
void CMainFrame::on_document_reread()
{
    dress_for_script();
    update();
    view()->update();
}

// The menus and toolbar in the script's language, less what it forbids,
// with its series and the checks of what is shown.
void CMainFrame::dress_for_script()
{
    // Kept menus need only what rebuilt ones get: buttons that follow the
    // script now read.
    if (menus_as_built_for_language())
        refresh_actions(toolbar()->actions());
    else
        load_language_resources(document_.language());
    language_of_untouched_menus_.reset(); // what follows edits them for this script
    apply_restrictions(document_.run_settings(), main_menu(), popup_menu_);
    build_series_menus(document_, main_menu(), popup_menu_, this);
    check_current_series(document_.chart(), main_menu(), popup_menu_);
    update_chart_type_checks(document_, main_menu());
    if (QMenuBar* bar = main_menu())
        bar->update();
}

void CMainFrame::show_in_window_size()
{
    switch (document_.run_settings().window_size) {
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
