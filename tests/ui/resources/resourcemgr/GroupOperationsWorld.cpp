/*
 * Turns what the group operations leave behind into plain strings that a test can compare. The
 * recorder stores operation logs under a mutex and formats them on request. SetUp binds the facade
 * to this recorder, and Notices reads the simulated information manager. Forget empties both,
 * along with the journal, to begin a new stage.
 */
#include "tests/ui/resources/resourcemgr/GroupOperationsWorld.h"

namespace tessel::test
{
void COperationLogRecorder::AddOperationLog(const OperationLogStruct& log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs.push_back(log);
}

std::vector<std::string> COperationLogRecorder::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> lines;
    for (const OperationLogStruct& log : m_logs)
    {
        lines.push_back(std::to_string(static_cast<int>(log.Type)) + " " + log.GroupName + "/" + log.ElementName);
    }
    return lines;
}

void COperationLogRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs.clear();
}

void CGroupOperationsWorld::SetUp()
{
    CResourceMgrWorld::SetUp();
    // Taken down listener first and rebuilt controller first, so that the facade writes to m_logs
    // from here on.
    m_pFacade->UninitAlarmListener();
    m_pFacade->UninitController();
    m_pFacade->InitController(&m_system, &m_logs, nullptr, &m_groups);
    m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    DrainNotifications();
    ProcessEvents();
    // The refusal notices are modal messages.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    Forget();
}

std::vector<std::string> CGroupOperationsWorld::Notices()
{
    std::vector<std::string> lines;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            // The detail is reduced to the word "error", which keeps expectations free of the
            // wording of error texts.
            lines.push_back(notice.title.toStdString() + "|" + notice.text.toStdString() + "|" +
                            (notice.detail.isEmpty() ? "" : "error"));
        }
        else
        {
            lines.push_back(notice.text.toStdString());
        }
    }
    return lines;
}

void CGroupOperationsWorld::Forget()
{
    m_logs.Clear();
    VistrelSim::Reset();
    Journal::Clear();
}

void CGroupOperationsWorld::RefuseUpdates(const std::string& table)
{
    // "Camera" gives a trigger named RefuseCamera; a second call for the same table would clash
    // with that name.
    Execute("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}
} // namespace tessel::test
