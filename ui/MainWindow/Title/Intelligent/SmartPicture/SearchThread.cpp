#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include <Rekmo/SearchFaceImageFileByJson.h>

namespace Tessel
{
namespace
{
constexpr unsigned int kPageSize = 25;

// One axis widened by its size d on both sides and kept within 0 to 1: the new start and size.
void Widen(float s, float d, float& start, float& size)
{
    const bool room = s + 2 * d < 1;
    if (s >= d)
    {
        start = s - d;
        size = room ? 3 * d : 1 - (s - d);
    }
    else
    {
        start = 0;
        size = room ? s + 2 * d : 1;
    }
}
} // namespace

CSearchThread::CSearchThread(QObject* parent) : QThread(parent) {}

CSearchThread::~CSearchThread()
{
    wait();
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::FCRecognitionSearchDescriptionXML& description)
{
    m_vecCameras = std::move(cameras);
    m_nPage = page;
    m_nKind = kind;
    m_faceDesc = description;
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    m_vecCameras = std::move(cameras);
    m_nPage = page;
    m_nKind = kind;
    m_humanDesc = description;
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::CaptureSearchDescription& description)
{
    m_vecCameras = std::move(cameras);
    m_nPage = page;
    m_nKind = kind;
    m_captureDesc = description;
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    m_vecCameras = std::move(cameras);
    m_nPage = page;
    m_nKind = kind;
    m_vehicleDesc = description;
}

void CSearchThread::GetSearchFaceData(std::vector<Rekmo::FCImageInfo>& out) const
{
    out = m_vecFaceResults;
}

void CSearchThread::GetSearchHumanData(std::vector<Rekmo::HumanImageInfo>& out) const
{
    out = m_vecHumanResults;
}

void CSearchThread::GetSearchVehicleData(std::vector<Rekmo::VehicleORVIXImageInfo>& out) const
{
    out = m_vecVehicleResults;
}

void CSearchThread::run()
{
    m_vecFaceResults.clear();
    m_vecHumanResults.clear();
    m_vecVehicleResults.clear();
    bool found = false;
    switch (m_nKind)
    {
    case KindFace:
    {
        Rekmo::CSearchFaceImageFileByORVIX engine;
        found = engine.SearchFCImageOnce(m_vecCameras, m_faceDesc);
        if (found)
        {
            m_vecFaceResults = engine.GetAllSubFaces(1, kPageSize);
        }
        break;
    }
    case KindHuman:
    {
        Rekmo::CSearchFaceHumanFile engine;
        found = engine.SearchHumanImageOnce(m_vecCameras, m_humanDesc);
        if (found)
        {
            m_vecHumanResults = engine.GetAllSubHumans(1, kPageSize);
        }
        break;
    }
    case KindVehicle:
    {
        Rekmo::CSearchVehicleORVIXFile engine;
        found = engine.SearchVehicleORVIXImageOnce(m_vecCameras, m_vehicleDesc);
        if (found)
        {
            m_vecVehicleResults = engine.GetAllSubVehicleORVIX(1, kPageSize);
        }
        break;
    }
    case KindCapture:
    {
        Rekmo::CSearchFaceImageFileByJson engine;
        found = engine.SearchFCImageOnce(m_vecCameras, m_captureDesc);
        if (found)
        {
            m_vecFaceResults = engine.GetAllSubFaceImagesByJson(1, kPageSize);
        }
        break;
    }
    default:
        return;
    }
    if (!found)
    {
        emit SignalErrorStop(m_nKind);
        return;
    }
    m_bSuccess = true;
}

bool CSearchThread::DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                    const std::string& url)
{
    return DownloadDevicePicture(buffer, length, login, url);
}

void CSearchThread::FreeCapPicBuffer(unsigned char* buffer)
{
    delete[] buffer;
}

QImage CSearchThread::NewGetSubFaceImage(QImage image, float x, float y, float w, float h)
{
    if (x + w < 0 || x + w > 1 || y + h < 0 || y + h > 1)
    {
        return image;
    }
    float left = 0;
    float width = 0;
    float top = 0;
    float height = 0;
    Widen(x, w, left, width);
    Widen(y, h, top, height);
    const float pictureWidth = static_cast<float>(image.width());
    const float pictureHeight = static_cast<float>(image.height());
    const int cutWidth = static_cast<int>(width * pictureWidth);
    const int cutHeight = static_cast<int>(height * pictureHeight);
    // QImage::copy takes an empty rectangle for the whole picture: a face of no size gives an empty cut-out.
    if (cutWidth <= 0 || cutHeight <= 0)
    {
        return QImage();
    }
    return image.copy(static_cast<int>(left * pictureWidth), static_cast<int>(top * pictureHeight), cutWidth,
                      cutHeight);
}
} // namespace Tessel
