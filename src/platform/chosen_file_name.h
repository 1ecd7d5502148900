// A name chosen in a file dialog, taken back to the bytes of the file.
//
// A dialog hands its answer over through Qt's own file-name decoding, which
// turns every byte that is not UTF-8 into U+FFFD: a desktop's dialog that
// lists "caf\xe9.orv" gives back "caf\uFFFD.orv", a name no file has. Where
// a part of the name holds U+FFFD, the folder is read as bytes and the one
// entry that Qt's decoding turns into that part stands for it.
#pragma once

#include <QString>

// The chosen name as text whose bytes are the file's (file_name_text.h);
// chosen itself when it holds no U+FFFD, or when no single entry answers
// to a part of it, so that opening it reports the name the dialog gave.
QString chosen_file_name(const QString& chosen);
