#pragma once
// Record of the notices and messages of Vistrel::CInformationMgr, for tests only; system code never includes
// this header. The modal messages (ShowLastErrorInfo, ShowMessageInfo) are toolkit dialogs: answer them
// through OxelGUIToolkit/Sim.h.

#include <QtCore/QString>

#include <vector>

class CSystemStatusMonitor;

namespace VistrelSim
{
enum class NoticeKind
{
    Notice,         // ShowInformationAtScreenRightBottom
    NoticeAndEvent, // ShowInfoAtRightBottomANDAddEvent
    Event,          // ShowEventInformation
    LastError,      // ShowLastErrorInfo (title: the object name; text: the message; detail: the error text)
    Message,        // ShowMessageInfo (title, text)
    Snapshot,       // ShowSnapshotAtScreenRightBottom (text: the path)
};

struct Notice
{
    NoticeKind kind = NoticeKind::Notice;
    QString title;
    QString text;
    QString detail;
};

// Forgets what was recorded.
void Reset();
// Every call since the last Reset, in order.
std::vector<Notice> Notices();
// How many notice windows are on screen now.
int NoticeWindowsOnScreen();

// The machine's load as the status monitor reports it from now on (per cent; not clamped): the monitor stops
// reading the system's counters until it is destroyed.
void SetSystemUsage(CSystemStatusMonitor& monitor, int net, int cpu, int mem);
} // namespace VistrelSim
