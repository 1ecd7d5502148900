#include "support/byte_stream.h"

namespace {

// fmemopen wants a buffer even for no bytes; a read-only stream never
// writes to it, so the const may go.
std::FILE* open_bytes(const void* data, std::size_t size)
{
    static char no_bytes[1];
    void* buffer = size == 0 ? no_bytes : const_cast<void*>(data);
    return fmemopen(buffer, size, "r");
}

} // namespace

ByteStream::ByteStream(std::string_view bytes) : ByteStream(bytes.data(), bytes.size())
{
}

ByteStream::ByteStream(const void* data, std::size_t size) : file_(open_bytes(data, size))
{
}

ByteStream::~ByteStream()
{
    if (file_ != nullptr)
        std::fclose(file_);
}
