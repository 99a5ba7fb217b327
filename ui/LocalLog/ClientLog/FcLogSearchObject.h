#pragma once
// The alarm log tool's search of face-comparison alarms with their pictures, over its worker thread.

#include "ui/LocalLog/LogSearchObject.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessel
{
class CFcLogSearchThread;

class CFcLogSearchObject : public CLogSearchObject
{
    Q_OBJECT

public:
    explicit CFcLogSearchObject(QObject* parent = nullptr);
    ~CFcLogSearchObject() override;

    // False, changing nothing, while a search runs.
    bool StartSearchLog(const long& start, const long& end, std::vector<unsigned int>& userIDs,
                        tessel::Alarm::AlarmType type, const std::string& deviceGUID, std::string deviceName,
                        std::string detail);
    void StopSearchLog() override;
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) override;

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

private:
    std::unique_ptr<CFcLogSearchThread> m_pThread;
};
} // namespace Tessel
