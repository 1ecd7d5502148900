#include "shell/dialogs/save_dialogs.h"

#include <QFileDialog>

#include "platform/chosen_file_name.h"
#include "resources/resources.h"
#include "script/report_line.h"
#include "shell/dialogs/framework_dialog_language.h"
#include "shell/headless.h"

namespace {

struct SaveDialogLook {
    QStringList filters;
    const char* default_suffix; // empty: the name is kept as typed
};

SaveDialogLook look_of(SaveDialog dialog, const QWidget* parent)
{
    return {save_dialog_filters(dialog, language_shown(parent)), dialog == SaveDialog::save_as ? "orv" : ""};
}

} // namespace

QStringList save_dialog_filters(SaveDialog dialog, Language language)
{
    if (dialog != SaveDialog::save_as)
        return {QStringLiteral("All Files (*.*)")};
    QStringList filters;
    for (const std::string& filter : save_as_filters(language))
        filters.append(QString::fromStdString(filter));
    return filters;
}

QString ask_save_path(QWidget* parent, SaveDialog dialog)
{
    if (no_display()) {
        print_report_line("orvilo: Save As: no display to choose a file name on; nothing was saved");
        return {};
    }
    const SaveDialogLook look = look_of(dialog, parent);
    // Qt's own dialog, not the desktop's: it is the one that takes the
    // chart's language rather than the desktop's.
    QFileDialog chooser(parent);
    chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dress_framework_dialog(chooser);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilters(look.filters);
    chooser.selectNameFilter(look.filters.front());
    chooser.setDefaultSuffix(QString::fromLatin1(look.default_suffix));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    // The dialog shows a stray byte of a name as U+FFFD: a file already
    // there is saved to under its own bytes.
    return chosen_file_name(chooser.selectedFiles().front());
}
