/*
 * Builds the tiles of the two control panel views and decides which operation modules are shown.
 * Tiles come from the view element manager through GetViewTiles; the filtered list then passes
 * each one through FilterOperatorView, which looks its frame ID up in kFilterRows, asks the client
 * configuration and, where that leaves the matter open, the supported device kinds. Each decision
 * for a known module is also stored in m_showPanelType, which GetShowPanelType copies out, so
 * those flags are only as fresh as the last filter call. Signals from the client controller make
 * the registered observers lay out again.
 */
#include "ui/ControlPanel/ControlPanelManager.h"

#include "ui/ControlPanel/IControlPanelManagerObserver.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewElementManager.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PersonelManager.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>
#include <initializer_list>
#include <list>

namespace Tessel
{
namespace
{
using ShowPanelType = CControlPanelManager::ShowPanelType;
using ShowQuery = bool (Vistrel::CClientConfigManager::*)(bool&) const;

const char kEditFunction[] = "EditFunction";

// How a module that the configuration leaves open is decided.
enum class Rule
{
    None,         // the query's value alone
    AnyKind,      // shown when one of the kinds is supported
    AnyKindStaff, // the same, and the personnel manager, if any, offers attendance
};

// Ties one module's frame ID to its configuration query, its fallback rule and the flag that keeps
// the decision. The query returns the value and reports through its bool argument whether the
// configuration settled it. A new module needs a row here and a flag in ShowPanelType, whose size
// the header asserts.
struct FilterRow
{
    const char* frameID;
    ShowQuery query;
    Rule rule;
    std::initializer_list<int> kinds;
    bool ShowPanelType::*flag;
};

using Config = Vistrel::CClientConfigManager;

// Compared in this order; the first match decides.
const FilterRow kFilterRows[] = {
    {"PrimaryLiveView", &Config::IsMainViewShow, Rule::AnyKind, {0, 100, 15}, &ShowPanelType::bPrimaryLiveView},
    {"Playback", &Config::IsPlaybackShow, Rule::AnyKind, {0, 100, 2}, &ShowPanelType::bPlayback},
    {"AccessControllerPlugin",
     &Config::IsAccessAndIntercomShow,
     Rule::AnyKind,
     {15, 16, 102},
     &ShowPanelType::bAccessControllerPlugin},
    {"AccessStatusMontorPlugin",
     &Config::IsAccessRealtimeControlShow,
     Rule::AnyKind,
     {102},
     &ShowPanelType::bAccessStatusMontorPlugin},
    {"AttendancePlugin", &Config::IsWorkAttendanceShow, Rule::AnyKindStaff, {102}, &ShowPanelType::bAttendancePlugin},
    {"AlarmHostVisualPlugin", &Config::IsAlarmHostShow, Rule::AnyKind, {101}, &ShowPanelType::bAlarmHostVisualPlugin},
    {"CalvorAppPlugin", &Config::IsCalvorNodeShow, Rule::AnyKind, {104}, &ShowPanelType::bCalvorAppPlugin},
    {"DealAlarmPlugin", &Config::IsRealtimeAlarmShow, Rule::AnyKind, {101}, &ShowPanelType::bDealAlarmPlugin},
    {"AlarmEvent",
     &Config::IsAlarmEventShow,
     Rule::AnyKind,
     {0, 16, 14, 1, 101, 2, 102, 15},
     &ShowPanelType::bAlarmEvent},
    {"TVWallPlugin", &Config::IsVideoWallShow, Rule::AnyKind, {1}, &ShowPanelType::bTVWallPlugin},
    {"EMapPlugin", &Config::IsEMapShow, Rule::AnyKind, {0, 101, 102}, &ShowPanelType::bEMapPlugin},
    {"SmartPictureFace", &Config::IsFaceDetectionShow, Rule::None, {}, &ShowPanelType::bSmartPictureFace},
    {"SmartPictureBehavior", &Config::IsBehaviorAnalyseShow, Rule::None, {}, &ShowPanelType::bSmartPictureBehavior},
    {"SmartPictureVehicle", &Config::IsVechicalDetectionShow, Rule::None, {}, &ShowPanelType::bSmartPictureVehicle},
    {"SmartPictureHuman", &Config::IsHumanDetectionshow, Rule::None, {}, &ShowPanelType::bSmartPictureHuman},
    {"SmartPictureVehicleORVIX",
     &Config::IsVehicleORVIXDetectionShow,
     Rule::None,
     {},
     &ShowPanelType::bSmartPictureVehicleORVIX},
    {"Counting", &Config::IsCountingShow, Rule::None, {}, &ShowPanelType::bCounting},
    {"HeatMap", &Config::IsHeatMapShow, Rule::None, {}, &ShowPanelType::bHeatMap},
    {"PeopleCounting", &Config::IsPeopleCountingShow, Rule::None, {}, &ShowPanelType::bPeopleCounting},
    {"RoadTraffic", &Config::IsRoadTrafficShow, Rule::None, {}, &ShowPanelType::bRoadTraffic},
    {"FaceCapture", &Config::IsFaceCaptureShow, Rule::None, {}, &ShowPanelType::bFaceCapture},
    {"TemperatureMap", &Config::IsThermometryMapShow, Rule::None, {}, &ShowPanelType::bTemperatureMap},
    {"AlarmFaceContrast", &Config::IsAlarmFaceContrastShow, Rule::None, {}, &ShowPanelType::bAlarmFaceContrast},
    {"AlarmHumanSnap", &Config::IsAlarmHumanSnapShow, Rule::None, {}, &ShowPanelType::bAlarmHumanSnap},
    {"WaitInLineDetection", &Config::IsWaitInLineDetectionShow, Rule::None, {}, &ShowPanelType::bWaitInLineDetection},
    {"MixedTargetDetectionAlarm",
     &Config::IsMixedTargetDetAlarmShow,
     Rule::None,
     {},
     &ShowPanelType::bMixedTargetDetectionAlarm},
    {"FaceCheckIn", &Config::IsFaceCheckInShow, Rule::None, {}, &ShowPanelType::bFaceCheckIn},
    {"FaceHighFrequencyAlarm",
     &Config::IsFaceHighFrequencyAlarmShow,
     Rule::None,
     {},
     &ShowPanelType::bFaceHighFrequencyAlarm},
};

// False when either list is empty, so a row with a device rule must name at least one kind.
bool AnySupported(const std::list<tessel::Device::DeviceCategory>& supported, std::initializer_list<int> kinds)
{
    return std::any_of(supported.begin(), supported.end(),
                       [&kinds](tessel::Device::DeviceCategory kind)
                       { return std::find(kinds.begin(), kinds.end(), static_cast<int>(kind)) != kinds.end(); });
}

// Asked only for a row with a device rule that the configuration leaves open. For
// "AttendancePlugin", a supported list without 102 hides the module at once; with 102 the
// personnel manager has the last word.
bool ShownByRule(const FilterRow& row, const CPublicClientController* facade,
                 const std::list<tessel::Device::DeviceCategory>& supported)
{
    if (!AnySupported(supported, row.kinds))
    {
        return false;
    }
    if (row.rule == Rule::AnyKindStaff && facade != nullptr)
    {
        const CPersonelManager* staff = facade->GetPersonelManager();
        // Without a personnel manager the device kinds alone decide, and they have already matched
        // here.
        return staff == nullptr || staff->IsSupportAttendance();
    }
    return true;
}
} // namespace

CControlPanelManager::CControlPanelManager(QObject* parent) : QObject(parent)
{
    // With no controller yet, nothing is connected, and observers are told only when
    // OnControlPanelManagerChanged is called directly. The connections are not made later, so the
    // controller has to exist before this object does.
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        // The observers first: the view menu, which follows the change signal, asks the same filter.
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CControlPanelManager::OnControlPanelManagerChanged);
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CControlPanelManager::SignalControlPanelManagerChanged);
        // This change reaches the observers only; SignalControlPanelManagerChanged is not emitted
        // for it.
        connect(facade, &CPublicClientController::SignalACSSenceChanged, this,
                &CControlPanelManager::OnControlPanelManagerChanged);
    }
}

CControlPanelManager::~CControlPanelManager() = default;

void CControlPanelManager::ShowOperatorView(const QString& frameID, const QString& pluginID)
{
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowFrame(frameID, pluginID);
}

QString CControlPanelManager::GetOperationPanelName() const
{
    return tr("Operation and control");
}

bool CControlPanelManager::GetOperationPanelElements(QVector<PanelElementStruct>& elements)
{
    return GetViewTiles(OperationView, elements);
}

QString CControlPanelManager::GetManagermentPanelName() const
{
    return tr("Maintenance and management");
}

bool CControlPanelManager::GetManagermentPanelElements(QVector<PanelElementStruct>& elements)
{
    return GetViewTiles(ManagementView, elements);
}

bool CControlPanelManager::GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements)
{
    switch (type)
    {
    case OperationView:
        return GetOperationPanelElements(elements);
    case ManagementView:
        return GetManagermentPanelElements(elements);
    }
    // Reached for a value outside the two views; the caller's elements are left as they were.
    return false;
}

bool CControlPanelManager::GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements)
{
    // Collected apart from the caller's vector, which therefore stays untouched when the view's
    // tiles cannot be had.
    QVector<PanelElementStruct> all;
    if (!GetViewTiles(OperationView, all))
    {
        return false;
    }
    // The filter keeps its decisions in the process-wide manager, which the edit-function dialog reads.
    CControlPanelManager* filter = OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Current();
    if (filter == nullptr)
    {
        // With no process-wide manager the decisions land in this object's own flags, and the
        // tiles are still filtered.
        filter = this;
    }
    elements.clear();
    for (const PanelElementStruct& element : all)
    {
        // The filter is asked first so that each known module's flag is refreshed. "EditFunction"
        // has no row and already passes as unknown; the second test keeps its tile even if a row
        // is ever added.
        if (!filter->FilterOperatorView(element.strFrameID) || element.strFrameID == QLatin1String(kEditFunction))
        {
            elements.append(element);
        }
    }
    return true;
}

bool CControlPanelManager::RegisterObserver(IControlPanelManagerObserver* observer)
{
    // An observer is held once at most, so one UnregisterObserver call removes it entirely and no
    // change is told to it twice. The pointer is not owned: the observer must unregister before it
    // is destroyed.
    if (m_observers.contains(observer))
    {
        return false;
    }
    m_observers.append(observer);
    return true;
}

bool CControlPanelManager::UnregisterObserver(IControlPanelManagerObserver* observer)
{
    return m_observers.removeOne(observer);
}

// The result is the reverse of the stored flag: true means hide. Asking is not free of effects,
// since each call for a known module overwrites its flag.
bool CControlPanelManager::FilterOperatorView(QString frameID)
{
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    // Stays empty without a controller, so a module that falls back on device kinds is then
    // hidden.
    std::list<tessel::Device::DeviceCategory> supported;
    if (facade != nullptr)
    {
        facade->GetSupportDeviceTypeList(supported);
    }
    const auto row =
        std::find_if(std::begin(kFilterRows), std::end(kFilterRows),
                     [&frameID](const FilterRow& candidate) { return frameID == QLatin1String(candidate.frameID); });
    // A module without a row is shown, and the flags stay as they are.
    if (row == std::end(kFilterRows))
    {
        return false;
    }
    bool configured = false;
    const bool value =
        (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->*row->query)(configured);
    // The condition groups as (no rule or configured) ? value : rule. For "Playback", a configured
    // false hides it whatever the devices; left open with kind 2 supported, AnySupported matches
    // {0, 100, 2}, the flag becomes true and false is returned. A row with Rule::None takes the
    // query's value even when it is not configured.
    const bool shown = row->rule == Rule::None || configured ? value : ShownByRule(*row, facade, supported);
    m_showPanelType.*row->flag = shown;
    return !shown;
}

void CControlPanelManager::GetShowPanelType(ShowPanelType& type) const
{
    type = m_showPanelType;
}

// Searches the same table as the filter, so both agree on which flag belongs to which module.
// bReserved has no row and gives an empty string.
QString CControlPanelManager::FrameIDOf(bool ShowPanelType::*flag)
{
    const auto row = std::find_if(std::begin(kFilterRows), std::end(kFilterRows),
                                  [flag](const FilterRow& candidate) { return candidate.flag == flag; });
    return row != std::end(kFilterRows) ? QString::fromLatin1(row->frameID) : QString();
}

void CControlPanelManager::OnControlPanelManagerChanged()
{
    const IControlPanelManagerObserver::Param param;
    // A copy: an observer may unregister while it is told.
    const QList<IControlPanelManagerObserver*> observers = m_observers;
    for (IControlPanelManagerObserver* observer : observers)
    {
        // An observer told earlier in this round may have unregistered, and even destroyed, a
        // later one that the copy still lists; calling it would then use a dead pointer. One
        // registered during the round is not in the copy and is first told at the next change.
        if (m_observers.contains(observer))
        {
            observer->UpdateControlPanelManagerState(param);
        }
    }
}

bool CControlPanelManager::GetViewTiles(ViewType type, QVector<PanelElementStruct>& elements) const
{
    QVector<CViewElement> views;
    if (!OxelGUIToolkit::CUiSingleton<CViewElementManager>::Instance()->GetViewElements(type, views))
    {
        return false;
    }
    // Cleared only after the views were fetched: on failure the caller keeps its old tiles, on
    // success nothing old is mixed with the new.
    elements.clear();
    for (const CViewElement& view : views)
    {
        // Filled by position: the values must stay in the order in which PanelElementStruct
        // declares its members.
        elements.append(
            {view.strFrameID, view.strPluginID, view.strPanelName, view.strPanelDescription, view.pixPanelIcon});
    }
    return true;
}
} // namespace Tessel
