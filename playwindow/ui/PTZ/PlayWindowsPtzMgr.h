#pragma once
// Binds one PTZ panel to whichever play window of a set the operator selects, following that window's live
// view and the operator's PTZ right. It owns neither the windows nor the panel. GUI thread only.

#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtCore/QObject>
#include <QtCore/QVector>

class CPTZControlWnd;
class CStreamPlayWindow;
class QWidget;

namespace OxelPlayWindow
{
class CLiveViewEvent;
}

class CPlayWindowsPtzMgr : public QObject
{
    Q_OBJECT

public:
    explicit CPlayWindowsPtzMgr(QWidget* parent);
    ~CPlayWindowsPtzMgr() override;

    // Hands the panel to every window of the set; connections stay as they are.
    void SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd);
    // The old windows are disconnected (they keep the panel), the new ones connected and given the panel; the
    // selected window and the panel's camera stay.
    void SetPlayWindows(QVector<CStreamPlayWindow*>& vecPlayWindows);
    void ClearPlayWindows();
    // Windows not in the set are ignored.
    void SetPlayWindowActive(CStreamPlayWindow* pPlayWindow, bool bActive, Vistrel::ShowNoPrivilegeWay way);

public Q_SLOTS:
    void OnUpdateActiveState();
    void OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView);

private:
    void Unbind();

    CStreamPlayWindow* m_pSelectedPlayWindow = nullptr;
    CPTZControlWnd* m_pPtzControlWnd = nullptr;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
};
