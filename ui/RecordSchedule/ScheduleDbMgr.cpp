/*
 * Converts week schedules to and from the stored plan templates, and loads, saves, names and
 * matches those templates. Loading templates or names makes a schedule type and its plan type
 * current; the save methods and GetTemplateType work on that state, so a load for the right type
 * has to come before them. Saving reads the stored list again, changes the flagged entries in
 * place and writes the whole list back if something changed. A template's position in that list is
 * its index throughout.
 */
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include "logical/System/PlanTemplate.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <ctime>
#include <vector>

using OxelGUIToolkit::ScheduleData;
using OxelGUIToolkit::WeekSchedule;

namespace
{
constexpr int kTemplateCount = 11;
constexpr int kWeekDays = 7;
constexpr int kContinuousSegment = 1;
constexpr int kEventSegment = 2;
constexpr int kCommandSegment = 3;
// GetTemplateType treats this result and 0 alike, as no matching template.
constexpr unsigned int kNoMatch = 0xFFFFFFFF;

// A row's place in the table is its schedule type, and the rows are not in plan type order: type
// 15 gives plan type 19 and event period type 21, while type 17 gives 16 and 18. No row has event
// period type 2, which stands for a command segment, so ToSegment can tell the two apart.
struct TypeMapping
{
    int planType;
    int eventPeriodType;
};

// By schedule type 0 to 20.
const TypeMapping kTypeMappings[] = {
    {1, 1},   // recording (encoding device and storage-server recording)
    {2, 3},   // motion detection
    {3, 4},   // video tampering
    {4, 5},   // video loss
    {5, 6},   // alarm input (the exception page uses it too)
    {6, 1},   // snapshot
    {7, 9},   // line crossing
    {8, 10},  // intrusion
    {9, 11},  // audio exception
    {10, 12}, // PIR alarm
    {11, 13}, // scene change
    {12, 14}, // face detection
    {13, 15}, // VCA detection
    {14, 16}, // region entrance
    {15, 17}, // region exiting
    {19, 21}, // loitering
    {17, 19}, // people gathering
    {16, 18}, // fast moving
    {18, 20}, // parking
    {21, 23}, // object removal
    {20, 22}, // unattended baggage
};
// Types from 21 up, such as StorageServerRecordSchedule, have no row and fall back to the defaults
// in PlanTypeOf and EventPeriodTypeOf.
constexpr int kMappedTypes = static_cast<int>(sizeof(kTypeMappings) / sizeof(kTypeMappings[0]));

// Stored times are times of day on 2 January 2010, local time.
time_t StoredTime(const QTime& time)
{
    // An invalid time is stored as midnight.
    const QTime of = time.isValid() ? time : QTime(0, 0);
    struct tm fields
    {
    };
    fields.tm_year = 2010 - 1900;
    fields.tm_mon = 0;
    fields.tm_mday = 2;
    fields.tm_hour = of.hour();
    fields.tm_min = of.minute();
    fields.tm_sec = of.second();
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    fields.tm_isdst = -1;
    return mktime(&fields);
}

QTime TimeOfDay(time_t stored)
{
    struct tm fields
    {
    };
    // The date part is dropped, so only the clock time counts; a failed conversion gives midnight.
    if (localtime_r(&stored, &fields) == nullptr)
    {
        return QTime(0, 0);
    }
    return QTime(fields.tm_hour, fields.tm_min, fields.tm_sec);
}

ScheduleData ToSegment(const tessel::TemplatePeriod& period)
{
    ScheduleData segment;
    segment.startTime = TimeOfDay(period.tBeginTime);
    // Stored ends are one second short of the segment's end; the day's last second stays the end.
    segment.endTime = TimeOfDay(period.tEndTime + 1);
    if (segment.endTime == QTime(0, 0))
    {
        segment.endTime = QTime(23, 59, 59);
    }
    switch (period.iPeriodType)
    {
    case 0:
        segment.segmentType = kContinuousSegment;
        break;
    case 1:
        segment.segmentType = kEventSegment;
        break;
    case 2:
        segment.segmentType = kCommandSegment;
        break;
    // Event periods are stored under a number of their own for each schedule type, for example 3
    // for motion detection, so values other than 0 and 2 are read as events.
    default:
        segment.segmentType = kEventSegment;
        break;
    }
    segment.reserved = 0;
    return segment;
}

tessel::TemplatePeriod ToPeriod(const ScheduleData& segment, int scheduleType)
{
    tessel::TemplatePeriod period;
    period.tBeginTime = StoredTime(segment.startTime);
    period.tEndTime = StoredTime(segment.endTime);
    // The reverse of ToSegment: an end of 08:00:00 is stored as 07:59:59, so that adjoining
    // segments do not share a second. An end within 23:59 is stored unchanged, as there is no
    // later time of day to shorten from.
    if (!(segment.endTime.hour() == 23 && segment.endTime.minute() == 59))
    {
        period.tEndTime -= 1;
    }
    if (segment.segmentType == kCommandSegment)
    {
        period.iPeriodType = 2;
    }
    else if (segment.segmentType == kEventSegment)
    {
        period.iPeriodType = CScheduleDbMgr::EventPeriodTypeOf(scheduleType);
    }
    else
    {
        period.iPeriodType = 0;
    }
    period.bEnable = true;
    // The period is built from a segment, which carries no database IDs, so both are set to the
    // largest unsigned value.
    period.uiID = static_cast<unsigned int>(-1);
    period.uiTemplateDayID = static_cast<unsigned int>(-1);
    return period;
}

// Days are taken by position; a template with fewer days gives empty ones.
WeekSchedule ToWeek(const tessel::PlanTemplate& plan, bool holiday)
{
    WeekSchedule week;
    // The holiday is the eighth day, at position 7.
    const int days = holiday ? kWeekDays + 1 : kWeekDays;
    for (int day = 0; day < days; ++day)
    {
        std::vector<ScheduleData> segments;
        if (day < static_cast<int>(plan.vecDays.size()))
        {
            for (const tessel::TemplatePeriod& period : plan.vecDays[static_cast<std::size_t>(day)].vecPeriods)
            {
                segments.push_back(ToSegment(period));
            }
        }
        week.insert(day, segments);
    }
    return week;
}

std::vector<tessel::TemplatePeriod> ToPeriods(const std::vector<ScheduleData>& segments, int scheduleType)
{
    std::vector<tessel::TemplatePeriod> periods;
    periods.reserve(segments.size());
    for (const ScheduleData& segment : segments)
    {
        periods.push_back(ToPeriod(segment, scheduleType));
    }
    return periods;
}

QStringList DefaultNames(int scheduleType)
{
    static const char* const kNumbered[] = {
        QT_TRANSLATE_NOOP("QObject", "Template01"), QT_TRANSLATE_NOOP("QObject", "Template02"),
        QT_TRANSLATE_NOOP("QObject", "Template03"), QT_TRANSLATE_NOOP("QObject", "Template04"),
        QT_TRANSLATE_NOOP("QObject", "Template05"), QT_TRANSLATE_NOOP("QObject", "Template06"),
        QT_TRANSLATE_NOOP("QObject", "Template07"), QT_TRANSLATE_NOOP("QObject", "Template08"),
        QT_TRANSLATE_NOOP("QObject", "Template09")};
    QStringList names{QObject::tr("Day Template"), QObject::tr("Business Day")};
    // Recording and snapshot schedules have an event template in third place.
    if (scheduleType == CScheduleDbMgr::RecordSchedule || scheduleType == CScheduleDbMgr::SnapshotSchedule)
    {
        names.append(QObject::tr("Event Template"));
    }
    // Fills up to eleven names. After two fixed names all nine numbered ones are used; with the
    // event template in third place the last one, Template09, is left out. Raising kTemplateCount
    // needs more entries in kNumbered, or the index runs past its end.
    for (int i = 0; names.size() < kTemplateCount; ++i)
    {
        names.append(QCoreApplication::translate("QObject", kNumbered[i]));
    }
    return names;
}
} // namespace

CScheduleDbMgr::CScheduleDbMgr()
    : m_pTemplateConfig(Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetTemplateConfig())
{
}

CScheduleDbMgr::~CScheduleDbMgr() = default;

int CScheduleDbMgr::PlanTypeOf(int type)
{
    return type >= 0 && type < kMappedTypes ? kTypeMappings[type].planType : 1;
}

int CScheduleDbMgr::EventPeriodTypeOf(int type)
{
    return type >= 0 && type < kMappedTypes ? kTypeMappings[type].eventPeriodType : 0;
}

QList<WeekSchedule> CScheduleDbMgr::LoadTempFromDatabase(ScheduleType type, bool holiday)
{
    // Set before the read, so the type, plan type and holiday flag become current even if the read
    // fails and the list comes back empty.
    m_eScheduleType = type;
    m_iPlanType = PlanTypeOf(type);
    m_bHoliday = holiday;

    QList<WeekSchedule> weeks;
    std::vector<tessel::PlanTemplate> stored;
    if (m_pTemplateConfig == nullptr || !m_pTemplateConfig->GetTemplates(stored, m_iPlanType))
    {
        return weeks;
    }
    for (const tessel::PlanTemplate& plan : stored)
    {
        weeks.append(ToWeek(plan, holiday));
    }
    return weeks;
}

// The plan type is the current one, and the holiday flag is that of the last LoadTempFromDatabase.
// Nothing is written if the stored list cannot be read or is empty.
void CScheduleDbMgr::SaveTempToDatabase(const QList<WeekSchedule>& templates, const QList<bool>& modified)
{
    std::vector<tessel::PlanTemplate> stored;
    if (m_pTemplateConfig == nullptr || !m_pTemplateConfig->GetTemplates(stored, m_iPlanType) || stored.empty())
    {
        return;
    }
    const int days = m_bHoliday ? kWeekDays + 1 : kWeekDays;
    bool changed = false;
    // The list's last entry is the dialog's custom schedule, never a stored template.
    for (int i = 0; i + 1 < templates.size(); ++i)
    {
        // Entries without a stored counterpart are skipped, and a flag list that is too short
        // counts as not modified.
        if (i >= static_cast<int>(stored.size()) || !modified.value(i, false))
        {
            continue;
        }
        tessel::PlanTemplate& plan = stored[static_cast<std::size_t>(i)];
        const WeekSchedule& week = templates.at(i);
        // Only days the stored template already has are replaced; none are added. The holiday is
        // left alone unless the templates were loaded with it.
        for (int day = 0; day < days && day < static_cast<int>(plan.vecDays.size()); ++day)
        {
            plan.vecDays[static_cast<std::size_t>(day)].vecPeriods = ToPeriods(week.value(day), m_eScheduleType);
        }
        changed = true;
    }
    if (changed)
    {
        m_pTemplateConfig->SetTemplates(stored, m_iPlanType);
    }
}

int CScheduleDbMgr::GetTemplateType(const WeekSchedule& week, int segmentsPerDay) const
{
    if (m_pTemplateConfig == nullptr)
    {
        return OxelGUIToolkit::kCustomTemplate;
    }
    tessel::PlanTemplate given;
    given.iNumber = -1;
    given.uiID = static_cast<unsigned int>(-1);
    int position = 0;
    for (auto it = week.constBegin(); it != week.constEnd(); ++it, ++position)
    {
        tessel::TemplateDay day;
        // Days are numbered by their order in the week, not by their key; positions after the
        // holiday get 0.
        day.iDayNo = position < kWeekDays + 1 ? position : 0;
        for (const ScheduleData& segment : it.value())
        {
            // An empty segment is no part of the schedule.
            if (segment.startTime != segment.endTime)
            {
                day.vecPeriods.push_back(ToPeriod(segment, m_eScheduleType));
            }
        }
        given.vecDays.push_back(day);
    }
    // A zero or negative limit is passed on as 0.
    const unsigned int limit = segmentsPerDay > 0 ? static_cast<unsigned int>(segmentsPerDay) : 0U;
    const unsigned int number = m_pTemplateConfig->GetMathedTemplateWithPeriodSize(given, m_iPlanType, limit);
    if (number == kNoMatch || number == 0)
    {
        return OxelGUIToolkit::kCustomTemplate;
    }
    // Template numbers start at 1 and indexes at 0, so number 3 returns index 2.
    return static_cast<int>(number) - 1;
}

QStringList CScheduleDbMgr::GetAllTemplateNames(ScheduleType type)
{
    QStringList names = DefaultNames(type);
    // Also makes the type current for later saves and matches, but leaves the holiday flag as it
    // was.
    m_eScheduleType = type;
    m_iPlanType = PlanTypeOf(type);

    std::vector<tessel::PlanTemplate> stored;
    if (m_pTemplateConfig == nullptr || !m_pTemplateConfig->GetTemplates(stored, m_iPlanType))
    {
        return names;
    }
    for (std::size_t k = 0; k < stored.size(); ++k)
    {
        // An unnamed template keeps the default name for its position.
        if (stored[k].strName.empty())
        {
            continue;
        }
        const QString name = OxelGUIToolkit::ConvertToUnicode(stored[k].strName.c_str());
        // A stored name replaces the default at the same position; names beyond the eleven
        // defaults are added at the end.
        if (static_cast<int>(k) < names.size())
        {
            names[static_cast<int>(k)] = name;
        }
        else
        {
            names.append(name);
        }
    }
    return names;
}

void CScheduleDbMgr::SaveTempNameToDatabase(const QList<QString>& names, const QList<bool>& modified)
{
    std::vector<tessel::PlanTemplate> stored;
    if (m_pTemplateConfig == nullptr || !m_pTemplateConfig->GetTemplates(stored, m_iPlanType))
    {
        return;
    }
    bool changed = false;
    for (std::size_t k = 0; k < stored.size(); ++k)
    {
        const int index = static_cast<int>(k);
        if (!modified.value(index, false) || index >= names.size())
        {
            continue;
        }
        const std::string name = OxelGUIToolkit::ConvertFromUnicode(names.at(index));
        // A flagged name that equals the stored one does not cause a write.
        if (name != stored[k].strName)
        {
            stored[k].strName = name;
            changed = true;
        }
    }
    if (changed)
    {
        m_pTemplateConfig->SetTemplates(stored, m_iPlanType);
    }
}

// Uses the plan type of its own argument and leaves the current type alone, so calling it between
// a load and a save does no harm to the save. The index for a custom schedule lies outside the
// range and gives an empty week.
WeekSchedule CScheduleDbMgr::GetTemplateDataByType(ScheduleType type, OxelGUIToolkit::TemplateType index,
                                                   bool holiday) const
{
    if (index < 0 || index >= kTemplateCount || m_pTemplateConfig == nullptr)
    {
        return WeekSchedule();
    }
    std::vector<tessel::PlanTemplate> stored;
    if (!m_pTemplateConfig->GetTemplates(stored, PlanTypeOf(type)) || index >= static_cast<int>(stored.size()))
    {
        return WeekSchedule();
    }
    return ToWeek(stored[static_cast<std::size_t>(index)], holiday);
}
