#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
template <>
const CACSEventTables<ACSCardReaderEventInfo, ACSCardReaderSchedule>
    CACSEventSession<ACSCardReaderEventInfo, ACSCardReaderSchedule>::kTables{"ACSCardReaderEvent",
                                                                             "ACSCardReaderSchedule",
                                                                             "CardReaderID",
                                                                             "CardReaderGUID",
                                                                             &ACSCardReaderEventInfo::iCardReaderID,
                                                                             &ACSCardReaderEventInfo::szCardReaderGUID,
                                                                             &ACSCardReaderSchedule::iCardReaderID};
template class CACSEventSession<ACSCardReaderEventInfo, ACSCardReaderSchedule>;
} // namespace tessel
