// What the output tests share beside the scratch folder of support/scratch_dir.h:
// an ordinary user's rights, whole-file reads, and an independent reading of
// JPEG streams through the decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

using Bytes = std::vector<std::uint8_t>;

// Root writes into any folder, so a test of a read-only folder takes an
// ordinary user's rights (nobody's) while this lives, when it runs as root.
// The folders it looks into must then be open to others.
class OrdinaryUserRights {
public:
    OrdinaryUserRights();
    ~OrdinaryUserRights();
    OrdinaryUserRights(const OrdinaryUserRights&) = delete;
    OrdinaryUserRights& operator=(const OrdinaryUserRights&) = delete;

private:
    bool taken = false;
};

// Whether the process may create files in folder, by its effective rights.
bool may_write_into(const std::string& folder);

Bytes read_bytes(const std::string& path);
void write_bytes(const std::string& path, const Bytes& bytes);
bool file_exists(const std::string& path);

struct DecodedJpeg {
    bool ok = false;
    int width = 0;
    int height = 0;
    bool progressive = false;
    std::vector<std::uint8_t> rgb; // top row first, red-green-blue
    int red(int x, int y) const { return rgb[(std::size_t(y) * width + x) * 3]; }
    int green(int x, int y) const { return rgb[(std::size_t(y) * width + x) * 3 + 1]; }
    int blue(int x, int y) const { return rgb[(std::size_t(y) * width + x) * 3 + 2]; }
};

DecodedJpeg decode_jpeg(const Bytes& stream);

// The marker codes (the byte after 0xFF) of the segments before the first scan.
std::vector<int> jpeg_header_markers(const Bytes& stream);
