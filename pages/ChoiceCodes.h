#pragma once

#include <cstddef>

// The values the ECU stores for choices whose entries are not those values,
// one table for both directions: a user's choice writes the value of its
// entry, the refill shows the entry of the value the ECU holds.
namespace ChoiceCodes {

// Cylinder_Type_C of the cylinder choice's entries.
inline constexpr int CylinderCounts[] = {1, 2, 3, 4, 5, 6, 8};
// Inj_Speed_Num_C of the rpm sources, by the item data (0 to 10) of their
// entries.
inline constexpr int SpeedNums[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
// Service_time_limit in hours of the service interval choice's entries.
inline constexpr int ServiceHours[] = {0, 300, 500, 800, 1000, 2000, 5000, 8000};

// The engine types with mixed injection ("Mixed jet", "Mixed jet Turbo"):
// four cylinders, each with a direct and a port injector.
constexpr bool isMixedInjection(int engineType)
{
    return engineType == 4 || engineType == 5;
}

// The value of entry `index`; -1 for an index the table does not have.
template<std::size_t N> constexpr int valueOf(const int (&table)[N], int index)
{
    return index >= 0 && std::size_t(index) < N ? table[index] : -1;
}

// The entry that stands for `value`; -1 for a value no entry has.
template<std::size_t N> constexpr int entryOf(const int (&table)[N], int value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == value)
            return int(i);
    }
    return -1;
}

} // namespace ChoiceCodes
