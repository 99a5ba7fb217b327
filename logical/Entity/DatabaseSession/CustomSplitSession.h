#pragma once
// Table CustomSplit of the "Entity" database: one row per free-form window division that a view uses.

#include <array>
#include <vector>

namespace tessel
{
// One window of a free-form division: four values that the plug-ins lay it out by, kept and compared in order.
using GridPosition = std::array<int, 4>;

// One row of CustomSplit. GridPositions is stored as text: "0,0,1,1;1,0,1,1" for two windows.
struct CustomSplitStruct
{
    unsigned int uiID = static_cast<unsigned int>(-1);
    int iGridNum = 0;
    int iRowStretch = 0;
    int iColumnStretch = 0;
    std::vector<GridPosition> vecGridPositions;
};

bool operator==(const CustomSplitStruct& left, const CustomSplitStruct& right);
bool operator!=(const CustomSplitStruct& left, const CustomSplitStruct& right);

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class CustomSplitSession
{
public:
    CustomSplitSession() = delete;

    // Appends every row.
    static void Query(std::vector<CustomSplitStruct>& splits);
    // Replaces the record by the row with that ID; without such a row the record stays as it was.
    static void Query(CustomSplitStruct& split, unsigned int id);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    static void Insert(const CustomSplitStruct& split);
    // Rewrites every column but ID of the row with the record's ID.
    static void Update(const CustomSplitStruct& split);
    static void Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
