// Qt's own dialogs (the Open and print dialogs, the print preview, message
// boxes, standard buttons) in the language of the window. The program's own
// windows take their texts from the resources; these take Qt's, so while a
// FrameworkDialogLanguage for Hebrew lives, Qt's Hebrew translation is
// installed. The main window keeps one for as long as it shows a Hebrew
// chart, so each dialog only has to be dressed (dress_framework_dialog).
//
// The input-error box and the About box are built from our templates and
// keep their texts as written.
#pragma once

#include <memory>

#include "model/language.h"

class QDialog;
class QTranslator;
class QWidget;

class FrameworkDialogLanguage {
public:
    explicit FrameworkDialogLanguage(Language language);
    ~FrameworkDialogLanguage();
    FrameworkDialogLanguage(const FrameworkDialogLanguage&) = delete;
    FrameworkDialogLanguage& operator=(const FrameworkDialogLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

// The language of the chart of the main window widget belongs to: the
// language of the dialogs it owns. A run's first language, English, for a
// widget of no window.
Language language_shown(const QWidget* widget);

// The one call every dialog of Qt's own makes before it shows (Open, Save
// As, message boxes): it reads right to left when the chart of the window
// that owns it is in a language read so, as do the dialogs it opens itself (the print
// preview's print dialog), and a file dialog is Qt's own rather than the
// desktop's, so it speaks the window's language, at a size at which its
// columns show whole. The second form names the language itself.
void dress_framework_dialog(QDialog& dialog);
void dress_framework_dialog(QDialog& dialog, Language language);
