/*
 * Checks how file names pass between raw bytes and QString. file_name_text turns bytes into text
 * from which file_name_bytes recovers the same bytes, even where they are not valid UTF-8.
 * file_name_shown makes a form for people to read, and dropped_file_name brings a URL into the
 * same reversible text.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <string>

#include "platform/file_name_text.h"

namespace {

QByteArray bytes_of(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(file_name_text, every_name_comes_back_as_the_bytes_it_was)
{
    const std::string names[] = {
        "sales.orv",
        "b\xff.orv",
        "caf\xc3\xa9.orv",      // UTF-8
        "caf\xe9.orv",          // Latin-1
        "\xc3",                 // a lead byte alone
        "\xc0\xaf",             // an overlong slash
        "\xed\xa0\x80",         // an encoded surrogate
        "\xf0\x9f\x93\x8a.orv", // four bytes
        "\xef\xbf\xbd.orv",     // the replacement character itself
        std::string("a\x80\x81\xfe", 4),
    };
    // The comparison is made on bytes after a round trip, so the test does not depend on how stray
    // bytes are held inside the QString.
    for (const std::string& name : names)
        EXPECT_EQ(file_name_bytes(file_name_text(name)), bytes_of(name)) << name;
}

TEST(file_name_text, valid_utf8_reads_as_the_text_it_is)
{
    EXPECT_EQ(file_name_text("caf\xc3\xa9.orv"), QString::fromUtf8("caf\xc3\xa9.orv"));
    EXPECT_EQ(file_name_bytes(QStringLiteral("plain.orv")), QByteArray("plain.orv"));
    EXPECT_NE(file_name_text("b\xff.orv"), QString::fromUtf8("b\xff.orv"))
        << "the stray byte is kept, not replaced";
}

TEST(file_name_text, a_shown_name_writes_stray_bytes_as_escapes)
{
    // The bytes E9 and FF each come out as four visible characters, a backslash, an x and two hex
    // digits.
    EXPECT_EQ(file_name_shown(file_name_text("/tmp/caf\xe9\xff.orv")),
              QStringLiteral("/tmp/caf\\xe9\\xff.orv"));
    EXPECT_EQ(file_name_shown(file_name_text("caf\xc3\xa9 \xf0\x9f\x93\x8a.orv")),
              QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x93\x8a.orv"))
        << "UTF-8 text, a pair beyond the first plane included, reads as it is";
}

TEST(file_name_text, a_dropped_url_gives_the_bytes_it_carries)
{
    // %FF stands for a single byte that is not valid UTF-8, and it must arrive as that byte
    // instead of a replacement character.
    EXPECT_EQ(file_name_bytes(dropped_file_name(QUrl::fromEncoded("file:///tmp/b%FF.orv"))),
              QByteArray("/tmp/b\xff.orv"));
    EXPECT_EQ(file_name_bytes(dropped_file_name(QUrl::fromLocalFile(QStringLiteral("/tmp/with blank.orv")))),
              QByteArray("/tmp/with blank.orv"));
}

} // namespace
