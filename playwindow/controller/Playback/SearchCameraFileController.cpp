#include "playwindow/controller/Playback/SearchCameraFileController.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Rekmo/PlaybackFile.h>
#include <Rekmo/SearchCameraRecordFilesParam.h>
#include <Rekmo/SearchFileCamera.h>

namespace OxelPlayWindow
{
namespace
{
Rekmo::SearchCameraRecordFilesParam RecordRequest(const tessel::ICamera* camera, long begin, long end,
                                                  const tessel::CameraStruct& record)
{
    Rekmo::SearchCameraRecordFilesParam request;
    request.pCamera = camera;
    request.lBeginTime = begin;
    request.lEndTime = end;
    request.bSubStream = record.ePlaybackStreamType == 1;
    request.iRecordType = 255;
    request.iSecondType = 255;
    request.eATMInfoType = static_cast<Rekmo::ATMInfoType::Type>(0);
    request.iTransactionType = 0;
    request.uiAmount = 0xFFFFFFFFu;
    request.bFinal = false;
    return request;
}
} // namespace

CSearchCameraFileController::CSearchCameraFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_pSearch(std::make_unique<Rekmo::CSearchFileCamera>())
{
    RegisterTo(m_pSearch.get());
}

CSearchCameraFileController::~CSearchCameraFileController()
{
    Clear();
    UnregisterFrom(m_pSearch.get());
    m_pSearch.reset();
    if (m_pDownloadSearch != nullptr)
    {
        UnregisterFrom(m_pDownloadSearch.get());
        m_pDownloadSearch.reset();
    }
}

void CSearchCameraFileController::Interrupt()
{
    InterruptSearch(m_pSearch.get());
}

void CSearchCameraFileController::ClearFiles()
{
    ClearSearchData(m_pSearch.get());
}

bool CSearchCameraFileController::GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const
{
    return GetSearchFiles(m_pSearch.get(), files);
}

void CSearchCameraFileController::Clear()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    m_stCamera = tessel::CameraStruct();
    m_lBeginTime = -1;
    m_lEndTime = -1;
    emit SignalClearSearch();
}

std::uint64_t CSearchCameraFileController::CalculateTotalSizeByTime(long begin, long end) const
{
    return m_pSearch != nullptr ? m_pSearch->CalculateTotalSizeByTime(begin, end) : 0;
}

QString CSearchCameraFileController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search file.");
}

bool CSearchCameraFileController::SearchRecordFiles(const tessel::ICamera* camera, long begin, long end)
{
    if (camera == nullptr)
    {
        return false;
    }
    const bool accepted = StartSearch(camera, begin, end, RecordRequest(camera, begin, end, camera->ToStruct()));
    if (m_pSearch != nullptr)
    {
        m_strQueltSession = m_pSearch->GetQueltSession();
    }
    return accepted;
}

bool CSearchCameraFileController::SearchATMRecordFiles(const tessel::ICamera* camera, long begin, long end,
                                                       int recordType, Rekmo::ATMInfoType::Type infoType,
                                                       const QString& cardNumber, CTransactionTypeDef::Type tradeType,
                                                       unsigned int amount)
{
    if (camera == nullptr)
    {
        return false;
    }
    Rekmo::SearchCameraRecordFilesParam request = RecordRequest(camera, begin, end, camera->ToStruct());
    request.bSubStream = camera->ToStruct().eStreamType == 1;
    request.iRecordType = recordType;
    request.eATMInfoType = infoType;
    request.strCardNumber = cardNumber.toUtf8().toStdString();
    request.iTransactionType = CTransactionTypeDef::SwitchTradeType(tradeType);
    request.uiAmount = amount;
    return StartSearch(camera, begin, end, request);
}

bool CSearchCameraFileController::StartSearch(const tessel::ICamera* camera, long begin, long end,
                                              Rekmo::SearchCameraRecordFilesParam request)
{
    Clear();
    m_pCamera = camera;
    m_stCamera = camera->ToStruct();
    m_lBeginTime = begin;
    m_lEndTime = end;
    if (m_pSearch == nullptr)
    {
        return false;
    }
    SetSearching(m_pSearch->SearchRecordFiles(request));
    if (!IsSearching())
    {
        ReportRefusedSearch(camera->GetCameraName());
    }
    return IsSearching();
}

bool CSearchCameraFileController::SearchQueltDownloadFiles()
{
    if (m_pCamera == nullptr)
    {
        return false;
    }
    if (m_pDownloadSearch == nullptr)
    {
        m_pDownloadSearch = std::make_unique<Rekmo::CSearchFileCamera>();
        RegisterTo(m_pDownloadSearch.get());
    }
    const bool accepted =
        m_pDownloadSearch->SearchRecordFiles(RecordRequest(m_pCamera, m_lBeginTime, m_lEndTime, m_stCamera));
    m_strQueltDownloadSession = m_pDownloadSearch->GetQueltSession();
    return accepted;
}

bool CSearchCameraFileController::IsExistFile(long begin, long end) const
{
    std::vector<Rekmo::CPlaybackFile*> files;
    GetFiles(files);
    for (const Rekmo::CPlaybackFile* file : files)
    {
        const long fileBegin = static_cast<long>(file->GetFileBegTime());
        const long fileEnd = static_cast<long>(file->GetFileEndTime());
        if ((fileBegin <= begin && begin <= fileEnd) || (fileBegin <= end && end <= fileEnd) ||
            (begin <= fileBegin && fileEnd <= end))
        {
            return true;
        }
    }
    return false;
}

const tessel::ICamera* CSearchCameraFileController::GetCamera() const
{
    return m_pCamera;
}

tessel::CameraStruct CSearchCameraFileController::GetCameraStruct() const
{
    return m_stCamera;
}

long CSearchCameraFileController::GetBeginTime() const
{
    return m_lBeginTime;
}

long CSearchCameraFileController::GetEndTime() const
{
    return m_lEndTime;
}

std::string CSearchCameraFileController::GetQueltSession() const
{
    return m_strQueltSession;
}

void CSearchCameraFileController::FreeSession()
{
    if (m_pSearch != nullptr)
    {
        m_pSearch->FreeSession();
    }
    m_strQueltSession.clear();
}

std::string CSearchCameraFileController::GetQueltDownloadSession() const
{
    return m_strQueltDownloadSession;
}

void CSearchCameraFileController::FreeDownloadSession()
{
    if (m_pDownloadSearch != nullptr)
    {
        m_pDownloadSearch->FreeSession();
        m_strQueltDownloadSession.clear();
    }
}
} // namespace OxelPlayWindow
