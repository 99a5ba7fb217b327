#pragma once

#include "logical/ACCEventManage/ACCAlarmInfoStruct.h"

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QObject>

#include <string>

namespace Vistrel
{
class CClientAlarmEventPool;
}

namespace TESSEL
{
// Fills the copy from the alarm event object; the door texts of two special card numbers are read from the host.
void AlarmPoll2Alarm(ACC::ACCAlarmInfoStruct& info, Vistrel::CClientAlarmEventPool* event);

// Hears the access-control alarms the UI data controller publishes and carries out the cross-device linkage rules
// they match: their actions run on the alarm work thread. Made once through
// OxelGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>::Instance(application), after the controller's
// facade, on the GUI thread where the facade emits: the event object lives only during the emission, so it is
// read in the direct call.
class CCrossDeviceAlarmListener : public QObject, public OxelGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>
{
    Q_OBJECT

public:
    explicit CCrossDeviceAlarmListener(QObject* parent);
    ~CCrossDeviceAlarmListener() override;

signals:
    void SignalAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm);
    void SignalAddDlgTrigger(std::string strCardNo);

public slots:
    void OnClientAlarmEvent(QObject* pEvent);
    void OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm);
};
} // namespace TESSEL
