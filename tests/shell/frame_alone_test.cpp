// A main window made on its own: the document it shows, a next target that
// records what reaches it, and no application object.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "document/orv_doc.h"
#include "model/graph.h"
#include "model/reset_model.h"
#include "output/chart_view_size.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"

namespace {

// Document host that drops every notification and reports no main window, so loading a document
// changes nothing on screen by way of the host. Tests that want the window to take up a loaded
// document send cmd_document_ready themselves.
struct QuietHost : DocumentHost {
    bool has_main_window() const override { return false; }
    void post_document_ready() override {}
    void invalidate_main_window() override {}
    void title_changed() override {}
    void show_input_error(const QString&, const InputError&) override {}
    void end_program(int) override {}
    void report_open_failure(const QString&, const QString&) override {}
    void add_to_recent_files(const QString&) override {}
};

// End of the command route. It claims each id it is given by returning true, and keeps the ids in
// order of arrival, so a test can check both what the window passed on and when.
struct RecordingTarget : QObject, CommandTarget {
    bool on_command(int id) override
    {
        received.push_back(id);
        // The id is already recorded when the callback runs. An empty std::function tests false,
        // so tests that set no callback only record.
        if (on_each)
            on_each(id);
        return true;
    }
    std::vector<int> received;
    std::function<void(int)> on_each;
};

// Holds one document and one window without an application object. The window is built with the
// default language; a test that needs another replaces frame_.
class frame_alone : public testing::Test {
protected:
    frame_alone()
    {
        frame_ = std::make_unique<CMainFrame>(document_, &next_, [](const QString&) { return true; });
    }
    // The destructor body runs before the members are destroyed, so commands still queued are
    // delivered while the window and its next target exist.
    ~frame_alone() override { QCoreApplication::processEvents(); }

    // Writes the text to alone.orv in the temporary folder, loads it and returns its path. A
    // second call in one test overwrites the same file. This fills the document only: the window
    // stays as it was until it gets cmd_document_ready.
    QString load(const std::string& text)
    {
        QFile file(dir_.filePath("alone.orv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        // Closing flushes the buffered bytes to disk, so the document reads the whole script.
        file.close();
        EXPECT_TRUE(document_.load_document(file.fileName()));
        return file.fileName();
    }

    // The order of these members matters. document_ is built on host_, and the window refers to
    // document_ and next_, so frame_ comes last: destruction runs backwards and takes the window
    // down before anything it points to.
    QTemporaryDir dir_;
    QuietHost host_;
    COrvDoc document_{host_};
    RecordingTarget next_;
    std::unique_ptr<CMainFrame> frame_;
};

// Returns the first action on the toolbar that carries the id, or null when there is none, so a
// caller must be sure of the button before it dereferences the result.
const QAction* toolbar_button(const QToolBar& toolbar, int id)
{
    for (const QAction* action : toolbar.actions()) {
        if (action_command(action) == id)
            return action;
    }
    return nullptr;
}

} // namespace

TEST_F(frame_alone, the_hidden_window_draws_the_chart_at_its_logical_size)
{
    EXPECT_FALSE(frame_->isVisible());
    // The window is never shown here, yet its view must already have the full chart size, since
    // output can be asked of a hidden window.
    EXPECT_EQ(frame_->view()->size(), QSize(1150, 600));
    EXPECT_EQ(frame_->view_size(), (ViewSize{1150, 600}));
}

TEST_F(frame_alone, document_ready_names_its_document_and_shows_the_window_as_the_script_says)
{
    const QString path = load("[Declarations]\nWindow_Size = Maximized\n[Data]\na = 1\nb = 2\n");
    // Loading alone shows nothing; the title, the path and the Maximized state are checked only
    // after the command that follows.
    EXPECT_FALSE(frame_->isVisible());
    send_command(frame_.get(), cmd_document_ready);
    EXPECT_EQ(frame_->windowTitle(), "Orvilo 3.1 - [alone.orv]");
    EXPECT_EQ(frame_->document_path(), path);
    EXPECT_TRUE(frame_->isMaximized());
}

TEST_F(frame_alone, document_ready_clears_a_print_that_never_came)
{
    load("[Data]\na = 1\n");
    // The flag is set by hand with no print command queued, so nothing but document_ready can
    // clear it. The batch flags must stay false: dropping the print is neither an exit nor a
    // failure.
    frame_->set_print_pending(true);
    send_command(frame_.get(), cmd_document_ready);
    EXPECT_FALSE(frame_->print_pending());
    EXPECT_FALSE(frame_->batch_exiting());
    EXPECT_FALSE(frame_->batch_failed());
}

TEST_F(frame_alone, only_the_commands_it_does_not_carry_out_reach_the_next_target)
{
    load("[Data]\na = 1\nb = 2\n");
    // Four commands go in and two come out. The toolbar and pie commands are seen by their effect
    // on the window and the document, and the Hebrew exit arrives under the id cmd_app_exit.
    send_command(frame_.get(), cmd_about);
    send_command(frame_.get(), cmd_view_toolbar); // the window's own
    send_command(frame_.get(), cmd_graph_pie);    // a graph command
    send_command(frame_.get(), cmd_heb_exit);     // forwarded as Exit
    EXPECT_EQ(next_.received, (std::vector<int>{cmd_about, cmd_app_exit}));
    EXPECT_TRUE(frame_->toolbar()->isHidden());
    EXPECT_EQ(document_.chart_type(), chart_pie);
}

TEST_F(frame_alone, a_posted_command_waits_for_its_turn)
{
    frame_->post_frame_command(cmd_about);
    EXPECT_TRUE(next_.received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(next_.received, (std::vector<int>{cmd_about}));
}

TEST_F(frame_alone, the_end_of_a_batch_run_lets_a_waiting_print_come_out_before_it_queues_the_exit)
{
    // As a print job ends: the command that was waiting clears the flag.
    next_.on_each = [this](int) { frame_->set_print_pending(false); };
    frame_->set_print_pending(true);
    frame_->post_frame_command(cmd_about);
    // end_run has to deliver the queued cmd_about itself, because the event loop is not run in
    // between. The callback then clears the flag, and the exit is only posted: it is missing from
    // the list until processEvents below.
    frame_->end_run();
    EXPECT_TRUE(frame_->batch_exiting());
    EXPECT_EQ(next_.received, (std::vector<int>{cmd_about}));
    QCoreApplication::processEvents();
    EXPECT_EQ(next_.received, (std::vector<int>{cmd_about, cmd_app_exit}));
}

TEST_F(frame_alone, the_end_of_a_batch_run_waits_for_no_print_that_nothing_brings)
{
    // Marked pending, but no command is on its way that would clear it.
    frame_->set_print_pending(true);
    // The flag stays set throughout, so an end_run that waited for it to clear would never return.
    // It must give up once nothing is queued, and still post the exit.
    frame_->end_run();
    EXPECT_TRUE(frame_->print_pending());
    EXPECT_TRUE(next_.received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(next_.received, (std::vector<int>{cmd_app_exit}));
}

TEST_F(frame_alone, the_image_outputs_take_the_views_size_for_a_0_side)
{
    load("[Data]\na = 1\nb = 2\n");
    frame_->resize(700, 450);
    // Qt puts off the layout of a hidden window, so the view would keep its old size after the
    // resize. Invalidating and activating the layout applies the new size at once.
    frame_->layout()->invalidate();
    frame_->layout()->activate();
    const ViewSize shown = frame_->view_size();
    // Without this difference the test could not tell the view's real size from the fixed size of
    // a hidden view.
    EXPECT_NE(shown, hidden_view_size);
    const QString path = dir_.filePath("view.bmp");
    ASSERT_TRUE(frame_->generate_file(OutputFormat::bitmap, QFile::encodeName(path).constData(), 0, 0).ok());
    EXPECT_EQ(QImage(path).size(), QSize(shown.width, shown.height));
    // Each side is replaced on its own: 120 by 0 keeps the width of 120 and takes only the height
    // from the view.
    ASSERT_TRUE(
        frame_->generate_file(OutputFormat::bitmap, QFile::encodeName(path).constData(), 120, 0).ok());
    EXPECT_EQ(QImage(path).size(), QSize(120, shown.height));
}

// The restrictions are the document's: they gate the window that shows it.
TEST_F(frame_alone, the_documents_restrictions_hold_while_its_window_stands)
{
    load("[Declarations]\nAllow_Open_File = No\nAllow_Save_File = No\n[Data]\na = 1\n");
    EXPECT_FALSE(command_state(frame_.get(), cmd_file_open).enabled);
    EXPECT_FALSE(command_state(frame_.get(), cmd_file_save).enabled);
    EXPECT_TRUE(command_state(frame_.get(), cmd_graph_bar).enabled);
}

// Each window answers by the rules it installed, on every route, and the one
// left standing keeps its own when the other goes.
TEST_F(frame_alone, two_windows_answer_each_by_its_own_rules)
{
    load("[Declarations]\nAllow_Open_File = No\n[Data]\na = 1\nb = 2\n");
    // The second window has its own document and its own next target, and shares only the host, so
    // any rule or command that crosses over shows up in the wrong place.
    COrvDoc empty_document{host_};
    RecordingTarget empty_next;
    // Held by pointer so that the test can destroy this window while the other still stands.
    auto empty =
        std::make_unique<CMainFrame>(empty_document, &empty_next, [](const QString&) { return true; });

    EXPECT_FALSE(command_enabled(frame_.get(), cmd_file_open));
    EXPECT_TRUE(command_enabled(empty.get(), cmd_file_open));
    EXPECT_TRUE(command_enabled(frame_.get(), cmd_graph_bar));
    EXPECT_FALSE(command_enabled(empty.get(), cmd_graph_bar));    // no data there
    EXPECT_FALSE(command_enabled(frame_->view(), cmd_file_open)); // the view goes by its window's

    // A disabled command is refused before it is routed: send_command returns false and the next
    // target records nothing.
    EXPECT_FALSE(send_command(frame_.get(), cmd_file_open));
    EXPECT_TRUE(send_command(empty.get(), cmd_file_open));
    EXPECT_TRUE(next_.received.empty());
    EXPECT_EQ(empty_next.received, std::vector<int>{cmd_file_open});

    send_command(empty.get(), cmd_view_toolbar);
    EXPECT_EQ(command_state(empty.get(), cmd_view_toolbar).checked, false);
    EXPECT_EQ(command_state(frame_.get(), cmd_view_toolbar).checked, true);

    // The buttons take their enabled state when refreshed. Both toolbars are refreshed before
    // either is checked, so the second refresh would expose rules shared between the windows.
    refresh_actions(frame_->toolbar()->actions());
    refresh_actions(empty->toolbar()->actions());
    EXPECT_TRUE(toolbar_button(*frame_->toolbar(), cmd_graph_bar)->isEnabled());
    EXPECT_FALSE(toolbar_button(*empty->toolbar(), cmd_graph_bar)->isEnabled());

    // Destroying the window installed last must not take the first one's rules with it.
    empty.reset();
    EXPECT_FALSE(command_enabled(frame_.get(), cmd_file_open));
    EXPECT_TRUE(command_enabled(frame_.get(), cmd_graph_bar));
}

TEST_F(frame_alone, the_first_document_ready_keeps_the_menus_built_in_the_scripts_language)
{
    // A QPointer turns null when its object is deleted, so a new menu bar that happened to reuse
    // the old address could not pass for the old one.
    const QPointer<QMenuBar> built = frame_->main_menu();
    const QAction* bar_button = toolbar_button(*frame_->toolbar(), cmd_graph_bar);
    ASSERT_NE(bar_button, nullptr);
    EXPECT_FALSE(bar_button->isEnabled()); // no data yet
    load("[Data]\na = 1\nb = 2\n");
    send_command(frame_.get(), cmd_document_ready);
    // The same menu bar and the same button object show that nothing was rebuilt; the button
    // already there merely became enabled now that there is data.
    EXPECT_EQ(frame_->main_menu(), built.data());
    EXPECT_EQ(toolbar_button(*frame_->toolbar(), cmd_graph_bar), bar_button);
    EXPECT_TRUE(bar_button->isEnabled());
}

TEST_F(frame_alone, a_script_in_another_language_gets_menus_built_anew)
{
    const QPointer<QMenuBar> built = frame_->main_menu();
    load("[Declarations]\nLanguage = Hebrew\n[Data]\na = 1\n");
    send_command(frame_.get(), cmd_document_ready);
    EXPECT_NE(frame_->main_menu(), built.data()); // the old bar goes later, from the event loop
    // Checked separately because a null menu would also differ from the old one.
    EXPECT_NE(frame_->main_menu(), nullptr);
}

TEST_F(frame_alone, a_command_before_document_ready_gets_the_menus_built_anew)
{
    const QPointer<QMenuBar> built = frame_->main_menu();
    load("[Data]\na = 1\nb = 2\n");
    // The script's language is the one the menus were built in, so this command is the only thing
    // that sets this case apart from the one where the menus are kept.
    send_command(frame_.get(), cmd_view_toolbar);
    send_command(frame_.get(), cmd_document_ready);
    EXPECT_NE(frame_->main_menu(), built.data());
}

TEST_F(frame_alone, every_later_document_ready_gets_the_menus_built_anew)
{
    load("[Data]\na = 1\nb = 2\n");
    send_command(frame_.get(), cmd_document_ready);
    // Taken after the first document_ready, which may keep the menus, so the comparison concerns
    // the second one alone.
    const QPointer<QMenuBar> first = frame_->main_menu();
    send_command(frame_.get(), cmd_document_ready);
    EXPECT_NE(frame_->main_menu(), first.data());
    EXPECT_NE(frame_->main_menu(), nullptr);
}

TEST_F(frame_alone, menus_first_built_in_hebrew_are_kept_for_a_hebrew_script)
{
    // The new window is fully built before the assignment destroys the old one, so for a moment
    // two windows stand on the same document.
    frame_ = std::make_unique<CMainFrame>(
        document_, &next_, [](const QString&) { return true; }, Language::hebrew);
    const QPointer<QMenuBar> built = frame_->main_menu();
    load("[Declarations]\nLanguage = Hebrew\n[Data]\na = 1\n");
    send_command(frame_.get(), cmd_document_ready);
    EXPECT_EQ(frame_->main_menu(), built.data());
}
