// The font families installed, by the names users and scripts give them.
//
// Qt's font database lists a family once per foundry when several foundries
// make it ("Nimbus Sans [UKWN]", "Nimbus Sans [urw]"), and lists fontconfig's
// generic aliases ("Sans Serif", "Serif", "Monospace") beside the families.
// Neither is a face name: a tagged name picks one foundry's files where the
// plain name lets the font matching choose, so a face saved under it draws
// differently, and an alias stands for whatever family fontconfig prefers.
#pragma once

#include <QString>
#include <QStringList>

// A family name as Qt lists it, without the bracketed foundry.
QString family_without_foundry(const QString& listed);

// Every scalable family Qt can draw that fontconfig has font files of, once
// each, by its own name; in no particular order.
QStringList installed_scalable_families();
