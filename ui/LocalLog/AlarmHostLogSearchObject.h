#pragma once
// The search of a alarm host's log, over its worker thread.

#include "ui/LocalLog/LogSearchObject.h"

#include <memory>

struct DAXO_TIME;
struct tagVEDIOPLATLOG;

namespace Tessel
{
class CAlarmHostRemoteLogSearchThread;

class CAlarmHostLogSearchObject : public CLogSearchObject
{
    Q_OBJECT

public:
    explicit CAlarmHostLogSearchObject(QObject* parent = nullptr);
    ~CAlarmHostLogSearchObject() override;

    bool StartSearchLog(int userID, DAXO_TIME* start, DAXO_TIME* end);
    void StopSearchLog() override;
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) override;

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

private:
    std::unique_ptr<CAlarmHostRemoteLogSearchThread> m_pThread;
};
} // namespace Tessel
