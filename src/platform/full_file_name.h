// Full paths made from file names as text (file_name_text.h) without a trip
// through Qt's own file-name conversion. QFileInfo::absoluteFilePath and
// QDir::currentPath pass the name and the working folder through Qt's
// decoding (UTF-8, whatever the locale), which turns every byte that is not
// UTF-8 into U+FFFD: "b\xff.orv" in the working folder, or any name inside
// "dir\xff", then names a file that is not there.
#pragma once

#include <QString>

// The working folder, its bytes kept; empty when the system cannot tell it.
QString working_folder_name();

// name made absolute against the working folder and cleaned of ".", ".."
// and doubled slashes, as text only: links are not followed.
QString full_file_name(const QString& name);
