// The face names the Fonts page offers: every scalable font family installed,
// once each by its own name (no foundry tags, no generic aliases; see
// platform/installed_families.h), sorted, and the rule that picks the entry a
// face name stands for.
#pragma once

#include <QStringList>

// Families whose names the charts can take as face names: at most 31
// characters, all of them ASCII. Sorted ignoring letter case.
QStringList scalable_font_families();

// The first entry that begins with face (letter case ignored); else the
// first that begins with the language's default face; else -1.
int select_face_entry(const QStringList& entries, const QString& face, const QString& default_face);
