#pragma once
// Third-generation classic device alarms (command 0x4007): a 152-byte header and a list of channel, disk or
// recording-channel numbers. The length handed over counts the list after the header's first 140 bytes; a
// record handed shorter than the whole header is refused. Reception copies at most 2048 bytes of the list
// (never more than that length leaves, nor more than the header counts); production reads only what was
// copied.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>

#include <cstddef>
#include <cstdint>

namespace tessel
{
class CAlarmV40Factory : public CBaseAlarmFactory
{
public:
    struct RawAlarmV40 : CRawAlarmRecord<DAXO_ALARMINFO_V40>
    {
        static constexpr std::size_t kDataSize = 2048;

        RawAlarmV40() = default;
        // `length` as the library handed it with the record (at least the header's 152 bytes).
        RawAlarmV40(int command, const DAXO_ALARMER& alarmer, const DAXO_ALARMINFO_V40& header, unsigned int length);
        RawAlarmV40(const RawAlarmV40&) = delete;
        RawAlarmV40& operator=(const RawAlarmV40&) = delete;

        // The numbers of the list that were copied.
        std::size_t GetNumberCount() const { return uiDataLength / sizeof(std::uint32_t); }

        // The header's pointer points here once a list was copied (null otherwise).
        std::uint32_t dwAlarmData[kDataSize / sizeof(std::uint32_t)] = {};
        unsigned int uiDataLength = 0; // bytes copied into dwAlarmData
    };
    using CAlarmV40Task = CRawAlarmTask<RawAlarmV40>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawAlarmV40& raw);
};
} // namespace tessel
