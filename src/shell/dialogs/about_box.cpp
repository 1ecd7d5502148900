/*
 * Builds the About box from its dialog resource and runs it modally; without the resource or a
 * display nothing happens.
 */
#include "shell/dialogs/about_box.h"

#include <memory>

#include <QDialog>

#include "resources/builder.h"
#include "resources/resources.h"
#include "shell/headless.h"

void show_about_box(QWidget* parent)
{
    const DialogResource* resource = find_dialog(dialog_about);
    if (resource == nullptr || no_display())
        return;
    std::unique_ptr<QDialog> box(build_dialog(*resource, parent));
    box->exec();
}
