#include "platform/file_name_text.h"

#include <QUrl>

namespace {

constexpr char16_t escape_base = 0xDC00; // + a byte that is not part of valid UTF-8

// How long the sequence a lead byte opens is; 0 for no lead byte.
std::size_t length_from_lead(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead < 0xE0)
        return 2;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    return lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
}

// The length of the valid UTF-8 sequence at the start of bytes, 0 when there is none.
std::size_t utf8_sequence_length(std::string_view bytes)
{
    const std::size_t length = length_from_lead(static_cast<unsigned char>(bytes[0]));
    if (length == 0 || length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            return 0;
    }
    const QString decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
    // Overlong forms, encoded surrogates and values past U+10FFFF decode to U+FFFD.
    const bool replaced =
        decoded.contains(QChar::ReplacementCharacter) && bytes.substr(0, length) != "\xEF\xBF\xBD";
    return replaced ? 0 : length;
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
