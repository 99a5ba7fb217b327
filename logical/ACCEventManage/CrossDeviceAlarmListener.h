#pragma once

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QObject>

#include <string>

namespace ACC
{
struct ACCAlarmInfoStruct;
}

namespace TESSEL
{
// Hears the access-control alarms the UI data controller publishes, for the cross-device linkage rules.
// Made once through OxelGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>::Instance(application),
// after the controller's facade. The linkage itself is not carried out yet: the slots do nothing.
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
