#pragma once
// The door dialog of multiple-authentication requests: the operator pages through the requests, opens the door of
// the one shown or ignores it. It counts every pending request down once a second and writes the operation log of
// each outcome. It lives on the GUI thread; the event manager's notifications reach it as queued signals.

#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventMgrObserver.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <Tamber/ScopedRefptr.h>

#include <QtCore/QPointer>

#include <memory>

class QTimer;
class Ui_uiRemoteCtrl;

namespace Tessel
{
class CPopupGuard;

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

    // A request must be answered within its time. The dialog stays over the client's other windows. Shown while
    // the operator works in a modal dialog, it goes over that dialog, where it takes input, and back to its own
    // parent when that dialog ends; each show raises it, and so does a modal dialog opened while it shows.
    // It leaves the keyboard focus with the window in use, and takes no click or key for a moment after it shows
    // or after another request comes in its place. During the lock it stays with its own parent, blocked like every
    // other window, under the lock.
    void setVisible(bool visible) override;
    // Escape and the window's close leave as the close button does: pending requests are not hidden undecided.
    void reject() override;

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

protected:
    // A modal dialog that opens while a request waits blocks the dialog: it goes over that one too.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parent for the next show: the modal dialog the operator works in, else the dialog's own.
    void FollowModalDialog();
    void MoveTo(QWidget* host);
    // Over the modal dialog it follows, a place that leaves that dialog's buttons free; false for none.
    bool PlaceOverHost();
    void HandleEventState(const CMultiAuthEventMgrObserver::Param& param);
    bool IsCurrent(const std::string& eventGuid) const;
    // The next request awaiting a decision after the current one becomes current, when there is one.
    bool MoveToNextValid();
    void WriteLog(int type, const CMultiAuthEvent& event) const;

    QTimer* m_pTimer = nullptr;
    std::unique_ptr<Ui_uiRemoteCtrl> m_pUi;
    Tamber::CScopedRefptr<CMultiAuthEvent> m_pCurEvent;
    // 1-based place of the current event; 0 or less is looked up again when an event is shown.
    int m_iCurPos = -1;
    // The parent given at construction, and the modal dialog the dialog is shown over meanwhile.
    QPointer<QWidget> m_pHome;
    QPointer<QWidget> m_pHost;
    // While the dialog's own question runs: the question is modal over it, and the dialog must not follow it.
    bool m_bAsking = false;
    CPopupGuard* m_pGuard = nullptr;
};
} // namespace Tessel
