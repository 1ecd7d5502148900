// Icons from the program's own SVG resources.
#include <QIcon>

#include "resources/builder.h"

// Kept outside any namespace: the registration function it names is global.
static void load_icon_resources()
{
    // The icons live in a static library, whose resource registration the
    // linker would otherwise drop.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)loaded;
}

QIcon resource_icon(const char* name)
{
    load_icon_resources();
    if (name == nullptr) {
        return {};
    }
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(name)));
}
