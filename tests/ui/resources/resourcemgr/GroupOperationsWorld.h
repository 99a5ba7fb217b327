#pragma once
// The device management world with the UI data controller writing its operation logs to a recorder, and the
// notices of the information manager read back as lines.

#include "tests/ui/resources/resourcemgr/ResourceMgrWorld.h"

#include <PluginAPI/Local/LogcalLog.h>
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ILocalDataManager.h>

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
class COperationLogRecorder : public ILogcalLog, public ILocalDataManager
{
public:
    void AddAlarmLog(const AlarmLogStruct&) override {}
    void AddThermometricLog(const ThermometricLogStruct&) override {}
    void AddOperationLog(const OperationLogStruct& log) override;
    void AddSystemLog(const SystemLogStruct&) override {}
    unsigned int MakeAlarmLogID() override { return 1; }
    void SetAlarmLogUrl(const std::string&, unsigned int, unsigned int, long) override {}
    void SetAlarmLogComment(const std::string&, unsigned int, unsigned int, long) override {}
    void SetAlarmLogDetail(const std::string&, unsigned int, unsigned int, long) override {}
    ILocalFile* GetLocalFile() const override { return nullptr; }
    ILogcalLog* GetLocalLog() const override { return const_cast<COperationLogRecorder*>(this); }

    // "<type> <group name>/<element name>" per log, in order.
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<OperationLogStruct> m_logs;
};

class CGroupOperationsWorld : public CResourceMgrWorld
{
protected:
    void SetUp() override;

    std::vector<std::string> Logs() const { return m_logs.Lines(); }
    // "<title>|<text>|<error text or nothing>" of every last-error notice, and the text of every other notice.
    static std::vector<std::string> Notices();
    // Forgets the logs and notices so far.
    void Forget();
    // Makes every later change of the table's rows fail, as a full disk would.
    static void RefuseUpdates(const std::string& table);

    COperationLogRecorder m_logs;
};
} // namespace tessel::test
