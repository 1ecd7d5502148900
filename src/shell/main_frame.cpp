#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "document/orv_doc.h"
#include "output/chart_view_size.h"
#include "platform/command_ids.h"
#include "platform/file_name_text.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "shell/copy_command.h"
#include "shell/dialogs/framework_dialog_language.h"
#include "shell/enable_rules.h"
#include "shell/orv_view.h"
#include "shell/prompt_status_bar.h"
#include "shell/settings/settings_sheet.h"

CMainFrame::CMainFrame(COrvDoc& document, CommandTarget* next, FileOpener open_file)
    : CMainFrame(document, next, std::move(open_file), document.language())
{
}

CMainFrame::CMainFrame(COrvDoc& document, CommandTarget* next, FileOpener open_file, Language menus_language)
    : document_(document), next_(next), open_file_(std::move(open_file))
{
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("main_bar"));
    toolbar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    toolbar_->setFloatable(true);
    toolbar_->setMovable(true);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // One message pane; it shows the prompt of the item under the mouse.
    setStatusBar(new PromptStatusBar(this));
    statusBar()->setSizeGripEnabled(true);

    view_ = new COrvView(this);
    setCentralWidget(view_);

    install_enable_rules(command_rules_, document_, toolbar_, statusBar());
    if (const AcceleratorTable* keys = find_accelerators(accelerators_main))
        build_shortcuts(*keys, this, this);
    load_language_resources(menus_language);

    size_for_default_chart();
}

CMainFrame::~CMainFrame()
{
}

// The first size makes the view, between the bars, exactly the logical
// plane. The layout is settled now, while the window is hidden, so the view
// has that size before it is ever shown.
void CMainFrame::size_for_default_chart()
{
    const QSize wanted(default_chart_width, default_chart_height);
    resize(wanted);
    for (int round = 0; round < 2; ++round) {
        layout()->invalidate();
        layout()->activate();
        const QSize missing = wanted - view_->size();
        if (missing.isNull())
            break;
        resize(size() + missing);
    }
}

QMenuBar* CMainFrame::main_menu() const
{
    return qobject_cast<QMenuBar*>(menuWidget());
}

ChartMenus CMainFrame::chart_menus() const
{
    return {main_menu(), popup_menu_};
}

QSize CMainFrame::client_size() const
{
    const QWidget* bar = menuWidget();
    const int menu_height = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
    return {width(), height() - menu_height};
}

QSize CMainFrame::chart_size() const
{
    const QSize client = client_size();
    return {client.width(), client.height() - toolbar_height_ - status_bar_height_};
}

ViewSize CMainFrame::view_size() const
{
    return {view_->width(), view_->height()};
}

QString CMainFrame::document_title() const
{
    return document_.title();
}

QString CMainFrame::document_path() const
{
    return document_.path_name();
}

void CMainFrame::post_frame_command(int id)
{
    post_command(this, id);
}

void CMainFrame::set_title_text(const QString& document_title)
{
    setWindowTitle(QStringLiteral("Orvilo 3.1 - [") + file_name_shown(document_title) + QStringLiteral("]"));
}

// Menus, right-button menu and toolbar of the current language, fresh from
// the resources, so nothing of an earlier script carries over.
void CMainFrame::load_language_resources(Language menus_language)
{
    const LanguageResources& language = language_resources(menus_language);
    delete popup_menu_;
    popup_menu_ = nullptr;
    if (const MenuResource* popup = find_menu(language.popup_menu); popup && !popup->items.empty())
        popup_menu_ = build_menu(popup->items[0], popup->right_to_left, this, this);
    if (const MenuResource* bar = find_menu(language.menu_bar))
        setMenuBar(build_menu_bar(*bar, this, this));
    if (const ToolbarResource* buttons = find_toolbar(language.toolbar))
        load_toolbar(toolbar_, *buttons, this);
    place_bars_for_language(language.right_to_left);
    framework_language_.reset();
    framework_language_ = std::make_unique<FrameworkDialogLanguage>(menus_language);
    language_of_untouched_menus_ = menus_language;
}

// The window is built with its menus before the script it opens with is
// read; when that script keeps the language, the first document-ready step
// finds them as fresh as a rebuild would make them, and building them again
// would only cost the window's first frame time.
bool CMainFrame::menus_as_built_for_language() const
{
    return language_of_untouched_menus_ == document_.language();
}

// A Hebrew window reads from the right: its toolbar, grip first, stands at
// the right end of its row (a stretch after the last button takes up the
// rest, at the left), and the status bar's prompts stand at the right.
void CMainFrame::place_bars_for_language(bool right_to_left)
{
    if (auto* prompts = qobject_cast<PromptStatusBar*>(statusBar()))
        prompts->set_prompts_from_the_right(right_to_left);
    if (!right_to_left || toolbar_->actions().isEmpty())
        return;
    auto* stretch = new QWidget(toolbar_);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar_->addWidget(stretch);
}

bool CMainFrame::carry_out_own_command(int id)
{
    switch (id) {
    case cmd_document_ready:
        on_document_ready();
        return false; // it goes on into the ordinary routing, where nothing else takes it
    case cmd_print_item:
    case cmd_heb_print:
        send_command(this, cmd_print);
        return true;
    case cmd_edit_copy:
        carry_out_copy_command(*view_);
        return true;
    case cmd_heb_exit:
        send_command(this, cmd_app_exit);
        return true;
    case cmd_view_toolbar:
        toolbar_->setVisible(toolbar_->isHidden());
        return true;
    case cmd_view_status_bar:
        statusBar()->setVisible(statusBar()->isHidden());
        return true;
    case cmd_settings:
        carry_out_settings_command(document_, this, view_);
        return true;
    default:
        break;
    }
    const GraphCommandResult result = carry_out_graph_command(document_, id, chart_menus());
    if (result == GraphCommandResult::redraw)
        view_->update();
    return result != GraphCommandResult::not_a_graph_command;
}

bool CMainFrame::on_command(int id)
{
    if (id != cmd_document_ready)
        language_of_untouched_menus_.reset(); // a batch program's command may change a check or a bar
    if (carry_out_own_command(id))
        return true;
    if (view_->on_command(id))
        return true;
    return next_ != nullptr && next_->on_command(id);
}

void CMainFrame::refresh_bar_heights()
{
    update_chart_type_checks(document_, main_menu());
    const bool docked = toolbar_->isVisible() && !toolbar_->isFloating();
    toolbar_height_ = docked ? toolbar_->height() : 0;
    // Measured also while hidden: a hidden status bar keeps its band.
    status_bar_height_ = statusBar()->height();
}

void CMainFrame::paintEvent(QPaintEvent* event)
{
    refresh_bar_heights();
    QMainWindow::paintEvent(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The close box is the Exit command.
    event->ignore();
    send_command(this, cmd_app_exit);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (document_.run_settings().allow_open_file != 0 && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    activateWindow();
    if (document_.run_settings().allow_open_file == 0 || !event->mimeData()->hasUrls())
        return;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(dropped_file_name(url));
    }
    event->acceptProposedAction();
    // The drop is answered first and the files opened from the event loop:
    // a message box or the input-error box would otherwise keep the program
    // the files came from waiting for its answer.
    QMetaObject::invokeMethod(
        this, [this, paths] { open_dropped_files(paths); }, Qt::QueuedConnection);
}

// One document at a time: the last file dropped stays open. A script among
// them may forbid opening, or fail and end the run; the rest then stay shut.
void CMainFrame::open_dropped_files(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (document_.run_settings().allow_open_file == 0 || !open_file_(path))
            return;
    }
}
