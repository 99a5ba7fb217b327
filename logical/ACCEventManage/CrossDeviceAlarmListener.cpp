#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include <Vistrel/PublicClientController.h>

namespace TESSEL
{
CCrossDeviceAlarmListener::CCrossDeviceAlarmListener(QObject* parent) : QObject(parent)
{
    connect(this, &CCrossDeviceAlarmListener::SignalAlarmTrigger, this, &CCrossDeviceAlarmListener::OnAlarmTrigger);
    // Without the facade there is nothing to hear.
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
                &CCrossDeviceAlarmListener::OnClientAlarmEvent);
    }
}

CCrossDeviceAlarmListener::~CCrossDeviceAlarmListener() = default;

void CCrossDeviceAlarmListener::OnClientAlarmEvent(QObject* /*pEvent*/) {}

void CCrossDeviceAlarmListener::OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& /*struAlarm*/) {}
} // namespace TESSEL
