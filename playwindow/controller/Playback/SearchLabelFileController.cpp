#include "playwindow/controller/Playback/SearchLabelFileController.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/SearchLabelFile.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

namespace OxelPlayWindow
{
namespace
{
constexpr unsigned int kNoLabel = 0xFFFFFFFFu;
} // namespace

CSearchLabelFileController::CSearchLabelFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_pSearch(std::make_unique<Rekmo::CSearchLabelFile>())
{
    RegisterTo(m_pSearch.get());
}

CSearchLabelFileController::~CSearchLabelFileController()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    emit SignalClearSearch();
    UnregisterFrom(m_pSearch.get());
    m_pSearch.reset();
}

void CSearchLabelFileController::Interrupt()
{
    InterruptSearch(m_pSearch.get());
}

void CSearchLabelFileController::ClearFiles()
{
    ClearSearchData(m_pSearch.get());
}

bool CSearchLabelFileController::GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const
{
    return GetSearchFiles(m_pSearch.get(), files);
}

void CSearchLabelFileController::Clear()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    emit SignalClearSearch();
}

std::uint64_t CSearchLabelFileController::CalculateTotalSizeByTime(long, long) const
{
    return 0;
}

QString CSearchLabelFileController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search label file.");
}

bool CSearchLabelFileController::SearchLabelFiles(const tessel::ICamera* camera,
                                                  std::vector<Rekmo::CPlaybackFile*> recordFiles,
                                                  const std::string& text)
{
    if (recordFiles.empty())
    {
        return false;
    }
    Clear();
    m_pCamera = camera;
    if (m_pSearch == nullptr)
    {
        return false;
    }
    SetSearching(m_pSearch->SearchLabelFiles(camera, recordFiles, text));
    if (!IsSearching())
    {
        ReportRefusedSearch(camera != nullptr ? camera->GetCameraName() : std::string());
    }
    return IsSearching();
}

unsigned int CSearchLabelFileController::InsertLabelFile(long time, int streamHandle, std::string name)
{
    if (m_pCamera == nullptr || m_pSearch == nullptr)
    {
        return kNoLabel;
    }
    const unsigned int index = m_pSearch->InsertLabelFile(time, streamHandle, name);
    Vistrel::CInformationMgr* information = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    const QString cameraName = OxelGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str());
    if (index != kNoLabel)
    {
        information->ShowInformationAtScreenRightBottom(cameraName + QLatin1Char(' ') + tr("insert label successful."),
                                                        OxelGUIToolkit::GetParentWindow(this), false, false, false);
        emit SignalInsertLabelFile(index);
        return index;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    information->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfo() : QString(), cameraName,
                                   tr("insert label failed!"), OxelGUIToolkit::GetParentWindow(this));
    return kNoLabel;
}

bool CSearchLabelFileController::ModifyLabelFile(unsigned int index, const std::string& name)
{
    if (m_pCamera == nullptr || m_pSearch == nullptr)
    {
        return false;
    }
    const bool done = m_pSearch->ModifyLabelFile(index, name);
    if (done)
    {
        emit SignalModifyLabelName(index, name);
    }
    return done;
}

bool CSearchLabelFileController::DeleteLabelFiles(unsigned int index)
{
    if (m_pCamera == nullptr || m_pSearch == nullptr)
    {
        return false;
    }
    const bool done = m_pSearch->DeleteLabelFiles(index);
    if (done)
    {
        emit SignalDeleteLabelFile(index);
    }
    return done;
}

const tessel::ICamera* CSearchLabelFileController::GetCamera() const
{
    return m_pCamera;
}
} // namespace OxelPlayWindow
