#pragma once
// Table Keyboard of the "System" database: one row per key bound otherwise than by default (key, operation).

namespace tessel
{
struct KeyboardStruct;

// Static operations only.
class KeyboardSession
{
public:
    KeyboardSession() = delete;

    // The built-in record, then every stored row of a known key over it; true when a row was applied.
    static bool Query(KeyboardStruct& record);
    // Every key in order; run it inside Begin and Commit (or Rollback on false).
    static bool ClearAndInsert(const KeyboardStruct& record);
    static bool Remove();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
