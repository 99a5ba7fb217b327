#pragma once
// The week-schedule templates of every schedule page, over the stored plan templates, and the custom schedule
// each page is editing. GUI thread only.

#include <OxelGUIToolkit/ScheduleData.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tessel
{
class CTemplateConfig;
}

class CScheduleDbMgr : public OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>
{
public:
    // Which schedule a page edits; it decides the plan type its templates are stored under. Any int is a value
    // (the pages pass numbers), out of range ones included.
    enum ScheduleType : int
    {
        RecordSchedule = 0,
        MotionSchedule = 1,
        TamperSchedule = 2,
        VideoLossSchedule = 3,
        AlarmInputSchedule = 4,
        SnapshotSchedule = 5,
        LineCrossingSchedule = 6,
        IntrusionSchedule = 7,
        AudioExceptionSchedule = 8,
        PirAlarmSchedule = 9,
        SceneChangeSchedule = 10,
        FaceDetectionSchedule = 11,
        VcaDetectionSchedule = 12,
        RegionEntranceSchedule = 13,
        RegionExitingSchedule = 14,
        LoiteringSchedule = 15,
        PeopleGatheringSchedule = 16,
        FastMovingSchedule = 17,
        ParkingSchedule = 18,
        ObjectRemovalSchedule = 19,
        UnattendedBaggageSchedule = 20,
        // Only a key of the custom-schedule cache: the storage-server recording schedule, with the recording
        // templates.
        StorageServerRecordSchedule = 21,
    };

    virtual ~CScheduleDbMgr();

    // Every stored template of the type's plan type (days 0 to 6, and 7 with the holiday); makes the type,
    // its plan type and the holiday flag the current ones.
    QList<OxelGUIToolkit::WeekSchedule> LoadTempFromDatabase(ScheduleType type, bool holiday);
    // Writes the flagged entries, but never the last one (the dialog's custom schedule), to the current
    // plan type's templates.
    void SaveTempToDatabase(const QList<OxelGUIToolkit::WeekSchedule>& templates, const QList<bool>& modified);
    // The index of the first current template equal to the week within `segmentsPerDay` segments a day;
    // 1000 when none is.
    int GetTemplateType(const OxelGUIToolkit::WeekSchedule& week, int segmentsPerDay) const;
    // The eleven display names of the type's templates; makes the type and its plan type current.
    QStringList GetAllTemplateNames(ScheduleType type);
    void SaveTempNameToDatabase(const QList<QString>& names, const QList<bool>& modified);
    // One stored template as a week; empty for an index above 10 or one that is not stored.
    OxelGUIToolkit::WeekSchedule GetTemplateDataByType(ScheduleType type, OxelGUIToolkit::TemplateType index,
                                                       bool holiday) const;

    void SetTemplateMap(ScheduleType type, const OxelGUIToolkit::WeekSchedule& week) { m_templateMaps[type] = week; }

    // The type of the last LoadTempFromDatabase or GetAllTemplateNames.
    ScheduleType CurrentScheduleType() const { return m_eScheduleType; }

    // Plan type and stored period type of an event segment for a schedule type.
    static int PlanTypeOf(int type);
    static int EventPeriodTypeOf(int type);

private:
    friend class OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>;
    CScheduleDbMgr();

    tessel::CTemplateConfig* m_pTemplateConfig = nullptr;
    ScheduleType m_eScheduleType = RecordSchedule;
    int m_iPlanType = 1;
    bool m_bHoliday = false;

public:
    // The custom schedule each page is editing, by schedule type.
    QHash<ScheduleType, OxelGUIToolkit::WeekSchedule> m_templateMaps;
};
