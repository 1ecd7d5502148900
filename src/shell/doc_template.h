// The single-document template: one document, one main window, one view.
// The window and its view are made with the first document, New or Open.
#pragma once

#include <memory>

#include "document/orv_doc.h"
#include "shell/main_frame.h"

class SingleDocTemplate {
public:
    // menus_language_first: the language the window's menus are first built
    // in, when the document's own is the one a run starts in.
    SingleDocTemplate(DocumentHost& host, CommandTarget* app, CMainFrame::FileOpener open_file,
                      Language menus_language_first = Language::english);
    ~SingleDocTemplate();

    // The open sequence; a file already open only brings its window forward.
    OpenResult open_document_file(const QString& path);
    void new_document();

    COrvDoc& document() { return document_; }
    CMainFrame* frame() const { return frame_.get(); }

private:
    void create_frame();

    COrvDoc document_;
    CommandTarget* app_;
    CMainFrame::FileOpener open_file_;
    Language menus_language_first_;
    std::unique_ptr<CMainFrame> frame_;
};
