#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include "playwindow/controller/Playback/SearchBehaviorImageFileController.h"
#include "playwindow/controller/Playback/SearchFaceImageFileByJsonController.h"
#include "playwindow/controller/Playback/SearchFaceImageFileByORVIXController.h"
#include "playwindow/controller/Playback/SearchFaceImageFileController.h"
#include "playwindow/controller/Playback/SearchFaceLibImageFileController.h"
#include "playwindow/controller/Playback/SearchHumanImageFileController.h"
#include "playwindow/controller/Playback/SearchVehicleImageFileByORVIXController.h"
#include "playwindow/controller/Playback/SearchVehicleImageFileController.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>

#include <QtCore/QCoreApplication>

namespace tessel
{
namespace
{
constexpr int kPollMs = 500;
const char* const kAnimation = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
} // namespace

CSmartImageSearchController::CSmartImageSearchController(QObject* parent)
    : QObject(parent), m_pFaceController(new OxelPlayWindow::CSearchFaceImageFileController(this)),
      m_pBehaviorController(new OxelPlayWindow::CSearchBehaviorImageFileController(this)),
      m_pVehicleController(new OxelPlayWindow::CSearchVehicleImageFileController(this)),
      m_pHumanController(new OxelPlayWindow::CSearchHumanImageFileController(this)),
      m_pFaceORVIXController(new OxelPlayWindow::CSearchFaceImageFileByORVIXController(this)),
      m_pVehicleORVIXController(new OxelPlayWindow::CSearchVehicleImageFileByORVIXController(this)),
      m_pFaceLibController(new OxelPlayWindow::CSearchFaceLibImageFileController(this)),
      m_pFaceJsonController(new OxelPlayWindow::CSearchFaceImageFileByJsonController(this))
{
    for (OxelPlayWindow::CAbstractSearchFileController* controller : Controllers())
    {
        // The face library's searches end without a signal: their users read the records after the call.
        if (controller == m_pFaceLibController)
        {
            continue;
        }
        connect(controller, &OxelPlayWindow::CAbstractSearchFileController::SignalSearchFileStart, this,
                &CSmartImageSearchController::SignalSearchFileStart);
        connect(controller, &OxelPlayWindow::CAbstractSearchFileController::SignalSearchFileComplete, this,
                &CSmartImageSearchController::SignalSearchFileComplete);
    }
}

CSmartImageSearchController::~CSmartImageSearchController() = default;

std::array<OxelPlayWindow::CAbstractSearchFileController*, 8> CSmartImageSearchController::Controllers() const
{
    return {m_pFaceController,      m_pBehaviorController,     m_pVehicleController, m_pHumanController,
            m_pFaceORVIXController, m_pVehicleORVIXController, m_pFaceLibController, m_pFaceJsonController};
}

template <class Start>
void CSmartImageSearchController::Run(OxelPlayWindow::CAbstractSearchFileController* controller, bool clear,
                                      Start&& start)
{
    m_pCurrentController = controller;
    m_bSearching = true;
    if (clear)
    {
        controller->Clear();
    }
    start();
    m_bSearching = false;
}

template <class Start>
void CSmartImageSearchController::RunWithWait(OxelPlayWindow::CAbstractSearchFileController* controller, bool clear,
                                              Start&& start)
{
    Run(controller, clear,
        [&]
        {
            start();
            OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
                this, &CSmartImageSearchController::WaitForImageSearch, OxelGUIToolkit::GetParentWindow(this),
                QString::fromLatin1(kAnimation), QObject::tr("Searching..."));
        });
}

void CSmartImageSearchController::ClearOtherResults(const OxelPlayWindow::CAbstractSearchFileController* controller)
{
    for (OxelPlayWindow::CAbstractSearchFileController* other : Controllers())
    {
        if (other != controller)
        {
            other->Clear();
        }
    }
}

void CSmartImageSearchController::SearchFaceImagesBySubImage(const tessel::ICamera* camera,
                                                             const Rekmo::SearchFaceImageParam& param)
{
    ClearOtherResults(m_pFaceController);
    RunWithWait(m_pFaceController, true, [&] { m_pFaceController->SearchFaceImagesBySubImage(camera, param); });
}

void CSmartImageSearchController::SearchFaceImagesByFeature(const tessel::ICamera* camera,
                                                            const Rekmo::SearchFaceImageByFeatureParam& param)
{
    ClearOtherResults(m_pFaceController);
    RunWithWait(m_pFaceController, true, [&] { m_pFaceController->SearchFaceImagesByFeature(camera, param); });
}

void CSmartImageSearchController::SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int first,
                                                          unsigned int last)
{
    RunWithWait(m_pFaceController, false, [&] { m_pFaceController->SearchFaceImagseByIndex(camera, first, last); });
}

void CSmartImageSearchController::GetFaceImagesByLocalImage(const tessel::ICamera* camera,
                                                            std::vector<Rekmo::FaceImageInfo>& faces,
                                                            const Rekmo::ImageParam& image)
{
    RunWithWait(m_pFaceController, false, [&] { m_pFaceController->GetFaceImagesByLocalImage(camera, faces, image); });
}

void CSmartImageSearchController::SearchFaceImagesBySubImageByORVIX(
    std::vector<tessel::ICamera*> cameras, Cravel::FCRecognitionSearchDescriptionXML& description)
{
    ClearOtherResults(m_pFaceORVIXController);
    RunWithWait(m_pFaceORVIXController, true,
                [&] { m_pFaceORVIXController->SearchFaceImagesBySubImageByORVIX(cameras, description); });
}

void CSmartImageSearchController::GetFaceImagesByLocalImageByORVIX(Rekmo::FCSubImageInfo& face,
                                                                   const tessel::ICamera* camera, char* picture,
                                                                   unsigned int length)
{
    RunWithWait(m_pFaceORVIXController, true,
                [&] { m_pFaceORVIXController->GetFaceImagesByLocalImageByORVIX(face, camera, picture, length); });
}

void CSmartImageSearchController::SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras,
                                                         Cravel::CaptureSearchDescription& description)
{
    ClearOtherResults(m_pFaceJsonController);
    RunWithWait(m_pFaceJsonController, false,
                [&] { m_pFaceJsonController->SearchFaceImagesByJson(cameras, description); });
}

void CSmartImageSearchController::SearchFaceLibImages(const tessel::ICamera* camera,
                                                      Cravel::FaceDataSearchCond& condition)
{
    ClearOtherResults(m_pFaceLibController);
    RunWithWait(m_pFaceLibController, false, [&] { m_pFaceLibController->SearchFaceLibImages(camera, condition); });
}

void CSmartImageSearchController::SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                                                    Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    ClearOtherResults(m_pHumanController);
    RunWithWait(m_pHumanController, false, [&] { m_pHumanController->SearchHumanImages(cameras, description); });
}

void CSmartImageSearchController::SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                                           Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    ClearOtherResults(m_pVehicleORVIXController);
    RunWithWait(m_pVehicleORVIXController, false,
                [&] { m_pVehicleORVIXController->SearchVehicleORVIXImages(cameras, description); });
}

void CSmartImageSearchController::SearchBehaviorImages(const tessel::ICamera* camera,
                                                       const Rekmo::SearchBehaviorImageParam& param)
{
    ClearOtherResults(m_pBehaviorController);
    RunWithWait(m_pBehaviorController, true, [&] { m_pBehaviorController->SearchBehaviorImages(camera, param); });
}

void CSmartImageSearchController::SearchVehicleImages(const tessel::ICamera* camera,
                                                      const Rekmo::SearchVehicleImageParam& param)
{
    ClearOtherResults(m_pVehicleController);
    Run(m_pVehicleController, true,
        [&]
        {
            m_pVehicleController->SearchVehicleImages(camera, param);
            // The event loop turns inside the polls, so the completion arrives and is relayed meanwhile.
            Poll();
        });
}

void CSmartImageSearchController::SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int first,
                                                              unsigned int last)
{
    Run(m_pBehaviorController, false, [&] { m_pBehaviorController->SearchBehaviorImagesByIndex(camera, first, last); });
}

void CSmartImageSearchController::SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int first,
                                                             unsigned int last)
{
    Run(m_pVehicleController, false, [&] { m_pVehicleController->SearchVehicleImagesByIndex(camera, first, last); });
}

std::vector<Rekmo::FaceSubImageInfo> CSmartImageSearchController::GetAllSubFaces(unsigned int first,
                                                                                 unsigned int last) const
{
    return m_pFaceController->GetAllSubFaces(first, last);
}

std::vector<Rekmo::FCImageInfo> CSmartImageSearchController::GetAllSubFacesByORVIX(unsigned int first,
                                                                                   unsigned int last) const
{
    return m_pFaceORVIXController->GetAllSubFaces(first, last);
}

std::vector<Rekmo::FCImageInfo> CSmartImageSearchController::GetAllSubFaceImagesByJson(unsigned int first,
                                                                                       unsigned int last) const
{
    return m_pFaceJsonController->GetAllSubFaceImagesByJson(first, last);
}

std::vector<Rekmo::HumanImageInfo> CSmartImageSearchController::GetAllSubHumans(unsigned int first,
                                                                                unsigned int last) const
{
    return m_pHumanController->GetAllSubHumans(first, last);
}

std::vector<Rekmo::VehicleImageInfo> CSmartImageSearchController::GetAllSubVehicles(unsigned int first,
                                                                                    unsigned int last) const
{
    return m_pVehicleController->GetAllSubVehicles(first, last);
}

std::vector<Rekmo::VehicleORVIXImageInfo> CSmartImageSearchController::GetAllSubVehicleORVIX(unsigned int first,
                                                                                             unsigned int last) const
{
    return m_pVehicleORVIXController->GetAllSubVehicleORVIX(first, last);
}

std::vector<Rekmo::BehaviorImageInfo> CSmartImageSearchController::GetAllSubBehaviors(unsigned int first,
                                                                                      unsigned int last) const
{
    return m_pBehaviorController->GetAllSubBehaviors(first, last);
}

std::vector<Rekmo::FaceLibImageInfo> CSmartImageSearchController::GetAllSubFaceLibImages() const
{
    return m_pFaceLibController->GetAllSubFaceLibImages();
}

void CSmartImageSearchController::Interrupt()
{
    if (m_pCurrentController != nullptr)
    {
        m_pCurrentController->Interrupt();
    }
}

void CSmartImageSearchController::Clear()
{
    if (m_pCurrentController != nullptr)
    {
        m_pCurrentController->Clear();
    }
}

void CSmartImageSearchController::OnCancelSearch()
{
    m_bCancel = true;
}

void CSmartImageSearchController::WaitForImageSearch()
{
    Poll();
}

void CSmartImageSearchController::Poll()
{
    while (m_pCurrentController->IsSearching())
    {
        if (m_bCancel)
        {
            m_pCurrentController->Interrupt();
            break;
        }
        OxelGUIToolkit::qWait(kPollMs);
    }
    m_bCancel = false;
}

bool CSmartImageSearchController::DownloadPicture(unsigned char*& buffer, unsigned int& length,
                                                  const tessel::LoginParam& login, const std::string& url)
{
    return Tessel::DownloadDevicePicture(buffer, length, login, url);
}
} // namespace tessel
