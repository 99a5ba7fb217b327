#include "plugins/ModulePlugin/ModulePlugin.h"

#include "ui/ControlPanel/EditFunctionInterface.h"
#include "ui/Kelva/DiskConfigInterface.h"
#include "ui/Kelva/ImportCameraInterface.h"
#include "ui/LocalLog/KelvaLogEntries.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"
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
#include "ui/MainWindow/ViewStoregeManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace ModulePlugin
{
namespace
{
const char kPluginID[] = "ModulePlugin";
const char kMainFrameID[] = "EditFunction";

using Factory = std::unique_ptr<tessel::IAbstractWidget> (*)();

template <class Entry> std::unique_ptr<tessel::IAbstractWidget> Make()
{
    return std::make_unique<Entry>();
}

// The entries handed out, one line each. The access-control and video-wall client entries are not among them:
// they stand for companion processes this installation does not ship.
const Factory kEntries[] = {
    &Make<Tessel::CEditFunctionInterface>,
    &Make<Tessel::CKelvaLogEntry>,
    &Make<Tessel::CKelvaLogFileEntry>,
    &Make<Tessel::CAlarmFaceContrastInterface>,
    &Make<Tessel::CAlarmHumanSnapInterface>,
    &Make<Tessel::CHeatMapWidgetInterface>,
    &Make<Tessel::CImportCameraInterface>,
    &Make<Tessel::CDiskConfigInterface>,
    &Make<Tessel::CAlarmMixedTargetDetectionInterface>,
    &Make<Tessel::CSmartPictureFaceInterface>,
    &Make<Tessel::CSmartPictureBehaviorInterface>,
    &Make<Tessel::CSmartPictureVehicleInterface>,
    &Make<Tessel::CSmartPictureHumanInterface>,
    &Make<Tessel::CSmartPictureVehicleORVIXInterface>,
    &Make<Tessel::CFaceCheckInInterface>,
    &Make<Tessel::CCountingInterface>,
    &Make<Tessel::CPeopleCountingInterface>,
    &Make<Tessel::CFaceImageCompareInterface>,
    &Make<Tessel::CFaceHighFrequencyInterface>,
    &Make<Tessel::CWaitInLineDetectionInterface>,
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
    for (const Factory make : kEntries)
    {
        std::unique_ptr<tessel::IAbstractWidget> entry = make();
        const std::string frameID = entry->GetFrameID().toStdString();
        // The registry takes only the main entry by itself: the others join its operation list here.
        if (frameID != kMainFrameID)
        {
            OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->AddOperationAbstractWidget(
                entry.get(), QString::fromLatin1(kPluginID));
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
