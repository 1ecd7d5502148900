// The forms the window saves a chart in, chosen by the end of the file's
// name, compared ignoring case: a script for "orv", the images for "bmp" and
// "jpg" and the vector drawings for "svg" and "pdf" (the five the save dialog
// offers), and the JPEG and PNG images also for "jpeg" and "png", the other
// endings --export writes. The name needs no
// dot before them, as Save has always read the last characters alone.
#pragma once

#include <QString>
#include <optional>

enum class SaveFormat { script, bitmap, jpeg, png, svg, pdf };

// The form path is saved in, or nothing when the program writes no such file.
std::optional<SaveFormat> save_format_of(const QString& path);

// The endings, for the message that tells why a name was refused:
// ".orv, .bmp, ... or .pdf", last_joint before the last one.
QString saved_endings_text(const QString& last_joint = QStringLiteral(" or "));
