#include "shell/doc_template.h"

SingleDocTemplate::SingleDocTemplate(DocumentHost& host, CommandTarget* app, CMainFrame::FileOpener open_file,
                                     Language menus_language_first)
    : document_(host), app_(app), open_file_(std::move(open_file)),
      menus_language_first_(menus_language_first)
{
}

SingleDocTemplate::~SingleDocTemplate() = default;

void SingleDocTemplate::create_frame()
{
    if (frame_)
        return;
    // A document in a language of its own keeps it; one in the language a run
    // starts in takes the one its script is about to ask for.
    const Language document_language = document_.language();
    const Language menus =
        document_language != RunSettings{}.language() ? document_language : menus_language_first_;
    frame_ = std::make_unique<CMainFrame>(document_, app_, open_file_, menus);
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
