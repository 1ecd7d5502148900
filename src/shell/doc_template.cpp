#include "shell/doc_template.h"

SingleDocTemplate::SingleDocTemplate(DocumentHost& host, CommandTarget* app, CMainFrame::FileOpener open_file,
                                     bool hebrew_menus_first)
    : document_(host), app_(app), open_file_(std::move(open_file)), hebrew_menus_first_(hebrew_menus_first)
{
}

SingleDocTemplate::~SingleDocTemplate() = default;

void SingleDocTemplate::create_frame()
{
    if (!frame_)
        frame_ = std::make_unique<CMainFrame>(document_, app_, open_file_,
                                              hebrew_menus_first_ || document_.hebrew() != 0);
}

OpenResult SingleDocTemplate::open_document_file(const QString& path)
{
    create_frame();
    const OpenResult result = document_.open_document_file(path);
    if (result == OpenResult::already_open && frame_->isVisible()) {
        frame_->raise();
        frame_->activateWindow();
    }
    return result;
}

void SingleDocTemplate::new_document()
{
    create_frame();
    document_.on_new_document();
}
