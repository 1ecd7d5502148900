// Keys from the accelerator table.
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "platform/commands.h"
#include "resources/builder.h"

std::vector<QShortcut*> build_shortcuts(const AcceleratorTable& table, QWidget* window, QObject* target)
{
    std::vector<QShortcut*> shortcuts;
    for (const Accelerator& key : table.keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.key)), window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(true);
        const int id = key.id;
        // The rule is asked when the key arrives; a disabled command's key
        // does nothing.
        QObject::connect(shortcut, &QShortcut::activated, target, [target, id] { send_command(target, id); });
        shortcuts.push_back(shortcut);
    }
    return shortcuts;
}
