#include "platform/file_name_text.h"

#include <QUrl>

#include "script/utf8_text.h"

namespace {

constexpr char16_t escape_base = 0xDC00; // + a byte that is not part of valid UTF-8

// The length of the valid UTF-8 character at the start of bytes, 0 when there
// is none; the one strict reading of UTF-8 the program has (utf8_text.h).
std::size_t utf8_sequence_length(std::string_view bytes)
{
    return utf8_character_at(bytes, 0).length;
}

bool is_escaped_byte(char16_t unit)
{
    return unit >= escape_base + 0x80 && unit <= escape_base + 0xFF;
}

} // namespace

QString file_name_text(std::string_view bytes)
{
    QString text;
    while (!bytes.empty()) {
        const std::size_t length = utf8_sequence_length(bytes);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(escape_base + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
        bytes.remove_prefix(length);
    }
    return text;
}

QByteArray file_name_bytes(const QString& name)
{
    QByteArray bytes;
    qsizetype start = 0; // of the run of ordinary text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (name.at(i).isHighSurrogate()) {
            ++i; // the pair's low half can look like an escaped byte
            continue;
        }
        if (!is_escaped_byte(unit))
            continue;
        bytes += name.mid(start, i - start).toUtf8();
        bytes += static_cast<char>(unit - escape_base);
        start = i + 1;
    }
    bytes += name.mid(start).toUtf8();
    return bytes;
}

QString file_name_shown(const QString& name)
{
    QString shown;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (name.at(i).isHighSurrogate() && i + 1 < name.size()) {
            shown += name.mid(i, 2); // a pair: one character beyond the first plane
            ++i;
        } else if (is_escaped_byte(unit)) {
            shown += QStringLiteral("\\x%1").arg(unit - escape_base, 2, 16, QLatin1Char('0'));
        } else {
            shown += name.at(i);
        }
    }
    return shown;
}

QString dropped_file_name(const QUrl& url)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return file_name_text(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
