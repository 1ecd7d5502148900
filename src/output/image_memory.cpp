/*
 * Keeps image bytes in a private anonymous mapping, so that whole pages can go back to the kernel
 * before the block is freed. The size asked for and the page-rounded size mapped are kept apart,
 * since unmapping needs the second.
 */
#include "output/image_memory.h"

#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

std::size_t page_size()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t whole_pages(std::size_t size)
{
    const std::size_t page = page_size();
    // With 4096-byte pages, 1 becomes 4096, 4096 stays and 4097 becomes 8192.
    return (size + page - 1) / page * page;
}

} // namespace

ImageMemory::ImageMemory(ImageMemory&& other) noexcept
    : block(std::exchange(other.block, nullptr)), length(std::exchange(other.length, 0)),
      mapped(std::exchange(other.mapped, 0))
{
}

ImageMemory& ImageMemory::operator=(ImageMemory&& other) noexcept
{
    if (this != &other) {
        release();
        block = std::exchange(other.block, nullptr);
        length = std::exchange(other.length, 0);
        mapped = std::exchange(other.mapped, 0);
    }
    return *this;
}

bool ImageMemory::allocate(std::size_t size)
{
    release();
    // mmap refuses a length of 0, so an empty block still takes one page. The old block is already
    // gone, so a failure leaves the object empty.
    const std::size_t pages = whole_pages(size == 0 ? 1 : size);
    void* mapping = mmap(nullptr, pages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return false;
    if (pages >= huge_page)
        madvise(mapping, pages, MADV_HUGEPAGE); // a hint: without it, ordinary pages
    block = static_cast<std::uint8_t*>(mapping);
    length = size;
    mapped = pages;
    return true;
}

void ImageMemory::shrink(std::size_t size)
{
    if (!block || size >= length)
        return;
    const std::size_t kept = whole_pages(size == 0 ? 1 : size);
    if (kept < mapped) {
        munmap(block + kept, mapped - kept);
        mapped = kept;
    }
    length = size;
}

void ImageMemory::release()
{
    if (block)
        munmap(block, mapped);
    block = nullptr;
    length = 0;
    mapped = 0;
}

void ImageMemory::give_back(const std::uint8_t* from, std::size_t size) const
{
    if (!block || from < block || from + size > block + mapped)
        return;
    const std::size_t page = page_size();
    // The start is rounded up and the end down, so bytes outside the range survive: with 4096-byte
    // pages, offset 100 and size 10000 drop only 4096 to 8192. Dropped pages stay mapped and read
    // as zeros.
    const std::size_t first = whole_pages(static_cast<std::size_t>(from - block));
    const std::size_t end = static_cast<std::size_t>(from - block) + size;
    const std::size_t last = end / page * page;
    if (first < last)
        madvise(block + first, last - first, MADV_DONTNEED);
}
