#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/FaceCheckInSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"
#include "ui_FaceCheckInDlg.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QDebug>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <algorithm>
#include <ctime>

namespace Tessel
{
namespace
{
std::string IsoText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}
} // namespace

CFaceCheckInDlg::CFaceCheckInDlg(QWidget* parent) : QWidget(parent), m_pUi(new Ui_CFaceCheckInDlg)
{
    InitFaceCheckInResources();
    m_pUi->setupUi(this);
    // Six by three tiles with 3 px between them and round them: the device's page of 18 fills one grid page.
    m_pUi->m_pPicResultFrame->SetSpacing(3);
    m_pManager = OxelGUIToolkit::CObjectSingleton<CFaceCheckInSearchManager>::Instance(static_cast<QObject*>(this));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCameraTreeView);
    m_pUi->m_pCameraTreeView->setHeaderHidden(true);

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    m_pCameraModel = new CFaceCheckInModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this);
    auto* proxy = new OxelGUIToolkit::CSecondarySortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(m_pCameraModel);
    proxy->setFilterRole(670);
    proxy->setFilterRegExp(QStringLiteral("0"));
    proxy->SetSecondaryFilterRole(719);
    proxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pUi->m_pCameraTreeView->setModel(proxy);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);

    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFaceCheckInDlg::OnRowsAboutToBeRemoved);
    connect(m_pUi->m_pCameraTreeView, &CCheckBoxHeatMapGroupView::SignalSendModelIndex, this,
            &CFaceCheckInDlg::OnCameraTreeIndexSelected);
    connect(m_pManager, &CFaceCheckInSearchManager::SignalSearchFileComplete, this,
            &CFaceCheckInDlg::OnSearchFileComplete);
    connect(m_pManager, &CFaceCheckInSearchManager::SignalSearchFileInterrupt, this,
            &CFaceCheckInDlg::OnSearchFileInterrupt);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CFaceCheckInDlg::OnBtnSearch);
    connect(m_pUi->m_pPbtExportAll, &QPushButton::clicked, this, &CFaceCheckInDlg::OnDownloadBtnClicked);
    InitUI();
}

CFaceCheckInDlg::~CFaceCheckInDlg()
{
    delete m_pUi;
}

void CFaceCheckInDlg::InitUI()
{
    m_pUi->m_pPageController->InitPageInfo(1, 0);
    m_pUi->m_pPbtExportAll->setEnabled(false);
    m_pUi->m_pDateStart->setDate(QDate::currentDate());
    m_pUi->m_pDateEnd->setDate(QDate::currentDate());
    m_pUi->m_pTimeStart->setTime(QTime(0, 0, 0));
    m_pUi->m_pTimeEnd->setTime(QTime(23, 59, 59));
    // Two dates side by side in the 220 pixels of the condition column.
    for (QWidget* edit : {static_cast<QWidget*>(m_pUi->m_pDateStart), static_cast<QWidget*>(m_pUi->m_pDateEnd),
                          static_cast<QWidget*>(m_pUi->m_pTimeStart), static_cast<QWidget*>(m_pUi->m_pTimeEnd)})
    {
        QFont font = edit->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        edit->setFont(font);
    }
    m_pUi->m_pTreeViewFaceLib->horizontalHeader()->hide();
    m_pUi->m_pTreeViewFaceLib->verticalHeader()->hide();
    m_pUi->m_pTreeViewFaceLib->setColumnCount(1);
    m_pUi->m_pTreeViewFaceLib->horizontalHeader()->setStretchLastSection(true);
    m_pUi->m_pSearchNumlineEdit->setValidator(new OxelGUIToolkit::CIntValidator(0, 2000, this));
    m_pUi->m_pSearchNumlineEdit->setToolTip(tr("Optional. If specified, it should be between 0 and 2000."));
    m_pUi->m_pSearchNumlineEdit->setText(QStringLiteral("1000"));
}

void CFaceCheckInDlg::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

void CFaceCheckInDlg::ConnectPageSignal(bool connected)
{
    if (connected == m_bPageConnected)
    {
        return;
    }
    m_bPageConnected = connected;
    const auto signal = qOverload<unsigned int>(&CPageController::SignalPageChanged);
    if (connected)
    {
        connect(m_pUi->m_pPageController, signal, this, &CFaceCheckInDlg::OnChangePage);
    }
    else
    {
        disconnect(m_pUi->m_pPageController, signal, this, &CFaceCheckInDlg::OnChangePage);
    }
}

bool CFaceCheckInDlg::CheckSelectDevice()
{
    m_vecCameras.clear();
    m_listCameras.clear();
    m_listChannels.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCameras);
    if (m_vecCameras.isEmpty())
    {
        m_pCurrentCamera = nullptr;
        return true;
    }
    QList<const tessel::ICamera*> cameras;
    for (const tessel::CameraStruct& record : m_vecCameras)
    {
        cameras.append(m_pCameraModel->FindCameraByCameraID(record.uiCameraID));
    }
    const std::string device = cameras.first() != nullptr ? cameras.first()->GetDeviceGUID() : std::string();
    for (const tessel::ICamera* camera : cameras)
    {
        if (camera == nullptr || camera->GetDeviceGUID() != device)
        {
            m_pCameraModel->ResetCheckState();
            ShowNotice(tr("Select a device."));
            m_pCurrentCamera = nullptr;
            m_listCameras.clear();
            return false;
        }
    }
    for (const tessel::ICamera* camera : cameras)
    {
        m_listChannels.append(static_cast<unsigned int>(camera->GetChannelNo()));
        m_listCameras.append(camera);
    }
    m_pCurrentCamera = m_listCameras.first();
    return true;
}

void CFaceCheckInDlg::OnCameraTreeIndexSelected(const QModelIndex& /*index*/)
{
    CheckSelectDevice();
    m_pUi->m_pTreeViewFaceLib->setRowCount(0);
    m_struLibraries = FaceDataLibrary();
    if (m_pCurrentCamera == nullptr || !m_pManager->GetFDLib(m_pCurrentCamera, m_struLibraries))
    {
        return;
    }
    m_pUi->m_pTreeViewFaceLib->setRowCount(static_cast<int>(m_struLibraries.vecLibraries.size()));
    for (std::size_t i = 0; i < m_struLibraries.vecLibraries.size(); ++i)
    {
        const Cravel::FaceDataLibrary& library = m_struLibraries.vecLibraries[i];
        auto* item = new QTableWidgetItem(QString::fromUtf8(library.strName.c_str()));
        item->setData(Qt::UserRole, QString::fromStdString(library.strFDID));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        m_pUi->m_pTreeViewFaceLib->setItem(static_cast<int>(i), 0, item);
    }
}

void CFaceCheckInDlg::OnBtnSearch()
{
    m_bNewSearch = true;
    m_listCameras.clear();
    m_listChannels.clear();
    m_listPictures.clear();
    ConnectPageSignal(false);
    m_pUi->m_pPageController->InitPageInfo(1, 0);
    m_pUi->m_pPicResultFrame->DelAllPics();
    // The grid is empty and the condition is rebuilt below: a refused search leaves nothing to export.
    m_pUi->m_pPbtExportAll->setEnabled(false);

    QVector<tessel::CameraStruct> ticked;
    m_pCameraModel->GetCheckedCameraStructs(ticked);
    if (ticked.isEmpty())
    {
        ShowNotice(tr("Select a camera."));
        return;
    }
    CheckSelectDevice();

    const QDateTime start(m_pUi->m_pDateStart->date(), QTime(0, 0, 0));
    const QDateTime end(m_pUi->m_pDateEnd->date(), QTime(23, 59, 59));
    const QTime from = m_pUi->m_pTimeStart->time();
    const QTime to = m_pUi->m_pTimeEnd->time();
    if (!(from < to) || m_pUi->m_pDateStart->date() > m_pUi->m_pDateEnd->date())
    {
        ShowNotice(tr("The start time can't be later than or equal to end time."));
        return;
    }
    if (start.secsTo(end) > kLongestPeriod)
    {
        ShowNotice(tr("Time interval cannot be longer than 30 days."));
        return;
    }
    m_struInfo = SearchFaceCheckInInfo();
    m_struInfo.searchID = Tamber::TimeUtil::TimeT2StrDatetime(std::time(nullptr));
    m_struInfo.startIndex = 0;
    m_struInfo.pageSize = kPageSize;
    const QString limit = m_pUi->m_pSearchNumlineEdit->text();
    m_struInfo.resultLimit = limit.isEmpty() ? -1 : limit.toInt();
    m_struInfo.channels.assign(m_listChannels.begin(), m_listChannels.end());
    QStringList libraries;
    for (int row = 0; row < m_pUi->m_pTreeViewFaceLib->rowCount(); ++row)
    {
        const QTableWidgetItem* item = m_pUi->m_pTreeViewFaceLib->item(row, 0);
        if (item != nullptr && item->checkState() == Qt::Checked)
        {
            libraries << item->data(Qt::UserRole).toString();
        }
    }
    m_struInfo.libraryIDs = libraries.join(QLatin1Char(',')).toStdString();
    if (m_struInfo.libraryIDs.empty())
    {
        ShowNotice(tr("Select a face picture library."));
        return;
    }
    m_struInfo.startTime = IsoText(start);
    m_struInfo.endTime = IsoText(end);
    m_struInfo.timeRanges.emplace_back(from.toString(QStringLiteral("hh:mm:ss")).toStdString(),
                                       to.toString(QStringLiteral("hh:mm:ss")).toStdString());
    SearchPictures(1);
}

void CFaceCheckInDlg::SearchPictures(int page)
{
    m_pUi->m_pPicResultFrame->DelAllPics();
    m_listPictures.clear();
    ConnectPageSignal(false);
    m_struInfo.startIndex = (page - 1) * kPageSize;
    m_struInfo.pageSize = kPageSize;
    if (m_pCurrentCamera == nullptr)
    {
        // No search runs, so no completion connects the navigator again; the grid is empty and has nothing to export.
        m_pUi->m_pPbtExportAll->setEnabled(false);
        ConnectPageSignal(true);
        return;
    }
    m_pManager->SearchFaceCheckInResult(m_pCurrentCamera, m_struInfo);
}

void CFaceCheckInDlg::OnSearchFileComplete()
{
    if (m_bNewSearch)
    {
        ConnectPageSignal(false);
        const unsigned int total = m_pManager->GetImageSum();
        const int pages = static_cast<int>(total / kPageSize + (total % kPageSize != 0 ? 1 : 0));
        if (pages == 0)
        {
            ShowNotice(tr("No file found."));
        }
        m_iCurrentPage = 1;
        m_uiTotal = total;
        m_iPageCount = pages;
        m_bNewSearch = false;
        m_pUi->m_pPageController->InitPageInfo(pages, static_cast<int>(total));
    }
    ConnectPageSignal(true);
    m_pUi->m_pPicResultFrame->DelAllPics();
    m_listRecords = m_pManager->GetFaceCheckInData(1, kPageSize);
    if (m_listRecords.isEmpty())
    {
        m_pUi->m_pPbtExportAll->setEnabled(false);
        return;
    }
    if (m_listCameras.isEmpty())
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct device;
    tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    if (services != nullptr)
    {
        services->GetAbstractDeviceStructByDeviceGUID(device, m_listCameras.first()->GetDeviceGUID());
    }
    QList<QPixmap> pictures;
    for (const FaceCheckInMatch& record : m_listRecords)
    {
        if (record.persons.empty() || record.persons.front().pictures.empty())
        {
            return;
        }
        unsigned char* buffer = nullptr;
        unsigned int length = 0;
        const std::string& url = record.persons.front().pictures.front().url;
        if (!url.empty())
        {
            m_pManager->DownLoadDataByurl(buffer, length, device.stDetail.stLoginParam, url);
        }
        QImage image;
        if (buffer == nullptr || !image.loadFromData(buffer, static_cast<int>(length)))
        {
            qDebug() << "Failed to load image";
            image = QImage();
        }
        pictures.append(QPixmap::fromImage(image));
        FreeCapPicBuffer(buffer);
    }
    m_listPictures = pictures;
    LayOutPictures();
    CaptionPictures();
    m_pUi->m_pPbtExportAll->setEnabled(m_pUi->m_pPicResultFrame->GetPicNum() != 0);
}

void CFaceCheckInDlg::LayOutPictures()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPicResultFrame;
    grid->DelAllPics();
    // Six columns and three rows fill the list; never below one pixel, however small it is.
    grid->SetPictureSize(static_cast<unsigned int>(std::max(1, (grid->width() - 30) / 6)),
                         static_cast<unsigned int>(std::max(1, (grid->height() - 15) / 3)));
    m_listSerials = grid->AddPics(m_listPictures);
    m_mapRecords.clear();
    for (int i = 0; i < m_listSerials.size() && i < m_listRecords.size(); ++i)
    {
        m_mapRecords.insert(m_listSerials.at(i), m_listRecords.at(i));
    }
    grid->ShowPage(1);
    grid->SetCheckBoxVisible(false);
}

void CFaceCheckInDlg::CaptionPictures()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPicResultFrame;
    QList<QString> captions;
    for (int i = 0; i < m_listRecords.size() && i < m_listSerials.size(); ++i)
    {
        const FaceCheckInPerson& person = m_listRecords.at(i).persons.front();
        // A library the camera does not list leaves the name empty, not the one before.
        m_strLibraryName.clear();
        for (const Cravel::FaceDataLibrary& library : m_struLibraries.vecLibraries)
        {
            if (library.strFDID == person.libraryID)
            {
                m_strLibraryName = QString::fromUtf8(library.strName.c_str());
                break;
            }
        }
        captions.append(tr("Face Library: ") + m_strLibraryName + QStringLiteral("\n") + tr("Name: ") +
                        OxelGUIToolkit::ConvertToUnicode(person.name.c_str()) + QStringLiteral("\n") +
                        tr("Face Recognition Check-in Counts: ") + QString::number(person.checkInCount));
    }
    grid->SetPictureShowType(true);
    grid->SetLabelTips(captions);
}

void CFaceCheckInDlg::OnSearchFileInterrupt()
{
    ConnectPageSignal(true);
}

void CFaceCheckInDlg::OnChangePage(unsigned int page)
{
    m_iCurrentPage = static_cast<int>(page);
    SearchPictures(static_cast<int>(page));
}

bool CFaceCheckInDlg::RemovalTakesCurrentCamera(const QModelIndex& parent, int first, int last) const
{
    // Every removed row and whatever hangs below it, not the first row only.
    return m_pCurrentCamera != nullptr &&
           StatisticsTree::RemovedRowsHoldCamera(*m_pCameraModel, parent, first, last, m_pCurrentCamera->GetCameraID());
}

void CFaceCheckInDlg::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!RemovalTakesCurrentCamera(parent, first, last))
    {
        return;
    }
    m_pUi->m_pPicResultFrame->DelAllPics();
    m_pUi->m_pPbtExportAll->setEnabled(false);
    ConnectPageSignal(false);
    m_pUi->m_pPageController->InitPageInfo(1, 0);
    m_listPictures.clear();
    m_listRecords.clear();
    m_mapRecords.clear();
    m_listSerials.clear();
    m_pUi->m_pTreeViewFaceLib->setRowCount(0);
    m_struLibraries = FaceDataLibrary();
    m_pCurrentCamera = nullptr;
    m_listCameras.clear();
    m_listChannels.clear();
}

void CFaceCheckInDlg::OnDownloadBtnClicked()
{
    CFaceCheckInExportPicture dialog(this);
    dialog.SetTitle(tr("Select Export Range"));
    dialog.SetParama(m_struInfo, static_cast<int>(m_uiTotal), m_pCurrentCamera);
    dialog.SetExportUI();
    dialog.exec();
}

void CFaceCheckInDlg::FreeCapPicBuffer(unsigned char* buffer)
{
    delete[] buffer;
}

void CFaceCheckInDlg::ChangePictureSize()
{
    if (m_listPictures.isEmpty())
    {
        return;
    }
    LayOutPictures();
}

void CFaceCheckInDlg::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QWidget::resizeEvent(event);
    if (!m_listPictures.isEmpty())
    {
        CaptionPictures();
    }
}

void CFaceCheckInDlg::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QWidget::showEvent(event);
    if (!m_listPictures.isEmpty())
    {
        CaptionPictures();
    }
}
} // namespace Tessel
