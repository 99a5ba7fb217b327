/*
 * Keeps the state of one widget in two halves. The preview half holds the play windows, one
 * recorded camera ID for each of the two places, and pointers to the plug-ins, the PTZ panel and
 * the tree models. The alarm half holds a queue of pictures, two timers, and two matching sets of
 * members for captures and matches: slots, tiles, a fill count, positions, an animation group and
 * a history. The module entry drives the widget from outside through EnableFunction, ClosePreview
 * and IsWorking.
 */
#pragma once
// The target capture alarm window: two play windows beside the camera tree, the targets their cameras capture in
// a row of captures and a column of human-and-face matches, each with a history of the last 100 pictures. Only the
// two cameras started in the play windows feed the strips. Waiting pictures keep their own copy of the bytes.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ObjectSnapAlarmInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <deque>
#include <memory>
#include <vector>

class CCameraStateWindow;
class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CStreamPlayWindow;
class QBoxLayout;
class QParallelAnimationGroup;
class QScrollBar;
class QSpacerItem;
class QTimer;
class Ui_AlarmHumanSnapDlg;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace Vistrel
{
class CLogicModel;
}

namespace Tessel
{
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CHumanSnapAlarmModel;
class CSnapObjWithTimeWidget;
class CTwoObjPicsWidget;

class CAlarmHumanSnapDlg : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmHumanSnapDlg(QWidget* parent = nullptr);
    // Has to be defined where Ui_AlarmHumanSnapDlg is complete, because m_pUi deletes a type that
    // is only forward-declared here.
    ~CAlarmHumanSnapDlg() override;

    // The module entry passes true when it is shown and false when it is hidden, and calls
    // ClosePreview right after the false.
    void EnableFunction(bool enable);
    bool IsWorking() const;
    // Runs on hiding as well as on StopWorking, without asking IsWorking first, so it has to cope
    // with windows that preview nothing.
    void ClosePreview();
    void SetPreviewCameraTitle();

    // For the module's tests.
    QString Title() const;
    // Window 0 reads the first ID and every other number the second, so 5 answers like 1.
    unsigned int RecordedCamera(int window) const { return window == 0 ? m_uiCamera0 : m_uiCamera1; }
    void SetRecordedCameras(unsigned int first, unsigned int second)
    {
        m_uiCamera0 = first;
        m_uiCamera1 = second;
    }
    const QVector<CStreamPlayWindow*>& PlayWindows() const { return m_vecPlayWindows; }
    // Counts alarms, not pictures: two waiting alarms of three pictures each give 2.
    std::size_t QueuedPictures() const { return m_quePictures.size(); }
    const std::vector<CSnapObjWithTimeWidget*>& SnapTiles() const { return m_vecSnapTiles; }
    const std::vector<CTwoObjPicsWidget*>& ContrastTiles() const { return m_vecContrastTiles; }
    std::size_t SnapHistorySize() const { return m_vecSnapHistory.size(); }
    std::size_t ContrastHistorySize() const { return m_vecContrastHistory.size(); }

public Q_SLOTS:
    void OnCameraItemDClicked(const QModelIndex& index);
    void OnBtnShrink();
    void OnBtnShrinkBottom();
    void OnPlayWindowSelected();
    void OnPreviewClosedByBtn();
    void OnGroupMenuShowState(unsigned int cameraID);
    void OnWindowDoubleClicked();
    // The rows still exist at this point, so their camera IDs can be read from the model, as
    // RemovedCameras does.
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

    // The non-const reference needs a direct connection, since Qt can't store such an argument for
    // a queued one.
    void OnNewAlarmCome(Tessel::ObjectSnapAlarmInfo& alarm);
    void OnTimerAlarm();
    void StartAnimation(bool capture);
    void OnBottomAnimationFinished();
    void OnRightAnimationFinished();
    void OnWidgetResize();
    void OnSnapTabClicked(int index);
    void OnSnapTabChange(int index);
    void OnContrastTabClicked(int index);
    void OnContrastTabChange(int index);
    void OnTimerScrollBar();

private:
    // One picture of an accepted alarm, with its own copy of the bytes.
    struct PendingPicture
    {
        QString strTime;
        QString strFullTime;
        tessel::AlarmPictureBufferInfo picture;
        // QByteArray shares its data on copying, so copying an entry doesn't duplicate the
        // picture.
        QByteArray bytes;
    };

    void BuildStrips();
    QModelIndex SourceIndex(const QModelIndex& index) const;

    std::unique_ptr<Ui_AlarmHumanSnapDlg> m_pUi;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    CStreamPlayWindow* m_pCurrentPlayWindow = nullptr;
    // 0xFFFFFFFF means no camera, the same value RemovedCameras skips.
    unsigned int m_uiCamera0 = 0xFFFFFFFF;
    unsigned int m_uiCamera1 = 0xFFFFFFFF;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    // Null until a state window is made; ReleaseCameraPanels and ShowAlarmCameraState both accept
    // that.
    CCameraStateWindow* m_pCameraStateWindow = nullptr;
    Vistrel::CLogicModel* m_pGroupModel = nullptr;
    // The null default matters, because AttachCameraTree leaves the pointer as it was when there
    // is no group model.
    OxelGUIToolkit::CSecondarySortFilterModel* m_pProxy = nullptr;
    bool m_bOneWindow = false;
    bool m_bEnabled = false;

    CHumanSnapAlarmModel* m_pAlarmModel = nullptr;
    std::deque<std::vector<PendingPicture>> m_quePictures; // by alarm, so the limit counts alarms
    std::size_t m_uiDroppedInBurst = 0;
    QTimer* m_pAlarmTimer = nullptr;
    QTimer* m_pScrollTimer = nullptr;
    QScrollBar* m_pScrollBar = nullptr;

    QVector<QWidget*> m_vecSnapSlots;
    std::vector<CSnapObjWithTimeWidget*> m_vecSnapTiles;
    int m_iSnapFill = 0;
    QVector<QPoint> m_vecSnapPos;
    QPoint m_ptSnapOut;
    QPoint m_ptSnapPark;
    QParallelAnimationGroup* m_pSnapGroup = nullptr;
    std::vector<CSnapObjWithTimeWidget*> m_vecSnapHistory;
    QBoxLayout* m_pSnapHistoryLayout = nullptr;
    QSpacerItem* m_pSnapSpacer = nullptr;
    int m_iSnapHistoryWidth = 100;

    QVector<QWidget*> m_vecContrastSlots;
    std::vector<CTwoObjPicsWidget*> m_vecContrastTiles;
    int m_iContrastFill = 0;
    QVector<QPoint> m_vecContrastPos;
    QPoint m_ptContrastOut;
    QPoint m_ptContrastPark;
    QParallelAnimationGroup* m_pContrastGroup = nullptr;
    std::vector<CTwoObjPicsWidget*> m_vecContrastHistory;
    QBoxLayout* m_pContrastHistoryLayout = nullptr;
    QSpacerItem* m_pContrastSpacer = nullptr;
    int m_iContrastHistoryHeight = 100;
};
} // namespace Tessel
