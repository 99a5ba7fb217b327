#include "ui/RecordSchedule/RecordScheduleInterface.h"

namespace Tessel
{
CRecordScheduleInterface::CRecordScheduleInterface() : CPlaceholderWidget("RecordSchedule") {}
} // namespace Tessel
