#pragma once
// The modal "Alarm For Help" dialog: the call list on the left, a split of 1, 4, 9 or 16 cells on the right,
// each cell hosting the help-call window of one call. It routes new calls to free cells or lets them wait,
// re-arms timed-out windows when their terminal calls again, finishes calls the terminal ended, and hands the
// terminals' lock, siren and lamp states that its status thread polls to the windows.

#include "logical/Common/StrGUID.h"
#include "ui/AlarmEvent/AlarmForHelpMgr.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QList>
#include <QtCore/QSet>

class QAction;
class QActionGroup;
class QGridLayout;
class Ui_AlarmForHelpPreviewDlg;

namespace OxelGUIToolkit
{
class CMenu;
class CStandardItem;
class CToolButton;
} // namespace OxelGUIToolkit

namespace Tessel
{
class AlarmForHelpDlg;
class CAlarmModel;
class SplitWidget;

class AlarmForHelpPreviewDlg : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kNormalWidth = 1024;
    static constexpr int kNormalHeight = 768;
    static constexpr int kSplitCount = 16;

    AlarmForHelpPreviewDlg(CAlarmModel* alarmModel, QWidget* parent);
    ~AlarmForHelpPreviewDlg() override;

    // A new help call of a terminal's camera.
    void SetPreview(unsigned int alarmIndex, const tessel::StrGUID& deviceGUID, unsigned int cameraID,
                    const QString& cidCode);
    // The terminal ended its call: waiting calls finish, ringing windows time out.
    void SetTimeout(const tessel::StrGUID& deviceGUID);
    // Re-arms the timed-out windows of the row's terminal for the row.
    void CancelTimeoutState(OxelGUIToolkit::CStandardItem* item);

    void SetWndNormal();
    void SetWndFullScreen();

    void CreateMenu();
    void CreateSplit(unsigned short count);
    void DestroySplit();
    void ResizeAlarmForHelpWidget(int rows, int columns);

    void InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* dlg);
    void RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* dlg);

    void StopAllVoiceTalk();
    void StopAllPreview();
    // Every cell of the current split is free.
    bool PreviewFinished() const;
    // The first available cell in list order, or null.
    SplitWidget* AvailableSplitWidget();

    CCallListModel* GetCallListModel() { return &m_callListModel; }
    const QList<SplitWidget*>& GetSplitWidgets() const { return m_listSplitWidget; }
    const QSet<AlarmForHelpDlg*>& GetAlarmForHelpDlgSet() const { return m_setAlarmForHelpDlg; }
    int GetRows() const { return m_iRows; }
    int GetColumns() const { return m_iColumns; }
    GetOtherStatusThread* GetStatusThread() { return &m_statusThread; }

signals:
    void SignalAnwserHelpAlarm();

public slots:
    void OnMaxNormalSwitch();
    void OnResize();
    void OnFlexibleBtnClicked(bool checked);
    void OnSplit();
    void OnSetOtherStatus(LONG lUserId, AlarmForHelpMgr::EnumOtherStatus enumOtherStatus, bool bOpen);

    // The close button and Escape ask the same question as any other close.
    void reject() override;

    // Shown during the lock, or while the operator works in a modal dialog of the client, the dialog is no modal
    // window, which would take the keyboard from that dialog: the lock, or the operator's dialog, blocks it as it
    // blocks every other window. Once that has ended it is modal again. It never takes the focus from the client's
    // window in use.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Every cell of the current split is missing or available.
    bool CurrentSplitFree() const;
    // The window's call row while the call list still holds it, else null.
    OxelGUIToolkit::CStandardItem* OwnRow(const AlarmForHelpDlg* dlg) const;
    void SetMaxNormalLook(bool restoreLook);
    void ReSize();
    void CheckSplitAction(int count);

    Ui_AlarmForHelpPreviewDlg* m_pUi;
    // The next show is modal whatever window is in use: what blocked the dialog has just ended.
    bool m_bModalAtNextShow = false;
    int m_iRows = 0;
    int m_iColumns = 0;
    SplitWidget* m_pSelectedSplit = nullptr;
    QList<SplitWidget*> m_listSplitWidget;
    QSet<AlarmForHelpDlg*> m_setAlarmForHelpDlg;
    CCallListModel m_callListModel;
    CAlarmModel* m_pAlarmModel;
    OxelGUIToolkit::CToolButton* m_pBtnMaxNormal = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    OxelGUIToolkit::CMenu* m_pMenu = nullptr;
    QActionGroup* m_pActionGroup = nullptr;
    QAction* m_pAction1Split = nullptr;
    QAction* m_pAction4Split = nullptr;
    QAction* m_pAction9Split = nullptr;
    QAction* m_pAction16Split = nullptr;
    GetOtherStatusThread m_statusThread;
};
} // namespace Tessel
