#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include "output/image_memory.h"

namespace {

// Rows given back early must cost nothing that is still read: only the
// pages lying wholly inside the range go, the bytes around them stay.
TEST(image_memory, give_back_clears_only_the_whole_pages_inside_the_range)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    ImageMemory memory;
    ASSERT_TRUE(memory.allocate(4 * page));
    std::fill(memory.data(), memory.data() + memory.size(), std::uint8_t{0xAB});

    // From the middle of page 0 to the middle of page 3: pages 1 and 2 go.
    memory.give_back(memory.data() + page / 2, 3 * page);
    EXPECT_EQ(memory.data()[page - 1], 0xAB);
    EXPECT_EQ(memory.data()[page], 0);
    EXPECT_EQ(memory.data()[3 * page - 1], 0);
    EXPECT_EQ(memory.data()[3 * page], 0xAB);
    EXPECT_EQ(memory.data()[3 * page + page / 2], 0xAB);
}

TEST(image_memory, give_back_outside_the_block_touches_nothing)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    ImageMemory memory;
    ASSERT_TRUE(memory.allocate(2 * page));
    std::fill(memory.data(), memory.data() + memory.size(), std::uint8_t{7});
    memory.give_back(memory.data() + page, 4 * page); // runs past the end
    EXPECT_EQ(memory.data()[page], 7);
    EXPECT_EQ(memory.data()[2 * page - 1], 7);
}

} // namespace
