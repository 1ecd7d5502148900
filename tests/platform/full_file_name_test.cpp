/*
 * Checks that a relative file name is completed against the working folder byte for byte, even
 * where the bytes are not valid UTF-8. The results are compared as QByteArray, so a byte changed
 * by text decoding would show up as a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/file_name_text.h"
#include "platform/full_file_name.h"
#include "support/scratch_dir.h"

namespace {

QByteArray bytes_of(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs the test in a folder of its own and goes back where it was after.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(before_); }

private:
    std::filesystem::path before_;
};

TEST(full_file_name, a_relative_name_is_taken_against_the_working_folders_bytes)
{
    ScratchDir scratch;
    const std::filesystem::path folder = scratch.path() / "dir\xff";
    std::filesystem::create_directory(folder);
    // Declared after scratch, so it is destroyed first and the process has left the folder before
    // the ScratchDir goes.
    const InFolder inside(folder);
    const std::string base = folder.string();
    EXPECT_EQ(file_name_bytes(working_folder_name()), bytes_of(base));
    // Neither sub nor x is ever created, so the dots have to be resolved from the text alone.
    const struct {
        std::string name;
        std::string full;
    } cases[] = {
        {"a.orv", base + "/a.orv"},
        {"caf\xe9\xff.orv", base + "/caf\xe9\xff.orv"},
        {"./sub//../b\xfe.orv", base + "/b\xfe.orv"},
        {"../dir\xff/a.orv", base + "/a.orv"},
        {base + "/./x/../a.orv", base + "/a.orv"},
        {"/tmp/e\xe9.orv", "/tmp/e\xe9.orv"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(file_name_bytes(full_file_name(file_name_text(each.name))), bytes_of(each.full))
            << each.name;
}

} // namespace
