// The memory behind an off-screen image and a packed DIB: one block mapped
// straight from the system, so that a large block comes in huge pages (its
// first touch costs a fraction of the page faults), gives its unused tail
// back when it shrinks, and its release returns the memory at once.
// Fresh memory reads as zeros.
#pragma once

#include <cstddef>
#include <cstdint>

class ImageMemory {
public:
    ImageMemory() = default;
    ~ImageMemory() { release(); }
    ImageMemory(ImageMemory&& other) noexcept;
    ImageMemory& operator=(ImageMemory&& other) noexcept;
    ImageMemory(const ImageMemory&) = delete;
    ImageMemory& operator=(const ImageMemory&) = delete;

    // False, holding nothing, when the memory cannot be had.
    bool allocate(std::size_t size);
    // Keeps the first size bytes (no more than it holds).
    void shrink(std::size_t size);
    // Returns the whole pages inside [from, from + size) to the system while
    // the block stays mapped: they read as zeros from then on. Calls for
    // ranges that do not overlap may run on several threads at once.
    void give_back(const std::uint8_t* from, std::size_t size) const;
    void release();

    std::uint8_t* data() const { return block; }
    std::size_t size() const { return length; }
    explicit operator bool() const { return block != nullptr; }

private:
    std::uint8_t* block = nullptr;
    std::size_t length = 0;
    std::size_t mapped = 0;
};
