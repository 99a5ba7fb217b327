#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/ConfigCapXML.h>
#include <Cravel/JsonConfigApp.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Progress.h>
#include <Vistrel/PublicClientController.h>

#include <cstring>

namespace
{
QString ErrorText()
{
    const CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return controller != nullptr ? controller->GetErrorInfo() : QString();
}
} // namespace

CExportPicture::CExportPicture(QWidget* parent) : CExportRangeDialog(parent, tr("Download")) {}

CExportPicture::~CExportPicture()
{
    m_thread.stop();
    m_thread.wait();
}

void CExportPicture::SetParama(Cravel::FCRecognitionSearchDescriptionXML& recognition,
                               Cravel::CaptureSearchDescription& capture, int total, const tessel::ICamera* camera,
                               int mode)
{
    if (camera == nullptr)
    {
        return;
    }
    m_copyFCRecognition = recognition;
    m_copyCaptureSearch = capture;
    m_nTotalCount = total;
    m_pCamera = camera;
    m_nPackageMode = mode;
}

QString CExportPicture::FolderCaption() const
{
    return tr("Export Pictures");
}

QString CExportPicture::FilePrefix() const
{
    return QStringLiteral("ExportAlarmResult");
}

void CExportPicture::ExportBlock(int row, int size)
{
    tagDAXO_XML_CONFIG_OUTPUT output;
    std::memset(&output, 0, sizeof(output));
    unsigned int status = ~0u;
    const int userID = m_pCamera->GetUserID();
    bool answered = false;
    if (m_nPackageMode == 1)
    {
        Cravel::CaptureSearchDescription copy = m_copyCaptureSearch;
        copy.iSearchResultPosition = kBlockSize * row;
        copy.iMaxResults = size;
        answered = Cravel::JsonConfigApp::GetFCDataPackageByJson(copy, output, status, userID);
    }
    else
    {
        Cravel::FCRecognitionSearchDescriptionXML copy = m_copyFCRecognition;
        copy.iSearchResultPosition = kBlockSize * row;
        copy.iMaxResults = size;
        answered = Cravel::ConfigCapXML::GetFCDataPackage(copy, output, status, userID);
    }
    if (!answered)
    {
        ShowNotice(tr("Exporting failed.") + ErrorText());
        return;
    }
    char* bytes = static_cast<char*>(output.lpOutBuffer);
    if (bytes != nullptr)
    {
        const WriteResult written =
            WritePackageFile(m_strFilePath, bytes, static_cast<qint64>(output.dwReturnedXMLSize),
                             m_nPackageMode == 1 ? SpaceCheck::None : SpaceCheck::BeforeOpen);
        delete[] bytes;
        if (written == WriteResult::NoSpace)
        {
            ShowNotice(tr("Exporting failed.Hard disk space is not enough."));
            return;
        }
        if (written == WriteResult::NoRight)
        {
            ShowNotice(m_nPackageMode == 1 ? tr("Exporting failed.")
                                           : tr("Exporting failed.No right to write data into the path."));
            return;
        }
    }

    m_pProgress = new OxelGUIToolkit::CProgress(this);
    connect(&m_thread, &Tessel::DownloadThread::SignalsProcess, m_pProgress,
            &OxelGUIToolkit::CProgress::OnProgressChanged);
    connect(m_pProgress, &OxelGUIToolkit::CProgress::SignalCancel, this, &CExportPicture::OnCancelDownloadPicture);
    connect(&m_thread, &QThread::finished, this, &CExportPicture::OnSearchFinished, Qt::UniqueConnection);
    if (!m_thread.isRunning())
    {
        m_thread.SetDownloadParma(kBlockSize * row, kBlockSize * row + kBlockSize, m_pCamera, m_strFilePath);
        m_thread.start(QThread::InheritPriority);
        m_pProgress->exec();
    }
}

void CExportPicture::OnCancelDownloadPicture()
{
    // Its end gives the notice; waiting here would freeze the window while a package is fetched.
    m_thread.stop();
}

void CExportPicture::OnSearchFinished()
{
    const int result = static_cast<int>(m_thread.GetDownloadResult());
    if (result == 1)
    {
        ShowNotice(tr("Exported."));
    }
    else if (result == 2)
    {
        ShowNotice(tr("Cancelled."));
    }
    else
    {
        if (m_pProgress != nullptr)
        {
            m_pProgress->close();
        }
        ShowNotice(tr("Exporting failed."));
    }
}

bool CExportPicture::DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                     const std::string& url)
{
    return Tessel::DownloadDevicePicture(buffer, length, login, url);
}

void CExportPicture::FreeCapPicBuffer(unsigned char* buffer)
{
    delete[] buffer;
}
