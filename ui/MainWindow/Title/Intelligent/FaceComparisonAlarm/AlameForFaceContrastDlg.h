#pragma once
// The face picture comparison alarm window: camera tree, live view of up to 64 play windows, the strip of captured
// faces under it and the strip of comparison results beside it, each with a history of the last 100 alarms.
// Alarms wait in a queue with their own copy of the pictures and are shown one per 100 ms tick, so the strips can
// slide.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HighFrequencyAlarmInfo.h"
#include <PluginAPI/Entity/StreamDefine.h>

#include <OxelGUIToolkit/CustomLayoutEdit.h>
#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtCore/QModelIndexList>
#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <Rekmo/SearchHFPDImageFile.h>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class CCameraStateWindow;
class CHFPDSubPicture;
class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CStreamPlayWindow;
class QBoxLayout;
class QParallelAnimationGroup;
class QScrollBar;
class QSpacerItem;
class QTimer;
class Ui_AlarmForFaceContrast;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
class CSelectCutNum;
class CWidgetLayoutMgr;
} // namespace OxelGUIToolkit

namespace Vistrel
{
class CLogicModel;
}

namespace Tessel
{
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CAddToFaceLibDlg;
class CAlarmFilterDlg;
class CAlarmMWController;
class CFaceContrastAlarmModel;
class CFaceContrastMoreDlg;
class CHFPDFacePicsWidget;
class CHighFrequencyAlarmModel;
class CSnapFaceWithTimeWidget;
class CTwoFacePicsWidget;

class CAlameForFaceContrastDlg : public QFrame
{
    Q_OBJECT

public:
    using ID = unsigned int;

    explicit CAlameForFaceContrastDlg(QWidget* parent = nullptr);
    ~CAlameForFaceContrastDlg() override;

    void EnableFunction(bool enable);
    bool IsWorking() const;
    void ClosePreview();

    // What the strips and histories hold now, for the module's tests.
    const std::vector<CSnapFaceWithTimeWidget*>& SnapTiles() const { return m_vecSnapTiles; }
    const std::vector<CTwoFacePicsWidget*>& ContrastTiles() const { return m_vecContrastTiles; }
    const std::vector<CSnapFaceWithTimeWidget*>& SnapHistory() const { return m_vecSnapHistory; }
    const std::vector<CTwoFacePicsWidget*>& ContrastHistory() const { return m_vecContrastHistory; }
    int SnapFillCount() const { return m_iSnapFill; }
    int ContrastFillCount() const { return m_iContrastFill; }
    std::size_t QueuedAlarms() const { return m_queFaceAlarms.size(); }
    const std::vector<CHFPDFacePicsWidget*>& HFPDTiles() const { return m_vecHFPDTiles; }
    const std::vector<CHFPDFacePicsWidget*>& HFPDHistory() const { return m_vecHFPDHistory; }
    int HFPDFillCount() const { return m_iHFPDFill; }
    std::size_t QueuedHFPDAlarms() const { return m_queHFPDAlarms.size(); }
    CAlarmFilterDlg* FilterDialog() const { return m_pAlarmFilterDlg; }
    CHFPDSubPicture* HFPDDetailView() const { return m_pHFPDSubPicture; }
    CFaceContrastMoreDlg* MoreDialog() const { return m_pMoreDlg; }
    CAddToFaceLibDlg* AddToFaceLibDialog() const { return m_pAddToFaceLibDlg; }
    const QVector<unsigned int>& CameraFilter() const { return m_vecCameraFilter; }
    bool FailureDisplay() const { return m_bFailureDisplay; }
    const QVector<CStreamPlayWindow*>& PlayWindows() const { return m_vecPlayWindows; }
    void SetCameraFilter(const QVector<unsigned int>& cameras, bool failureDisplay);

public Q_SLOTS:
    void OnCameraItemDClicked(const QModelIndex& index);
    void OnGetStreamType(QModelIndexList indexes);
    void OnSetStreamType(QModelIndexList indexes, tessel::Stream::StreamType type);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnBtnShrink();
    void OnBtnShrinkBottom();
    void OnStopPreviewBtnClicked();
    void OnFullScreenBtnClicked();
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int type);
    void OnEditCustomBtnClicked();
    void OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType type,
                                     OxelGUIToolkit::struSplitTypeData::SplitType split);
    void OnPlayWindowSelected();
    void OnGroupMenuShowState(ID cameraID);
    void OnPreviewClosedByBtn() {}
    void OnCurrentTabChanged(int index);

    void OnNewAlarmCome(Tessel::FaceContrastAlarmInfo& alarm);
    void OnTimerAlarm();
    void OnNewHighFrequencyAlarmCome(Tessel::HighFrequencyAlarmInfo& alarm);
    void OnHFPDTimerAlarm();
    void OnWidgetResize();
    void OnRightAnimationFinished();
    void OnBottomAnimationFinished();
    void OnHFPDAnimationFinished();
    void OnBtnSnapHistory();
    void OnBtnContrastHistory();
    void OnBtnHFPDHistory();
    void OnSnapTabChange(int index);
    void OnContrastTabChange(int index);
    void OnTimerScrollBar();

    // The filter, detail and face-library actions of the strips.
    void OnBtnAlarmFilter();
    void OnShowMoreInfo();
    void OnBottomPicClick();
    void OnHFPDPicAddToFaceLib();
    void OnHFPDShowMoreInfo();

private:
    // Runs on a worker of the global pool while the wait dialog shows.
    void WaitForGetDetailed();

    // A waiting alarm with its own copy of the picture bytes; the record's pictures point into the copy.
    template <class Info> struct Queued
    {
        Info info;
        std::vector<QByteArray> bytes;
    };
    using QueuedAlarm = Queued<FaceContrastAlarmInfo>;
    using QueuedHFPDAlarm = Queued<HighFrequencyAlarmInfo>;
    // Copies the alarm and its pictures to the end of the queue, dropping the oldest beyond the cap.
    template <class Info> void Enqueue(std::deque<Queued<Info>>& queue, const Info& alarm, std::size_t& dropped);
    void ShowInSnapStrip(const tessel::AlarmPictureBufferInfo& picture, const QString& time);

    void BuildLiveView();
    void BuildStrips();
    void StartAnimation(bool capture);
    void StartHFPDAnimation();
    void AddHFPDHistory(const HighFrequencyAlarmInfo& alarm);
    CHFPDFacePicsWidget* NewHFPDTile(QWidget* parent);
    void AddContrastHistory(const FaceContrastAlarmInfo& alarm);
    CSnapFaceWithTimeWidget* NewSnapTile(QWidget* parent);
    CTwoFacePicsWidget* NewContrastTile(QWidget* parent);
    QModelIndex SourceIndex(const QModelIndex& index) const;
    void StopCameraEverywhere(unsigned int cameraID);

    std::unique_ptr<Ui_AlarmForFaceContrast> m_pUi;
    bool m_bFullScreen = false;
    bool m_bEnabled = false;
    bool m_bFilterInitialised = false;
    unsigned int m_uiLastCameraID = 0xFFFFFFFF;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    OxelGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    OxelGUIToolkit::CSelectCutNum* m_pSelectCutNum = nullptr;
    CAlarmMWController* m_pMWController = nullptr;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    Vistrel::CLogicModel* m_pGroupModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pProxy = nullptr;
    CCameraStateWindow* m_pCameraStateWindow = nullptr;
    CFaceContrastAlarmModel* m_pFaceModel = nullptr;
    QTimer* m_pAlarmTimer = nullptr;
    QTimer* m_pScrollTimer = nullptr;
    QScrollBar* m_pScrollBar = nullptr;

    std::deque<QueuedAlarm> m_queFaceAlarms;
    std::size_t m_uiDroppedInBurst = 0;
    QVector<unsigned int> m_vecCameraFilter;
    bool m_bFailureDisplay = false;

    // Capture strip.
    QVector<QWidget*> m_vecSnapSlots;
    std::vector<CSnapFaceWithTimeWidget*> m_vecSnapTiles;
    QVector<QPoint> m_vecSnapPos;
    QPoint m_ptSnapOut;
    QPoint m_ptSnapPark;
    int m_iSnapFill = 0;
    QParallelAnimationGroup* m_pSnapGroup = nullptr;
    std::vector<CSnapFaceWithTimeWidget*> m_vecSnapHistory;
    QBoxLayout* m_pSnapHistoryLayout = nullptr;
    QSpacerItem* m_pSnapSpacer = nullptr;
    int m_iSnapHistoryWidth = 100;
    bool m_bSnapHistoryShown = false;

    // Comparison strip.
    QVector<QWidget*> m_vecContrastSlots;
    std::vector<CTwoFacePicsWidget*> m_vecContrastTiles;
    QVector<QPoint> m_vecContrastPos;
    QPoint m_ptContrastOut;
    QPoint m_ptContrastPark;
    int m_iContrastFill = 0;
    QParallelAnimationGroup* m_pContrastGroup = nullptr;
    std::vector<CTwoFacePicsWidget*> m_vecContrastHistory;
    QBoxLayout* m_pContrastHistoryLayout = nullptr;
    QSpacerItem* m_pContrastSpacer = nullptr;
    int m_iContrastHistoryWidth = 200;
    int m_iContrastHistoryHeight = 100;
    bool m_bContrastHistoryShown = false;
    bool m_bHFPDHistoryShown = false;

    // Frequent-person strip.
    CHighFrequencyAlarmModel* m_pHFPDModel = nullptr;
    std::deque<QueuedHFPDAlarm> m_queHFPDAlarms;
    std::size_t m_uiHFPDDroppedInBurst = 0;
    QVector<QWidget*> m_vecHFPDSlots;
    std::vector<CHFPDFacePicsWidget*> m_vecHFPDTiles;
    QVector<QPoint> m_vecHFPDPos;
    QPoint m_ptHFPDOut;
    QPoint m_ptHFPDPark;
    int m_iHFPDFill = 0;
    QParallelAnimationGroup* m_pHFPDGroup = nullptr;
    std::vector<CHFPDFacePicsWidget*> m_vecHFPDHistory;
    QBoxLayout* m_pHFPDHistoryLayout = nullptr;
    QSpacerItem* m_pHFPDSpacer = nullptr;
    int m_iHFPDHistoryWidth = 200;
    int m_iHFPDHistoryHeight = 100;

    CAlarmFilterDlg* m_pAlarmFilterDlg = nullptr;
    CFaceContrastMoreDlg* m_pMoreDlg = nullptr;
    CAddToFaceLibDlg* m_pAddToFaceLibDlg = nullptr;

    // Frequent-person details: written by the worker, read once the wait dialog has closed.
    CHFPDSubPicture* m_pHFPDSubPicture = nullptr;
    std::string m_strRecordIndex;
    tessel::ICamera* m_pDetailCamera = nullptr;
    std::vector<Rekmo::SearchTaskHFPDDeatilData> m_vecDetailRecords;
    unsigned int m_uiErrorCode = 0;
    std::atomic<bool> m_bDetailFailed{false};
    std::vector<tessel::ICamera*> m_vecCameras;
};
} // namespace Tessel
