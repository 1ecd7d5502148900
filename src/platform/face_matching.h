// Which installed face draws a face name that a chart script gives.
//
// Scripts name the faces of the platform they were written for. Those that
// Linux lacks go through our own substitution table to an installed face with
// the same metrics or the same Hebrew glyphs; any other name goes through the
// system's font matching (fontconfig). A chart drawn in Hebrew only accepts a
// face that has Hebrew glyphs, an English one only a face with Latin glyphs,
// so a script naming a symbol font still draws readable text.
#pragma once

#include <QFont>
#include <QStringList>
#include <string_view>

struct FaceMatch {
    QStringList families;         // the face chosen first, then fallbacks for glyphs it lacks
    double em_per_cell = 1.0;     // em size / (ascent + descent) of the chosen face
    double ascent_per_cell = 0.8; // ascent / (ascent + descent)
};

// The natural average character width of a font (its families, weight and
// style), per em, by the classic rule the faces the scripts name were built
// with: the advance widths of the lowercase letters and the space, weighted
// by how often they occur in English text. lfWidth is measured against it.
double classic_average_width_per_em(QFont font);

// Looked up once per name and language for the whole program run: the font
// database is searched only the first time. Safe from any thread: a chart
// drawn in the background looks its faces up as the window's own does.
const FaceMatch& match_face(std::string_view face_name, bool hebrew_text);

// The installed face our own table puts in place of a face name in a chart
// of the given language, or an empty string when the table does not know the name.
QString substitute_face(std::string_view face_name, bool hebrew_text = false);
