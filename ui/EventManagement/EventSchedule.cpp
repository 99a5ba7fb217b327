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

OxelGUIToolkit::WeekSchedule ScheduleFromRecord(const std::uint8_t* schedule)
{
    OxelGUIToolkit::WeekSchedule week;
    for (int day = 0; day < kScheduleDays; ++day)
    {
        std::vector<OxelGUIToolkit::ScheduleData>& segments = week[day];
        for (int slot = 0; slot < kSegmentsPerDay; ++slot)
        {
            const std::uint8_t* bytes = schedule + (day * kSegmentsPerDay + slot) * 4;
            OxelGUIToolkit::ScheduleData segment;
            segment.startTime = QTime(bytes[0], bytes[1]);
            segment.endTime = bytes[2] == 24 ? QTime(23, 59, 59) : QTime(bytes[2], bytes[3]);
            segment.segmentType = 2;
            segment.reserved = 0;
            segments.push_back(segment);
        }
    }
    return week;
}

void ScheduleToRecord(const OxelGUIToolkit::WeekSchedule& week, std::uint8_t* schedule)
{
    std::fill(schedule, schedule + kScheduleBytes, std::uint8_t(0));
    for (int day = 0; day < kScheduleDays; ++day)
    {
        const auto found = week.constFind(day);
        if (found == week.constEnd())
        {
            continue;
        }
        int slot = 0;
        for (const OxelGUIToolkit::ScheduleData& segment : found.value())
        {
            if (slot == kSegmentsPerDay)
            {
                break;
            }
            const SchedTime time = ScheduleDataToSchedTime(segment);
            std::uint8_t* bytes = schedule + (day * kSegmentsPerDay + slot) * 4;
            bytes[0] = time.byStartHour;
            bytes[1] = time.byStartMin;
            bytes[2] = time.byStopHour;
            bytes[3] = time.byStopMin;
            ++slot;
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
    UpdateTemplateNames(combo, type);
    Store()->SetTemplateMap(type, OxelGUIToolkit::WeekSchedule());
    const OxelGUIToolkit::WeekSchedule week = ScheduleFromRecord(schedule);
    const int found = Store()->GetTemplateType(week, segmentsPerDay);
    const QSignalBlocker blocker(combo);
    if (found == kCustomSchedule)
    {
        combo->setCurrentIndex(combo->findData(kCustomSchedule));
        Store()->SetTemplateMap(type, week);
    }
    else
    {
        combo->setCurrentIndex(found);
    }
}

void ReadArmSchedule(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holiday, std::uint8_t* schedule)
{
    if (combo->currentIndex() < 0)
    {
        return;
    }
    const int chosen = combo->currentData().toInt();
    const OxelGUIToolkit::WeekSchedule week = chosen == kCustomSchedule
                                                  ? Store()->m_templateMaps.value(type)
                                                  : Store()->GetTemplateDataByType(type, chosen, holiday);
    ScheduleToRecord(week, schedule);
}
} // namespace EventPage
