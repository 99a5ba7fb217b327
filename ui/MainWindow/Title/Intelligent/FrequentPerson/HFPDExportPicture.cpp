#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDExportPicture.h"

#include <OxelGUIToolkit/Progress.h>

CHFPDExportPicture::CHFPDExportPicture(QWidget* parent) : CExportRangeDialog(parent, tr("DownLoad"))
{
    m_pProgress = new OxelGUIToolkit::CProgress(this);
    connect(&m_thread, &QThread::finished, this, &CHFPDExportPicture::OnSearchFinished);
}

CHFPDExportPicture::~CHFPDExportPicture()
{
    m_thread.stop();
    m_thread.wait();
}

void CHFPDExportPicture::SetParama(std::string taskID, int total, const tessel::ICamera* camera,
                                   const tessel::IAbstractDevice* device)
{
    if (camera == nullptr && device == nullptr)
    {
        return;
    }
    m_strTaskID = std::move(taskID);
    m_nTotalCount = total;
    m_pCamera = camera;
    m_pDevice = device;
}

QString CHFPDExportPicture::FolderCaption() const
{
    return tr("Export Pictures");
}

QString CHFPDExportPicture::FilePrefix() const
{
    return QStringLiteral("ExportAlarmResult");
}

void CHFPDExportPicture::ExportBlock(int row, int size)
{
    Rekmo::HFPDSearchTask task;
    task.strTaskID = m_strTaskID;
    task.iSearchResultPosition = kBlockSize * row;
    task.iMaxResults = size;
    delete m_pProgress;
    m_pProgress = new OxelGUIToolkit::CProgress(this);
    connect(&m_thread, &Tessel::CHFPDDownloadThread::SignalsProcess, m_pProgress,
            &OxelGUIToolkit::CProgress::OnProgressChanged);
    connect(m_pProgress, &OxelGUIToolkit::CProgress::SignalCancel, this, &CHFPDExportPicture::OnCancelDownloadPicture);
    if (!m_thread.isRunning())
    {
        m_thread.SetDownloadParma(kBlockSize * row, kBlockSize * row + kBlockSize, m_strFilePath, task, m_pCamera,
                                  m_pDevice);
        m_thread.start(QThread::InheritPriority);
        m_pProgress->exec();
    }
}

void CHFPDExportPicture::OnCancelDownloadPicture()
{
    // The thread ends by itself at its next step and its end gives the notice: waiting for it here would
    // freeze the window while a package is fetched.
    m_thread.DeletePackageTaskID();
    m_thread.stop();
}

void CHFPDExportPicture::OnSearchFinished()
{
    // Every outcome closes the progress dialog before its notice.
    if (m_pProgress != nullptr)
    {
        m_pProgress->close();
    }
    ShowNotice(m_thread.OutcomeText());
}
