// A compression destination that keeps the whole JPEG stream in memory.
//
// The library is offered the buffer in windows of 131,072 bytes, each
// directly behind the one it filled, so the stream lies contiguously at the
// start of the buffer. The buffer grows whenever the next window would not
// fit, so a stream of any length fits, and a small image needs no more than
// one window. It is plain malloc'd memory: a fatal compression error leaves
// through a long jump, which runs no destructors, and the caller frees it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

constexpr std::size_t jpeg_window_size = 0x20000;

struct JpegBuffer {
    unsigned char* data = nullptr;
    std::size_t capacity = 0;
    std::size_t size = 0; // bytes of the finished stream
};

void release_jpeg_buffer(JpegBuffer& buffer);

// Installs the destination on the compression object, writing into buffer.
// The record is made once in the object's permanent pool and reused.
void use_memory_destination(j_compress_ptr compressor, JpegBuffer* buffer);
