#pragma once
// The alarm pop-up: one alarm's information, live view or instant playback of its cameras in up to four play
// windows, and its pictures. Checked "New alarm show with priority", each new alarm goes through the latest-alarm
// centre to the window assigned longest ago; unchecked, the operator pages through the previewable alarms.
// Everything runs on the GUI thread except UpdateState(const Param&), which only emits.

#include "logical/Alarm/PrioritizeDisplayLatestAlarmObserver.h"
#include "logical/System/AlarmWindowStruct.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <OxelGUIToolkit/BaseDialog.h>
#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cstdint>
#include <memory>

class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class Ui_CAlarmPreviewDlgClass;

namespace OxelGUIToolkit
{
class CSelectCutNum;
class CToolButton;
class CWidgetLayoutMgr;
} // namespace OxelGUIToolkit

namespace tessel
{
namespace AlarmPictureUrlType
{
enum enumAlarmPictureUrlType : std::int32_t;
}
} // namespace tessel

Q_DECLARE_METATYPE(tessel::AlarmWindowStruct)

namespace Tessel
{
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CAlarmModel;
class CAlarmMWController;

class CAlarmPreviewDlg : public OxelGUIToolkit::CBaseDialog, public tessel::CPrioritizeDisplayLatestAlarmObserver
{
    Q_OBJECT

public:
    using ID = unsigned int;
    static constexpr unsigned int kNone = 0xFFFFFFFF;
    static constexpr int kNormalWidth = 760;
    static constexpr int kNormalHeight = 550;
    static constexpr int kPlayWindowCount = 4;

    // Which alarm and camera a play window shows, and since when.
    struct WindowSlot
    {
        // Milliseconds since 1970, never the same twice in one window.
        std::int64_t iAssigned = 0;
        unsigned int uiAlarmID = kNone;
        unsigned int uiCameraID = kNone;
    };

    CAlarmPreviewDlg(unsigned int alarmID, CAlarmModel* model, QWidget* parent);
    ~CAlarmPreviewDlg() override;

    // Sets the current alarm and shows it.
    void SetAlarmId(unsigned int alarmID);
    unsigned int GetAlarmId() const { return m_uiAlarmID; }
    void SetAlarmShowCur(bool showCurrent);
    bool GetAlarmShowCur() const;
    // Same as the close button: hands over the window settings and hides.
    void SaveInfo();
    void ClearAlarmHash();
    // A picture URL of an alarm became known; the panel calls it while the window is shown.
    void UpdateAlarmUrl(unsigned int centreAlarmID, unsigned int number);
    void SetWndNormal();
    void SetWndFullScreen();

    // The latest-alarm centre's hand-over, on the notify loop: only emits.
    void UpdateState(const tessel::CPrioritizeDisplayLatestAlarmObserver::Param& param) override;

    // Splits a "##"-joined URL text; an empty text leaves `urls` as it is.
    static void ParsePicUrl(QString text, QVector<QString>& urls);
    // True when the text holds two URLs, which go to `first` and `second`.
    static bool IsUrlSupport2Pic(QString text, QString& first, QString& second);

    // Read by tests and the panel.
    const QVector<CStreamPlayWindow*>& GetPlayWindows() const { return m_vecPlayWindows; }
    const WindowSlot& GetWindowSlot(int index) const { return m_slots[index]; }
    const QMap<unsigned int, bool>& GetAlarmReadMap() const { return m_mapAlarmRead; }
    int GetPageStart() const { return m_iPageStart; }
    int GetLastWindowIndex() const { return m_iLastWndIndex; }
    unsigned int GetSelectedCameraID() const { return m_uiSelectedCameraID; }
    CAlarmMWController* GetMWController() const { return m_pMWController; }
    CAlarmLiveViewPlaybackBasePlugin* GetPlaybackPlugin() const { return m_pPlaybackPlugin; }
    CPTZControlWnd* GetPTZControlWnd() const { return m_pPTZControlWnd; }

    // The alarm display's steps, one model row at a time.
    QList<unsigned int> GetAlarmCameras(const QModelIndex& alarm) const;
    void UpdatePlaybackPeriod(const QModelIndex& alarm);
    void SetStream(unsigned int cameraID, unsigned int window);
    void SetPreviewInfo(const QString& source, const QString& linkNames, const QString& type, const QString& time,
                        const QString& detail);
    void UpdateAlarmPic(unsigned int cameraID, const QVector<QString>& urls, tessel::Device::DeviceCategory category,
                        const tessel::AlarmPictureUrlType::enumAlarmPictureUrlType& type);
    void ShowPlayWnd(bool last);
    void UpdateFireAlarmBtn(tessel::Alarm::AlarmType type, unsigned int flag);

signals:
    void SignalAlarmCameraTreeSelection(ID idCamera);
    void SignalUpdateCurAlarmFocus(const QModelIndex& miIndex);
    void SignalSetWindowLocation(const tessel::AlarmWindowStruct& struAlarmWindow);
    void SignalUpdateAlarmIndex(unsigned int uAlarmID);

public slots:
    void OnUpdateState(unsigned int id);
    void OnHandleBtnClicked();
    void OnPreBtnClicked();
    void OnNextBtnClicked();
    void OnConfigBtnClicked();
    void OnAlarmPictureDoubleClicked();
    void OnPlayWndDoubleClicked(int iClickX, int iClickY, bool bZeroChannel);
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int iSplitType);
    bool UpdateAlarmLocation(int iPreviewLocation);
    int GetSplitNum();
    void OnAlarmReadUpdate(unsigned int idAlarm);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast);
    void OnMaxNormalSwitch();
    void OnClose();
    void OnUpdateAlarmInfo();
    void OnShowCurStateChanged(int iState);
    void OnUpdateAlarmIndex(unsigned int id);
    // Every way of closing runs OnClose once.
    void done(int result) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePlayWindows();
    void UpdateAlarmTip();
    // Shows the current alarm.
    void UpdateState();
    void ShowAlarm(const QModelIndex& alarm, bool placed);
    void ApplyDivision(int cameraCount);
    void StartVideo(unsigned int cameraID, int window, unsigned int alarmID);
    void MissingCamera(unsigned int cameraID, int window, const QModelIndex& alarm, bool fillInfo);
    void FillInfoFrom(const QModelIndex& alarm);
    void LoadPicturesOf(const QModelIndex& alarm);
    void ClearInfo();
    void ResetSlot(int window);
    std::int64_t NextStamp();
    void StopWindow(int window);
    bool IsPreviewing(int window, unsigned int* cameraID) const;
    int IndexOf(const CStreamPlayWindow* window) const;
    OxelGUIToolkit::struSplitTypeData::SplitType CurrentSplitType() const;
    QModelIndex FindPreviewable(unsigned int alarmID) const;
    void SetSideAreasVisible(bool visible);
    void EmitWindowLocation();
    bool IsEnlarged() const;

    std::unique_ptr<Ui_CAlarmPreviewDlgClass> m_pUi;
    unsigned int m_uiAlarmID;
    unsigned int m_uiSelectedCameraID = kNone;
    CAlarmModel* m_pAlarmModel;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    CStreamPlayWindow* m_pSelectedPlayWindow = nullptr;
    WindowSlot m_slots[kPlayWindowCount];
    QMap<unsigned int, bool> m_mapAlarmRead;
    int m_iPageStart = 0;
    int m_iPageSize = 0;
    int m_iLastWndIndex = 0;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    OxelGUIToolkit::CToolButton* m_pMaxBtn = nullptr;
    OxelGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    OxelGUIToolkit::CSelectCutNum* m_pSelectCutNum = nullptr;
    CAlarmMWController* m_pMWController = nullptr;
    bool m_bClosing = false;
    std::int64_t m_iLastStamp = 0;
};
} // namespace Tessel
