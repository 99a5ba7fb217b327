#pragma once
// Key of an alarm log row in the log-ID cache: the alarm and its pulse (0xFFFFFFFF for the row of the
// alarm's beginning).

namespace tessel
{
struct AlarmLogIDKey
{
    unsigned int idAlarm = 0;
    unsigned int noPulse = 0;

    bool operator==(const AlarmLogIDKey& other) const { return idAlarm == other.idAlarm && noPulse == other.noPulse; }
    bool operator<(const AlarmLogIDKey& other) const
    {
        return idAlarm != other.idAlarm ? idAlarm < other.idAlarm : noPulse < other.noPulse;
    }
};
} // namespace tessel
