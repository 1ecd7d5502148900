/*
 * Collects the compressed stream in one growing heap block, which the library fills a window of
 * jpeg_window_size bytes at a time. The callbacks set here place the first window at the block's
 * start, move it on whenever it is full, and work out the stream's length at the end. The block
 * belongs to the caller's JpegBuffer, so it outlives the compression object.
 */
#include "output/jpeg/jpeg_memory_destination.h"

#include <cstdlib>
#include <jerror.h>

namespace {

struct MemoryDestination {
    // Must stay first: destination_of casts the library's dest pointer back to this record.
    jpeg_destination_mgr library_side;
    JpegBuffer* buffer;
    std::size_t window_start;
};

MemoryDestination* destination_of(j_compress_ptr compressor)
{
    return reinterpret_cast<MemoryDestination*>(compressor->dest);
}

// Makes room for a whole window at window_start; a failure is the library's
// out-of-memory error, which ends the compression.
void offer_window(j_compress_ptr compressor)
{
    MemoryDestination* destination = destination_of(compressor);
    JpegBuffer& buffer = *destination->buffer;
    const std::size_t needed = destination->window_start + jpeg_window_size;
    if (needed > buffer.capacity) {
        std::size_t capacity = buffer.capacity ? buffer.capacity : jpeg_window_size;
        // With a capacity of one window and a second needed, one doubling does; the third makes it
        // four, so the fourth needs no realloc.
        while (capacity < needed)
            capacity *= 2;
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer.data, capacity));
        // A failed realloc leaves the old block in buffer, for its owner to free.
        if (!grown)
            ERREXIT1(compressor, JERR_OUT_OF_MEMORY, 1);
        buffer.data = grown;
        buffer.capacity = capacity;
    }
    destination->library_side.next_output_byte = buffer.data + destination->window_start;
    destination->library_side.free_in_buffer = jpeg_window_size;
}

void init_destination(j_compress_ptr compressor)
{
    destination_of(compressor)->window_start = 0;
    offer_window(compressor);
}

boolean empty_output_buffer(j_compress_ptr compressor)
{
    destination_of(compressor)->window_start += jpeg_window_size;
    offer_window(compressor);
    return TRUE;
}

void term_destination(j_compress_ptr compressor)
{
    MemoryDestination* destination = destination_of(compressor);
    destination->buffer->size =
        destination->window_start + (jpeg_window_size - destination->library_side.free_in_buffer);
}

} // namespace

void release_jpeg_buffer(JpegBuffer& buffer)
{
    std::free(buffer.data);
    buffer = {};
}

void use_memory_destination(j_compress_ptr compressor, JpegBuffer* buffer)
{
    if (!compressor->dest) {
        // The permanent pool keeps the record until the object is destroyed, so later compressions
        // reuse it.
        compressor->dest = static_cast<jpeg_destination_mgr*>((*compressor->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(compressor), JPOOL_PERMANENT, sizeof(MemoryDestination)));
    }
    MemoryDestination* destination = destination_of(compressor);
    destination->library_side.init_destination = init_destination;
    destination->library_side.empty_output_buffer = empty_output_buffer;
    destination->library_side.term_destination = term_destination;
    destination->buffer = buffer;
    destination->window_start = 0;
}
