// A face search picture analysed by the device itself: uploaded through the device library and polled on a
// timer inside the modal "Importing..." dialog, or sent over the device's HTTP interface.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchPictureList.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoUploadResult.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <cstring>

namespace
{
constexpr unsigned int kUploadSearchPicture = 37;
constexpr std::size_t kFileNameBytes = 256;
constexpr int kImportTimerMs = 20;

QString UploadStateText(int state)
{
    switch (state)
    {
    case 1:
        return QFrame::tr("Import successfully.");
    case 3:
        return QFrame::tr("Import failed.");
    case 4:
        return QFrame::tr("Network disconnected.");
    case 6:
        return QFrame::tr("HDD error.");
    case 7:
        return QFrame::tr("No HDD for trial file.");
    case 8:
        return QFrame::tr("Insufficient capacity.");
    case 9:
        return QFrame::tr("Insufficient resource.");
    case 10:
        return QFrame::tr("File number exceeds the limit.");
    default:
        return QString();
    }
}
} // namespace

bool CSmartPictureWnd::ImportPicToDevice(QString& path)
{
    if (m_pCurrentCamera == nullptr)
    {
        return false;
    }
    char fileName[kFileNameBytes + 1] = {};
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(path);
    std::memcpy(fileName, local.data(), std::min(local.size(), kFileNameBytes));
    m_nUploadHandle =
        DAXO_UploadFile_V40(m_pCurrentCamera->GetUserID(), kUploadSearchPicture, nullptr, 0, fileName, nullptr, 0);
    if (m_nUploadHandle < 0)
    {
        // The close of the failed handle sets an error of its own: the start's error is read first.
        const unsigned int error = DAXO_GetLastError();
        DAXO_UploadClose(m_nUploadHandle);
        m_nUploadHandle = -1;
        ShowNotice(QFrame::tr("Upload picture failed!%1").arg(error));
        return false;
    }
    m_pImportTimer->start(kImportTimerMs);
    OxelGUIToolkit::CChaseDialog dialog(this, QStringLiteral(":/images/Loading.gif"), QFrame::tr("Importing..."), false);
    connect(this, &CSmartPictureWnd::SignalStopChase, &dialog, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    connect(&dialog, &OxelGUIToolkit::CChaseDialog::SignalCancel, this, &CSmartPictureWnd::OnStopImport);
    dialog.exec();
    return true;
}

void CSmartPictureWnd::OnImportTimer()
{
    unsigned int progress = 0;
    const int state = DAXO_GetUploadState(m_nUploadHandle, &progress);
    const QString text = UploadStateText(state);
    if (state == DAXO_UPLOAD_STATE_RUNNING)
    {
        return;
    }
    if (state == DAXO_UPLOAD_STATE_DONE)
    {
        GetPicInfoResult(m_nUploadHandle);
    }
    emit SignalStopChase();
    DAXO_UploadClose(m_nUploadHandle);
    m_nUploadHandle = -1;
    ShowNotice(text);
    m_pImportTimer->stop();
}

void CSmartPictureWnd::GetPicInfoResult(int handle)
{
    tagDAXO_UPLOAD_FACE_RESULT result;
    std::memset(&result, 0, sizeof(result));
    result.size = sizeof(result);
    const bool read = DAXO_GetUploadResult(handle, &result, sizeof(result));
    // An unread result leaves no picture ID of an earlier upload for the next search.
    std::memcpy(m_uploadResult.data(), &result, sizeof(result));
    if (!read)
    {
        return;
    }
    m_vecSearchFaceInfos.clear();
    const unsigned int count = std::min<unsigned int>(result.faceCount, 40);
    for (unsigned int i = 0; i < count; ++i)
    {
        Rekmo::FaceImageInfo face;
        std::memset(static_cast<void*>(&face), 0, sizeof(face));
        face.fX = result.faces[i].fX;
        face.fY = result.faces[i].fY;
        face.fWidth = result.faces[i].fWidth;
        face.fHeight = result.faces[i].fHeight;
        m_vecSearchFaceInfos.push_back(face);
    }
}

void CSmartPictureWnd::OnStopImport()
{
    DAXO_UploadClose(m_nUploadHandle);
    m_nUploadHandle = -1;
}

bool CSmartPictureWnd::ImportPicToDeviceByORVIX(QString& path)
{
    if (m_pCurrentCamera == nullptr)
    {
        return false;
    }
    const qint64 size = QFileInfo(path).size();
    if (size <= 0)
    {
        return false;
    }
    delete[] m_pSearchPicBuffer;
    m_pSearchPicBuffer = new char[static_cast<std::size_t>(size)]();
    m_uSearchPicLength = static_cast<unsigned int>(size);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    file.read(m_pSearchPicBuffer, size);
    file.close();
    m_pSearchController->GetFaceImagesByLocalImageByORVIX(m_subFacesOrvix, m_pCurrentCamera, m_pSearchPicBuffer,
                                                          m_uSearchPicLength);
    QList<QPixmap> pictures;
    for (const Rekmo::FCSubImageTarget& face : m_subFacesOrvix.vecTargets)
    {
        pictures.append(
            QPixmap::fromImage(GetSubFaceImage(m_imgSearchPicture, face.fX, face.fY, face.fWidth, face.fHeight)));
    }
    OxelGUIToolkit::CPicLabelList* list = ui.m_pFrame_PictureFace;
    const int count = pictures.size();
    const int rows = count / 2 + (count % 2 != 0 ? 1 : 0);
    const int width = static_cast<int>(list->width() * 1.2);
    list->resize(width, rows * 110 < ui.scrollArea->height() ? 250 : rows * 220);
    Tessel::MakeRoomForSearchPictures(list, count);
    m_listSearchPicKeys = list->AddPics(pictures);
    m_mapSearchFaceModelsOrvix.clear();
    for (int i = 0; i < m_listSearchPicKeys.size(); ++i)
    {
        m_mapSearchFaceModelsOrvix.insert(m_listSearchPicKeys.at(i),
                                          m_subFacesOrvix.vecTargets[static_cast<std::size_t>(i)]);
    }
    list->ShowPage(1);
    return true;
}

bool CSmartPictureWnd::ImportPicToDeviceByORVIX(char* picture, unsigned int length)
{
    if (m_pCurrentCamera == nullptr)
    {
        return false;
    }
    m_pSearchController->GetFaceImagesByLocalImageByORVIX(m_subFacesOrvix, m_pCurrentCamera, picture, length);
    return true;
}
