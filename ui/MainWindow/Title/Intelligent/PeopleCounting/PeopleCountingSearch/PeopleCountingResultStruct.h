#pragma once
// One successful people counting search of one camera for one period, keyed by group, camera and begin.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingDataStruct.h"

#include <cstdint>

namespace Tessel
{
struct PeopleCountingResultStruct
{
    unsigned int uiGroupID = 0xFFFFFFFFu; // all bits set: not searched for a group
    unsigned int uiCameraID = 0;
    std::int64_t llBeginTime = 0;
    PeopleCountingDataStruct struData;
};
} // namespace Tessel
