// Taking results out of the window: the ticked result pictures as JPEG files (on a pool worker behind a
// wait dialog), and the device's data package of the shown page or, through "Select Export Range", of a block
// of 1000 results.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include "logical/Common/SafeNamePart.h"
#include "logical/Local/PictureStorage.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/ConfigCapXML.h>
#include <Cravel/JsonConfigApp.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Progress.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QFileDialog>

#include <cstring>

namespace
{
constexpr int kPageSize = 25;
// The error texts' module of the network utilities.
constexpr int kNetworkUtilsModule = 17;
const QString kJpg = QStringLiteral(".jpg");

QString ErrorText()
{
    const CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return controller != nullptr ? controller->GetErrorInfo() : QString();
}

QString ErrorText(const Tamber::Error::_ErrorCode& error)
{
    const CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return controller != nullptr ? controller->GetErrorInfoByCode(error.module, error.code) : QString();
}

// A file name from device text: it never leaves the chosen folder.
QString SafeName(const QString& name)
{
    return OxelGUIToolkit::ConvertToUnicode(
        tessel::SafeNamePart(OxelGUIToolkit::ConvertFromUnicode(name)).c_str());
}

// folder + name (+ ".jpg"), with a counter from `counter` on before ".jpg" while the file exists.
QString FreePath(const QString& folder, const QString& name, int& counter)
{
    QString path = folder + name;
    if (!path.endsWith(kJpg))
    {
        path += kJpg;
    }
    while (QFile::exists(path))
    {
        path = folder + name + QString::number(counter++) + kJpg;
    }
    return path;
}

void ConvertChannels(Cravel::CaptureSearchDescription& description, int userID)
{
    for (std::string& channel : description.vecChannels)
    {
        channel = std::to_string(DAXO_SDKChannelToORVIX(userID, std::atoi(channel.c_str()), 1));
    }
}
} // namespace

void CSmartPictureWnd::SetFolderDialogHook(FolderDialogHook hook)
{
    FolderDialog() = std::move(hook);
    CExportPicture::SetFolderDialogHook(FolderDialog());
}

CSmartPictureWnd::FolderDialogHook& CSmartPictureWnd::FolderDialog()
{
    static FolderDialogHook hook;
    return hook;
}

QString CSmartPictureWnd::AskExportFolder()
{
    const QString caption = QFrame::tr("Export Pictures");
    return FolderDialog() ? FolderDialog()(caption)
                          : QFileDialog::getExistingDirectory(this, caption, QStringLiteral("."),
                                                              QFileDialog::ShowDirsOnly |
                                                                  QFileDialog::DontResolveSymlinks);
}

void CSmartPictureWnd::OnPictureExportBtnClicked()
{
    m_bPictureExportMode = true;
    ui.m_pBtn_SelectAll->show();
    ui.m_pBtn_Export->show();
    ui.m_pBtn_Return->show();
    ui.m_pBtn_PicExport->hide();
    ui.m_pFrame_PictureResult->SetCheckBoxVisible(true);
    OnSignalPicCheckStateChanged();
}

void CSmartPictureWnd::OnExportBtnClicked()
{
    const QString folder = AskExportFolder();
    if (folder.isEmpty())
    {
        return;
    }
    const QList<unsigned int> keys = ui.m_pFrame_PictureResult->GetCheckedPics(nullptr);
    if (keys.isEmpty())
    {
        return;
    }
    m_strExportPath = folder + QStringLiteral("/");
    m_bExportCancelled = false;
    m_exportError = Tamber::Error::_ErrorCode();
    m_exportLogin = CurrentLogin();
    m_listExportKeys = keys;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSmartPictureWnd::RunExport, SLOT(OnCancelDownload()), OxelGUIToolkit::GetParentWindow(this),
        QStringLiteral(":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif"), QFrame::tr("Processing..."));
    QString text;
    if (m_bExportCancelled)
    {
        text = QFrame::tr("Downloading picture(s) failed.");
    }
    else if (m_bDownloading)
    {
        text = QFrame::tr("Picture(s) are downloaded.");
    }
    else if (m_bDiskFull)
    {
        text = QFrame::tr("Downloading picture(s) failed.Hard disk space is not enough.");
    }
    else if (m_bNoWriteRight)
    {
        text = QFrame::tr("Downloading picture(s) failed.No right to write data into the path.");
    }
    else
    {
        text = QFrame::tr("Downloading picture(s) failed.") + ErrorText(m_exportError);
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CSmartPictureWnd::OnCancelDownload()
{
    m_bExportCancelled = true;
}

bool CSmartPictureWnd::CheckdiskResource(QString, unsigned int)
{
    return true;
}

bool CSmartPictureWnd::WriteExportFile(const QString& path, unsigned char* bytes, unsigned int length)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        m_bNoWriteRight = true;
        m_bDownloading = false;
        return false;
    }
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(path);
    if (!Tamber::CSingleton<tessel::CPictureStorage>::Instance()->WritePicture(bytes, length, local.c_str(),
                                                                                 local.c_str(), false))
    {
        m_exportError = Tamber::Error::GetLastError();
        m_bDownloading = false;
    }
    file.close();
    return true;
}

void CSmartPictureWnd::RunExport()
{
    WaitForDownLoad(m_listExportKeys);
}

void CSmartPictureWnd::WaitForDownLoad(QList<unsigned int> keys)
{
    if (keys.isEmpty())
    {
        return;
    }
    m_bDownloading = true;
    m_bDiskFull = false;
    m_bNoWriteRight = false;
    const QString folder = m_strExportPath;
    // A picture that did not come leaves an empty file; the failure names why it did not come, not the refused
    // write of nothing that follows.
    bool fetchFailed = false;
    Tamber::Error::_ErrorCode fetchError;
    const auto fetch = [&](const std::string& from, unsigned char*& bytes, unsigned int& length)
    {
        fetchFailed = !tessel::CSmartImageSearchController::DownloadPicture(bytes, length, m_exportLogin, from);
        if (fetchFailed)
        {
            bytes = nullptr;
            length = 0;
            fetchError = {kNetworkUtilsModule, NET_UTILS_GetLastError()};
        }
    };
    const auto writeFetched = [&](const QString& path, unsigned char* bytes, unsigned int length)
    {
        const bool opened = WriteExportFile(path, bytes, length);
        if (fetchFailed)
        {
            m_exportError = fetchError;
            fetchFailed = false;
        }
        return opened;
    };
    for (unsigned int key : keys)
    {
        if (m_bExportCancelled)
        {
            m_bDownloading = false;
            return;
        }
        QString name;
        std::string url;
        unsigned char* bytes = nullptr;
        unsigned int length = 0;
        const Rekmo::FCImageInfo* face = nullptr;
        if (m_nSearchKind == 3)
        {
            const auto found = m_mapHumanResults.constFind(key);
            if (found == m_mapHumanResults.constEnd())
            {
                continue;
            }
            name = OxelGUIToolkit::ConvertToUnicode(found->strPictureName.c_str());
            url = found->strPictureUrl;
        }
        else if (m_nSearchKind == 1 || m_nSearchKind == 2)
        {
            const auto found = m_mapResultHeads.constFind(key);
            if (found == m_mapResultHeads.constEnd())
            {
                continue;
            }
            name = OxelGUIToolkit::ConvertToUnicode(
                std::string(found->szPictureName, strnlen(found->szPictureName, sizeof(found->szPictureName))).c_str());
            bytes = found->pPicture;
            length = found->dwPictureLen;
        }
        else if (m_nSearchKind == 0)
        {
            const bool byInterface = m_capFDLib.bImportPictureByORVIX;
            bool take = false;
            switch (m_nFaceSearchMode)
            {
            case 1:
                take = m_capFaceDataLibrary.supportCaptureSearchByORVIX && byInterface;
                break;
            case 0:
            case 3:
            case 4:
            case 5:
                take = byInterface;
                break;
            case 2:
                take = true;
                break;
            default:
                break;
            }
            const auto found = m_mapFaceResults.constFind(key);
            if (!take || found == m_mapFaceResults.constEnd())
            {
                continue;
            }
            face = &found.value();
            url = face->strPictureUrl;
            const QString whole = QString::fromUtf8(url.c_str());
            const int index = whole.indexOf(QStringLiteral("name="), 0, Qt::CaseSensitive);
            name = index >= 0 ? whole.right(whole.size() - index) : whole;
        }
        else
        {
            continue;
        }
        name = SafeName(name);
        int counter = 0;
        const QString path = FreePath(folder, name, counter);
        const bool downloaded = !url.empty();
        if (downloaded)
        {
            fetch(url, bytes, length);
        }
        const bool opened = writeFetched(path, bytes, length);
        if (downloaded)
        {
            FreeCapPicBuffer(bytes);
        }
        if (!opened)
        {
            return;
        }
        if (face != nullptr && m_nFaceSearchMode == 2 && !face->vecMatches.empty())
        {
            const QString matchPath = FreePath(folder, name + QStringLiteral("match"), counter);
            unsigned char* match = nullptr;
            unsigned int matchLength = 0;
            fetch(face->vecMatches.front().strPicUrl, match, matchLength);
            const bool matchOpened = writeFetched(matchPath, match, matchLength);
            FreeCapPicBuffer(match);
            if (!matchOpened)
            {
                return;
            }
        }
    }
}

void CSmartPictureWnd::OnDownloadBtnClicked()
{
    tessel::ICamera* const searched = SearchedCamera();
    if (searched == nullptr)
    {
        return;
    }
    const int userID = searched->GetUserID();
    if (sender() == ui.m_pBtn_Download)
    {
        CExportPicture dialog(this);
        dialog.SetTitle(QFrame::tr("Select Export Range"));
        Cravel::CaptureSearchDescription capture = m_descJsonCaptureSearch;
        if (m_nFaceSearchMode == 5)
        {
            ConvertChannels(capture, userID);
        }
        dialog.SetParama(m_descFCRecognition, capture, static_cast<int>(m_nTotalMatches), searched,
                         m_nFaceSearchMode == 5 ? 1 : 0);
        dialog.SetExportUI();
        dialog.exec();
        return;
    }

    const QString folder = AskExportFolder();
    if (folder.isEmpty())
    {
        return;
    }
    m_strExportPath = CExportPicture::PackageFilePath(CExportPicture::WithSeparator(folder));

    tagDAXO_XML_CONFIG_OUTPUT output;
    std::memset(&output, 0, sizeof(output));
    unsigned int status = ~0u;
    bool answered = false;
    const int position = kPageSize * m_nCurrentPage - kPageSize;
    if (m_nFaceSearchMode == 5)
    {
        Cravel::CaptureSearchDescription copy = m_descJsonCaptureSearch;
        ConvertChannels(copy, userID);
        copy.iSearchResultPosition = position;
        copy.iMaxResults = kPageSize;
        copy.iResultsToShow = kPageSize;
        answered = Cravel::JsonConfigApp::GetFCDataPackageByJson(copy, output, status, userID);
    }
    else
    {
        Cravel::FCRecognitionSearchDescriptionXML copy = m_descFCRecognition;
        copy.iSearchResultPosition = position;
        copy.iMaxResults = kPageSize;
        answered = Cravel::ConfigCapXML::GetFCDataPackage(copy, output, status, userID);
    }
    if (!answered)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(QFrame::tr("Exporting failed.") + ErrorText(),
                                                                            this, false, false, false);
        return;
    }
    char* bytes = static_cast<char*>(output.lpOutBuffer);
    if (bytes != nullptr)
    {
        // A package the disk did not take whole is no export: nothing short is left to be reported as exported.
        const CExportPicture::WriteResult written =
            CExportPicture::WritePackageFile(m_strExportPath, bytes, static_cast<qint64>(output.dwReturnedXMLSize),
                                             CExportPicture::SpaceCheck::None);
        delete[] bytes;
        if (written == CExportPicture::WriteResult::NoRight || written == CExportPicture::WriteResult::NoSpace)
        {
            OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
                written == CExportPicture::WriteResult::NoSpace
                    ? QFrame::tr("Exporting failed.Hard disk space is not enough.")
                    : QFrame::tr("Exporting failed.No right to write data into the path."),
                this, false, false, false);
            return;
        }
    }

    delete m_pExportProgress;
    m_pExportProgress = new OxelGUIToolkit::CProgress(this);
    connect(&m_downloadThread, &Tessel::DownloadThread::SignalsProcess, m_pExportProgress,
            &OxelGUIToolkit::CProgress::OnProgressChanged);
    connect(m_pExportProgress, &OxelGUIToolkit::CProgress::SignalCancel, this,
            &CSmartPictureWnd::OnCancelDownloadPicture);
    connect(&m_downloadThread, &QThread::finished, this, &CSmartPictureWnd::OnDownLoadFinished, Qt::UniqueConnection);
    if (!m_downloadThread.isRunning())
    {
        m_downloadThread.SetDownloadParma(kPageSize * m_nCurrentPage + 1, kPageSize, searched, m_strExportPath);
        m_downloadThread.start(QThread::InheritPriority);
        m_pExportProgress->exec();
    }
}

void CSmartPictureWnd::OnCancelDownloadPicture()
{
    // Its end gives the notice; waiting here would freeze the window while the package is fetched.
    m_downloadThread.stop();
}

void CSmartPictureWnd::OnDownLoadFinished()
{
    const int result = static_cast<int>(m_downloadThread.GetDownloadResult());
    QString text;
    if (result == 1)
    {
        text = QFrame::tr("Exported.");
    }
    else if (result == 2)
    {
        text = QFrame::tr("Cancelled.");
    }
    else
    {
        if (m_pExportProgress != nullptr)
        {
            m_pExportProgress->close();
        }
        text = QFrame::tr("Exporting failed.");
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this, false, false, false);
}
