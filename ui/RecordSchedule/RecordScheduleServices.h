#pragma once
// What the recording schedule classes reach the same way: the shared parameter store, the template store and the
// facade's text for the device library's last error.

#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QString>

namespace Tessel
{
inline CRecordScheduleParameter* ParameterStore()
{
    return OxelGUIToolkit::CUiSingleton<CRecordScheduleParameter>::Instance();
}

inline CScheduleDbMgr* TemplateStore()
{
    return OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance();
}

// Empty without a facade.
inline QString DeviceErrorText()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetErrorInfoByCode(1, static_cast<int>(DAXO_GetLastError())) : QString();
}
} // namespace Tessel
