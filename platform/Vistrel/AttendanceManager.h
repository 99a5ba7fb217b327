#pragma once
// The attendance manager of the UI data controller, handed out by CPublicClientController::GetAttendanceManager
// (null when the installation has none), and the schedule records it takes. It keeps the schedules it accepts for
// the run. GUI thread.

#include <QtCore/QTime>

#include <string>
#include <vector>

// One time frame of a shift schedule: the clock-in and clock-out windows around the frame, in minutes.
struct AttendanceTimeFrameStruct
{
    int iSignInAheadTime = 0;  // clock-in window start to frame start
    int iSignInDelayTime = 0;  // frame start to clock-in window end
    int iSignOutAheadTime = 0; // clock-out window start to frame end
    int iSignOutDelayTime = 0; // frame end to clock-out window end
    QTime startTime;
    QTime endTime;
    std::string strText;
    std::string strName; // UTF-8
};

struct AttendanceScheduleStruct
{
    bool bMustSignIn = true;
    bool bMustSignOut = true;
    bool bDefaultForAllDepartments = false;
    int iLateTime = 0;
    int iEarlyTime = 0;
    std::string strName; // UTF-8
    std::vector<AttendanceTimeFrameStruct> vecTimeFrames;
    std::string strText;
};

class CAttendanceManager
{
public:
    // The schedule limits of the manager.
    static constexpr int kMaxTimeFrames = 32;
    static constexpr int kMaxSchedules = 64;

    // Whether a schedule of that name (UTF-8, compared as given) is kept.
    bool IsScheduleNameExist(const std::string& name) const;
    // 0 added; 1 the time frames would pass 32; 2 it holds 64 schedules already.
    // Journal: "AddAttendanceSchedule" (name, frame count, result).
    int AddAttendanceSchedule(const AttendanceScheduleStruct& schedule);
};
