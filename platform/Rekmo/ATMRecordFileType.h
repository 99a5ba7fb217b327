#pragma once
// Record types of the record files of an ATM (card) recording.

namespace Rekmo
{
struct ATMRecordFileType
{
    enum Type : int
    {
        ATM_RECORD_SCHEDULE = 0,
        ATM_RECORD_MOTION = 1,
        ATM_RECORD_APPROACH = 2,
        ATM_RECORD_CASH_OUT = 3,
        ATM_RECORD_CASH_IN = 4,
        ATM_RECORD_COMMAND = 5,
        ATM_RECORD_MANUAL = 6,
        ATM_RECORD_VIBRATION = 7,
        ATM_RECORD_ENVIRONMENT = 8,
        ATM_RECORD_INTELLIGENT = 9,
        ATM_RECORD_PIR = 10,
        ATM_RECORD_WIRELESS = 11,
        ATM_RECORD_HELP = 12,
        ATM_RECORD_ALL_EVENT = 13,
        ATM_RECORD_ALL = 255,
    };
};
} // namespace Rekmo
