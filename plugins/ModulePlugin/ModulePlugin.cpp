#include "plugins/ModulePlugin/ModulePlugin.h"

#include "ui/ControlPanel/EditFunctionInterface.h"
#include "ui/Kelva/DiskConfigInterface.h"
#include "ui/Kelva/ImportCameraInterface.h"
#include "ui/LocalLog/KelvaLogEntries.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareInterface.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyInterface.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/AlarmMixedTargetDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureInterfaces.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/CountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace ModulePlugin
{
namespace
{
const char kPluginID[] = "ModulePlugin";
const char kMainFrameID[] = "EditFunction";

using Factory = std::unique_ptr<tessel::IAbstractWidget> (*)();
using BuildUi = Tessel::CViewStoregeManager::BuildUi;

template <class Entry> std::unique_ptr<tessel::IAbstractWidget> Make()
{
    return std::make_unique<Entry>();
}

struct Entry
{
    Factory make;
    BuildUi build;
};

// The entries handed out, one line each. The access-control and video-wall client entries are not among them:
// they stand for companion processes this installation does not ship. The windows that take most of the start
// (the alarm windows with their 64 play windows, the smart picture searches) are built when first opened: they
// take nothing in before, the alarm windows dropping alarms until shown.
const Entry kEntries[] = {
    {&Make<Tessel::CEditFunctionInterface>, BuildUi::AtStart},
    {&Make<Tessel::CKelvaLogEntry>, BuildUi::AtStart},
    {&Make<Tessel::CKelvaLogFileEntry>, BuildUi::AtStart},
    {&Make<Tessel::CAlarmFaceContrastInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CAlarmHumanSnapInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CHeatMapWidgetInterface>, BuildUi::AtStart},
    {&Make<Tessel::CImportCameraInterface>, BuildUi::AtStart},
    {&Make<Tessel::CDiskConfigInterface>, BuildUi::AtStart},
    {&Make<Tessel::CAlarmMixedTargetDetectionInterface>, BuildUi::AtStart},
    {&Make<Tessel::CSmartPictureFaceInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CSmartPictureBehaviorInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CSmartPictureVehicleInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CSmartPictureHumanInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CSmartPictureVehicleORVIXInterface>, BuildUi::WhenOpened},
    {&Make<Tessel::CFaceCheckInInterface>, BuildUi::AtStart},
    {&Make<Tessel::CCountingInterface>, BuildUi::AtStart},
    {&Make<Tessel::CPeopleCountingInterface>, BuildUi::AtStart},
    {&Make<Tessel::CFaceImageCompareInterface>, BuildUi::AtStart},
    {&Make<Tessel::CFaceHighFrequencyInterface>, BuildUi::AtStart},
    {&Make<Tessel::CRoadTrafficInterface>, BuildUi::AtStart},
    {&Make<Tessel::CFaceCaptureWidgetInterface>, BuildUi::AtStart},
    {&Make<Tessel::CWaitInLineDetectionInterface>, BuildUi::AtStart},
};
} // namespace

CModulePlugin::CModulePlugin() = default;

CModulePlugin::~CModulePlugin() = default;

std::string CModulePlugin::GetPluginID() const
{
    return kPluginID;
}

bool CModulePlugin::Init()
{
    m_entries.clear();
    for (const Entry& listed : kEntries)
    {
        std::unique_ptr<tessel::IAbstractWidget> entry = listed.make();
        const std::string frameID = entry->GetFrameID().toStdString();
        // The registry takes only the main entry by itself: the others join its operation list here.
        if (frameID != kMainFrameID)
        {
            OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->AddOperationAbstractWidget(
                entry.get(), QString::fromLatin1(kPluginID), listed.build);
        }
        m_entries.emplace(frameID, std::move(entry));
    }
    return true;
}

void CModulePlugin::Uninit()
{
    m_entries.clear();
}

tessel::IAbstractWidget* CModulePlugin::GetWidget()
{
    return CreateWidget(kMainFrameID);
}

tessel::IAbstractWidget* CModulePlugin::CreateWidget(const std::string& frameID)
{
    const auto found = m_entries.find(frameID);
    return found != m_entries.end() ? found->second.get() : nullptr;
}
} // namespace ModulePlugin
