#pragma once
// The alarm panel's entry for device alarms: it takes each alarm event the UI data controller publishes, drops
// the kinds the list does not show, turns the start and end of pulse-type alarms into a status signal, resolves
// the object that raised the alarm to its name and to the linkage configured for the alarm's event type, raises
// the door multi-authentication signals and hands one alarm-info record to the alarm model. GUI thread only.

#include "logical/Common/StrGUID.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <ctime>
#include <string>

namespace Tessel
{
class CAlarmEventAlarmListener : public QObject, public OxelGUIToolkit::CUiSingleton<CAlarmEventAlarmListener>
{
    Q_OBJECT

public:
    ~CAlarmEventAlarmListener() override;

    // Alarm types the list never shows.
    bool IsNeddFilter(tessel::Alarm::AlarmType type) const;
    // Alarm types whose start and end only change the status; their pulses are listed.
    bool IsPlusAlarm(tessel::Alarm::AlarmType type) const;

signals:
    // A Tessel::CAlarmInfoEvent, valid during the emit only: receivers live on the listener's thread.
    void SignalAlarmInfoEvent(QObject* record);
    void SignalAlarmStatusChanged(bool start);
    void SignalClientAlarmEventUrl(unsigned int alarmID, unsigned int pulseNo, const tessel::StrGUID& channelGUID,
                                   const QString& url, time_t time, unsigned int urlType);
    void SignalMultiAuthenOpenDoor(const std::string& deviceGUID, const std::string& doorID, time_t time);
    void SignalMultiAuthenTimeOut(const std::string& deviceGUID, const std::string& doorID);
    void SignalMultiAuthenException(const std::string& deviceGUID, const std::string& doorID);

public slots:
    void OnClientAlarmEvent(QObject* object);

private:
    friend class OxelGUIToolkit::CUiSingleton<CAlarmEventAlarmListener>;
    // Takes the signals of the controller alive at that moment.
    CAlarmEventAlarmListener();
};
} // namespace Tessel
