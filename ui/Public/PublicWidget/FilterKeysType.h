#pragma once
// How the keyword-lists filter of the filtered list view compares a cell with its column's list.

namespace Tessel
{
enum FilterKeysType
{
    // The cell equals one of the list's strings; an empty list accepts no row.
    FilterKeysExact = 1,
    // The cell contains the list's first string; an empty list places no condition.
    FilterKeysContains = 2,
};
} // namespace Tessel
