#pragma once
// Which camera channels are in alarm now, per alarm type, as the UI data controller's alarm events tell:
// play windows ask it when live view starts and follow its signal while they show a camera. One per
// process, living in the GUI thread; the queries are for the GUI thread only.

#include <PluginAPI/Alarm/AlarmDefine.h>

#include <Tamber/Singleton.h>

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <map>
#include <string>
#include <utility>

namespace tessel
{
class ICamera;
using StrGUID = std::string;
} // namespace tessel

namespace OxelPlayWindow
{
struct AlarmParam
{
    tessel::Alarm::AlarmType enumAlarmType = tessel::Alarm::ALARM_TYPE_NONE;
    QString strAlarmName;
};

class CStreamPlayWindowAlarmListener : public QObject, public Tamber::CSingleton<CStreamPlayWindowAlarmListener>
{
    Q_OBJECT
    friend class Tamber::CSingleton<CStreamPlayWindowAlarmListener>;

public:
    ~CStreamPlayWindowAlarmListener() override;

    // False for the camera alarm types, true for every other code.
    bool FilterAlarmType(tessel::Alarm::AlarmType type) const;
    bool IsCameraAlarmType(const tessel::Alarm::AlarmType& type) const;
    bool IsCameraAlarm(tessel::ICamera* camera, tessel::Alarm::AlarmType type);
    // The camera's active alarms, one AlarmParam per QVariant, in the fixed reporting order.
    bool GetCameraAlarmType(tessel::ICamera* camera, QList<QVariant>& list);

Q_SIGNALS:
    void SignalUpdateAlarmState(tessel::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                tessel::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

private Q_SLOTS:
    void OnClientAlarmEvent(QObject* pEvent);

private:
    // Channel GUID, then the plug-in ID that owns the channel.
    using AlarmKey = std::pair<std::string, std::string>;

    CStreamPlayWindowAlarmListener();

    std::map<int, std::map<AlarmKey, AlarmParam>> m_mapParamTables;
    std::map<int, std::map<AlarmKey, tessel::Alarm::AlarmType>> m_mapTypeTables;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::AlarmParam)
