#pragma once
// The search of an alarm panel's event log: the panel is asked for it and answers later with a notice on its own
// thread; the notice is carried to the GUI thread and turned into rows there.

#include "logical/Device/AbstractCalvorDeviceObserver.h"
#include "ui/LocalLog/LogSearchObject.h"

#include <Vistrel/CalvorDeviceEvent.h>

#include <cstdint>

namespace tessel
{
class IAbstractCalvorDevice;
}

namespace Tessel
{
class CCalvorSearchObject : public CLogSearchObject, public tessel::IAbstractCalvorDeviceObserver
{
    Q_OBJECT

public:
    explicit CCalvorSearchObject(QObject* parent = nullptr);
    ~CCalvorSearchObject() override;

    // False for a null device or a refused request (then SignalSearchError()).
    bool StartSearchLog(tessel::IAbstractCalvorDevice* device, long start, long end);
    // Waits on a pool thread, at most 30 seconds, until the panel is logged in.
    void LoginDevice();
    void StopSearchLog() override;
    // The rows gathered since the previous hand-over: each row is handed over once.
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) override;
    void UpdateCalvorDeviceState(const tessel::IAbstractCalvorDeviceObserver::Param& param) override;

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);
    void SignalCalvorDeviceEvent(const Vistrel::CCalvorDeviceEvent& struParam);

public slots:
    void OnCalvorDeviceEvent(const Vistrel::CCalvorDeviceEvent& event);

private:
    tessel::IAbstractCalvorDevice* m_pDevice = nullptr;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
    std::int64_t m_iStartTime = 0;
    std::int64_t m_iEndTime = 0;
    // Whether any row came in this search (the hand-overs empty the list).
    bool m_bFoundAny = false;
};
} // namespace Tessel
