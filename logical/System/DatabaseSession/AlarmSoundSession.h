#pragma once
// Table AlarmSound of the "System" database: one row per custom alarm sound (ID, SoundName, SoundFile).

#include <vector>

namespace tessel
{
struct SelfAlarmSound;

// Static operations only. Failures are logged by the connection.
class AlarmSoundSession
{
public:
    AlarmSoundSession() = delete;

    // Appends one sound per row in table order; true when the vector is not empty afterwards.
    static bool Query(std::vector<SelfAlarmSound>& sounds);
    static bool IsExist(unsigned int id);
    // The largest ID m when it is 10 or more, else m + 10 (10 for an empty table).
    static unsigned int QueryMaxID();
    static bool InsertAlarmSound(const SelfAlarmSound& sound);
    // Updates the row of the sound's ID, or inserts it when there is none.
    static bool UpdateAlarmSound(const SelfAlarmSound& sound);
    static bool Remove(unsigned int id);
    static bool Clear();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
