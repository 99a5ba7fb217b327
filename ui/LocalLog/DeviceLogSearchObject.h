/*
 * Lets a page start, stop and read one device log search at a time without the definition of the
 * worker class, which is only forward-declared here.
 */
#pragma once
// The page's search of a device's log, over its worker thread.

#include "ui/LocalLog/LogSearchObject.h"

#include <memory>

class QTextCodec;
struct DAXO_TIME;

namespace Tessel
{
class CRemoteLogSearchThread;

class CDeviceLogSearchObject : public CLogSearchObject
{
    Q_OBJECT

public:
    explicit CDeviceLogSearchObject(QObject* parent = nullptr);
    // Defined in the .cpp, where the thread class is complete, as unique_ptr needs for deleting
    // it.
    ~CDeviceLogSearchObject() override;

    bool StartSearchLog(int userID, QTextCodec* codec, DAXO_TIME* start, DAXO_TIME* end);
    void StopSearchLog() override;
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) override;
    void SetStartDChanNo(unsigned int n);

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

private:
    std::unique_ptr<CRemoteLogSearchThread> m_pThread;
};
} // namespace Tessel
