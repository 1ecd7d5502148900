// Bytes in memory as a read-only stdio stream, so a test or a fuzzer hands
// its input to the script reader without writing a file for each one.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

class ByteStream {
public:
    // The bytes must outlive the stream; they are read, never copied.
    explicit ByteStream(std::string_view bytes);
    ByteStream(const void* data, std::size_t size);
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // Null when the stream could not be made.
    std::FILE* get() const { return file_; }

private:
    std::FILE* file_;
};
