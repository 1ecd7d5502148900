// File names as the system gives them: bytes, UTF-8 as a rule but not
// always. A name such as "b\xff.orv" decoded by Qt's usual UTF-8 decoding
// turns the stray byte into U+FFFD, and the file can no longer be opened by
// the name the user gave. These two keep every byte: valid UTF-8 decodes as
// usual, and every other byte becomes the lone low surrogate U+DC00 + byte,
// which no decoded text holds outside a surrogate pair, and comes back as
// that byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

class QUrl;

QString file_name_text(std::string_view bytes);
QByteArray file_name_bytes(const QString& name);

// The name as a person reads it in a title or a message: the text it is,
// with every byte that is not UTF-8 written as \xHH, since a lone escape
// unit shows as an empty box, or not at all.
QString file_name_shown(const QString& name);

// The name of a local file dropped on the window, its bytes as the URL
// carries them percent-encoded.
QString dropped_file_name(const QUrl& url);
