#pragma once
// The door dialog of multiple-authentication requests: the operator pages through the requests, opens the door of
// the one shown or ignores it. It counts every pending request down once a second and writes the operation log of
// each outcome. It lives on the GUI thread; the event manager's notifications reach it as queued signals.

#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventMgrObserver.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <Tamber/ScopedRefptr.h>

#include <memory>

class QTimer;
class Ui_uiRemoteCtrl;

namespace Tessel
{
class CMultiAuthRemoteController : public OxelGUIToolkit::CBaseDialogWithBottom, public CMultiAuthEventMgrObserver
{
    Q_OBJECT

public:
    explicit CMultiAuthRemoteController(QWidget* parent);
    ~CMultiAuthRemoteController() override;

    // Called on the notify message loop's thread: only hands the record on.
    void UpdateEventState(const CMultiAuthEventMgrObserver::Param& param) override;
    // Shows the event, or clears the fields for none.
    void UpdateUI(Tamber::CScopedRefptr<CMultiAuthEvent> event);

signals:
    void SignalEventState(const CMultiAuthEventMgrObserver::Param& param);

public slots:
    void OnOpenDoor();
    void OnIgnore();
    void OnNextEvent();
    void OnPreviousEvent();
    void OnCloseUI();
    void OnTimeOut();
    void OnUpdateEventState(const CMultiAuthEventMgrObserver::Param& param);

private:
    bool IsCurrent(const std::string& eventGuid) const;
    // The next request awaiting a decision after the current one becomes current, when there is one.
    bool MoveToNextValid();
    void WriteLog(int type, const CMultiAuthEvent& event) const;

    QTimer* m_pTimer = nullptr;
    std::unique_ptr<Ui_uiRemoteCtrl> m_pUi;
    Tamber::CScopedRefptr<CMultiAuthEvent> m_pCurEvent;
    // 1-based place of the current event; 0 or less is looked up again when an event is shown.
    int m_iCurPos = -1;
};
} // namespace Tessel
