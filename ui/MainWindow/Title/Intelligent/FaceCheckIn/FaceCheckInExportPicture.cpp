#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDownloadThread.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/PublicClientController.h>

namespace
{
const char kLoadingAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
} // namespace

CFaceCheckInExportPicture::CFaceCheckInExportPicture(QWidget* parent) : CExportRangeDialog(parent, tr("DownLoad")) {}

CFaceCheckInExportPicture::~CFaceCheckInExportPicture() = default;

void CFaceCheckInExportPicture::SetParama(Tessel::SearchFaceCheckInInfo& conditions, int total,
                                          const tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return;
    }
    m_struConditions = conditions;
    m_nTotalCount = total;
    m_pCamera = camera;
}

QString CFaceCheckInExportPicture::FolderCaption() const
{
    return tr("Export Face Recognition Check-in Records");
}

QString CFaceCheckInExportPicture::FilePrefix() const
{
    return QStringLiteral("FaceCheckInRecord");
}

void CFaceCheckInExportPicture::ExportBlock(int row, int /*size*/)
{
    // Every range asks for 1000 records, the last one too.
    m_struConditions.startIndex = kBlockSize * row;
    m_struConditions.resultLimit = kBlockSize;
    m_struConditions.pageSize = kBlockSize;
    m_bCancelled = false;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CFaceCheckInExportPicture::WaitForDownLoad, SLOT(OnCancelDownload()),
        OxelGUIToolkit::GetParentWindow(this), QString::fromLatin1(kLoadingAnimation), tr("Processing..."));
    QString text;
    if (m_bCancelled)
    {
        text = tr("Cancelled.");
    }
    else if (m_bDownloaded)
    {
        text = tr("Downloaded.");
    }
    else if (m_bResourceError)
    {
        text = tr("Exporting failed.Hard disk space is not enough.");
    }
    else if (m_bWriteError)
    {
        text = tr("Exporting failed.No right to write data into the path.");
    }
    else
    {
        // The worker's own error: the last error is kept per thread.
        const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        text = tr("Downloading failed.") +
               (facade != nullptr ? facade->GetErrorInfoByCode(m_error.module, m_error.code) : QString());
    }
    ShowNotice(text);
}

void CFaceCheckInExportPicture::OnCancelDownload()
{
    m_bCancelled = true;
}

void CFaceCheckInExportPicture::WaitForDownLoad()
{
    m_bDownloaded = true;
    m_bResourceError = false;
    m_bWriteError = false;
    m_error = Tamber::Error::_ErrorCode();
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    if (Tessel::CFaceCheckInDownloadThread::FetchPackage(m_pCamera, m_struConditions, buffer, length, &m_bCancelled,
                                                         m_error) != Tessel::CFaceCheckInDownloadThread::Fetch::Fetched)
    {
        m_bDownloaded = false;
        return;
    }
    const WriteResult written = WritePackageFile(m_strFilePath, reinterpret_cast<const char*>(buffer),
                                                 static_cast<qint64>(length), SpaceCheck::BeforeOpen);
    delete[] buffer;
    m_bDownloaded = written == WriteResult::Written;
    m_bResourceError = written == WriteResult::NoSpace;
    m_bWriteError = written == WriteResult::NoRight;
}
