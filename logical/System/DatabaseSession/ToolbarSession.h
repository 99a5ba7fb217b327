#pragma once
// Table Toolbar of the "System" database: one row per place (place, visible flag, button type).

namespace tessel
{
struct ToolbarStruct;

// Static operations only.
class ToolbarSession
{
public:
    ToolbarSession() = delete;

    // The built-in layout, then every stored row of place 0 to 11 over it (any non-zero flag is visible);
    // true when a row was applied.
    static bool Query(ToolbarStruct& layout);
    // Twelve rows, places 0 to 11; run it inside Begin and Commit (or Rollback on false).
    static bool ClearAndInsert(const ToolbarStruct& layout);
    static bool Remove();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
