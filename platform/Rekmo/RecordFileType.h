#pragma once
// Record types of ordinary record files, as the devices report them.

namespace Rekmo
{
struct RecordFileType
{
    enum Type : int
    {
        RECORD_SCHEDULE = 0,
        RECORD_MOTION = 1,
        RECORD_ALARM = 2,
        RECORD_ALARM_OR_MOTION = 3,
        RECORD_ALARM_AND_MOTION = 4,
        RECORD_COMMAND = 5,
        RECORD_MANUAL = 6,
        RECORD_INTELLIGENT = 9,
        RECORD_PIR = 10,
        RECORD_WIRELESS = 11,
        RECORD_HELP = 12,
        RECORD_ALL_EVENT = 13,
        RECORD_SYNCHRONIZE = 22,
        RECORD_MOVE_BACK = 23,
        RECORD_POS = 25,
        RECORD_ALL = 255,
    };
};
} // namespace Rekmo
