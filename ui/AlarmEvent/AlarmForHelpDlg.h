#pragma once
// One help call in a cell of the help-call dialog: the call's state icon and source on top, the terminal
// camera's live video, and a tool bar to answer or reject, refuse, put on hold, switch the terminal's lock,
// siren and lamp and set its volumes. GUI thread only; the terminal commands block for their device call.

#include "ui/AlarmEvent/AlarmForHelpMgr.h"

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

class QModelIndex;
class CStreamPlayWindow;
class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class Ui_AlarmForHelpDlg;

namespace OxelGUIToolkit
{
class CPushButton;
class CStandardItem;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CAlarmModel;
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CPopupGuard;
class SplitWidget;

class AlarmForHelpDlg : public QWidget
{
    Q_OBJECT

public:
    // Window states.
    enum
    {
        STATE_RINGING = 0,
        STATE_TALKING = 1,
        STATE_TALK_ENDED = 2,
        STATE_REFUSED = 3,
        STATE_ON_HOLD = 4,
        STATE_TIMED_OUT = 5,
    };

    // Only a split cell creates it, as its parent; any other parent gives an empty widget.
    AlarmForHelpDlg(OxelGUIToolkit::CStandardItem* item, CAlarmModel* model, QWidget* parent = nullptr);
    // A call never handled (ringing or on hold) is refused on the terminal.
    ~AlarmForHelpDlg() override;

    // Re-uses a timed-out window for a new call of the same terminal.
    void ReInit(OxelGUIToolkit::CStandardItem* item);
    // The terminal ended the call while it still rang.
    void SetTimeout();
    // Finds the call's alarm and shows its trigger camera.
    void UpdateState();
    void SetStream(unsigned int cameraID);
    // Closes the play window's live view and goes once its manual record file is finished.
    void StopPreview();
    bool IsManualRecord() const;
    void SetAlarmId(unsigned int alarmIndex);
    QString GetAlarmSource() const;
    int GetDeviceState();

    // Voice talk behind answer and reject.
    bool StartVoiceTalk();
    bool StopVoiceTalk();
    bool OnAnswer();
    bool OnReject();
    // The terminal's broadcast test and stop, for channel 1.
    bool DeviceIsBroadcast() const;
    bool StopDeviceBroadcast() const;

    // 65535 when the terminal refuses the read.
    unsigned short GetVolumnIn();
    unsigned short GetVolumnOut();
    bool SetVolumnIn(unsigned short volume);
    bool SetVolumnOut(unsigned short volume);
    // A state the terminal reported becomes the remembered one; any other output changes nothing.
    void SetOtherStatus(AlarmForHelpMgr::EnumOtherStatus output, bool on);

    const std::string& GetDeviceGUID() const { return m_strDeviceGUID; }
    OxelGUIToolkit::CStandardItem* GetCallItem() const { return m_pItem; }
    // The call list let go of the row: the window, still finishing its record, forgets it and takes no more
    // commands.
    void DropCallItem();
    int GetState() const { return m_iState; }
    unsigned int GetCameraID() const { return m_uiCameraID; }
    unsigned int GetAlarmIndex() const { return m_uiAlarmIndex; }
    bool IsTalking() const { return m_bTalking; }
    CStreamPlayWindow* GetPlayWindow() const { return m_pPlayWindow; }
    // The record window of the call's alarm.
    const CAlarmLiveViewPlaybackBasePlugin* GetPlaybackPlugin() const { return m_pPlaybackPlugin; }

    // The terminal's login ID, from the previewed camera's device; -1 without one.
    int m_iUserID = -1;

Q_SIGNALS:
    // The operator acted on the call; the ring sound stops.
    void SignalAnwserHelpAlarm();
    void SignalAlarmCameraTreeSelection(unsigned int cameraID);

public Q_SLOTS:
    void OnUpdateState();
    // The operator's: while the client is locked they do nothing, as only the unlock acts then.
    void OnCloseBtnClicked();
    void OnAnswerOrReject();
    void OnRefuse();
    void OnWaitBtnClicked();
    void OnElecLockerBtnClicked();
    void OnSirenBtnClicked();
    void OnLampBtnClicked();
    void OnVolumnInSliderValueChanged(int value);
    void OnVolumnOutSliderValueChanged(int value);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnDestroy();

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void FindAlarmAndShow(bool bLog);
    // The notice of a failed command; with the device error text appended when bWithError.
    void ShowNotice(const QString& text, bool bWithError);
    void SetButtonLook(OxelGUIToolkit::CPushButton* pButton, const char* icon, const QString& tip);
    // One icon for each picture, shared by every window and kept to the end of the process (GUI thread only): the
    // outputs are reported every second and a terminal calls again and again, and each new icon put its pixmaps and
    // their disabled forms into the pixmap cache once more.
    static const QIcon& SharedIcon(const char* file);

    std::unique_ptr<Ui_AlarmForHelpDlg> m_pUi;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pPlayWindow = nullptr;
    unsigned int m_uiAlarmIndex = 0xFFFFFFFFu;
    std::string m_strDeviceGUID;
    unsigned int m_uiCameraID = 0xFFFFFFFFu;
    CAlarmModel* m_pAlarmModel = nullptr;
    OxelGUIToolkit::CStandardItem* m_pItem = nullptr;
    AlarmForHelpMgr::EnumEmergenceType m_enumEmergenceType = AlarmForHelpMgr::EMERGENCE_TYPE_1129;
    int m_iState = STATE_RINGING;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    SplitWidget* m_pSplitWidget = nullptr;
    CPopupGuard* m_pGuard = nullptr;
    OxelGUIToolkit::CPushButton* m_pCloseBtn = nullptr;
    bool m_bTalking = false;
    bool m_bLampOn = false;
    bool m_bSirenOn = false;
    bool m_bLockOpen = false;
    bool m_bClosePending = false;
};
} // namespace Tessel
