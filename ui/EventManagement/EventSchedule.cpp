#include "ui/EventManagement/EventSchedule.h"

#include "ui/EventManagement/BaseEventConfig.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>

namespace EventPage
{
namespace
{
CScheduleDbMgr* Store()
{
    return OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance();
}

QString CustomText()
{
    return QCoreApplication::translate("CBaseEventConfig", "Custom");
}
} // namespace

std::vector<OxelGUIToolkit::ScheduleData> DayFromRecord(const std::uint8_t* segments)
{
    std::vector<OxelGUIToolkit::ScheduleData> day;
    for (int slot = 0; slot < kSegmentsPerDay; ++slot)
    {
        const std::uint8_t* bytes = segments + slot * 4;
        OxelGUIToolkit::ScheduleData segment;
        segment.startTime = QTime(bytes[0], bytes[1]);
        segment.endTime = bytes[2] == 24 ? QTime(23, 59, 59) : QTime(bytes[2], bytes[3]);
        segment.segmentType = 2;
        segment.reserved = 0;
        day.push_back(segment);
    }
    return day;
}

void DayToRecord(const std::vector<OxelGUIToolkit::ScheduleData>& day, std::uint8_t* segments)
{
    std::fill(segments, segments + kSegmentsPerDay * 4, std::uint8_t(0));
    int slot = 0;
    for (const OxelGUIToolkit::ScheduleData& segment : day)
    {
        if (slot == kSegmentsPerDay)
        {
            break;
        }
        const SchedTime time = ScheduleDataToSchedTime(segment);
        std::uint8_t* bytes = segments + slot * 4;
        bytes[0] = time.byStartHour;
        bytes[1] = time.byStartMin;
        bytes[2] = time.byStopHour;
        bytes[3] = time.byStopMin;
        ++slot;
    }
}

OxelGUIToolkit::WeekSchedule ScheduleFromRecord(const std::uint8_t* schedule)
{
    OxelGUIToolkit::WeekSchedule week;
    for (int day = 0; day < kScheduleDays; ++day)
    {
        week[day] = DayFromRecord(schedule + day * kSegmentsPerDay * 4);
    }
    return week;
}

void ScheduleToRecord(const OxelGUIToolkit::WeekSchedule& week, std::uint8_t* schedule)
{
    std::fill(schedule, schedule + kScheduleBytes, std::uint8_t(0));
    for (int day = 0; day < kScheduleDays; ++day)
    {
        const auto found = week.constFind(day);
        if (found != week.constEnd())
        {
            DayToRecord(found.value(), schedule + day * kSegmentsPerDay * 4);
        }
    }
}

void UpdateTemplateNames(QComboBox* combo, CScheduleDbMgr::ScheduleType type)
{
    const QStringList names = Store()->GetAllTemplateNames(type);
    if (combo->count() == 0)
    {
        for (int index = 0; index < names.size(); ++index)
        {
            combo->addItem(names.at(index), index);
        }
        combo->addItem(CustomText(), kCustomSchedule);
        return;
    }
    for (int index = 0; index < names.size() && index < combo->count(); ++index)
    {
        combo->setItemText(index, names.at(index));
    }
    if (names.size() < combo->count())
    {
        combo->setItemText(names.size(), CustomText());
    }
}

void ShowArmSchedule(QComboBox* combo, CScheduleDbMgr::ScheduleType type, const std::uint8_t* schedule,
                     int segmentsPerDay)
{
    ShowArmWeek(combo, type, ScheduleFromRecord(schedule), segmentsPerDay);
}

void ShowArmWeek(QComboBox* combo, CScheduleDbMgr::ScheduleType type, const OxelGUIToolkit::WeekSchedule& week,
                 int segmentsPerDay)
{
    UpdateTemplateNames(combo, type);
    // The shown schedule is the custom one as well, also when it equals a template: "Custom" then opens on it,
    // and a cancelled dialog leaves the schedule the page had instead of a week without segments.
    Store()->SetTemplateMap(type, week);
    const int found = Store()->GetTemplateType(week, segmentsPerDay);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(found == kCustomSchedule ? combo->findData(kCustomSchedule) : found);
}

bool ReadArmWeek(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holiday,
                 OxelGUIToolkit::WeekSchedule& week)
{
    if (combo->currentIndex() < 0)
    {
        return false;
    }
    const int chosen = combo->currentData().toInt();
    week = chosen == kCustomSchedule ? Store()->m_templateMaps.value(type)
                                     : Store()->GetTemplateDataByType(type, chosen, holiday);
    return true;
}

void ReadArmSchedule(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holiday, std::uint8_t* schedule)
{
    OxelGUIToolkit::WeekSchedule week;
    if (ReadArmWeek(combo, type, holiday, week))
    {
        ScheduleToRecord(week, schedule);
    }
}
} // namespace EventPage
