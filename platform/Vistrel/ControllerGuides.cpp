// The controller's calls for the title bars and the Help menu.

#include <Vistrel/PublicClientController.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>
#include <Vistrel/AttendanceManager.h>
#include <Vistrel/OrgnizationExManager.h>
#include <Vistrel/ShellSim.h>
#include <Vistrel/Sim.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vistrel
{
// Lets the free function SetACSClientLibLoaded at the end reach the controller's flag through a
// class of this namespace.
class CControllerGuides
{
public:
    static void SetLibLoaded(CPublicClientController& controller, bool loaded)
    {
        controller.m_bACSClientLibLoaded = loaded;
    }
};
} // namespace Vistrel

void CPublicClientController::SetACSClientSystemLanguageType(int language)
{
    Journal::Record("SetACSClientSystemLanguageType", language);
    m_iACSClientLanguage = language;
}

void CPublicClientController::OpenVideoWallGuide(QWidget* /*parent*/)
{
    Journal::Record("OpenVideoWallGuide");
}

void CPublicClientController::ShowAttendanceFrame()
{
    // Recorded before the signal, so the entry precedes whatever directly connected slots record.
    Journal::Record("ShowAttendanceFrame");
    emit SignalShowAttendanceFrame();
}

namespace
{
// State shared by both managers and the VistrelSim functions below. It lives in Store rather than
// in the managers, which hold none of it themselves.
struct GuideState
{
    bool bAttendanceManager = true;
    bool bOrgnizationManager = true;
    // Negative means no preset answer, so the limits in AddAttendanceSchedule decide; zero or more
    // is returned as it stands.
    int iAddAnswer = -1;
    std::vector<AttendanceScheduleStruct> schedules;
    std::string strRootOrgnization;
};

using Store = Journal::CSimState<GuideState>;
} // namespace

bool CAttendanceManager::IsScheduleNameExist(const std::string& name) const
{
    return Store::With(
        [&](GuideState& state)
        {
            // An exact, case-sensitive match. AddAttendanceSchedule does not make this check, so a
            // caller that wants unique names has to ask here first.
            return std::any_of(state.schedules.begin(), state.schedules.end(),
                               [&](const AttendanceScheduleStruct& kept) { return kept.strName == name; });
        });
}

// Returns 0 when the schedule is kept, 2 when the list is full and 1 when the time frames would
// exceed their limit. A list that is full gives 2 even if the frames would not fit either.
int CAttendanceManager::AddAttendanceSchedule(const AttendanceScheduleStruct& schedule)
{
    const int result = Store::With(
        [&](GuideState& state)
        {
            if (state.iAddAnswer >= 0)
            {
                // A preset 0 keeps the schedule without looking at the limits; another preset
                // answer keeps nothing.
                if (state.iAddAnswer == 0)
                {
                    state.schedules.push_back(schedule);
                }
                return state.iAddAnswer;
            }
            if (static_cast<int>(state.schedules.size()) >= kMaxSchedules)
            {
                return 2;
            }
            // The limit is on the sum over all schedules, the new one included. With 4 and 5
            // frames kept, a schedule of 3 makes 12, which passes if kMaxTimeFrames is 12 and is
            // refused if it is 11.
            size_t frames = schedule.vecTimeFrames.size();
            for (const AttendanceScheduleStruct& kept : state.schedules)
            {
                frames += kept.vecTimeFrames.size();
            }
            if (frames > static_cast<size_t>(kMaxTimeFrames))
            {
                return 1;
            }
            state.schedules.push_back(schedule);
            return 0;
        });
    Journal::Record("AddAttendanceSchedule", schedule.strName, static_cast<int>(schedule.vecTimeFrames.size()), result);
    return result;
}

bool COrgnizationExManager::GetRootOrgnization(OrgnizationExStruct& root) const
{
    // An empty stored name means there is no root. The caller's strName is overwritten in that
    // case too.
    root.strName = Store::Get(&GuideState::strRootOrgnization);
    return !root.strName.empty();
}

CAttendanceManager* CPublicClientController::GetAttendanceManager() const
{
    // One static object serves every controller. A pointer got earlier stays valid after
    // SetAttendanceManager(false); only later calls return null.
    static CAttendanceManager manager;
    return Store::Get(&GuideState::bAttendanceManager) ? &manager : nullptr;
}

COrgnizationExManager* CPublicClientController::GetOrgnizationExManager() const
{
    static COrgnizationExManager manager;
    return Store::Get(&GuideState::bOrgnizationManager) ? &manager : nullptr;
}

void CPublicClientController::ShowDealAlarmFrame()
{
    Journal::Record("ShowDealAlarmFrame");
    emit SignalShowDealAlarmFrame();
}

namespace VistrelSim
{
void SetAttendanceManager(bool present)
{
    Store::Set(&GuideState::bAttendanceManager, present);
}

void SetOrgnizationExManager(bool present)
{
    Store::Set(&GuideState::bOrgnizationManager, present);
}

void SetAttendanceAddAnswer(int answer)
{
    Store::Set(&GuideState::iAddAnswer, answer);
}

std::vector<AttendanceScheduleStruct> AttendanceSchedules()
{
    return Store::Get(&GuideState::schedules);
}

void AddAttendanceSchedule(const AttendanceScheduleStruct& schedule)
{
    // Bypasses the limits, the preset answer and the journal, so it can take the list past
    // kMaxSchedules; the method's >= test still refuses then.
    Store::With([&](GuideState& state) { state.schedules.push_back(schedule); });
}

void SetRootOrgnization(const std::string& name)
{
    Store::Set(&GuideState::strRootOrgnization, name);
}

void ResetGuides()
{
    // The language and the library flag are members of the controller, not of GuideState, so they
    // are not reset here.
    Store::Reset();
}
} // namespace VistrelSim

namespace VistrelShellSim
{
void SetACSClientLibLoaded(CPublicClientController& controller, bool loaded)
{
    Vistrel::CControllerGuides::SetLibLoaded(controller, loaded);
}
} // namespace VistrelShellSim
