// A fresh directory for one test's files, removed with everything in it.
// A test that cannot have one stops the program: it would write elsewhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of the named entry inside, as text; "" names the folder itself.
    std::string path(const std::string& name) const { return path_.string() + "/" + name; }
    std::vector<std::string> names() const; // what the folder holds, sorted

    // Writes the bytes as they are into the named file; returns its path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};
