#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"
#include "ui_ExportPicture.h"

#include "controller/Plugin/ICamera.h"

#include <Cravel/ConfigCapXML.h>
#include <Cravel/JsonConfigApp.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Progress.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QStorageInfo>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kBlockSize = 1000;
constexpr int kDownloadColumn = 2;
// A header section's margins and sort indicator room beside its text.
constexpr int kHeaderPadding = 16;

CExportPicture::FolderDialogHook& FolderDialog()
{
    static CExportPicture::FolderDialogHook hook;
    return hook;
}

CExportPicture::FreeSpaceHook& FreeSpace()
{
    static CExportPicture::FreeSpaceHook hook;
    return hook;
}

QString ErrorText()
{
    const CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return controller != nullptr ? controller->GetErrorInfo() : QString();
}
} // namespace

CExportPicture::CExportPicture(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CExportPicture>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    if (layout() != nullptr)
    {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pExportTable;
    table->SetColumnCount(3);
    table->SetHeaderLabel(0, tr("Number"));
    table->SetHeaderLabel(1, tr("Data Range"));
    table->SetHeaderLabel(2, tr("Download"));
    // The widths are the least; a header whose translation is wider widens its column, so no caption is cut.
    const int widths[] = {50, 100, 30};
    const QFontMetrics metrics(table->horizontalHeader()->font());
    for (int column = 0; column < 3; ++column)
    {
        const QTableWidgetItem* header = table->horizontalHeaderItem(column);
        const int text = header != nullptr ? metrics.horizontalAdvance(header->text()) + kHeaderPadding : 0;
        table->setColumnWidth(column, std::max(widths[column], text));
    }
    // The fixed-size dialog takes the table's width: room for every column, the row numbers and a scroll bar.
    int total = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width() +
                table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < 3; ++column)
    {
        total += table->columnWidth(column);
    }
    table->setMinimumWidth(total);
    table->setShowGrid(true);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    connect(table, &QTableWidget::clicked, this, &CExportPicture::OnTableClicked);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelExport()));
}

CExportPicture::~CExportPicture()
{
    m_thread.stop();
    m_thread.wait();
}

void CExportPicture::SetFolderDialogHook(FolderDialogHook hook)
{
    FolderDialog() = std::move(hook);
}

void CExportPicture::SetFreeSpaceHook(FreeSpaceHook hook)
{
    FreeSpace() = std::move(hook);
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

void CExportPicture::SetExportUI()
{
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pExportTable;
    const int rows = (m_nTotalCount + kBlockSize - 1) / kBlockSize;
    for (int i = 0; i < rows; ++i)
    {
        const int row = table->AddBottomLevelItem();
        const int first = kBlockSize * i + 1;
        const int last = std::min(kBlockSize * (i + 1), m_nTotalCount);
        const QString range = QString::number(first) + QStringLiteral("-") + QString::number(last);
        table->SetText(row, 0, QString::number(i + 1));
        table->SetUserDefineData(row, 0, i + 1, Qt::UserRole);
        table->SetText(row, 1, range);
        table->SetUserDefineData(row, 1, range, Qt::UserRole);
        auto* button = new QPushButton(table);
        button->setIcon(QIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Download.png")));
        button->setFlat(true);
        // The button stands for its cell: a click exports the row's block.
        connect(button, &QPushButton::clicked, this,
                [this, table, row] { OnTableClicked(table->model()->index(row, kDownloadColumn)); });
        table->SetItemWidget(row, kDownloadColumn, button);
    }
}

QString CExportPicture::WithSeparator(QString folder)
{
    if (!(folder.endsWith(QLatin1Char('/')) && folder.size() == 3))
    {
        folder += QLatin1Char('/');
    }
    return folder;
}

QString CExportPicture::PackageFilePath(const QString& folder)
{
    const QString name =
        QStringLiteral("ExportAlarmResult") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QString path = folder + name + QStringLiteral(".xls");
    for (int n = 0; QFile::exists(path); ++n)
    {
        path = folder + name + QString::number(n) + QStringLiteral(".xls");
    }
    return path;
}

void CExportPicture::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CExportPicture::OnTableClicked(const QModelIndex& index)
{
    if (index.column() != kDownloadColumn || m_pCamera == nullptr)
    {
        return;
    }
    const int row = index.row();
    const int size = row < m_nTotalCount / kBlockSize ? kBlockSize : m_nTotalCount % kBlockSize;
    const QString caption = tr("Export Pictures");
    const QString folder = FolderDialog() ? FolderDialog()(caption)
                                          : QFileDialog::getExistingDirectory(this, caption, QStringLiteral("."),
                                                                              QFileDialog::ShowDirsOnly |
                                                                                  QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
    {
        return;
    }
    m_strFilePath = WithSeparator(folder);
    m_strFilePath = PackageFilePath(m_strFilePath);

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
        const qint64 free = FreeSpace() ? FreeSpace()(folder) : QStorageInfo(folder).bytesAvailable();
        if (m_nPackageMode != 1 && free < static_cast<qint64>(output.dwReturnedXMLSize))
        {
            delete[] bytes;
            ShowNotice(tr("Exporting failed.Hard disk space is not enough."));
            return;
        }
        QFile file(m_strFilePath);
        if (!file.open(QIODevice::WriteOnly))
        {
            delete[] bytes;
            ShowNotice(m_nPackageMode == 1 ? tr("Exporting failed.")
                                           : tr("Exporting failed.No right to write data into the path."));
            return;
        }
        QDataStream stream(&file);
        stream.writeRawData(bytes, static_cast<int>(output.dwReturnedXMLSize));
        file.close();
        delete[] bytes;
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

void CExportPicture::OnCancelExport()
{
    close();
}

void CExportPicture::OnCancelDownloadPicture()
{
    m_thread.stop();
    m_thread.wait();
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
