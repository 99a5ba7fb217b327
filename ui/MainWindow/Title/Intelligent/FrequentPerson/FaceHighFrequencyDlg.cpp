#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/CreatTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyModel.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDConflictTaskWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSubPicture.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"
#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "ui/resources/DeviceCombinationModel.h"
#include "ui_FaceHighFrequencyDlg.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Progress.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Tessel
{
namespace
{
const char* const kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char* const kNormalTile = "QWidget#CHFPDConflictTaskWidget{background-color: none;border: 1px solid; "
                                "border-color: rgb(197, 197, 197);}";
const char* const kSelectedTile = "QWidget#CHFPDConflictTaskWidget{ background-color: rgb(216, 216, 216);border: 1px "
                                  "solid; border-color: rgb(164, 13, 13);}";

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

QString LastErrorText()
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetErrorInfo() : QString();
}

tessel::LoginParam LoginOfDevice(const std::string& guid)
{
    tessel::AbstractNorvDeviceStruct record;
    if (tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance())
    {
        services->GetAbstractDeviceStructByDeviceGUID(record, guid);
    }
    return record.stDetail.stLoginParam;
}

// Never below one pixel, however small the grid.
unsigned int Cell(int length, int margin, int count)
{
    return static_cast<unsigned int>(std::max(1, (length - margin) / count));
}
} // namespace

struct CFaceHighFrequencyDlg::Side
{
    OxelGUIToolkit::CPicLabelList* grid;
    std::vector<Rekmo::SearchTaskHFPDData>* results;
    QList<QPixmap>* pixmaps;
    QList<unsigned int>* numbers;
    QMap<int, Rekmo::SearchTaskHFPDData>* map;
    QList<QByteArray>* buffers;
    unsigned int* selected;
    bool* changed;
    unsigned int* total;
    bool checkMode;
};

CFaceHighFrequencyDlg::CFaceHighFrequencyDlg(QWidget* parent) : QWidget(parent), m_pUi(new Ui_CFaceHighFrequencyDlg)
{
    m_pUi->setupUi(this);
    m_pManager = OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Instance(static_cast<QObject*>(this));
    OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance(static_cast<QObject*>(this));
    m_pDeleteTaskWnd = new CDeleteTaskWnd(this);

    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCameraTreeView);
    m_pUi->m_pCameraTreeView->setHeaderHidden(true);
    m_pUi->m_pCameraTreeView->m_nCountNodeType = 1;
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    m_pCameraModel = new CFaceHighFrequencyModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this);
    auto* proxy = new OxelGUIToolkit::CSecondarySortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setFilterRole(670);
    proxy->setFilterRegExp(QStringLiteral("0"));
    proxy->SetSecondaryFilterRole(719);
    proxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    proxy->setSourceModel(m_pCameraModel);
    m_pUi->m_pCameraTreeView->setModel(proxy);
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CFaceHighFrequencyDlg::OnRowsAboutToBeRemoved);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);

    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &CFaceHighFrequencyDlg::OnCurrentTabChanged);
    for (CBigPictureFrame* frame : {m_pUi->m_pHFPDSearchFrameBigPicture, m_pUi->m_pHFPDConfFrameBigPicture})
    {
        connect(frame, &CBigPictureFrame::SignalMaxBtnClicked, this, &CFaceHighFrequencyDlg::OnSignalDoubleClicked);
    }
    for (CSmartPicturePlayWnd* play : {m_pUi->m_pHFPDSearchFrame_BigPicture, m_pUi->m_pHFPDConfFrame_BigPicture})
    {
        connect(play, &CSmartPicturePlayWnd::SignalMaxBtnClicked, this, &CFaceHighFrequencyDlg::OnSignalDoubleClicked);
    }
    connect(m_pManager, &tessel::CHFPDSearchManager::SignalSearchFileComplete, this,
            &CFaceHighFrequencyDlg::OnSearchFileComplete);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnBtnSearch);
    for (OxelGUIToolkit::CPicLabelList* grid : {m_pUi->m_pPicResultFrame, m_pUi->m_pHumanConflictPicResult})
    {
        connect(grid, &OxelGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
                &CFaceHighFrequencyDlg::OnPictrueClicked);
        connect(grid, &OxelGUIToolkit::CPicLabelList::SignalHFPDDetailClicked, this,
                &CFaceHighFrequencyDlg::OnGetDetailClicked);
        connect(grid, &OxelGUIToolkit::CPicLabelList::SignalHFPDAddFDLibClicked, this,
                &CFaceHighFrequencyDlg::OnAddFDLibClicked);
    }
    connect(m_pUi->m_pPbtAdd, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnAddHFPDTask);
    connect(m_pUi->m_pPbtDel, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnDeleteHFPDTask);
    connect(m_pUi->m_pPbtDelAll, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnClearHFPDTask);
    connect(m_pUi->m_pWidgetTaskList, &CResizeWidget::SignalResizeEvent, this, &CFaceHighFrequencyDlg::OnWidgetResize);
    for (QPushButton* button : {static_cast<QPushButton*>(m_pUi->m_pPbtExportCurrent),
                                static_cast<QPushButton*>(m_pUi->m_pExportBtnAlarm),
                                static_cast<QPushButton*>(m_pUi->m_pExportBtnConflict)})
    {
        connect(button, &QPushButton::clicked, this, &CFaceHighFrequencyDlg::OnDownloadBtnClicked);
    }
    connect(&m_downloadThread, &QThread::finished, this, &CFaceHighFrequencyDlg::OnDownLoadFinished);
    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.bReserved32 = true;
    m_pDeviceCombinationModel =
        new CDeviceCombinationModel(this, true, false, false, false, true, norv, false, Vistrel::CalvorDeviceParam());
    m_pNorvDeviceModel = m_pDeviceCombinationModel->GetNorvDeviceMgrModel();
    InitUI();
}

CFaceHighFrequencyDlg::~CFaceHighFrequencyDlg()
{
    // The spacer is the page's own while it stands outside the list.
    if (m_pTaskListLayout != nullptr && m_pTaskListLayout->indexOf(m_pTaskListSpacer) < 0)
    {
        delete m_pTaskListSpacer;
    }
    delete m_pUi;
}

void CFaceHighFrequencyDlg::InitUI()
{
    m_pUi->m_pPageController->InitPageInfo(1, 0);
    m_pUi->m_pPageController_2->InitPageInfo(1, 0);
    m_pUi->m_pPbtExportCurrent->setEnabled(false);
    m_pUi->m_pExportBtnAlarm->setEnabled(false);
    m_pUi->m_pHFPDSearchFrame_BigPicture->InitControls();
    m_pUi->m_pHFPDConfFrame_BigPicture->InitControls();
    m_pUi->m_pHFPDSearchFrameBigPicture->SetMaxBtnVisible(true);
    m_pUi->m_pHFPDConfFrameBigPicture->SetMaxBtnVisible(true);
    for (OxelGUIToolkit::CPicLabelList* grid : {m_pUi->m_pPicResultFrame, m_pUi->m_pHumanConflictPicResult})
    {
        grid->SetHFPDPictureBtnShow(true);
        grid->SetHFPDOrDetail(true);
        grid->SetSupportMultiSel(false);
        // The tile sizes leave room for six gaps across and four down: five by three fit.
        grid->SetSpacing(3);
        // The tiles follow the grid's size, never the other way round: fixed tiles must not widen the grid
        // over the details pane.
        grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The form's 517 x 450 minimum does not fit a 1024-pixel client beside the tree and the details: the grid
        // would run under the details pane and cut its last column. 470 still leaves five faces their captions.
        grid->setMinimumSize(470, 0);
    }
    // A long attribute line must not widen the details and squeeze the result grid.
    for (QLabel* label : {static_cast<QLabel*>(m_pUi->m_pLabelDetail), static_cast<QLabel*>(m_pUi->m_pConfLabelDetail)})
    {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    m_pUi->m_pStartDateTime->setTime(QTime(0, 0, 0));
    m_pUi->m_pEndDateTime->setTime(QTime(23, 59, 59));

    m_pTaskListLayout = new QVBoxLayout(m_pUi->scrollAreaWidgetContents);
    m_pTaskListLayout->setContentsMargins(6, 6, 6, 0);
    m_pTaskListLayout->setSpacing(14);
    m_pTaskListSpacer = new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);

    m_pUi->m_pExportBtnConflict->setEnabled(false);
    m_pUi->scrollArea->horizontalScrollBar()->setValue(m_pUi->scrollArea->horizontalScrollBar()->maximum());
    UpdateClearButton();
    m_pUi->m_pPbtDel->setEnabled(false);
    for (QPushButton* button : {static_cast<QPushButton*>(m_pUi->m_pPbtAdd), static_cast<QPushButton*>(m_pUi->m_pPbtDel),
                                static_cast<QPushButton*>(m_pUi->m_pPbtDelAll)})
    {
        button->setFocusPolicy(Qt::NoFocus);
    }
}

CFaceHighFrequencyDlg::Side CFaceHighFrequencyDlg::CurrentSide()
{
    if (m_nCurTab == 0)
    {
        return {m_pUi->m_pPicResultFrame, &m_vecSearchResults, &m_listSearchPixmaps, &m_listSearchPicNos,
                &m_mapSearchPicData, &m_vecSearchPicBuffers, &m_nSearchSelPicNo, &m_bSearchChanged, &m_nSearchTotal,
                m_bSearchCheckMode};
    }
    return {m_pUi->m_pHumanConflictPicResult, &m_vecTaskResults, &m_listTaskPixmaps, &m_listTaskPicNos,
            &m_mapTaskPicData, &m_vecTaskPicBuffers, &m_nTaskSelPicNo, &m_bTaskChanged, &m_nTaskTotal, false};
}

void CFaceHighFrequencyDlg::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

QString CFaceHighFrequencyDlg::CaptionOf(const Rekmo::SearchTaskHFPDData& record)
{
    return tr("Frequency: ") + QString::number(record.uiFrequency) + QStringLiteral("\n") +
           QString::fromUtf8(record.strCaption.c_str());
}

void CFaceHighFrequencyDlg::ConnectPage(int tab, bool connected)
{
    bool& state = tab == 0 ? m_bSearchPageConnected : m_bTaskPageConnected;
    if (state == connected)
    {
        return;
    }
    state = connected;
    CPageController* pages = tab == 0 ? m_pUi->m_pPageController : m_pUi->m_pPageController_2;
    const auto signal = qOverload<unsigned int>(&CPageController::SignalPageChanged);
    if (connected)
    {
        connect(pages, signal, this, &CFaceHighFrequencyDlg::OnChangePage);
    }
    else
    {
        disconnect(pages, signal, this, &CFaceHighFrequencyDlg::OnChangePage);
    }
}

void CFaceHighFrequencyDlg::EmptyResultSide(int tab)
{
    const bool retrieval = tab == 0;
    (retrieval ? m_pUi->m_pLabelDetail : m_pUi->m_pConfLabelDetail)->clear();
    (retrieval ? m_pUi->m_pPicResultFrame : m_pUi->m_pHumanConflictPicResult)->DelAllPics();
    CBigPictureFrame* frame = retrieval ? m_pUi->m_pHFPDSearchFrameBigPicture : m_pUi->m_pHFPDConfFrameBigPicture;
    frame->SetPictureRect(0, 0, 0, 0);
    frame->SetPixmap(QPixmap(), QPixmap());
    (retrieval ? m_pUi->m_pHFPDSearchFrame_BigPicture : m_pUi->m_pHFPDConfFrame_BigPicture)->InitControls();
    (retrieval ? m_listSearchPixmaps : m_listTaskPixmaps).clear();
    (retrieval ? m_vecSearchPicBuffers : m_vecTaskPicBuffers).clear();
    (retrieval ? m_vecSearchResults : m_vecTaskResults).clear();
    (retrieval ? m_mapSearchPicData : m_mapTaskPicData).clear();
    (retrieval ? m_listSearchPicNos : m_listTaskPicNos).clear();
    // The grid numbers its pictures from 1 again: a kept number would mark a face of the next page unclicked.
    (retrieval ? m_nSearchSelPicNo : m_nTaskSelPicNo) = 0;
    ConnectPage(tab, false);
}

void CFaceHighFrequencyDlg::OnBtnSearch()
{
    // A refused search leaves the shown results, their cameras and their paging as they were: the results keep
    // being clicked, paged and exported, and a camera that later leaves the tree must still be found among them.
    m_vecCheckedCameraStructs.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameraStructs);
    if (m_vecCheckedCameraStructs.isEmpty())
    {
        ShowNotice(tr("Please select a camera."));
        return;
    }
    std::vector<tessel::ICamera*> cameras;
    for (const tessel::CameraStruct& record : m_vecCheckedCameraStructs)
    {
        tessel::ICamera* camera = m_pCameraModel->FindCameraByCameraID(record.uiCameraID);
        if (camera == nullptr)
        {
            ShowNotice(tr("Please select a camera."));
            return;
        }
        cameras.push_back(camera);
    }
    const std::string guid = cameras.front()->GetDeviceGUID();
    if (std::any_of(cameras.begin(), cameras.end(),
                    [&guid](const tessel::ICamera* camera) { return camera->GetDeviceGUID() != guid; }))
    {
        ShowNotice(tr("Select a device."));
        return;
    }
    CPublicClientController* facade = Facade();
    const tessel::IAbstractDevice* device = facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
    Rekmo::HFPDCap cap{0, 0, 0};
    unsigned int count = 0;
    if (device == nullptr || !m_pManager->GetTaskHFPDCap(cap, count, device) || cap.bySearchTask == 0)
    {
        ShowNotice(tr("High frequency search not supported."));
        return;
    }
    const QDateTime start = m_pUi->m_pStartDateTime->dateTime();
    const QDateTime end = m_pUi->m_pEndDateTime->dateTime();
    if (!(start < end))
    {
        ShowNotice(tr("The start time can't be later than or equal to end time."));
        return;
    }
    m_searchTaskParam = Rekmo::SearchHFPDSearchTaskParam();
    m_searchTaskParam.strStartTime = start.toString(Qt::ISODate).toStdString();
    m_searchTaskParam.strEndTime = end.toString(Qt::ISODate).toStdString();
    for (const tessel::ICamera* camera : cameras)
    {
        m_searchTaskParam.vecChannelNo.push_back(std::to_string(camera->GetChannelNo()));
    }
    std::string taskID;
    if (!m_pManager->CreatHFPDSearchTask(cameras.front(), m_searchTaskParam, taskID))
    {
        ShowNotice(tr("%1").arg(LastErrorText()));
        return;
    }
    m_bSearchChanged = true;
    m_vecSearchCameras = cameras;
    m_pSearchCamera = cameras.front();
    m_strSearchTaskID = taskID;
    SearchPictures(1);
}

void CFaceHighFrequencyDlg::SearchPictures(int page)
{
    m_pManager->SetParentWidget(this);
    EmptyResultSide(m_nCurTab);
    Rekmo::HFPDSearchTask task;
    task.iSearchResultPosition = page * kPageSize - kPageSize;
    task.iMaxResults = kPageSize;
    if (m_nCurTab == 0)
    {
        task.strTaskID = m_strSearchTaskID;
        m_pManager->SearchTaskHFPDResult(task, m_pSearchCamera, nullptr);
    }
    else if (m_pCurDevice != nullptr)
    {
        task.strTaskID = m_strCurTaskID;
        m_pManager->SearchTaskHFPDResult(task, nullptr, m_pCurDevice);
    }
}

void CFaceHighFrequencyDlg::OnSearchFileComplete()
{
    const int tab = m_nCurTab;
    if ((tab == 0 && m_pSearchCamera == nullptr) || (tab == 1 && m_pCurDevice == nullptr))
    {
        // The search's camera or device left the tree while the wait ran: its removal emptied the tab, and
        // results shown now would page and export for a camera or device that is gone.
        return;
    }
    Side side = CurrentSide();
    CPageController* pages = tab == 0 ? m_pUi->m_pPageController : m_pUi->m_pPageController_2;
    if (*side.changed)
    {
        *side.total = m_pManager->GetSearchTaskHFPDCount();
        const unsigned int count = (*side.total + kPageSize - 1) / kPageSize;
        if (count == 0)
        {
            ShowNotice(tr("No file found."));
        }
        (tab == 0 ? m_nSearchCurPage : m_nTaskCurPage) = 1;
        if (tab == 0)
        {
            m_nSearchPageCount = count;
        }
        *side.changed = false;
        pages->InitPageInfo(static_cast<int>(count), static_cast<int>(*side.total));
    }
    ConnectPage(tab, true);
    side.grid->DelAllPics();
    *side.results = m_pManager->GetSearchTaskHFPDData(1, kPageSize);
    auto enableExports = [this, tab](bool enabled)
    {
        if (tab == 0)
        {
            m_pUi->m_pPbtExportCurrent->setEnabled(enabled);
            m_pUi->m_pExportBtnAlarm->setEnabled(enabled);
        }
        else
        {
            m_pUi->m_pExportBtnConflict->setEnabled(enabled);
        }
    };
    if (side.results->empty())
    {
        enableExports(false);
        return;
    }
    tessel::LoginParam login;
    if (tab == 0 && m_pSearchCamera != nullptr)
    {
        login = LoginOfDevice(m_pSearchCamera->GetDeviceGUID());
    }
    else if (tab == 1 && m_pCurDevice != nullptr)
    {
        // The device services hold the record with the login; the device's own copy may carry none.
        login = LoginOfDevice(m_strCurDeviceGUID);
        tessel::AbstractNorvDeviceStruct record;
        if (login.strUserName.empty() && m_pCurDevice->ToStruct(record))
        {
            login = record.stDetail.stLoginParam;
        }
    }
    side.pixmaps->clear();
    side.buffers->clear();
    for (const Rekmo::SearchTaskHFPDData& record : *side.results)
    {
        unsigned char* bytes = nullptr;
        unsigned int length = 0;
        if (!record.strFaceUrl.empty())
        {
            m_pManager->DownLoadDataByurl(bytes, length, login, record.strFaceUrl);
        }
        QImage image;
        if (bytes == nullptr || !image.loadFromData(bytes, static_cast<int>(length)))
        {
            qDebug() << "Failed to load image";
            image = QImage();
        }
        side.pixmaps->append(QPixmap::fromImage(image));
        side.buffers->append(bytes != nullptr ? QByteArray(reinterpret_cast<const char*>(bytes), int(length))
                                              : QByteArray());
        delete[] bytes;
    }
    side.grid->SetPictureSize(Cell(side.grid->width(), 25, 5), Cell(side.grid->height(), 25, 3));
    *side.numbers = side.grid->AddPics(*side.pixmaps);
    side.map->clear();
    for (int i = 0; i < side.numbers->size() && i < static_cast<int>(side.results->size()); ++i)
    {
        side.map->insert(static_cast<int>(side.numbers->at(i)), side.results->at(static_cast<std::size_t>(i)));
    }
    side.grid->ShowPage(1);
    side.grid->SetCheckBoxVisible(side.checkMode);
    CaptionPictures();
    enableExports(side.grid->GetPicNum() > 0);
}

void CFaceHighFrequencyDlg::CaptionPictures()
{
    if (m_nCurTab != 0 && m_nCurTab != 1)
    {
        return;
    }
    Side side = CurrentSide();
    QList<QString> captions;
    for (int i = 0; i < side.pixmaps->size() && i < static_cast<int>(side.results->size()); ++i)
    {
        captions.append(CaptionOf(side.results->at(static_cast<std::size_t>(i))));
    }
    side.grid->SetPictureShowType(true);
    side.grid->SetLabelTips(captions);
}

void CFaceHighFrequencyDlg::OnChangePage(unsigned int page)
{
    (m_nCurTab == 0 ? m_nSearchCurPage : m_nTaskCurPage) = page;
    CBigPictureFrame* frame = m_nCurTab == 0 ? m_pUi->m_pHFPDSearchFrameBigPicture : m_pUi->m_pHFPDConfFrameBigPicture;
    frame->SetPictureRect(0, 0, 0, 0);
    frame->SetPixmap(QPixmap(), QPixmap());
    (m_nCurTab == 0 ? m_pUi->m_pHFPDSearchFrame_BigPicture : m_pUi->m_pHFPDConfFrame_BigPicture)->InitControls();
    SearchPictures(static_cast<int>(page));
}

void CFaceHighFrequencyDlg::ChangePictureSize()
{
    if (m_nCurTab != 0 && m_nCurTab != 1)
    {
        return;
    }
    Side side = CurrentSide();
    if (!side.pixmaps->isEmpty())
    {
        QList<unsigned int> checked;
        if (m_nCurTab == 0 && m_bSearchCheckMode)
        {
            checked = side.grid->GetCheckedPics();
        }
        side.grid->DelAllPics();
        side.grid->SetPictureSize(Cell(side.grid->width(), 25, 5), Cell(side.grid->height(), 15, 3));
        const QList<unsigned int> old = *side.numbers;
        *side.numbers = side.grid->AddPics(*side.pixmaps);
        side.map->clear();
        for (int i = 0; i < side.numbers->size() && i < static_cast<int>(side.results->size()); ++i)
        {
            side.map->insert(static_cast<int>(side.numbers->at(i)), side.results->at(static_cast<std::size_t>(i)));
        }
        side.grid->ShowPage(1);
        const bool boxes = m_nCurTab == 0 && m_bSearchCheckMode;
        side.grid->SetCheckBoxVisible(boxes);
        // The grid numbers pictures anew: the same positions stay ticked.
        for (unsigned int number : checked)
        {
            const int index = old.indexOf(number);
            if (boxes && index >= 0 && index < side.numbers->size())
            {
                side.grid->SetPicChecked(side.numbers->at(index), true);
            }
        }
        const int selected = old.indexOf(*side.selected);
        if (selected >= 0 && selected < side.numbers->size())
        {
            *side.selected = side.numbers->at(selected);
        }
        CaptionPictures();
    }
    side.grid->SetPicSelected(*side.selected, true);
}

void CFaceHighFrequencyDlg::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QWidget::resizeEvent(event);
}

void CFaceHighFrequencyDlg::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QWidget::showEvent(event);
}

void CFaceHighFrequencyDlg::OnCurrentTabChanged(int index)
{
    if (index == 0)
    {
        m_nCurTab = 0;
    }
    else
    {
        m_nCurTab = 1;
        if (!RefreshTaskProgress())
        {
            return;
        }
    }
    ChangePictureSize();
}

void CFaceHighFrequencyDlg::OnPictrueClicked(unsigned int picture)
{
    m_vecDetailData.clear();
    Side side = CurrentSide();
    if (!side.numbers->contains(picture) || !side.map->contains(static_cast<int>(picture)))
    {
        return;
    }
    *side.selected = picture;
    m_nClickedPicNo = picture;
    GetClickedPicData(m_nCurTab == 0 ? m_vecSearchCameras : std::vector<tessel::ICamera*>());
}

void CFaceHighFrequencyDlg::WaitForGetDetailed()
{
    Side side = CurrentSide();
    const std::string index = side.map->value(static_cast<int>(m_nClickedPicNo)).strRecordDataIndex;
    const bool done = m_nCurTab == 0
                          ? m_pManager->SearchHFPDTaskResult(m_vecSearchCameras, index, m_nDetailErrorCode, nullptr)
                          : m_pManager->SearchHFPDTaskResult({}, index, m_nDetailErrorCode, m_pCurDevice);
    if (!done)
    {
        m_bDetailFailed = true;
        return;
    }
    m_vecDetailData = m_pManager->GetSearchTaskHFPDDetailData();
    OxelGUIToolkit::qWait(500);
}

void CFaceHighFrequencyDlg::GetClickedPicData(std::vector<tessel::ICamera*> cameras)
{
    m_bDetailFailed = false;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CFaceHighFrequencyDlg::WaitForGetDetailed, OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(kLoading), tr("Processing..."));
    CPublicClientController* facade = Facade();
    if (m_bDetailFailed)
    {
        ShowNotice(tr("Obtaining details failed.%1")
                       .arg(facade != nullptr ? facade->GetErrorInfoByCode(1, int(m_nDetailErrorCode)) : QString()));
        return;
    }
    if (m_vecDetailData.empty())
    {
        return;
    }
    Rekmo::SearchTaskHFPDDeatilData& capture = m_vecDetailData.front();
    tessel::ICamera* camera = nullptr;
    tessel::LoginParam login;
    if (m_nCurTab == 1)
    {
        if (capture.strChannelNo.empty() || facade == nullptr)
        {
            return;
        }
        camera = facade->GetICameraByDeviceAndChannelNo(m_strCurDeviceGUID, m_eCurDeviceCategory,
                                                        std::atoi(capture.strChannelNo.c_str()));
        if (camera == nullptr)
        {
            return;
        }
        login = LoginOfDevice(camera->GetDeviceGUID());
        capture.pPlaybackFile = m_pManager->GetPlaybackFile(
            static_cast<long>(Tamber::TimeUtil::StrDatetime2TimeT(capture.strCaptureTime)), camera);
    }
    else
    {
        if (cameras.empty() || cameras.front() == nullptr)
        {
            return;
        }
        login = LoginOfDevice(cameras.front()->GetDeviceGUID());
        if (cameras.size() == 1)
        {
            camera = cameras.front();
        }
        else
        {
            for (tessel::ICamera* candidate : cameras)
            {
                if (candidate != nullptr && std::to_string(candidate->GetChannelNo()) == capture.strChannelNo)
                {
                    camera = candidate;
                    break;
                }
            }
        }
    }
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    m_pManager->DownLoadDataByurl(bytes, length, login, capture.strSceneUrl);
    QPixmap scene;
    QString caption;
    if (bytes != nullptr && scene.loadFromData(bytes, length))
    {
        if (camera == nullptr)
        {
            delete[] bytes;
            return;
        }
        CDataTransPublic* words = OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance();
        const QString gap = QStringLiteral("  ");
        caption = tr("Camera: ") + OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) + gap +
                  words->GetGenderTrans(capture.strGender) + gap + words->GetAgeGroupTrans(capture.strAgeGroup) + gap +
                  words->GetGlassTrans(capture.strGlasses) + gap + words->GetSmileTrans(capture.strSmile) + gap +
                  words->GetMaskTrans(capture.strMask);
    }
    else
    {
        scene = QPixmap();
    }
    delete[] bytes;
    OxelGUIToolkit::CLabel* label = m_nCurTab == 0 ? m_pUi->m_pLabelDetail : m_pUi->m_pConfLabelDetail;
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setToolTip(caption);
    CBigPictureFrame* frame = m_nCurTab == 0 ? m_pUi->m_pHFPDSearchFrameBigPicture : m_pUi->m_pHFPDConfFrameBigPicture;
    frame->SetPixmap(scene.isNull() ? scene : scene.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
                     QPixmap());
    CSmartPicturePlayWnd* play = m_nCurTab == 0 ? m_pUi->m_pHFPDSearchFrame_BigPicture : m_pUi->m_pHFPDConfFrame_BigPicture;
    if (capture.pPlaybackFile != nullptr)
    {
        play->SetPlaybackParams(camera, {capture.pPlaybackFile});
    }
    else
    {
        ShowNotice(tr("No record file found."));
    }
}

void CFaceHighFrequencyDlg::OnCancelGetDetailed()
{
    m_bDetailCancelled = true;
}

void CFaceHighFrequencyDlg::OnGetDetailClicked()
{
    m_vecDetailData.clear();
    m_bDetailCancelled = false;
    m_bDetailFailed = false;
    Side side = CurrentSide();
    QList<unsigned int> selection = side.grid->GetSelectedPics(nullptr);
    if (!selection.isEmpty())
    {
        m_nClickedPicNo = selection.first();
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CFaceHighFrequencyDlg::WaitForGetDetailed, SLOT(OnCancelGetDetailed()),
        OxelGUIToolkit::GetParentWindow(this), QString::fromLatin1(kLoading), tr("Processing..."));
    if (m_bDetailCancelled)
    {
        ShowNotice(tr("Obtaining details failed."));
        return;
    }
    if (m_bDetailFailed)
    {
        CPublicClientController* facade = Facade();
        ShowNotice(tr("Obtaining details failed.%1")
                       .arg(facade != nullptr ? facade->GetErrorInfoByCode(1, int(m_nDetailErrorCode)) : QString()));
        return;
    }
    CHFPDSubPicture window(this);
    window.SetTitle(tr("Details of Frequently Appeared Person Detection"));
    if (m_nCurTab == 1)
    {
        window.SetPictureData(m_vecDetailData, m_strCurDeviceGUID, m_eCurDeviceCategory, m_pCurDevice);
    }
    else
    {
        window.SetPictureData(m_vecDetailData, m_vecSearchCameras, nullptr);
    }
    window.ShowUI();
    window.exec();
}

void CFaceHighFrequencyDlg::OnAddFDLibClicked()
{
    if (m_pAddToFaceLibDlg == nullptr)
    {
        m_pAddToFaceLibDlg = new CAddToFaceLibDlg(this);
    }
    Side side = CurrentSide();
    const int position = side.grid->GetButClickedPic();
    if (position < 0 || position >= side.buffers->size() || side.buffers->at(position).isEmpty())
    {
        return;
    }
    QByteArray bytes = side.buffers->at(position);
    if (m_pAddToFaceLibDlg->ShowFacePic(bytes.data(), static_cast<unsigned int>(bytes.size())))
    {
        m_pAddToFaceLibDlg->exec();
    }
}

void CFaceHighFrequencyDlg::MaximiseDetail(QWidget* sender)
{
    const bool retrieval = sender == m_pUi->m_pHFPDSearchFrameBigPicture || sender == m_pUi->m_pHFPDSearchFrame_BigPicture;
    const bool picture = sender == m_pUi->m_pHFPDSearchFrameBigPicture || sender == m_pUi->m_pHFPDConfFrameBigPicture;
    bool& state = retrieval ? (picture ? m_bSearchPicMax : m_bSearchPlayMax) : (picture ? m_bTaskPicMax : m_bTaskPlayMax);
    QWidget* results = retrieval ? m_pUi->widget_2 : m_pUi->widget_7;
    QWidget* other = picture ? (retrieval ? static_cast<QWidget*>(m_pUi->m_pHFPDSearchFrame_BigPicture)
                                          : static_cast<QWidget*>(m_pUi->m_pHFPDConfFrame_BigPicture))
                             : (retrieval ? m_pUi->widget_4 : m_pUi->widget_9);
    state = !state;
    results->setVisible(!state);
    other->setVisible(!state);
    if (picture)
    {
        (retrieval ? m_pUi->m_pHFPDSearchFrameBigPicture : m_pUi->m_pHFPDConfFrameBigPicture)->SetMaxBtnStyle(state);
    }
    else
    {
        (retrieval ? m_pUi->m_pHFPDSearchFrame_BigPicture : m_pUi->m_pHFPDConfFrame_BigPicture)->SetMaxBtnStyle(state);
    }
    if (!state)
    {
        ChangePictureSize();
    }
}

void CFaceHighFrequencyDlg::OnSignalDoubleClicked()
{
    if (auto* widget = qobject_cast<QWidget*>(sender()))
    {
        MaximiseDetail(widget);
    }
}

bool CFaceHighFrequencyDlg::RemovalTakesSearchCamera(const QModelIndex& parent, int first, int last) const
{
    for (const tessel::ICamera* camera : m_vecSearchCameras)
    {
        if (camera != nullptr &&
            StatisticsTree::RemovedRowsHoldCamera(*m_pCameraModel, parent, first, last, camera->GetCameraID()))
        {
            return true;
        }
    }
    return false;
}

namespace
{
// The device GUIDs of the removed rows and of everything below them.
void CollectDeviceGUIDs(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last,
                        QStringList& guids)
{
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex index = model.index(row, 0, parent);
        const QString guid = index.data(715).toString();
        if (!guid.isEmpty() && !guids.contains(guid))
        {
            guids.append(guid);
        }
        const int children = model.rowCount(index);
        if (children > 0)
        {
            CollectDeviceGUIDs(model, index, 0, children - 1, guids);
        }
    }
}
} // namespace

void CFaceHighFrequencyDlg::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Every removed row counts, and no pointer to a released camera or device stays.
    if (RemovalTakesSearchCamera(parent, first, last))
    {
        for (int tab : {0, 1})
        {
            EmptyResultSide(tab);
        }
        m_pUi->m_pPbtExportCurrent->setEnabled(false);
        m_pUi->m_pExportBtnAlarm->setEnabled(false);
        m_pUi->m_pExportBtnConflict->setEnabled(false);
        m_pUi->m_pPageController->InitPageInfo(1, 0);
        m_pUi->m_pPageController_2->InitPageInfo(1, 0);
        m_pSearchCamera = nullptr;
        m_vecSearchCameras.clear();
        m_pUi->m_pHFPDSearchFrame_BigPicture->SetCamera(nullptr);
        m_pUi->m_pHFPDConfFrame_BigPicture->SetCamera(nullptr);
    }
    QStringList guids;
    CollectDeviceGUIDs(*m_pCameraModel, parent, first, last, guids);
    for (const QString& guid : guids)
    {
        const std::string id = guid.toStdString();
        const std::vector<CHFPDConflictTaskWidget*> tiles = m_vecTaskWidgets;
        for (CHFPDConflictTaskWidget* tile : tiles)
        {
            std::string tileGUID;
            tessel::Device::DeviceCategory category{};
            tile->GetIPDevice(tileGUID, category);
            if (tileGUID == id)
            {
                RemoveTaskWidget(tile);
            }
        }
        if (id == m_strCurDeviceGUID)
        {
            m_pCurDevice = nullptr;
            InitCollisionUI();
            m_pUi->m_pHFPDConfFrame_BigPicture->SetCamera(nullptr);
        }
    }
    UpdateClearButton();
    if (LayoutTileCount() == 0)
    {
        m_pUi->m_pPbtDel->setEnabled(false);
    }
}

int CFaceHighFrequencyDlg::LayoutTileCount() const
{
    return static_cast<int>(m_vecTaskWidgets.size());
}

void CFaceHighFrequencyDlg::UpdateClearButton()
{
    m_pUi->m_pPbtDelAll->setEnabled(m_pTaskListLayout != nullptr && m_pTaskListLayout->count() > 1);
}

void CFaceHighFrequencyDlg::AppendTaskWidget(const std::string& taskID, const tessel::IAbstractDevice* device,
                                             const std::string& guid, tessel::Device::DeviceCategory category)
{
    auto* tile = new CHFPDConflictTaskWidget(this);
    m_vecTaskWidgets.push_back(tile);
    connect(tile, &CHFPDConflictTaskWidget::SignalClicked, this, &CFaceHighFrequencyDlg::OnClickedTask);
    connect(tile, &CHFPDConflictTaskWidget::SignalDelete, this, &CFaceHighFrequencyDlg::OnDeleteTask);
    tessel::AbstractNorvDeviceStruct record;
    if (device != nullptr)
    {
        device->ToStruct(record);
    }
    tile->SetDeviceName(record.strDeviceName);
    tile->SetTaskID(taskID);
    tile->SetTaskDevice(device);
    tile->SetIPDevice(guid, category);
    int percent = 0;
    m_pManager->GetHFPDTaskProgress(taskID, percent, nullptr, device);
    tile->SetTaskProgress(percent);
    if (percent == 100)
    {
        tile->SetCancelShow(false);
    }
    if (m_pTaskListLayout->count() > 0)
    {
        m_pTaskListLayout->removeItem(m_pTaskListSpacer);
    }
    m_nTaskWidgetWidth = m_pUi->m_pWidgetTaskList->width() - 16;
    m_nTaskWidgetHeight = 80;
    tile->setFixedSize(std::max(1, m_nTaskWidgetWidth), m_nTaskWidgetHeight);
    m_pTaskListLayout->addWidget(tile);
    m_pTaskListLayout->addItem(m_pTaskListSpacer);
    UpdateClearButton();
}

void CFaceHighFrequencyDlg::OnAddHFPDTask()
{
    CCreatTaskWnd dialog(this);
    dialog.SetTitle(tr("Create Frequently Appeared Person Comparison Task"));
    dialog.exec();
    dialog.GetIPDevice(m_strCurDeviceGUID, m_eCurDeviceCategory);
    CPublicClientController* facade = Facade();
    m_pCurDevice = facade != nullptr && !m_strCurDeviceGUID.empty() ? facade->GetIDeviceByGUID(m_strCurDeviceGUID)
                                                                    : nullptr;
    if (m_pCurDevice == nullptr)
    {
        return;
    }
    Rekmo::HFPDCap cap{0, 0, 0};
    unsigned int count = 0;
    if (!m_pManager->GetTaskHFPDCap(cap, count, m_pCurDevice) || cap.byCollisionTask == 0)
    {
        ShowNotice(tr("High frequency comparison not supported."));
        return;
    }
    const std::vector<Rekmo::HFPDCollisionTaskInfo> tasks = m_pManager->GetHFPDCollisionTask(m_pCurDevice);
    std::string taskID;
    if (tasks.empty())
    {
        Rekmo::HFPDCollisionInputData input;
        dialog.GetCollisionTaskData(input);
        if (!m_pManager->CreatHFPDCollisionTask(input, taskID, nullptr, m_pCurDevice))
        {
            ShowNotice(tr("Creating task for frequently appeared person comparison failed.%1").arg(LastErrorText()));
            return;
        }
    }
    else
    {
        taskID = tasks.front().strTaskID;
        for (const CHFPDConflictTaskWidget* tile : m_vecTaskWidgets)
        {
            std::string existing;
            tile->GetTaskID(existing);
            if (existing == taskID)
            {
                ShowNotice(tr("Task already exists."));
                return;
            }
        }
        ShowNotice(tr("The task already exists on the device. It is added to the client's task list automatically."));
    }
    AppendTaskWidget(taskID, m_pCurDevice, m_strCurDeviceGUID, m_eCurDeviceCategory);
}

void CFaceHighFrequencyDlg::AddDeviceHFPDTask(std::string taskID, std::string guid,
                                              tessel::Device::DeviceCategory category)
{
    CPublicClientController* facade = Facade();
    m_pCurDevice = facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
    if (m_pCurDevice != nullptr)
    {
        AppendTaskWidget(taskID, m_pCurDevice, guid, category);
    }
}

void CFaceHighFrequencyDlg::SelectTaskWidget(CHFPDConflictTaskWidget* tile)
{
    m_pSelectTaskWidget = tile;
    for (int i = 0; i < m_pTaskListLayout->count(); ++i)
    {
        if (auto* other = qobject_cast<CHFPDConflictTaskWidget*>(m_pTaskListLayout->itemAt(i)->widget()))
        {
            other->setStyleSheet(QString::fromLatin1(other == tile ? kSelectedTile : kNormalTile));
            if (other == tile)
            {
                m_nSelectTaskIndex = i;
            }
        }
    }
    const std::string previous = m_strCurTaskID;
    tile->GetTaskID(m_strCurTaskID);
    m_pCurDevice = tile->GetTaskDevice();
    if (m_strCurTaskID != previous)
    {
        m_bTaskChanged = true;
    }
}

void CFaceHighFrequencyDlg::OnClickedTask()
{
    // The search runs behind a wait dialog whose event loop may delete the tile (Delete, Clear, its device leaving
    // the tree): after it the tile is used only while it stands.
    const QPointer<CHFPDConflictTaskWidget> tile = qobject_cast<CHFPDConflictTaskWidget*>(sender());
    if (tile == nullptr)
    {
        return;
    }
    m_pUi->m_pPbtDel->setEnabled(true);
    int status = -1;
    tile->GetCompleteStatus(status);
    if (status == 1)
    {
        SelectTaskWidget(tile);
        InitCollisionUI();
        return;
    }
    SelectTaskWidget(tile);
    if (m_pCurDevice == nullptr)
    {
        return;
    }
    auto showResults = [this, tile]
    {
        m_bTaskChanged = true;
        tile->GetIPDevice(m_strCurDeviceGUID, m_eCurDeviceCategory);
        const std::string taskID = m_strCurTaskID;
        SearchPictures(1);
        if (tile == nullptr)
        {
            // The results of a deleted task go with it, unless another task's have taken their place meanwhile.
            if (m_strCurTaskID == taskID)
            {
                InitCollisionUI();
            }
            return;
        }
        tile->SetCompleteStatus(0, static_cast<int>(m_nTaskTotal), 0);
    };
    if (status == 0 || status == 2)
    {
        showResults();
        return;
    }
    int percent = 0;
    if (m_pManager->GetHFPDTaskProgress(m_strCurTaskID, percent, nullptr, m_pCurDevice))
    {
        tile->SetTaskProgress(percent);
        if (percent == 100)
        {
            showResults();
            if (tile != nullptr)
            {
                tile->SetCancelShow(false);
            }
        }
        else
        {
            tile->SetCompleteStatus(3, 0, 0);
        }
    }
    else
    {
        tile->SetCompleteStatus(1, 0, 0);
        tile->SetCancelShow(false);
        ShowNotice(tr("Obtaining task progress failed. %1").arg(LastErrorText()));
    }
}

bool CFaceHighFrequencyDlg::ConfirmTask(const QString& title, const QString& text)
{
    m_pDeleteTaskWnd->SetTitle(title);
    m_pDeleteTaskWnd->SetWndShowText(text);
    m_pDeleteTaskWnd->exec();
    bool confirmed = false;
    m_pDeleteTaskWnd->GetKeepTaskStatus(confirmed);
    return confirmed;
}

void CFaceHighFrequencyDlg::OnDeleteTask()
{
    // The question and the search after it run event loops that may delete the tile.
    const QPointer<CHFPDConflictTaskWidget> tile = qobject_cast<CHFPDConflictTaskWidget*>(sender());
    if (tile == nullptr || !ConfirmTask(tr("Cancel Task"), tr("Cancel Task?")))
    {
        return;
    }
    if (tile == nullptr)
    {
        return;
    }
    SelectTaskWidget(tile);
    if (m_pCurDevice == nullptr)
    {
        return;
    }
    int percent = 0;
    if (!m_pManager->GetHFPDTaskProgress(m_strCurTaskID, percent, nullptr, m_pCurDevice))
    {
        ShowNotice(tr("Obtaining task progress failed. %1").arg(LastErrorText()));
    }
    if (!m_pManager->CancelHFPDTask(m_strCurTaskID, nullptr, m_pCurDevice))
    {
        ShowNotice(tr("Canceling task failed. %1").arg(LastErrorText()));
        return;
    }
    tile->SetCancelShow(false);
    tile->GetIPDevice(m_strCurDeviceGUID, m_eCurDeviceCategory);
    const std::string taskID = m_strCurTaskID;
    SearchPictures(1);
    if (tile == nullptr)
    {
        if (m_strCurTaskID == taskID)
        {
            InitCollisionUI();
        }
        return;
    }
    tile->SetCompleteStatus(2, static_cast<int>(m_nTaskTotal), percent);
}

bool CFaceHighFrequencyDlg::DeleteOnDevice(CHFPDConflictTaskWidget* tile)
{
    std::string taskID;
    tile->GetTaskID(taskID);
    if (m_pManager->DeleteHFPDTask(taskID, nullptr, tile->GetTaskDevice()))
    {
        return true;
    }
    // The device no longer knows the task: it is gone either way.
    return DAXO_GetLastError() == static_cast<unsigned int>(kNoSuchTask);
}

void CFaceHighFrequencyDlg::RemoveTaskWidget(CHFPDConflictTaskWidget* tile)
{
    if (tile == m_pSelectTaskWidget)
    {
        m_pSelectTaskWidget = nullptr;
        m_nSelectTaskIndex = -1;
    }
    m_pTaskListLayout->removeWidget(tile);
    m_vecTaskWidgets.erase(std::remove(m_vecTaskWidgets.begin(), m_vecTaskWidgets.end(), tile), m_vecTaskWidgets.end());
    delete tile;
    if (m_vecTaskWidgets.empty() && m_pTaskListLayout->count() == 1)
    {
        m_pTaskListLayout->removeItem(m_pTaskListSpacer);
    }
    if (m_pSelectTaskWidget != nullptr)
    {
        m_nSelectTaskIndex = m_pTaskListLayout->indexOf(m_pSelectTaskWidget);
    }
}

void CFaceHighFrequencyDlg::OnDeleteHFPDTask()
{
    if (m_nSelectTaskIndex == -1 || !ConfirmTask(tr("Delete Task"), tr("Delete the selected task?")))
    {
        return;
    }
    CHFPDConflictTaskWidget* tile = m_pSelectTaskWidget;
    if (tile == nullptr || tile->GetTaskDevice() == nullptr)
    {
        return;
    }
    if (!DeleteOnDevice(tile))
    {
        ShowNotice(tr("Deleting task for frequently appeared person comparison failed.%1").arg(LastErrorText()));
        return;
    }
    int status = -1;
    tile->GetCompleteStatus(status);
    if (status != 1 && status != 3)
    {
        InitCollisionUI();
    }
    RemoveTaskWidget(tile);
    m_pSelectTaskWidget = nullptr;
    m_nSelectTaskIndex = -1;
    UpdateClearButton();
    m_pUi->m_pPbtDel->setEnabled(false);
}

void CFaceHighFrequencyDlg::OnClearHFPDTask()
{
    if (m_vecTaskWidgets.empty() || !ConfirmTask(tr("Clear Task List"), tr("Clear Task List?")))
    {
        return;
    }
    const std::vector<CHFPDConflictTaskWidget*> tiles = m_vecTaskWidgets;
    for (CHFPDConflictTaskWidget* tile : tiles)
    {
        if (tile->GetTaskDevice() == nullptr)
        {
            return;
        }
        if (!DeleteOnDevice(tile))
        {
            ShowNotice(tr("Deleting task for frequently appeared person comparison failed.%1").arg(LastErrorText()));
            return;
        }
        RemoveTaskWidget(tile);
    }
    m_pSelectTaskWidget = nullptr;
    m_nSelectTaskIndex = -1;
    InitCollisionUI();
    UpdateClearButton();
    m_pUi->m_pPbtDel->setEnabled(false);
}

void CFaceHighFrequencyDlg::WaitForGetTask()
{
    OnClearHFPDTask();
    // A refused or failed clearing keeps its tiles: reloading over them would list their tasks twice.
    if (!m_vecTaskWidgets.empty() || m_pNorvDeviceModel == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_pNorvDeviceModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pNorvDeviceModel->index(row, 0);
        const std::string guid = index.data(715).toString().toStdString();
        const auto category = static_cast<tessel::Device::DeviceCategory>(index.data(709).toUInt());
        const tessel::IAbstractDevice* device = m_pNorvDeviceModel->FindDeviceByDeviceGUID(guid);
        if (device == nullptr)
        {
            return;
        }
        const std::vector<Rekmo::HFPDCollisionTaskInfo> tasks = m_pManager->GetHFPDCollisionTask(device);
        if (!tasks.empty())
        {
            AddDeviceHFPDTask(tasks.front().strTaskID, guid, category);
        }
    }
}

bool CFaceHighFrequencyDlg::RefreshTaskProgress()
{
    for (CHFPDConflictTaskWidget* tile : m_vecTaskWidgets)
    {
        int status = -1;
        tile->GetCompleteStatus(status);
        if (status != 3 && status != -1)
        {
            continue;
        }
        if (tile->GetTaskDevice() == nullptr)
        {
            return false;
        }
        std::string taskID;
        tile->GetTaskID(taskID);
        int percent = 0;
        if (m_pManager->GetHFPDTaskProgress(taskID, percent, nullptr, tile->GetTaskDevice()))
        {
            if (percent == 100)
            {
                tile->SetCancelShow(false);
            }
            tile->SetTaskProgress(percent);
        }
        else
        {
            ShowNotice(tr("Obtaining task progress failed. %1").arg(LastErrorText()));
            tile->SetCompleteStatus(1, 0, 0);
        }
    }
    return true;
}

void CFaceHighFrequencyDlg::OnWidgetResize()
{
    m_nTaskWidgetHeight = std::max(1, (m_pUi->m_pWidgetTaskList->height() - 14) / 6);
    m_nTaskWidgetWidth = m_pUi->m_pWidgetTaskList->width() - (m_vecTaskWidgets.size() >= 7 ? 33 : 16);
    for (CHFPDConflictTaskWidget* tile : m_vecTaskWidgets)
    {
        tile->setFixedSize(std::max(1, m_nTaskWidgetWidth), m_nTaskWidgetHeight);
    }
}

void CFaceHighFrequencyDlg::InitCollisionUI()
{
    EmptyResultSide(1);
    m_pUi->m_pExportBtnConflict->setEnabled(false);
    m_pUi->m_pPageController_2->InitPageInfo(1, 0);
}
void CFaceHighFrequencyDlg::OnDownloadBtnClicked()
{
    if (sender() == m_pUi->m_pPbtExportCurrent)
    {
        if (m_pSearchCamera == nullptr)
        {
            return;
        }
        const QString folder = CExportRangeDialog::AskFolder(this, tr("Export Pictures"));
        if (folder.isEmpty())
        {
            return;
        }
        m_strExportPath = CExportRangeDialog::PackageFilePath(folder + QStringLiteral("/"));
        Rekmo::HFPDSearchTask task;
        task.strTaskID = m_strSearchTaskID;
        task.iSearchResultPosition = static_cast<int>((std::max(1u, m_nSearchCurPage) - 1) * kPageSize);
        task.iMaxResults = kPageSize;
        delete m_pProgress;
        m_pProgress = new OxelGUIToolkit::CProgress(this);
        connect(&m_downloadThread, &CHFPDDownloadThread::SignalsProcess, m_pProgress,
                &OxelGUIToolkit::CProgress::OnProgressChanged);
        connect(m_pProgress, &OxelGUIToolkit::CProgress::SignalCancel, this,
                &CFaceHighFrequencyDlg::OnCancelDownloadPicture);
        if (!m_downloadThread.isRunning())
        {
            m_downloadThread.SetDownloadParma(task.iSearchResultPosition, task.iSearchResultPosition + kPageSize,
                                              m_strExportPath, task, m_pSearchCamera, nullptr);
            m_downloadThread.start(QThread::InheritPriority);
            m_pProgress->exec();
        }
        return;
    }
    if (sender() != m_pUi->m_pExportBtnAlarm && sender() != m_pUi->m_pExportBtnConflict)
    {
        return;
    }
    const bool retrieval = sender() == m_pUi->m_pExportBtnAlarm;
    if (!retrieval && m_pCurDevice == nullptr)
    {
        return;
    }
    CHFPDExportPicture dialog(this);
    dialog.SetTitle(tr("Select Export Range"));
    if (retrieval)
    {
        dialog.SetParama(m_strSearchTaskID, static_cast<int>(m_nSearchTotal), m_pSearchCamera, nullptr);
    }
    else
    {
        dialog.SetParama(m_strCurTaskID, static_cast<int>(m_nTaskTotal), nullptr, m_pCurDevice);
    }
    dialog.SetExportUI();
    dialog.exec();
}

void CFaceHighFrequencyDlg::OnCancelDownloadPicture()
{
    // Its end gives the notice; waiting here would freeze the window while a package is fetched.
    m_downloadThread.stop();
}

void CFaceHighFrequencyDlg::OnDownLoadFinished()
{
    if (m_pProgress != nullptr)
    {
        m_pProgress->close();
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(m_downloadThread.OutcomeText(), this, false,
                                                                        false, false);
}
} // namespace Tessel
