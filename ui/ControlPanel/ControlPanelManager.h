#pragma once
// The control panel manager: the two panels' titles and tiles, the filter that decides which operation modules
// are shown, and the observers told when that may have changed. One per process, reached through
// OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager> (absent once destroyed). GUI thread only.

#include "ui/ControlPanel/IControlPanelManager.h"

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Tessel
{
class CControlPanelManager : public QObject,
                             public OxelGUIToolkit::CObjectSingleton<CControlPanelManager>,
                             public IControlPanelManager
{
    Q_OBJECT
public:
    // Whether each operation module is shown, as the filter last decided it; false for a module never asked.
    struct ShowPanelType
    {
        bool bPrimaryLiveView = false;
        bool bPlayback = false;
        bool bAccessControllerPlugin = false;
        bool bAccessStatusMontorPlugin = false;
        bool bAttendancePlugin = false;
        bool bAlarmHostVisualPlugin = false;
        bool bDealAlarmPlugin = false;
        bool bCalvorAppPlugin = false;
        bool bAlarmEvent = false;
        bool bTVWallPlugin = false;
        bool bEMapPlugin = false;
        bool bAlarmHumanSnap = false;
        bool bAlarmFaceContrast = false;
        bool bMixedTargetDetectionAlarm = false;
        bool bHeatMap = false;
        bool bPeopleCounting = false;
        bool bCounting = false;
        bool bRoadTraffic = false;
        bool bSmartPictureFace = false;
        bool bSmartPictureVehicle = false;
        bool bSmartPictureBehavior = false;
        bool bFaceCapture = false;
        bool bTemperatureMap = false;
        bool bSmartPictureHuman = false;
        bool bSmartPictureVehicleORVIX = false;
        bool bWaitInLineDetection = false;
        bool bFaceCheckIn = false;
        bool bFaceHighFrequencyAlarm = false;
        bool bReserved = false; // no module: always false
    };

    explicit CControlPanelManager(QObject* parent = nullptr);
    ~CControlPanelManager() override;
    CControlPanelManager(const CControlPanelManager&) = delete;
    CControlPanelManager& operator=(const CControlPanelManager&) = delete;

    void ShowOperatorView(const QString& frameID, const QString& pluginID) override;
    QString GetOperationPanelName() const override;
    bool GetOperationPanelElements(QVector<PanelElementStruct>& elements) override;
    QString GetManagermentPanelName() const override;
    bool GetManagermentPanelElements(QVector<PanelElementStruct>& elements) override;
    bool GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements) override;
    bool GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements) override;
    bool RegisterObserver(IControlPanelManagerObserver* observer) override;
    bool UnregisterObserver(IControlPanelManagerObserver* observer) override;

    // True hides the operation module of that frame ID (compared case-sensitively); the decision is kept in its
    // flag. A frame ID the filter does not know is shown and changes no flag.
    bool FilterOperatorView(QString frameID);
    void GetShowPanelType(ShowPanelType& type) const;
    // The frame ID of the module behind a flag; empty for the flag of no module.
    static QString FrameIDOf(bool ShowPanelType::*flag);

public slots:
    // Every observer lays out again, in registration order, before this returns.
    void OnControlPanelManagerChanged();

signals:
    // The supported device kinds changed (after the observers have laid out again).
    void SignalControlPanelManagerChanged();

private:
    bool GetViewTiles(ViewType type, QVector<PanelElementStruct>& elements) const;

    QList<IControlPanelManagerObserver*> m_observers; // not owned
    ShowPanelType m_showPanelType;
};
static_assert(sizeof(CControlPanelManager::ShowPanelType) == 29, "29 one-byte flags");
} // namespace Tessel
