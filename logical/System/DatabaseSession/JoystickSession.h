#pragma once
// Table Joystick of the "System" database: one row per key bound otherwise than by default (key, operation).

namespace tessel
{
struct JoystickStruct;

// Static operations only.
class JoystickSession
{
public:
    JoystickSession() = delete;

    // The built-in record, then every stored row of a known key over it; true when a row was applied.
    static bool Query(JoystickStruct& record);
    // Every key in order; run it inside Begin and Commit (or Rollback on false).
    static bool ClearAndInsert(const JoystickStruct& record);
    static bool Remove();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
