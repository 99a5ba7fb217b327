#pragma once
// The encoding device's snapshots of one channel, kept in the shared record parameter store.

#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"

#include <OxelGUIToolkit/ScheduleData.h>
#include <QtCore/QList>
#include <QtCore/QString>

class QWidget;

namespace tessel
{
struct CameraStruct;
}

namespace Tessel
{
class CLocalCaptureCfg
{
public:
    CLocalCaptureCfg();
    ~CLocalCaptureCfg();

    bool GetChannelCaptureParameter(const tessel::CameraStruct& camera);
    bool IsSupportScheduleCfg() const;
    bool IsSupportParameterCfg() const;
    bool IsEnableCapture();
    void SetEnableCapture(bool enable);
    void GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week);
    void SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week);
    int GetTimeSlotNum() const;
    bool IsChanged(bool enabled, const OxelGUIToolkit::WeekSchedule& week) const;
    bool SaveParameter(const tessel::CameraStruct& camera);
    bool CopyParameter(const QList<tessel::CameraStruct>& cameras);
    void AdvanceParamCfg(const tessel::CameraStruct& camera, QWidget* parent);
    // Clears the advanced-changed flag and takes the enable and schedule baseline from the store.
    void UpdateUIData();
    QString GetLastError() const { return m_strLastError; }
    // The seven values the advanced dialog edits, as last read or accepted.
    const CaptureAdvanceParam& GetAdvanceParam() const { return m_stAdvanceParam; }

private:
    QString m_strLastError;
    bool m_bLoaded = false;
    bool m_bLoadedEnable = false;
    OxelGUIToolkit::WeekSchedule m_loadedWeek;
    bool m_bAdvanceChanged = false;
    CaptureAdvanceParam m_stAdvanceParam;
    // Only what was read is written back: after a failed read the store holds zeroed records.
    QString m_strReadError;

    bool RefuseUnread();
    void ReadAdvanceParam();
    void WriteAdvanceParam() const;
};
} // namespace Tessel
