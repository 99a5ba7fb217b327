#pragma once
// The recording schedule module ("RecordSchedule"). Its pages come with their subsystem; until then its page is empty.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/PlaceholderWidget.h"

namespace Tessel
{
class CRecordScheduleInterface : public CPlaceholderWidget<tessel::IAbstractWidget>
{
public:
    CRecordScheduleInterface();
};
} // namespace Tessel
