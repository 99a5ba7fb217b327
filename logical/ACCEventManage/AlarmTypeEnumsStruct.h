#pragma once
// Device event codes of the access-control hosts and the (main type, sub type) pairs the client names events by.
// Pure functions over constant tables: any thread.

namespace ACC
{
struct AlarmTypeEnumsStruct
{
    enum Major : int
    {
        MAJOR_DEVICE = 0,
        MAJOR_ALARM_INPUT = 1,
        MAJOR_DOOR = 2,
        MAJOR_CARD_READER = 3,
    };

    // 0 for a sub type outside the main type's table (or one without a code); -1 for an unknown main type.
    static int GetEventCodeByMainSubType(int mainType, int subType);
    // Always writes both; (-1, -1) for a code no pair has.
    static void GetMainSubTypeByEventCode(int& mainType, int& subType, const int& eventCode);
};
} // namespace ACC
