// Qt's own dialogs (the print dialog, the print preview) in the script's
// language. The program's own windows take their texts from the resources;
// these take Qt's, so while one of them lives a Hebrew chart installs Qt's
// Hebrew translation and the dialog reads right to left. Only for as long as
// the dialog lives: the framework's other messages stay as they are.
#pragma once

#include <memory>

class QTranslator;
class QWidget;

class FrameworkDialogLanguage {
public:
    explicit FrameworkDialogLanguage(bool hebrew);
    ~FrameworkDialogLanguage();
    FrameworkDialogLanguage(const FrameworkDialogLanguage&) = delete;
    FrameworkDialogLanguage& operator=(const FrameworkDialogLanguage&) = delete;

    // Sets the dialog's reading direction; call before it is shown.
    void dress(QWidget& dialog) const;

    // False when the Hebrew translation is not installed (the dialog then
    // speaks English, still right to left).
    bool translated() const { return translator_ != nullptr; }

private:
    bool hebrew_;
    std::unique_ptr<QTranslator> translator_;
};
