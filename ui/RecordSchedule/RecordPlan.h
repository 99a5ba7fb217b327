#pragma once
// The week plan and advanced values of a channel record configuration (DAXO_RECORD_V40), shared by the
// encoding device's recording and a storage server's recording of a camera, and the advanced dialog's value
// record copied to and from them.

#include "ui/RecordSchedule/LocalRecordCfg.h"

#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/ScheduleData.h>

namespace Tessel
{
class CAdvancedRecordCfg;

namespace RecordPlan
{
bool IsEnabled(const DAXO_RECORD_V40& record);
void SetEnabled(DAXO_RECORD_V40& record, bool enable);
// Days 0 to 6, each present; an all-day day reads as one whole day of its all-day type.
void ReadWeek(const DAXO_RECORD_V40& record, OxelGUIToolkit::WeekSchedule& week);
// A whole week of whole days keeps the device's all-day days (their segments, with the new type); any other
// week clears the seven all-day flags. Segments past a day's eighth are dropped.
void WriteWeek(DAXO_RECORD_V40& record, const OxelGUIToolkit::WeekSchedule& week);
RecordAdvanceParam ReadAdvance(const DAXO_RECORD_V40& record);
void WriteAdvance(DAXO_RECORD_V40& record, const RecordAdvanceParam& values);
bool operator==(const RecordAdvanceParam& left, const RecordAdvanceParam& right);

void ToDialog(CAdvancedRecordCfg& dialog, const RecordAdvanceParam& values);
RecordAdvanceParam FromDialog(const CAdvancedRecordCfg& dialog);
} // namespace RecordPlan
} // namespace Tessel
