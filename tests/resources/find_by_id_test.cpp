// The look-up shared by menus, toolbars, accelerators, dialogs and strings.
#include <gtest/gtest.h>

#include "resources/find_by_id.h"

namespace {

struct Entry {
    int id;
    const char* name;
};

// Id 128 occurs twice on purpose, to show that the earlier entry wins.
constexpr Entry entries[] = {{128, "first"}, {153, "second"}, {128, "repeated"}};
// In the reverse order of the entries, so a position in one table does not fit the other.
const Entry* const pointers[] = {&entries[1], &entries[0]};

} // namespace

TEST(find_by_id, finds_the_first_entry_with_the_id_in_a_table_of_entries)
{
    // Compares addresses, so neither a copy nor the later entry with the same id would pass.
    EXPECT_EQ(find_by_id(entries, 153), &entries[1]);
    EXPECT_EQ(find_by_id(entries, 128), &entries[0]);
    EXPECT_EQ(find_by_id(entries, 129), nullptr);
}

TEST(find_by_id, finds_through_a_table_of_pointers_to_entries)
{
    EXPECT_EQ(find_by_id(pointers, 128), &entries[0]);
    EXPECT_EQ(find_by_id(pointers, 153), &entries[1]);
    EXPECT_EQ(find_by_id(pointers, 0), nullptr);
}
