#include "ui/EventManagement/EventChannelGroups.h"

#include <DaxoSDK/DaxoSDK.h>

namespace EventPage
{
int OutputGroupCount(std::uint32_t maxOutput, int localOutputs)
{
    const std::int64_t ip = std::int64_t(maxOutput) - std::max(localOutputs, 0);
    if (ip <= kLocalOutputs)
    {
        return 1;
    }
    const std::int64_t groups = 1 + (ip - kLocalOutputs + kGroupSize - 1) / kGroupSize;
    return static_cast<int>(std::min<std::int64_t>(groups, kMaxOutputGroups));
}

int RecordGroupCount(std::uint32_t maxRecordChannel)
{
    const std::uint64_t groups = (std::uint64_t(maxRecordChannel) + kGroupSize - 1) / kGroupSize;
    return static_cast<int>(std::min<std::uint64_t>(groups, kMaxRecordGroups));
}

int IPGroupCount(std::uint32_t reported)
{
    return static_cast<int>(std::clamp<std::uint32_t>(reported, 1, kMaxIPGroups));
}

tagDAXO_CHANNEL_GROUP GroupCondition(int channel, int group)
{
    tagDAXO_CHANNEL_GROUP condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<std::uint32_t>(channel);
    condition.dwGroup = static_cast<std::uint32_t>(group);
    return condition;
}

unsigned int LastDeviceError()
{
    return DAXO_GetLastError();
}
} // namespace EventPage
