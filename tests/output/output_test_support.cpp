/*
 * Lends the output tests an ordinary user's rights for a while, reads and writes whole files, and
 * takes JPEG streams apart. The rights change only the effective user, so the folder check asks by
 * effective rights too. Decoding goes through libjpeg, whose fatal errors jump back into
 * decode_jpeg and become a result that is not ok. The marker walk reads the bytes itself, without
 * the library.
 */
#include "output/output_test_support.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <pwd.h>
#include <unistd.h>

OrdinaryUserRights::OrdinaryUserRights()
{
    const passwd* nobody = getpwnam("nobody");
    // Only the effective user changes; the real one stays root, which lets the destructor switch
    // back. Without root or a nobody account, taken stays false and the destructor does nothing.
    if (geteuid() == 0 && nobody)
        taken = seteuid(nobody->pw_uid) == 0;
}

OrdinaryUserRights::~OrdinaryUserRights()
{
    if (taken && seteuid(0) != 0)
        std::abort(); // the rest of the tests would run with the wrong rights
}

bool may_write_into(const std::string& folder)
{
    // Without AT_EACCESS the check would go by the real user, still root under OrdinaryUserRights.
    return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

Bytes read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no bytes, the same as an empty one.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool file_exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

namespace {

// library_side must stay the first member: stop_decoding turns the library's pointer to it back
// into the whole struct.
struct DecodeErrors {
    jpeg_error_mgr library_side;
    std::jmp_buf return_point;
};

// libjpeg requires that error_exit does not return; its default one ends the process.
[[noreturn]] void stop_decoding(j_common_ptr object)
{
    std::longjmp(reinterpret_cast<DecodeErrors*>(object->err)->return_point, 1);
}

} // namespace

DecodedJpeg decode_jpeg(const Bytes& stream)
{
    // Static, so that the jump back skips no destructor of a local and finds the decoder's state
    // intact. Only one thread may decode at a time.
    static DecodedJpeg result;
    static jpeg_decompress_struct decoder;
    static DecodeErrors errors;
    result = {};
    decoder.err = jpeg_std_error(&errors.library_side);
    errors.library_side.error_exit = stop_decoding;
    if (setjmp(errors.return_point)) {
        jpeg_destroy_decompress(&decoder);
        return {};
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&decoder, TRUE);
    // The output colours must be chosen after the header is read, which sets a default, and before
    // decompression starts.
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    result.width = static_cast<int>(decoder.output_width);
    result.height = static_cast<int>(decoder.output_height);
    result.progressive = decoder.progressive_mode;
    result.rgb.resize(std::size_t(result.width) * result.height * 3);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = result.rgb.data() + std::size_t(decoder.output_scanline) * result.width * 3;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    result.ok = true;
    return result;
}

std::vector<int> jpeg_header_markers(const Bytes& stream)
{
    std::vector<int> markers;
    std::size_t at = 2; // behind the start-of-image marker
    // Four bytes must remain for a marker and its length.
    while (at + 4 <= stream.size() && stream[at] == 0xFF) {
        const int marker = stream[at + 1];
        markers.push_back(marker);
        if (marker == 0xDA)
            break;
        // The length counts its own two bytes but not the marker's: FF E0 00 10 at 2 leads to 2 +
        // 2 + 16 = 20.
        at += 2 + (std::size_t(stream[at + 2]) << 8 | stream[at + 3]);
    }
    return markers;
}
