#pragma once
// The encoding device's recording of one channel, kept in the shared record parameter store: what was loaded,
// what the page hands in for saving, and the cameras whose stream type change needs a device restart.

#include <OxelGUIToolkit/ScheduleData.h>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

class QWidget;

namespace tessel
{
struct CameraStruct;
}

namespace Tessel
{
// The channel's advanced recording values, as the device stores them.
struct RecordAdvanceParam
{
    int iPreRecordTime = 0;
    int iPostRecordTime = 0;
    int iDuration = 0;
    bool bRedundant = false;
    bool bAudioRecord = false;
    int iStreamType = 0;
};

// A device to restart because its recorded stream changed, with the camera that changed it.
struct RebootEntry
{
    int iLoginID = -1;
    std::string strName; // local 8-bit encoding
};

class CLocalRecordCfg
{
public:
    CLocalRecordCfg();
    ~CLocalRecordCfg();

    bool GetChannelRecordParameter(const tessel::CameraStruct& camera);
    bool IsEnableRecord();
    void SetEnableRecord(bool enable);
    void GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week);
    void SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week);
    bool IsChanged(bool enabled, const OxelGUIToolkit::WeekSchedule& week) const;
    bool SaveParameter(const tessel::CameraStruct& camera);
    bool CopyParameter(const QList<tessel::CameraStruct>& cameras);
    void AdvanceParamCfg(QWidget* parent);
    int GetTimeSlotNum() const;
    // Clears the advanced-changed flag and takes the enable and schedule baseline from the store.
    void UpdateUIData();
    // Restarts each listed device once; the names of those that fail are appended. Empties the list.
    void Reboot(QStringList& failed);
    bool IsNeedReboot();
    void ClearNeedRebootList();
    QString GetLastError() const { return m_strLastError; }

private:
    QString m_strLastError;
    bool m_bLoaded = false;
    bool m_bLoadedEnable = false;
    OxelGUIToolkit::WeekSchedule m_loadedWeek;
    bool m_bAdvanceChanged = false;
    RecordAdvanceParam m_advanceParam;
    QList<RebootEntry> m_listNeedReboot;
    // Only what was read is written back: after a failed read the store holds zeroed records.
    QString m_strReadError;

    bool RefuseUnread();

    void ReadAdvanceParam();
    void WriteAdvanceParam();
};
} // namespace Tessel
