#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
template <>
const CACSEventTables<ACSDoorEventInfo, ACSDoorEventSchedule>
    CACSEventSession<ACSDoorEventInfo, ACSDoorEventSchedule>::kTables{"ACSDoorEvent",
                                                                      "ACSDoorEventSchedule",
                                                                      "DoorID",
                                                                      "DoorGUID",
                                                                      &ACSDoorEventInfo::iDoorID,
                                                                      &ACSDoorEventInfo::szDoorGUID,
                                                                      &ACSDoorEventSchedule::iDoorID};
template class CACSEventSession<ACSDoorEventInfo, ACSDoorEventSchedule>;
} // namespace tessel
