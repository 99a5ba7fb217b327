#pragma once
// The page's search of the client's own logs, over its worker thread.

#include "ui/LocalLog/LogSearchObject.h"

#include <memory>
#include <vector>

namespace Tessel
{
class CLogSearchThread;

class CClientLogSearchObject : public CLogSearchObject
{
    Q_OBJECT

public:
    explicit CClientLogSearchObject(QObject* parent = nullptr);
    ~CClientLogSearchObject() override;

    // False, changing nothing, while a search runs.
    bool StartSearchLog(const long& start, const long& end, std::vector<unsigned int>& userIDs);
    void StopSearchLog() override;
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) override;

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

private:
    std::unique_ptr<CLogSearchThread> m_pThread;
};
} // namespace Tessel
