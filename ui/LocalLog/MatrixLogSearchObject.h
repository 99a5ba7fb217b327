#pragma once
// The search of a video-wall controller's log, over its worker thread.

#include "ui/LocalLog/LogSearchObject.h"

#include <memory>

struct DAXO_TIME;
struct tagVEDIOPLATLOG;

namespace Tessel
{
class CMatrixLogSearchThread;

class CMatrixLogSearchObject : public CLogSearchObject
{
    Q_OBJECT

public:
    explicit CMatrixLogSearchObject(QObject* parent = nullptr);
    ~CMatrixLogSearchObject() override;

    bool StartSearchLog(int userID, tagVEDIOPLATLOG* condition, DAXO_TIME* start, DAXO_TIME* end);
    void StopSearchLog() override;
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) override;

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

private:
    std::unique_ptr<CMatrixLogSearchThread> m_pThread;
};
} // namespace Tessel
