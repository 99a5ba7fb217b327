#pragma once
// The client's one main window: the main drag frame with its module tabs, the alarm panel's bar at the bottom,
// the answers to the UI data controller's requests, the periodic layout save and the close sequence.

#include "logical/Common/OXELString.h"
#include "logical/Common/StrGUID.h"

#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <string>

class QFrame;
class QGridLayout;
class QTimer;

namespace Tessel
{
class CBaseDragFrame;
class CMainDragFrame;

class CMainWindow : public QWidget, public OxelGUIToolkit::CWidgetSizeFactory, public COXELString
{
    Q_OBJECT

public:
    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    // Opens the start-up tabs of the main frame; called once, after the first show.
    void InitTabOnceAfterShow();
    // Posts the open, select and restore events of the saved windows (or the defaults) to their frames.
    void InitTab(CBaseDragFrame* frame);
    void InitACSClientSystem();
    void UninitACSClientSystem();

    CMainDragFrame* GetMainFrame() const { return m_pMainFrame; }

signals:
    void SignalMainWindowShow();
    void SignalMainWindowMove();

public slots:
    void OnRaiseAlarm(bool raised);
    void OnHideAlarmErea();
    void OnCloseAlarmFromTab();
    // The accepted close: saves the layout and work states, hides and closes every frame, queues the quit.
    void OnCloseWindowImmediately();
    void OnShowEmailConfig(QWidget* pWidget);
    void OnCheckDeviceTime(QWidget* pParent);
    void OnSignalChangeSystem(int systemType);
    void OnSetPlayScale(int iCurrentIndex);
    void OnShowUpdatePromptDlg();

private slots:
    void OnCustomMinimize();
    void OnCustomShowNormal();
    void StartStorageCurrentStateTimer();
    void OnRemoveAcsGroupResource(tessel::StrGUID guidDevice);
    void OnShowFrame(std::string strStart, std::string strEndFrame, std::string strEndPlugin,
                     std::string strDeviceGUID = std::string(), unsigned int uEntityID = 0, bool bDoor = false);
    void OnShowAttendanceFrame();
    void OnShowDealAlarmFrame();
    void OnShowStatusMonitorFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool IsAlarmRaised() const;
    // Where the floating alarm panel belongs: over the bottom of the window, in screen coordinates.
    QPoint RaisedAlarmPos() const;

    // The alarm panel's page; it belongs to its registry entry, which may delete it first.
    QPointer<QWidget> m_pAlarmErea;
    QFrame* m_pBottomBar = nullptr;
    QGridLayout* m_pLayout = nullptr;
    bool m_bACSClientSystemCreated = false;
    QTimer* m_pStorageTimer = nullptr;
    CMainDragFrame* m_pMainFrame = nullptr;
};
} // namespace Tessel
