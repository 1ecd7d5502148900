// The forms the window saves a chart in, chosen by the end of the file's
// name, compared ignoring case: every ending of the output formats
// (output/output_formats.h), a script for "orv" and the images and drawings
// for the others. The name needs no dot before them, as Save has always
// read the last characters alone.
#pragma once

#include <QString>
#include <optional>

#include "output/output_formats.h"

// The form path is saved in, or nothing when the program writes no such file.
std::optional<OutputFormat> save_format_of(const QString& path);

// The endings, for the message that tells why a name was refused:
// ".orv, .bmp, ... or .pdf", last_joint before the last one.
QString saved_endings_text(const QString& last_joint = QStringLiteral(" or "));
