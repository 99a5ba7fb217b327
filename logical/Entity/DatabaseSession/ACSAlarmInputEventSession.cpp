#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
template <>
const CACSEventTables<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>
    CACSEventSession<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>::kTables{
        "ACSAlarmInputEvent",
        "ACSAlarmInputSchedule",
        "AlarmInputID",
        "AlarmInputGUID",
        &ACSAlarmInputEventInfo::iAlarmInputID,
        &ACSAlarmInputEventInfo::szAlarmInputGUID,
        &ACSAlarmInputEventSchedule::iAlarmInputID};
template class CACSEventSession<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>;
} // namespace tessel
