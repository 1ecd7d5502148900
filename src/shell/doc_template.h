// The single-document template: one document, one main window, one view.
// The window and its view are made with the first document, New or Open.
#pragma once

#include <memory>

#include "document/orv_doc.h"
#include "shell/main_frame.h"

class SingleDocTemplate {
public:
    // hebrew_menus_first: the language the window's menus are first built in.
    SingleDocTemplate(DocumentHost& host, CommandTarget* app, CMainFrame::FileOpener open_file,
                      bool hebrew_menus_first = false);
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
    bool hebrew_menus_first_;
    std::unique_ptr<CMainFrame> frame_;
};
