#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <string>

#include "platform/chosen_file_name.h"
#include "platform/file_name_text.h"
#include "support/scratch_dir.h"

namespace {

QByteArray bytes_of(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The dialog lists a folder through Qt's own decoding; what it gives back
// reaches the file's bytes again, in the folders on the way as well.
TEST(chosen_file_name, a_name_shown_with_u_fffd_is_the_file_that_shows_so)
{
    ScratchDir scratch;
    std::filesystem::create_directory(scratch.path() / "dir\xff");
    const std::string alone = scratch.write("dir\xff/caf\xe9.orv", "");
    scratch.write("twin\xfe.orv", "");
    scratch.write("twin\xff.orv", "");
    const std::string plain = scratch.write("plain.orv", "");

    EXPECT_EQ(file_name_bytes(chosen_file_name(QFile::decodeName(bytes_of(alone)))), bytes_of(alone));
    EXPECT_EQ(file_name_bytes(chosen_file_name(QFile::decodeName(bytes_of(plain)))), bytes_of(plain));

    // Two files that look alike: neither is surely the one chosen, and one
    // that is not there is not guessed at; the name stays as the dialog gave it.
    for (const std::string& unsure : {scratch.path("twin\xff.orv"), scratch.path("gone\xff.orv")}) {
        const QString shown = QFile::decodeName(bytes_of(unsure));
        EXPECT_EQ(chosen_file_name(shown), shown) << unsure;
    }
}

} // namespace
