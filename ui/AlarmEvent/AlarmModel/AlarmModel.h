#pragma once
// The alarm list: nine columns, newest alarm first, at most 1000 rows. Each record of the alarm listener becomes a
// row; the stop of an alarm takes the number of the row that announced its start. Per alarm the model decides
// whether the pop-up is told, a help call starts or ends, an e-mail is asked for and the alarm sound plays.
// Picture URLs that arrive later are stored in the matching rows. GUI thread only. The alarm panel page makes the
// one model: it takes over and deletes each record the listener emits.

#include "logical/Common/StrGUID.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Common/UserID.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtGui/QStandardItemModel>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace Tessel
{
class CAlarmInfoEvent;
class CAlarmSound;

class CAlarmModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_ID = 0,
        COLUMN_TIME,
        COLUMN_SOURCE,
        COLUMN_DETAIL,
        COLUMN_CONTENT,
        COLUMN_PREVIEW,
        COLUMN_EMAIL,
        COLUMN_TVWALL,
        COLUMN_NOTATION,
        COLUMN_COUNT
    };

    // Roles of the cells; those of the row's data are on the Preview cell.
    enum Role
    {
        ROLE_USER = 257,    // previewable (Preview), stop time (Alarm Time), filter tag (Alarm Content)
        ROLE_EDITOR = 377,  // the notation's editor kind
        ROLE_SORT = 396,    // ID: serial number + 1000
        ROLE_ICON = 436,    // icon pixmap
        ROLE_SERIAL = 1256, // the pop-up's model alarm ID
        ROLE_TIME = 1257,
        ROLE_SOURCE = 1258,
        ROLE_DETAIL = 1259,
        ROLE_TYPE_TEXT = 1260,
        ROLE_ACTION = 1265, // 0 start, 1 stop, 2 pulse
        ROLE_ALARM_ID = 1356,
        ROLE_ALARM_TYPE = 1357,
        ROLE_OBJECT_TYPE = 1359,
        ROLE_OBJECT_ID = 1360,
        ROLE_DEVICE_CATEGORY = 1361,
        ROLE_LINK_CAMERA_ID = 1362,
        ROLE_PICTURE_URL = 1363,
        ROLE_PLUGIN_ID = 1364,
        ROLE_PULSE_NO = 1365,
        ROLE_LINK_CAMERA_NAME = 1366,
        ROLE_CID_CODE = 1367,
        ROLE_DEVICE_GUID = 1368,
        ROLE_OBJECT_GUID = 1369,
        ROLE_INTEL_ALARM = 1370,
        ROLE_SUB_CHANNELS = 1371,
        ROLE_FIRE_SCAN_WAIT_MODE = 1372,
        ROLE_PICTURE_URL_TYPE = 1373,
    };

    static constexpr int kMaxRows = 1000;

    explicit CAlarmModel(QObject* parent = nullptr);
    ~CAlarmModel() override;

    void SetOpenVoice(bool open) { m_bOpenVoice = open; }
    bool IsVoiceOpened() const { return m_bOpenVoice; }
    void SetAutoPreview(bool on) { m_bAutoPreview = on; }
    bool IsAutoPreview() const { return m_bAutoPreview; }
    // Empties the list and numbers from 1 again; a sound that plays goes on.
    void ClearAlarm();
    // The Preview cells of previewable rows, oldest first.
    QList<QModelIndex> GetValidPreviewIndexs() const;
    void AddAlarmtoTable(const CAlarmInfoEvent* record);
    // Plays the alarm's sound once, cutting the previous one; all bits set in the sound ID choose by type.
    void PlayAlarmSound(tessel::Alarm::AlarmType type, unsigned int soundID);
    static QString VectorConvertToQString(std::vector<std::string> texts);

    // The category (0 to 9) of an alarm type, its filter tag "FilterNN" and a category's built-in sound (1 to 7).
    static int AlarmCategoryOf(tessel::Alarm::AlarmType type);
    static QString FilterTagOf(tessel::Alarm::AlarmType type);
    static unsigned int DefaultSoundOfCategory(int category);

signals:
    void SignalUpdateAlarm(unsigned int serial);
    void SignalAutoPreview(unsigned int serial);
    void SignalAlarmForHelp(unsigned int serial, const tessel::StrGUID& deviceGUID, unsigned int cameraID,
                            const QString& cid);
    void SignalAlarmForHelpRestore(const tessel::StrGUID& deviceGUID);
    void SignalAutoEmail(const QString& subject, const QString& body);
    void SignalAlarmStatusChanged(bool start);
    void SignalAlarmUrlUpdate(unsigned int alarmID, unsigned int pulseNo);
    void SignalDeleteAlarmRead(unsigned int serial);
    void SignalMultiAuthenOpenDoor(const std::string& deviceGUID, const std::string& doorID, time_t time);
    void SignalMultiAuthenTimeOut(const std::string& deviceGUID, const std::string& doorID);
    void SignalMultiAuthenException(const std::string& deviceGUID, const std::string& doorID);

public slots:
    void OnAlarmInfoEvent(QObject* object);
    void OnClientAlarmEventUrl(unsigned int alarmID, unsigned int pulseNo, const tessel::StrGUID& channelGUID,
                               const QString& url, time_t time, unsigned int urlType);
    void OnSendDeviceOfflineAlarm(tessel::UserID userID, tessel::Alarm::AlarmType type);
    void OnAnswerHelpAlarm();

private:
    QString SourceText(const CAlarmInfoEvent& record) const;
    void StopSound();

    bool m_bOpenVoice = false;
    unsigned int m_uiSerial = 0;
    bool m_bAutoPreview = false;
    std::unique_ptr<CAlarmSound> m_pSound;
};
} // namespace Tessel
