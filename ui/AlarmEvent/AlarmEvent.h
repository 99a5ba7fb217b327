#pragma once
// The alarm and event panel ("AlarmEvent"): the alarm list or the event list under the main window. Docked it is a
// 35-pixel strip that expands to 215 pixels (a tool window over the bottom of the main window), collapsing by itself
// when auto hide is on; as a tab it fills the page. It filters the alarm list by category, switches the alarm sound
// and the automatic pop-up (stored in the client settings), blinks while alarms are active, and opens and places the
// alarm pop-up. GUI thread only.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui_AlarmEvent.h"

#include "logical/Common/StrGUID.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QItemSelection>
#include <QtCore/QModelIndex>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QRegExp>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

#include <ctime>
#include <memory>
#include <string>

class QSortFilterProxyModel;
class QTimer;

namespace OxelGUIToolkit
{
class CMenu;
}

namespace tessel
{
struct AlarmWindowStruct;
}

namespace Tessel
{
class AlarmForHelpPreviewDlg;
class CAlarmModel;
class CAlarmPreviewDlg;
class CEventModel;
class CMultiAuthRemoteController;

// The screens the pop-up is placed on; tests present several.
class CAlarmWindowScreens
{
public:
    virtual ~CAlarmWindowScreens() = default;
    virtual int ScreenCount() const;
    // The index goes to the desktop unchanged, a negative one included.
    virtual QRect ScreenGeometry(int screen) const;
    // The screen that holds the widget.
    virtual QRect HomeGeometry(const QWidget* widget) const;
};

class CAlarmEvent : public QFrame, public tessel::IAbstractWidget
{
    Q_OBJECT

public:
    static constexpr int kRaisedHeight = 215;
    // The least time between two fits of the columns to the rows on show.
    static constexpr int kFitSpacingMs = 250;

    explicit CAlarmEvent(QWidget* parent);
    ~CAlarmEvent() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    // The pop-up stores its window settings and closes.
    void Close() override;

    bool IsRaise() const { return m_bRaise; }
    void ShowFrameInTab();
    void SetTitle(const QString& title);
    void SetAlarmWindowLocation();
    // Closes the pop-up.
    void OnUpdate();

    // Takes over the screens the pop-up is placed on; null restores the desktop's.
    void SetWindowScreens(std::unique_ptr<CAlarmWindowScreens> screens);

signals:
    void SignalRaise(bool raised);
    void SignalShowMaxSize();
    void SignalShowAlarmVideoOnTvWall(unsigned int cameraID, tessel::Alarm::AlarmType type);
    void SignalCloseAlarmFromTab();
    void SignalShowMinSize();
    void SignalShowActiveStatus();
    void SignalMainWindowShow();
    void SignalAnwserHelpAlarm();

public slots:
    void OnCloseTab();
    void OnMaxsizeState();
    void OnPreviewAfterWindowMinimized();
    void OnLock();
    void OnAutoHide();
    void OnShowHideContent();
    void OnMaxsizeBtnClicked();
    void OnVoiceBtnClicked();
    void OnAutoPreviewBtnClicked();
    void OnAutoPreview(unsigned int alarmIndex);
    void OnAlarmForHelp(unsigned int alarmIndex, const tessel::StrGUID& deviceGUID, unsigned int cameraID,
                        const QString& cid);
    void OnAlarmForHelpRestore(const tessel::StrGUID& deviceGUID);
    void OnAutoEmail(const QString& subject, const QString& body);
    void OnEventbtnClicked();
    void OnAlarmbtnClicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickAction(const QModelIndex& index);
    void OnDoubleClickAction(const QModelIndex& index);
    void OnStateChanged(int state);
    void RightMouseResponse(const QPoint& point);
    void OnClear();
    void OnAlarmRowInserted(const QModelIndex& parent, int first, int last);
    void OnAlarmRowRemoved(const QModelIndex& parent, int first, int last);
    void OnEventRowInserted(const QModelIndex& parent, int first, int last);
    void OnEditingFinished(const QModelIndex& index);
    void OnSortTable(int column);
    void AlarmOnTimer();
    void OnSupportDeviceTypeUpdated();
    void OnAlarmStatusChanged(bool started);
    void OnAlarmUrlUpdate(unsigned int alarmID, unsigned int pulseNo);
    void OnSetAlarmPicShow();
    void OnUpdateAlarmListFocus(const QModelIndex& index);
    void OnEnableAutoPopupAlarmImage(bool enable);
    void OnSaveAlarmWindowConfig(const tessel::AlarmWindowStruct& window);
    void OnShowMultiAuthRemoteController(const std::string& deviceGUID, const std::string& doorGUID, time_t time);
    void OnMultiAuthTimeOut(const std::string& deviceGUID, const std::string& doorGUID);
    void OnMultiAuthException(const std::string& deviceGUID, const std::string& doorGUID);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The list's clicks belong to the row pressed, also when rows came before the release.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetListStyle(bool alarms);
    // Fits every column the operator has not sized himself to its header and its shown rows: the text columns up
    // to the content exactly, the others never narrower than they are.
    void FitColumns();
    // One fit of the list on show soon: at once when the last fit is kFitSpacingMs old, else when it will be.
    void QueueFitColumns();
    void ShowAlarmEventList();
    void HideAlarmEventList();
    void EnterTab();
    // Button look, relay of the minimised main window and the model's flag; the settings are not touched.
    void ApplyAutoPreview(bool on);
    void ApplyVoiceLook(bool on);
    // The proxy row holding the newest of the inserted rows.
    static int NewestRow(const QSortFilterProxyModel& proxy, int first, int last);
    void StopBlinking();
    void ShowAlarmIcon(bool lit);
    // Moves the window to the centre of the panel's screen.
    void CentreOnHome(QWidget& window);
    void SendAlarmEmail(const QModelIndex& index);
    // An end row takes the note parked for its alarm.
    void WriteParkedNote(const QPersistentModelIndex& preview);
    static bool IsHelpCall(const QString& cid);
    // The help-call preview dialog among the panel's descendants, made on first use; null when it cannot be made.
    AlarmForHelpPreviewDlg* HelpCallDialog();
    // Shows a minimised main window normal, and the dialog centred on the panel's screen unless it is visible.
    void ShowHelpCallDialog(AlarmForHelpPreviewDlg& dialog);

    Ui_CAlarmEventClass m_ui;
    bool m_bRaise = false;
    bool m_bAlarmListShown = true;
    int m_iTabState = 0;
    CAlarmModel* m_pAlarmModel = nullptr;
    CEventModel* m_pEventModel = nullptr;
    QSortFilterProxyModel* m_pAlarmProxy = nullptr;
    QSortFilterProxyModel* m_pEventProxy = nullptr;
    QRegExp m_filter;
    QString m_strLastAlarm;
    QString m_strLastEvent;
    bool m_bAutoHide = false;
    QTimer* m_pAutoHideTimer = nullptr;
    QTimer* m_pBlinkTimer = nullptr;
    int m_iActiveAlarms = 0;
    bool m_bBlinkPhase = false;
    QIcon m_alarmIconOn;
    QIcon m_alarmIconOff;
    OxelGUIToolkit::CMenu* m_pMenu = nullptr;
    QHash<unsigned int, QString> m_parkedNotes;
    CAlarmPreviewDlg* m_pPreviewDlg = nullptr;
    CMultiAuthRemoteController* m_pDoorDlg = nullptr;
    bool m_bShowCurrentAlarm = true;

    // Per list (by its proxy): the widths when it was left, and the columns the operator sized.
    QHash<const QAbstractItemModel*, QVector<int>> m_columnWidths;
    QHash<const QAbstractItemModel*, QSet<int>> m_userSizedColumns;
    bool m_bSizingColumns = false;
    QTimer* m_pFitTimer = nullptr;
    QElapsedTimer m_lastFit;
    // The missing mail server has been told since the settings were last found empty.
    bool m_bNoMailServerTold = false;

    std::unique_ptr<CAlarmWindowScreens> m_pScreens;

    // The cell under the pointer when the left button went down, and where.
    QPersistentModelIndex m_pressedCell;
    QPoint m_pressPos;
};
} // namespace Tessel
