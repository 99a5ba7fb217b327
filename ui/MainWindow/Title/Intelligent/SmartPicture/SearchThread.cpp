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

template <class Description>
void CSearchThread::Keep(int kind, int page, std::vector<tessel::ICamera*> cameras, Description& slot,
                         const Description& description)
{
    m_vecCameras = std::move(cameras);
    m_nPage = page;
    m_nKind = kind;
    slot = description;
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::FCRecognitionSearchDescriptionXML& description)
{
    Keep(kind, page, std::move(cameras), m_faceDesc, description);
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    Keep(kind, page, std::move(cameras), m_humanDesc, description);
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::CaptureSearchDescription& description)
{
    Keep(kind, page, std::move(cameras), m_captureDesc, description);
}

void CSearchThread::SetParams(int kind, int page, std::vector<tessel::ICamera*> cameras,
                              const Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    Keep(kind, page, std::move(cameras), m_vehicleDesc, description);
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

// One search of a kind with an engine of its own for this run, then that search's records 1 to 25.
template <class Engine, class Description, class Record>
bool CSearchThread::SearchFirstPage(bool (Engine::*search)(std::vector<tessel::ICamera*>, const Description&),
                                    std::vector<Record> (Engine::*take)(unsigned int, unsigned int) const,
                                    const Description& description, std::vector<Record>& out) const
{
    Engine engine;
    if (!(engine.*search)(m_vecCameras, description))
    {
        return false;
    }
    out = (engine.*take)(1, kPageSize);
    return true;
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
        found = SearchFirstPage(&Rekmo::CSearchFaceImageFileByORVIX::SearchFCImageOnce,
                                &Rekmo::CSearchFaceImageFileByORVIX::GetAllSubFaces, m_faceDesc, m_vecFaceResults);
        break;
    case KindHuman:
        found = SearchFirstPage(&Rekmo::CSearchFaceHumanFile::SearchHumanImageOnce,
                                &Rekmo::CSearchFaceHumanFile::GetAllSubHumans, m_humanDesc, m_vecHumanResults);
        break;
    case KindVehicle:
        found =
            SearchFirstPage(&Rekmo::CSearchVehicleORVIXFile::SearchVehicleORVIXImageOnce,
                            &Rekmo::CSearchVehicleORVIXFile::GetAllSubVehicleORVIX, m_vehicleDesc, m_vecVehicleResults);
        break;
    case KindCapture:
        found = SearchFirstPage(&Rekmo::CSearchFaceImageFileByJson::SearchFCImageOnce,
                                &Rekmo::CSearchFaceImageFileByJson::GetAllSubFaceImagesByJson, m_captureDesc,
                                m_vecFaceResults);
        break;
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
