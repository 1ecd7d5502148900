// The one look-up every resource kind shares: the entry of a table whose id
// matches, or nullptr. A table holds either the entries themselves or
// pointers to entries defined elsewhere (the menus, each in its language's
// file).
#pragma once

#include <iterator>

namespace resource_lookup {

template <typename Entry> const Entry* address_of(const Entry& entry)
{
    return &entry;
}

template <typename Entry> const Entry* address_of(const Entry* entry)
{
    return entry;
}

} // namespace resource_lookup

template <typename Table> auto find_by_id(const Table& table, int id)
{
    using Found = decltype(resource_lookup::address_of(*std::begin(table)));
    for (const auto& entry : table) {
        const Found found = resource_lookup::address_of(entry);
        if (found->id == id)
            return found;
    }
    return Found{nullptr};
}
