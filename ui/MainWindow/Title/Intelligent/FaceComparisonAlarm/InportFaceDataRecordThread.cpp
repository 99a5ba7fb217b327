#include "InportFaceDataRecordThread.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <algorithm>
#include <cstring>
#include <map>

namespace Tessel
{
namespace
{
constexpr unsigned int kUploadFaceData = 39;
constexpr int kStateDone = 1;
constexpr int kStateRunning = 2;
constexpr int kStateFailed = -1;
// Between polls that give no end state, so that a long modelling keeps neither a core nor the debug output busy.
constexpr unsigned long kPollPauseMs = 100;
constexpr std::size_t kLibraryIDBytes = 256;
} // namespace

CInportFaceDataRecordThread::CInportFaceDataRecordThread(QObject* parent) : QThread(parent) {}

CInportFaceDataRecordThread::~CInportFaceDataRecordThread()
{
    FreePicture();
}

void CInportFaceDataRecordThread::SetParams(int loginID, const std::string& libraryID, bool libraryOption)
{
    m_iLoginID = loginID;
    m_strLibraryID = libraryID;
    m_bLibraryOption = libraryOption;
}

void CInportFaceDataRecordThread::SetPicBuffer(char* picture, unsigned int length)
{
    if (picture == nullptr || length == 0)
    {
        return;
    }
    FreePicture();
    m_pPicture = new char[length];
    std::memcpy(m_pPicture, picture, length);
    m_uiPictureLength = length;
}

void CInportFaceDataRecordThread::SetFaceDataRecordCfg(const Cravel::FaceDataRecordCfg& record)
{
    m_record = record;
}

void CInportFaceDataRecordThread::FreePicture()
{
    delete[] m_pPicture;
    m_pPicture = nullptr;
    m_uiPictureLength = 0;
}

void CInportFaceDataRecordThread::run()
{
    m_bCancelled = false;
    m_bSuccess = false;
    if (m_pPicture == nullptr)
    {
        return;
    }

    tagDAXO_FACELIB_COND cond{};
    cond.dwSize = sizeof(cond);
    std::memcpy(cond.szFDID, m_strLibraryID.data(), std::min(m_strLibraryID.size(), kLibraryIDBytes));
    cond.byConcurrent = 0;
    cond.byCover = m_bLibraryOption ? 1 : 0;
    m_iUploadHandle = DAXO_UploadFile_V40(m_iLoginID, kUploadFaceData, &cond, sizeof(cond), nullptr, nullptr, 0);
    if (m_iUploadHandle == -1)
    {
        m_iLastError = static_cast<int>(DAXO_GetLastError());
        emit SignalStop(false);
        return;
    }

    std::string xml = Cravel::FaceDataRecordCfg::StructToXML(m_record);
    // An operator who cancelled while the upload was opening sends no face: the upload is only closed.
    const bool cancelled = m_bStop;
    tagDAXO_SEND_PARAM_IN send{};
    send.pSendData = reinterpret_cast<unsigned char*>(m_pPicture);
    send.dwSendDataLen = m_uiPictureLength;
    send.byPicType = 1;
    send.pSendAppendData = xml.data();
    send.dwSendAppendDataLen = static_cast<unsigned int>(xml.size());
    if (cancelled || DAXO_UploadSend(m_iUploadHandle, &send, nullptr) == -1)
    {
        m_bStop = true;
    }

    while (!m_bStop)
    {
        unsigned int progress = 0;
        const int state = DAXO_GetUploadState(m_iUploadHandle, &progress);
        qDebug("DAXO_GetUploadState  ----- [%d]", state);
        if (state == kStateDone)
        {
            m_bSuccess = true;
            break;
        }
        if (state == kStateFailed || state > kStateRunning)
        {
            m_iEndState = state;
            qDebug("DAXO_GetUploadState  ----- [%d]", state);
            qDebug().noquote() << QString(31, QLatin1Char('>')) + GetErrorInfo();
            break;
        }
        msleep(kPollPauseMs);
    }

    xml.clear();
    xml.shrink_to_fit();
    m_bStop = true;
    DAXO_UploadClose(m_iUploadHandle);
    m_iUploadHandle = -1;
    FreePicture();
    emit SignalStop(false);
}

void CInportFaceDataRecordThread::OnCancelThread()
{
    m_bStop = true;
    DAXO_UploadClose(m_iUploadHandle);
    m_iUploadHandle = -1;
    m_bCancelled = true;
    emit SignalStop(true);
}

QString CInportFaceDataRecordThread::GetErrorInfo() const
{
    static const std::map<int, const char*> kTexts{
        {3, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Upload failed.")},
        {4, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Network Disconnected.")},
        {6, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "HDD Error.")},
        {8, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "The capacity of disk is not enough.")},
        {9, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Inadequate resources.")},
        {10, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "No more pictures can be added.")},
        {11, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "The picture is oversize.")},
        {15, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Invalid picture format.")},
        {19, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Invalid file format.")},
        {22, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "No more pictures can be added.")},
        {26, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Invalid name.")},
        {27, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "The imported picture resolution is invalid.")},
        {28, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Analysis target number exceed.")},
        {29, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "No target is recognized.")},
        {30, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Picture recognition failed.")},
        {31, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Analysis engine is abnormal.")},
        {33, QT_TRANSLATE_NOOP("Tessel::CInportFaceDataRecordThread", "Face close-up modeling failed.")},
    };
    const auto found = kTexts.find(m_iEndState);
    return found != kTexts.end() ? QCoreApplication::translate("Tessel::CInportFaceDataRecordThread", found->second)
                                 : QString();
}
} // namespace Tessel
