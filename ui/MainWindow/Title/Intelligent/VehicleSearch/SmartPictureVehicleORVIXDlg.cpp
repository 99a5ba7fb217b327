/*
 * Lets the user search one device for vehicle pictures, look through them page by page, and export
 * them. OnBtnSearch checks the input and fills m_description, SearchPictures asks for one page,
 * and OnSearchFileComplete downloads the pictures, crops them round the vehicle and fills the
 * grid. The grid's serials link a tile to its record in m_mapRecords, which clicks and the export
 * rely on. The export copies the ticked records first and hands the copies to a worker. Removing a
 * searched camera from the tree empties the page, since the search keeps plain camera pointers.
 */
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleDataPublic.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleORVIXModel.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"
#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "ui_SmartPictureVehicleORVIXDlg.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Common/SafeNamePart.h"
#include "logical/InterfaceSet.h"
#include "logical/Local/PictureStorage.h"
#include "playwindow/controller/Playback/AbstractSearchFileController.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/ConfigCapXML.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/MutilColumnFilterProxyModel.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace Tessel
{
namespace
{
constexpr int kChinese = 1;
constexpr int kCapabilityModule = 1;
const char kLoadingAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// Device fractions never reach an undefined conversion: out-of-range products saturate.
int ToInt(double value)
{
    // NaN has to be caught before the clamp, which would hand it through unchanged into an
    // undefined cast.
    if (!std::isfinite(value))
    {
        return 0;
    }
    // Both int limits are exact in a double, so the cast below is defined for every clamped value;
    // it cuts towards zero, so -3.7 becomes -3.
    value = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(value);
}

// A missing configuration manager counts as not Chinese, which keeps the appearance filter hidden.
bool IsChinese()
{
    const Vistrel::CClientConfigManager* config =
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    return config != nullptr && config->GetClientLanguage() == kChinese;
}

// The time as the field shows it, without a zone suffix.
std::string IsoText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

// The module of the HTTP client's error codes.
constexpr int kNetworkUtilsModule = 17;

bool DeviceLogin(const std::string& deviceGUID, tessel::AbstractNorvDeviceStruct& device)
{
    tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    return services != nullptr && services->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID);
}

// Each entry of the line starts a row of its own in the narrow detail column.
QString Entry(const QString& label, const QString& value)
{
    // An empty value drops the label too, so callers can add every attribute without testing it
    // first.
    return value.isEmpty() ? QString() : label + value + QStringLiteral("  \n");
}
} // namespace

CSmartPictureVehicleORVIXDlg::CSmartPictureVehicleORVIXDlg(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui::CSmartPictureVehicleORVIXDlg)
{
    InitVehicleSearchResources();
    m_pUi->setupUi(this);
    // Five by five tiles with 4 px between them and round them: the device's page of 25 fills one grid page.
    m_pUi->m_pPicResultFrame->SetSpacing(4);
    // Each tile carries its vehicle's plate under the picture.
    m_pUi->m_pPicResultFrame->SetPictureShowType(true);
    // The export button keeps its room while hidden, so showing it does not shrink the grid under a laid-out page.
    QSizePolicy exportPolicy = m_pUi->m_pBtn_PicExport->sizePolicy();
    exportPolicy.setRetainSizeWhenHidden(true);
    m_pUi->m_pBtn_PicExport->setSizePolicy(exportPolicy);
    // The result is not kept: the call makes the shared words if no window has made them yet, and
    // DetailEntries asks for them again.
    OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance(static_cast<QObject*>(this));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCameraTreeView);
    m_pUi->m_pCameraTreeView->setHeaderHidden(true);

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    m_pCameraModel = new CVehicleORVIXModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this);
    // The view shows the proxy while the slots work on m_pCameraModel. They find cameras by ID, so
    // no proxy index has to be mapped back.
    m_pTreeProxy = new OxelGUIToolkit::CSecondarySortFilterModel(this);
    m_pTreeProxy->setDynamicSortFilter(true);
    m_pTreeProxy->setSourceModel(m_pCameraModel);
    m_pTreeProxy->setFilterRole(670);
    m_pTreeProxy->setFilterRegExp(QStringLiteral("0"));
    m_pTreeProxy->SetSecondaryFilterRole(719);
    m_pTreeProxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    m_pUi->m_pCameraTreeView->setModel(m_pTreeProxy);

    m_pSearchController = new tessel::CSmartImageSearchController(this);

    // Connected to the source model, not the proxy, because the rows reported must be those of the
    // model that RemovalTakesSearchCamera searches. The signal comes before the removal, while the
    // cameras can still be found below the rows.
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CSmartPictureVehicleORVIXDlg::OnRowsAboutToBeRemoved);
    // Both enlarge buttons share one slot, which tells them apart by sender(); calling that slot
    // directly would do nothing.
    connect(m_pUi->m_pVehicleSearchFrameBigPicture, &CBigPictureFrame::SignalMaxBtnClicked, this,
            &CSmartPictureVehicleORVIXDlg::OnSignalDoubleClicked);
    connect(m_pUi->m_pPlayWnd, &CSmartPicturePlayWnd::SignalMaxBtnClicked, this,
            &CSmartPictureVehicleORVIXDlg::OnSignalDoubleClicked);
    // The end of each page request arrives here, and from it the grid is filled and page turning
    // is opened again.
    connect(m_pSearchController, &tessel::CSmartImageSearchController::SignalSearchFileComplete, this,
            &CSmartPictureVehicleORVIXDlg::OnSearchFileComplete);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CSmartPictureVehicleORVIXDlg::OnBtnSearch);
    connect(m_pUi->m_pPicResultFrame, &OxelGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
            &CSmartPictureVehicleORVIXDlg::OnPictrueClicked);
    connect(m_pUi->m_pPicResultFrame, &OxelGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CSmartPictureVehicleORVIXDlg::OnSignalPicCheckStateChanged);
    connect(m_pUi->m_pCameraTreeView, &CCheckBoxHeatMapGroupView::SignalSendModelIndex, this,
            &CSmartPictureVehicleORVIXDlg::OnCameraTreeIndexSelected);
    connect(m_pUi->m_pBtn_SelectAll, &QPushButton::clicked, this, &CSmartPictureVehicleORVIXDlg::OnSelectAllBtnClicked);
    connect(m_pUi->m_pBtn_Export, &QPushButton::clicked, this, &CSmartPictureVehicleORVIXDlg::OnExportBtnClicked);
    connect(m_pUi->m_pBtn_Return, &QPushButton::clicked, this, &CSmartPictureVehicleORVIXDlg::OnReturnBtnClicked);
    connect(m_pUi->m_pBtn_PicExport, &QPushButton::clicked, this,
            &CSmartPictureVehicleORVIXDlg::OnPictureExportBtnClicked);
    connect(m_pUi->m_pLineEditVehicleLogo, &OxelGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CSmartPictureVehicleORVIXDlg::OnSearchGroup);
    connect(m_pUi->m_pTableViewLogo, &QAbstractItemView::clicked, this, &CSmartPictureVehicleORVIXDlg::OnItemCliked);
    // Creates the brand models that OnSearchGroup and OnItemCliked use, so it has to finish before
    // the event loop can deliver input to them.
    InitUI();
}

// Only the Ui object is deleted by hand: the widgets are children of this window, and the models
// made with it as parent go with it.
CSmartPictureVehicleORVIXDlg::~CSmartPictureVehicleORVIXDlg()
{
    delete m_pUi;
}

void CSmartPictureVehicleORVIXDlg::InitUI()
{
    // One page and no results: the state before a search, which OnRowsAboutToBeRemoved restores.
    m_pUi->m_pPageController->InitPageInfo(1, 0);
    m_pUi->m_pBtn_Export->hide();
    m_pUi->m_pBtn_SelectAll->hide();
    m_pUi->m_pBtn_PicExport->hide();
    m_pUi->m_pBtn_Return->hide();
    m_pUi->m_pPlayWnd->InitControls();
    m_pUi->m_pVehicleSearchFrameBigPicture->SetMaxBtnVisible(true);
    m_pUi->m_pLineEditVehicleLogo->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));

    // The day the page opens, from its first to its last second.
    m_pUi->m_pStartDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    m_pUi->m_pEndDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));

    m_pUi->m_pSearchNumLineEdit->setText(QStringLiteral("1000"));
    // The upper bound is the largest int, so the toInt in OnBtnSearch cannot overflow on accepted
    // text.
    m_pUi->m_pSearchNumLineEdit->setValidator(new OxelGUIToolkit::CIntValidator(0, 2147483647, this));
    m_pUi->m_pSearchNumLineEdit->setToolTip(tr("Optional. If specified, it should be between 0 and 2147483647."));

    m_pBrandModel = new QStandardItemModel(0, 1, this);
    m_pBrandModel->setHorizontalHeaderLabels({tr("Vehicle Brand")});
    m_pBrandModel->setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    m_pBrandProxy = new OxelGUIToolkit::CMutilColumnFilterProxyModel(this);
    m_pBrandProxy->setDynamicSortFilter(true);
    m_pBrandProxy->setSourceModel(m_pBrandModel);
    m_pBrandModel->setSortRole(m_pBrandProxy->sortRole());
    m_pUi->m_pTableViewLogo->sortByColumn(0, Qt::AscendingOrder);
    m_pUi->m_pTableViewLogo->setModel(m_pBrandProxy);
    m_pUi->m_pTableViewLogo->setColumnWidth(0, 50);
    // Used here only: like the shared words, it goes with whichever window made it.
    CVehicleDataPublic* vehicles =
        OxelGUIToolkit::CObjectSingleton<CVehicleDataPublic>::Instance(static_cast<QObject*>(this));
    vehicles->InitVehicleBrand(m_pBrandModel);
    vehicles->InitVehicleColor(m_pUi->m_pComboBoxVehicleColor);
    vehicles->InitVehicleType(m_pUi->m_pComboBoxVehicleType);
    // The table of brand names and codes is used both ways: OnBtnSearch turns a name into a code,
    // DetailEntries a code into a name.
    vehicles->GetVehicleBrandMap(m_vecBrands);

    // Hidden until a ticked camera's device reports event types of its own;
    // OnCameraTreeIndexSelected shows both again.
    m_pUi->m_pLabelVehicleEventType->hide();
    m_pUi->m_pCmbVehicleEventType->hide();
    const bool chinese = IsChinese();
    m_pUi->m_pCheckBoxVehicleType->setVisible(chinese);
    m_pUi->stackedWidget->setVisible(chinese);
}

void CSmartPictureVehicleORVIXDlg::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

// The clicked index is not used. The first ticked camera stands for the device, which is enough
// because OnBtnSearch refuses cameras of different devices. Its capabilities decide whether
// several channels may be searched and which event types are offered.
void CSmartPictureVehicleORVIXDlg::OnCameraTreeIndexSelected(const QModelIndex& /*miIndex*/)
{
    QVector<tessel::CameraStruct> cameras;
    m_pCameraModel->GetCheckedCameraStructs(cameras);
    if (cameras.isEmpty())
    {
        return;
    }
    tessel::ICamera* camera = m_pCameraModel->FindCameraByCameraID(cameras.first().uiCameraID);
    if (camera == nullptr)
    {
        return;
    }
    m_pCurrentCamera = camera;
    unsigned int error = 0;
    if (Cravel::ConfigCapXML::GetIntelliCap(m_intelliCap, error, camera->GetUserID()))
    {
        m_bMultiChannel = m_intelliCap.bMultiChannelVehicleSearch;
    }
    else
    {
        Tamber::Error::SetLastError(kCapabilityModule, static_cast<int>(DAXO_GetLastError()));
        return;
    }
    if (!m_intelliCap.bEventType)
    {
        // The search reads the box even while hidden: another device's event types must not go to this one.
        m_pUi->m_pCmbVehicleEventType->clear();
        m_pUi->m_pLabelVehicleEventType->hide();
        m_pUi->m_pCmbVehicleEventType->hide();
        return;
    }
    struct Known
    {
        const char* keyword;
        const char* text;
    };
    // QT_TR_NOOP only marks the texts for translation, since the static table is built once; tr()
    // translates them when the box is filled.
    static const Known kEventTypes[] = {
        {"unlimit", QT_TR_NOOP("Unlimit")},
        {"vehicleBlackList", QT_TR_NOOP("Vehicle BlackList")},
        {"vehicleWhiteList", QT_TR_NOOP("Vehicle WhiteList")},
        {"discardFalseAlarm", QT_TR_NOOP("Discard False Alarm")},
    };
    m_pUi->m_pCmbVehicleEventType->clear();
    // The entries follow the device's order, and a keyword missing from the table is left out.
    // Each item takes the keyword along as its data, because the search sends the data and not the
    // translated text.
    for (const std::string& keyword : m_intelliCap.vecEventTypes)
    {
        for (const Known& known : kEventTypes)
        {
            if (keyword == known.keyword)
            {
                const QString text = tr(known.text);
                m_pUi->m_pCmbVehicleEventType->AddItem(text, text, QString::fromStdString(keyword));
            }
        }
    }
    m_pUi->m_pLabelVehicleEventType->show();
    m_pUi->m_pCmbVehicleEventType->show();
    m_pUi->m_pCmbVehicleEventType->setCurrentIndex(0);
}

void CSmartPictureVehicleORVIXDlg::OnSearchGroup(const QString& qstrText)
{
    // FixedString makes typed characters such as a dot or a plus stand for themselves instead of
    // acting as a pattern.
    m_pBrandProxy->SetCoustomFilter(QRegExp(qstrText.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
    // Setting an expression makes Qt run the row filter again, and an empty one excludes nothing
    // by itself.
    m_pBrandProxy->setFilterRegExp(QString());
    // With no row left the index is invalid, which leaves the table without a current row.
    m_pUi->m_pTableViewLogo->setCurrentIndex(m_pBrandProxy->index(0, 0));
    m_pUi->m_pTableViewLogo->scrollToTop();
}

// Copies the whole name from the proxy row. That matters because the filter accepts a part of a
// name, while OnBtnSearch looks for an equal one.
void CSmartPictureVehicleORVIXDlg::OnItemCliked(const QModelIndex& qmItem)
{
    m_pUi->m_pLineEditVehicleLogo->setText(m_pBrandProxy->index(qmItem.row(), 0).data(Qt::DisplayRole).toString());
}

// Hides the button that enters export mode as well, unlike OnReturnBtnClicked: after this the
// results go away, and the next page with pictures shows it again.
void CSmartPictureVehicleORVIXDlg::LeaveExportMode()
{
    m_bExportMode = false;
    m_pUi->m_pBtn_PicExport->hide();
    m_pUi->m_pBtn_Return->hide();
    m_pUi->m_pBtn_SelectAll->hide();
    m_pUi->m_pBtn_Export->hide();
}

// Works in two halves: the checks and the description use local variables, and the members are
// written together just before SearchPictures. A check added later belongs before that point, or a
// refusal would leave the shown page with another search's cameras.
void CSmartPictureVehicleORVIXDlg::OnBtnSearch()
{
    LeaveExportMode();

    // A refused search leaves the shown results and their pages as they were: the cameras, the description and
    // the new-search flag change only once the device is asked.
    QVector<tessel::CameraStruct> records;
    std::vector<tessel::ICamera*> searchCameras;
    m_pCameraModel->GetCheckedCameraStructs(records);
    if (records.isEmpty())
    {
        ShowNotice(tr("Please select a camera."));
        return;
    }
    if (records.size() > 1)
    {
        // If the first camera is not found, the loop refuses on its first pass, so the empty GUID
        // is never accepted as a device.
        const tessel::ICamera* first = m_pCameraModel->FindCameraByCameraID(records.first().uiCameraID);
        const std::string device = first != nullptr ? first->GetDeviceGUID() : std::string();
        for (const tessel::CameraStruct& record : records)
        {
            const tessel::ICamera* camera = m_pCameraModel->FindCameraByCameraID(record.uiCameraID);
            if (camera == nullptr || camera->GetDeviceGUID() != device)
            {
                ShowNotice(tr("Select a device."));
                return;
            }
        }
    }
    // Of several records each was found by the loop above; a single one may still lack its camera,
    // and then the list stays empty and is refused below.
    for (const tessel::CameraStruct& record : records)
    {
        if (tessel::ICamera* camera = m_pCameraModel->FindCameraByCameraID(record.uiCameraID))
        {
            searchCameras.push_back(camera);
        }
    }
    if (searchCameras.empty())
    {
        ShowNotice(tr("Please select a camera."));
        return;
    }
    const QDateTime start = m_pUi->m_pStartDateTime->dateTime();
    const QDateTime end = m_pUi->m_pEndDateTime->dateTime();
    // Equal times are refused too, as the period would be empty.
    if (start >= end)
    {
        ShowNotice(tr("The start time can't be later than or equal to end time."));
        return;
    }
    // The flag comes from the capabilities read at the last tick in the tree, so no device call is
    // needed here.
    if (records.size() > 1 && !m_bMultiChannel)
    {
        ShowNotice(tr("The device does not support multiple channels."));
        return;
    }

    Cravel::VehicleRecognitionSearchDescriptionXML description{std::string()};
    description.strStartTime = IsoText(start);
    description.strEndTime = IsoText(end);
    // Made from the current time once per search. It stays in m_description, so every later page
    // is asked for under the same ID.
    description.strSearchID = Tamber::TimeUtil::TimeT2StrDatetime(std::time(nullptr));
    description.iSearchResultPosition = 0;
    const QString wanted = m_pUi->m_pSearchNumLineEdit->text();
    // isVisibleTo asks whether the field itself is hidden, whatever the state of the window. An
    // empty field leaves the description's own number in place.
    if (m_pUi->m_pSearchNumLineEdit->isVisibleTo(this) && !wanted.isEmpty())
    {
        description.iSearchNumber = wanted.toInt();
    }
    // One entry per ticked camera, with the channel number from its record; all belong to the one
    // device checked above.
    for (const tessel::CameraStruct& record : records)
    {
        Cravel::VehicleChannel channel{std::string()};
        channel.iChannel = record.iChannelNo;
        description.vecChannels.push_back(channel);
    }
    const std::string plate = m_pUi->m_pLineEditVehiclePlate->text().toUtf8().toStdString();
    if (m_pUi->m_pCheckBoxVehicleType->isChecked())
    {
        // No row left means that the typed brand fits no known name, not even in part.
        if (m_pBrandProxy->rowCount(QModelIndex()) < 1)
        {
            ShowNotice(tr("Enter the correct vehicle brand."));
            return;
        }
        description.strEventType = m_pUi->m_pCmbVehicleEventType->currentData(Qt::UserRole).toString().toStdString();
        Cravel::VehicleMode filter;
        filter.strPlate = plate;
        const QString brand = m_pUi->m_pLineEditVehicleLogo->text();
        // Stays -1 unless the text equals a name in full; the plate filter below sends the same
        // value for any brand. A text that only begins a brand's name passes the row check above
        // and still gives -1.
        filter.iBrand = -1;
        for (const _CAR_MAPPING_LOGO_& entry : m_vecBrands)
        {
            if (!brand.isEmpty() && entry.strName == brand)
            {
                filter.iBrand = entry.iCode;
                break;
            }
        }
        filter.strColor = m_pUi->m_pComboBoxVehicleColor->currentData(Qt::UserRole).toString().toStdString();
        filter.strModel = m_pUi->m_pComboBoxVehicleType->currentData(Qt::UserRole).toString().toStdString();
        description.vecVehicleModes.push_back(filter);
    }
    else if (!plate.empty())
    {
        // The plate field shows in every language, the appearance only in Chinese: a plate typed without the
        // appearance is a filter of the plate alone, any brand, colour and model.
        Cravel::VehicleMode filter;
        filter.strPlate = plate;
        filter.iBrand = -1;
        description.vecVehicleModes.push_back(filter);
    }
    // From here on the new search is the shown one: paging, clicks, the export and the removal
    // check all read these members.
    m_vecCameras = records;
    m_vecSearchCameras = searchCameras;
    m_pCurrentCamera = searchCameras.front();
    m_description = description;
    // Tells OnSearchFileComplete to take the total from this answer; page turns leave the flag
    // false and keep the page count.
    m_bNewSearch = true;
    SearchPictures(1);
}

// Taken from the cameras of the shown search, not from the present ticks, which may have moved to
// another device. The first camera speaks for all because a search covers one device.
std::string CSmartPictureVehicleORVIXDlg::SearchedDeviceGUID() const
{
    return m_vecSearchCameras.empty() ? std::string() : m_vecSearchCameras.front()->GetDeviceGUID();
}

// Empties what the user sees along with the kept pictures and plates. m_listSerials and
// m_mapRecords stay, and are replaced with the next page that has records.
void CSmartPictureVehicleORVIXDlg::ClearResults()
{
    m_pUi->m_pLabelDetail->clear();
    m_pUi->m_pPicResultFrame->DelAllPics();
    m_pUi->m_pVehicleSearchFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    m_pUi->m_pVehicleSearchFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    m_pUi->m_pPlayWnd->InitControls();
    m_listPictures.clear();
    m_listPlates.clear();
    // The grid numbers the next page's tiles from 1 again: a kept serial would name one of them as already shown.
    m_uiShownSerial = 0;
    m_uiLastClickedSerial = 0;
}

// Remembers the state because Qt allows the same connection twice, and a second one would run
// OnChangePage twice for each page turn.
void CSmartPictureVehicleORVIXDlg::ConnectPageSignal(bool connected)
{
    if (connected == m_bPageConnected)
    {
        return;
    }
    m_bPageConnected = connected;
    if (connected)
    {
        connect(m_pUi->m_pPageController, qOverload<unsigned int>(&CPageController::SignalPageChanged), this,
                &CSmartPictureVehicleORVIXDlg::OnChangePage);
    }
    else
    {
        disconnect(m_pUi->m_pPageController, qOverload<unsigned int>(&CPageController::SignalPageChanged), this,
                   &CSmartPictureVehicleORVIXDlg::OnChangePage);
    }
}

// Asks for one page of the search in m_description. The answer comes through OnSearchFileComplete,
// so nothing is shown yet on return.
void CSmartPictureVehicleORVIXDlg::SearchPictures(int page)
{
    ClearResults();
    m_description.iMaxResults = kPageSize;
    // Pages count from 1 and positions from 0: with 25 to a page, page 3 starts at position 50.
    m_description.iSearchResultPosition = (page - 1) * kPageSize;
    // Page turning stays off while the request runs, so a second one cannot start over it; the
    // completion turns it on again.
    ConnectPageSignal(false);
    m_pSearchController->SearchVehicleORVIXImages(m_vecSearchCameras, m_description);
}

QSize CSmartPictureVehicleORVIXDlg::TileSize() const
{
    const QWidget* grid = m_pUi->m_pPicResultFrame;
    // Six gaps of 4 px take 24 of the 25 px set aside. A grid 825 px wide gives tiles of (825 -
    // 25) / 5 = 160. A grid not laid out yet can give 0 or less, which GetSubVehicleImageZoom
    // checks for.
    return QSize((grid->width() - 25) / 5, (grid->height() - 25) / 5);
}

// Runs for the first page and for every page turn. The first one also sets up the page bar; both
// then rebuild the grid from the records of the answer.
void CSmartPictureVehicleORVIXDlg::OnSearchFileComplete()
{
    if (m_bNewSearch)
    {
        ConnectPageSignal(false);
        const OxelPlayWindow::CAbstractSearchFileController* current = m_pSearchController->m_pCurrentController;
        m_uiTotal = current != nullptr ? current->GetTotalMatches() : 0;
        // Rounded up: with 25 to a page, 51 matches give 75 / 25 = 3 pages, and 0 matches give 24
        // / 25 = 0.
        m_iPageCount = static_cast<int>((m_uiTotal + kPageSize - 1) / kPageSize);
        if (m_iPageCount == 0)
        {
            ShowNotice(tr("No file found."));
        }
        m_iCurrentPage = 1;
        m_bNewSearch = false;
        // Done while page turning is disconnected, so a page change reported by the bar cannot
        // start another search.
        m_pUi->m_pPageController->InitPageInfo(m_iPageCount, static_cast<int>(m_uiTotal));
    }
    ConnectPageSignal(true);

    m_pUi->m_pPicResultFrame->DelAllPics();
    // Always page 1 of what the controller holds, because the position of the page was already
    // part of the request.
    const std::vector<Rekmo::VehicleORVIXImageInfo> records = m_pSearchController->GetAllSubVehicleORVIX(1, kPageSize);
    if (records.empty())
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct device;
    DeviceLogin(SearchedDeviceGUID(), device);
    m_listPictures.clear();
    m_listPlates.clear();
    // Each record adds exactly one plate and one picture, even when its download or decoding fails
    // and the picture is null. The three lists have to keep the same order and length, as serials
    // are paired with records by position below.
    for (const Rekmo::VehicleORVIXImageInfo& record : records)
    {
        m_listPlates.append(QString::fromUtf8(record.strPlate.c_str()));
        unsigned char* buffer = nullptr;
        unsigned int length = 0;
        QImage image;
        if (tessel::CSmartImageSearchController::DownloadPicture(buffer, length, device.stDetail.stLoginParam,
                                                                 record.strPictureUrl))
        {
            if (!image.loadFromData(buffer, static_cast<int>(length)))
            {
                qDebug() << "Failed to load image";
            }
        }
        // The download leaves the buffer to the caller. Deleting is right on the failed path as
        // well, where the pointer may still be null.
        delete[] buffer;
        m_listPictures.append(QPixmap::fromImage(GetSubVehicleImageZoom(
            image, record.struHead.fX, record.struHead.fY, record.struHead.fWidth, record.struHead.fHeight)));
    }
    const QSize tile = TileSize();
    m_pUi->m_pPicResultFrame->SetPictureSize(tile.width(), tile.height());
    m_listSerials = m_pUi->m_pPicResultFrame->AddPics(m_listPictures);
    m_pUi->m_pPicResultFrame->SetLabelTips(m_listPlates);
    m_mapRecords.clear();
    // Bounded by both lists, so a grid that returns fewer serials than there were pictures cannot
    // lead past either end.
    for (int i = 0; i < m_listSerials.size() && i < static_cast<int>(records.size()); ++i)
    {
        m_mapRecords.insert(m_listSerials.at(i), records[static_cast<std::size_t>(i)]);
    }
    m_pUi->m_pPicResultFrame->ShowPage(1);
    // OnChangePage hides the check boxes but keeps export mode, so they come back with the new
    // tiles.
    m_pUi->m_pPicResultFrame->SetCheckBoxVisible(m_bExportMode);
    if (!m_bExportMode)
    {
        const bool any = !m_listPictures.isEmpty();
        m_pUi->m_pBtn_PicExport->setVisible(any);
        m_pUi->m_pBtn_PicExport->setEnabled(any);
    }
    // The count on the export button and the select-all text still describe the previous page
    // until this runs.
    OnSignalPicCheckStateChanged();
}

// Cuts the part of the picture that shows the vehicle in the shape of a tile. The rectangle comes
// as fractions of the picture's width and height. Missing pictures, unusable fractions and an
// unusable tile give the picture back uncut. Otherwise the area is grown round the vehicle and
// then moved or trimmed to stay inside the picture.
QImage CSmartPictureVehicleORVIXDlg::GetSubVehicleImageZoom(QImage picture, float left, float top, float width,
                                                            float height)
{
    if (picture.isNull() || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height))
    {
        return picture;
    }
    // Added as doubles, so rounding in a float sum does not push a rectangle that ends at the
    // border past 1.
    const double right = static_cast<double>(left) + width;
    const double bottom = static_cast<double>(top) + height;
    if (right < 0 || right > 1 || bottom < 0 || bottom > 1)
    {
        return picture;
    }
    const QSize tile = TileSize();
    const int tw = tile.width();
    const int th = tile.height();
    if (tw <= 0 || th <= 0)
    {
        return picture;
    }
    const int W = picture.width();
    const int H = picture.height();
    // Width to height of a tile; the cut area takes this ratio so that the vehicle is not
    // distorted in the grid.
    const float r = static_cast<float>(tw) / static_cast<float>(th);
    const int L = ToInt(static_cast<double>(left) * W);
    const int T = ToInt(static_cast<double>(top) * H);
    const int pw = ToInt(static_cast<double>(width) * W);
    const int ph = ToInt(static_cast<double>(height) * H);

    int cl = 0;
    int ct = 0;
    int cw = 0;
    int ch = 0;
    // Keeps the vehicle's full height and widens evenly to both sides. With a ratio of 2, a
    // vehicle 200 wide and 300 high gives a width of 600 that starts 200 left of it.
    const auto byHeight = [&]
    {
        cl = ToInt(L - (r * ph - pw) / 2.0);
        ct = T;
        cw = ToInt(r * ph);
        ch = ph;
    };
    // The counterpart: keeps the full width and adds height evenly above and below. With a ratio
    // of 2, a vehicle 800 wide and 200 high gives a height of 400 that starts 100 above it.
    const auto byWidth = [&]
    {
        cl = L;
        ct = ToInt(T - (pw / r - ph) / 2.0);
        cw = pw;
        ch = ToInt(pw / r);
    };
    if (pw < tw && ph < th)
    {
        // The vehicle is smaller than the tile both ways, so a tile-sized area is cut with the
        // vehicle in its middle instead of enlarging a few pixels. A vehicle 100 wide in a tile of
        // 160 starts the area 30 to its left.
        cl = L - (tw - pw) / 2;
        ct = T - (th - ph) / 2;
        cw = tw;
        ch = th;
    }
    else if (pw <= tw && ph > th)
    {
        byHeight();
    }
    else if (pw <= tw)
    {
        // Here the height is no more than the tile's and at least one side equals it exactly, so
        // growing the height is enough.
        byWidth();
    }
    else if (ph == 0 || static_cast<float>(pw) / static_cast<float>(ph) >= r)
    {
        // The vehicle is relatively wider than the tile, so its width sets the scale. A height of
        // 0 is sent here before the division by it.
        byWidth();
    }
    else
    {
        byHeight();
    }
    // Growing can push the start past the left or top border; it is then put at 0, so the vehicle
    // is no longer centred but the area stays in the picture.
    if (cl < 0 || cl >= W)
    {
        cl = 0;
    }
    if (ct < 0 || ct >= H)
    {
        ct = 0;
    }
    // Summed as long long because saturated values from ToInt could overflow an int. The start
    // lies inside the picture by now, so the trimmed width is at least 1.
    if (static_cast<long long>(cl) + cw >= W)
    {
        cw = W - cl;
    }
    if (static_cast<long long>(ct) + ch >= H)
    {
        ch = H - ct;
    }
    return picture.copy(cl & ~2, ct & ~2, (cw + 16) & ~2, ch & ~2);
}

// Lays the page out again after the grid changed its size. The tiles are rebuilt from the kept
// pictures and plates without asking the device. Numbering starts from 1 again and the order is
// the same, so the ticks, the selection and m_mapRecords still fit the new tiles.
void CSmartPictureVehicleORVIXDlg::ChangePictureSize()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPicResultFrame;
    if (!m_listPictures.isEmpty())
    {
        // Has to be read before DelAllPics, which takes the ticks away together with the tiles.
        QList<unsigned int> checked;
        if (m_bExportMode)
        {
            checked = grid->GetCheckedPics();
        }
        grid->DelAllPics();
        const QSize tile = TileSize();
        grid->SetPictureSize(tile.width(), tile.height());
        m_listSerials = grid->AddPics(m_listPictures);
        grid->SetLabelTips(m_listPlates);
        grid->ShowPage(1);
        grid->SetCheckBoxVisible(m_bExportMode);
        if (m_bExportMode)
        {
            for (unsigned int serial : checked)
            {
                grid->SetPicChecked(serial, true);
            }
        }
    }
    grid->SetPicSelected(m_uiLastClickedSerial, true);
}

// Continues the search in m_description at another position. Since m_bNewSearch is false by now,
// the completion keeps the total and the page count.
void CSmartPictureVehicleORVIXDlg::OnChangePage(unsigned int page)
{
    m_iCurrentPage = static_cast<int>(page);
    m_pUi->m_pVehicleSearchFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    m_pUi->m_pVehicleSearchFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    m_pUi->m_pPlayWnd->InitControls();
    // Hidden while the page loads, without leaving export mode; the completion shows them again
    // when the mode is still on.
    m_pUi->m_pPicResultFrame->SetCheckBoxVisible(false);
    SearchPictures(static_cast<int>(page));
}

bool CSmartPictureVehicleORVIXDlg::RemovalTakesSearchCamera(const QModelIndex& parent, int first, int last) const
{
    // Every removed row and whatever hangs below it, not the first row only; and every camera the shown search
    // pages and clicks with, not the current one only, since the released ones would be called.
    std::vector<const tessel::ICamera*> watched(m_vecSearchCameras.begin(), m_vecSearchCameras.end());
    // The camera ticked last can differ from the searched ones. It may also be null, which the
    // test below skips.
    watched.push_back(m_pCurrentCamera);
    return std::any_of(watched.begin(), watched.end(),
                       [&](const tessel::ICamera* camera)
                       {
                           return camera != nullptr && StatisticsTree::RemovedRowsHoldCamera(
                                                           *m_pCameraModel, parent, first, last, camera->GetCameraID());
                       });
}

// Forgets the whole search as soon as one of its cameras goes, not just that camera: its pages,
// its device and its tiles all depend on the list as it was asked.
void CSmartPictureVehicleORVIXDlg::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!RemovalTakesSearchCamera(parent, first, last))
    {
        return;
    }
    ClearResults();
    m_listSerials.clear();
    m_mapRecords.clear();
    // Without cameras there is nothing to page through, so the bar is cut off before it is reset.
    ConnectPageSignal(false);
    m_pUi->m_pPageController->InitPageInfo(1, 0);
    m_pCurrentCamera = nullptr;
    m_vecSearchCameras.clear();
    m_vecCameras.clear();
    // The player holds a camera of its own from the last click and has to let go of it too.
    m_pUi->m_pPlayWnd->SetCamera(nullptr);
    LeaveExportMode();
}

// Looks the device's word up among the entries of the search box, so results read like the filter.
// An unknown or unlisted word and the entry for all give an empty text, and Entry then drops the
// row.
QString CSmartPictureVehicleORVIXDlg::ComboText(const QComboBox* box, const std::string& keyword)
{
    if (keyword == "unknown")
    {
        return QString();
    }
    const int found = box->findData(QString::fromStdString(keyword), Qt::UserRole);
    if (found < 0)
    {
        return QString();
    }
    const QString text = box->itemText(found);
    // Compared in two translation contexts: this class's own and that of the class that filled the
    // boxes, as the two may translate the word differently.
    return text == tr("All") || text == QCoreApplication::translate("Tessel::CVehicleDataPublic", "All") ? QString()
                                                                                                         : text;
}

QString CSmartPictureVehicleORVIXDlg::DetailEntries(const Rekmo::VehicleORVIXImageInfo& record, bool& hasKeyValue) const
{
    QString brand;
    // The way back from OnBtnSearch: the code of the record gives the name, and a code missing
    // from the table leaves it empty.
    for (const _CAR_MAPPING_LOGO_& entry : m_vecBrands)
    {
        if (entry.iCode == record.iVehicleLogo)
        {
            brand = entry.strName;
            break;
        }
    }
    if (brand == QCoreApplication::translate("Tessel::CVehicleDataPublic", "All"))
    {
        brand.clear();
    }
    // Only brand, colour, type and plate count; the driver and passenger attributes alone do not
    // bring up the line. The device's words are tested as they came, before ComboText.
    hasKeyValue = !brand.isEmpty() || !record.strVehicleColor.empty() || !record.strVehicleType.empty() ||
                  !record.strPlate.empty();
    QString line;
    line += Entry(tr("Vehicle Brand:"), brand);
    line += Entry(tr("Vehicle Color:"), ComboText(m_pUi->m_pComboBoxVehicleColor, record.strVehicleColor));
    line += Entry(tr("Vehicle Model:"), ComboText(m_pUi->m_pComboBoxVehicleType, record.strVehicleType));
    line += Entry(tr("Plate No.:"), QString::fromUtf8(record.strPlate.c_str()));
    // Asked for here: the one this window was given goes with whichever window made it.
    CDataTransPublic* words = OxelGUIToolkit::CObjectSingleton<CDataTransPublic>::Instance(
        static_cast<QObject*>(const_cast<CSmartPictureVehicleORVIXDlg*>(this)));
    line += Entry(tr("Driving Direction:"), words->GetVehicleDirectionTrans(record.strDirection));
    line += Entry(tr("Driver Seat Belt:"), words->GetSafeBeltTrans(record.strDriverSafeBelt));
    line += Entry(tr("Driver Sun Visor:"), words->GetSunBoardTrans(record.strDriverSunVisor));
    line += Entry(tr("On Phone:"), words->GetUserPhoneTrans(record.strOnPhone));
    line += Entry(tr("Passenger Sun Visor:"), words->GetSunBoardTrans(record.strPassengerSunVisor));
    line += Entry(tr("Passenger Safe Belt:"), words->GetSafeBeltTrans(record.strPassengerSafeBelt));
    return line;
}

// Shows a tile's full picture with its details and points the player at the recordings of that
// moment. The tile holds just the cropped part, so the picture is downloaded again.
void CSmartPictureVehicleORVIXDlg::OnPictrueClicked(unsigned int uLsh)
{
    m_pUi->m_pLabelDetail->show();
    const auto found = m_mapRecords.constFind(uLsh);
    // Leaves on a serial that is not on this page, that has no record, or whose picture is already
    // shown, which spares a second download.
    if (!m_listSerials.contains(uLsh) || found == m_mapRecords.constEnd() || uLsh == m_uiShownSerial)
    {
        return;
    }
    const Rekmo::VehicleORVIXImageInfo record = found.value();
    tessel::AbstractNorvDeviceStruct device;
    DeviceLogin(SearchedDeviceGUID(), device);
    m_uiLastClickedSerial = uLsh;

    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    QPixmap picture;
    if (tessel::CSmartImageSearchController::DownloadPicture(buffer, length, device.stDetail.stLoginParam,
                                                             record.strPictureUrl))
    {
        picture.loadFromData(buffer, length);
    }
    delete[] buffer;

    const tessel::ICamera* camera = nullptr;
    if (!picture.isNull())
    {
        // Set only once the picture has loaded, so a click after a failed download tries again.
        m_uiShownSerial = uLsh;
        CBigPictureFrame* frame = m_pUi->m_pVehicleSearchFrameBigPicture;
        frame->SetPictureRect(record.struHead.fX, record.struHead.fY, record.struHead.fWidth, record.struHead.fHeight);
        // Stretched to the frame without keeping the ratio. The rectangle is given in fractions of
        // the picture, so it still lies on the vehicle.
        frame->SetPixmap(picture.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), QPixmap());
        bool hasKeyValue = false;
        const QString entries = DetailEntries(record, hasKeyValue);
        // With one camera searched every result is its own, and the channel numbers need no
        // conversion.
        if (m_vecSearchCameras.size() == 1)
        {
            camera = m_vecSearchCameras.front();
        }
        else
        {
            for (const tessel::ICamera* candidate : m_vecSearchCameras)
            {
                // The results carry another channel numbering than the cameras, so each camera's
                // number is converted before the comparison. A failed conversion ends the click
                // with the library's error and leaves the player as it was.
                const int channel = DAXO_SDKChannelToORVIX(candidate->GetUserID(), candidate->GetChannelNo(), 1);
                if (channel == -1)
                {
                    ShowNotice(tr("%1").arg(DAXO_GetLastError()));
                    return;
                }
                if (channel == record.iChannelNo)
                {
                    camera = candidate;
                    break;
                }
            }
        }
        const QString name =
            camera != nullptr ? OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) : QString();
        // The line shows in every language: outside Chinese it was the only place a result's plate and attributes
        // could be read.
        if (hasKeyValue)
        {
            m_pUi->m_pLabelDetail->setText((tr("Camera:") + name + QStringLiteral("  \n") + entries).trimmed());
            m_pUi->m_pScrollAreaDetail->verticalScrollBar()->setValue(0);
        }
    }
    // The camera is null here when the picture did not load or no channel matched.
    m_pUi->m_pPlayWnd->SetPlaybackParams(camera, record.vecPlaybackFiles);
}

// Each view toggles its own flag. Enlarging takes the stretch from the result column and hides the
// other parts; a second click gives them back.
void CSmartPictureVehicleORVIXDlg::OnSignalDoubleClicked()
{
    if (sender() == m_pUi->m_pVehicleSearchFrameBigPicture)
    {
        m_bPictureMaximized = !m_bPictureMaximized;
        // The result column gives its room to the enlarged picture.
        m_pUi->gridLayout_right->setColumnStretch(0, m_bPictureMaximized ? 0 : 3);
        m_pUi->widget_2->setVisible(!m_bPictureMaximized);
        m_pUi->m_pPlayWnd->setVisible(!m_bPictureMaximized);
        if (!m_bPictureMaximized)
        {
            // Needed on the way back only: the grid is hidden while a view is enlarged and gets
            // its tiles for the new size when it returns.
            ChangePictureSize();
        }
        m_pUi->m_pVehicleSearchFrameBigPicture->SetMaxBtnStyle(m_bPictureMaximized);
    }
    else if (sender() == m_pUi->m_pPlayWnd)
    {
        m_bPlaybackMaximized = !m_bPlaybackMaximized;
        m_pUi->gridLayout_right->setColumnStretch(0, m_bPlaybackMaximized ? 0 : 3);
        m_pUi->widget_2->setVisible(!m_bPlaybackMaximized);
        m_pUi->widget_4->setVisible(!m_bPlaybackMaximized);
        if (!m_bPlaybackMaximized)
        {
            ChangePictureSize();
        }
        m_pUi->m_pPlayWnd->SetMaxBtnStyle(m_bPlaybackMaximized);
    }
}

// Changes the buttons and shows the check boxes on the tiles already there; nothing is loaded
// again.
void CSmartPictureVehicleORVIXDlg::OnPictureExportBtnClicked()
{
    m_bExportMode = true;
    m_pUi->m_pBtn_SelectAll->show();
    m_pUi->m_pBtn_Export->show();
    m_pUi->m_pBtn_Return->show();
    m_pUi->m_pBtn_PicExport->hide();
    m_pUi->m_pPicResultFrame->SetCheckBoxVisible(true);
    // Brings the button texts in line with the ticks at once, as no tile has reported a change
    // yet.
    OnSignalPicCheckStateChanged();
}

void CSmartPictureVehicleORVIXDlg::OnReturnBtnClicked()
{
    m_bExportMode = false;
    m_pUi->m_pBtn_SelectAll->hide();
    m_pUi->m_pBtn_Export->hide();
    m_pUi->m_pBtn_Return->hide();
    // The results are still in the grid, so the way into export mode is offered again.
    m_pUi->m_pBtn_PicExport->show();
    m_pUi->m_pPicResultFrame->SetCheckBoxVisible(false);
}

// Derives both buttons from the grid's own counts: 3 ticked tiles give "Export(3)", none gives a
// disabled "Export". An empty grid counts as not fully ticked.
void CSmartPictureVehicleORVIXDlg::OnSignalPicCheckStateChanged()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPicResultFrame;
    const int checked = grid->GetCheckedPicCount();
    if (checked > 0)
    {
        m_pUi->m_pBtn_Export->setEnabled(true);
        m_pUi->m_pBtn_Export->setText(tr("Export") + QStringLiteral("(") + QString::number(checked) +
                                      QStringLiteral(")"));
    }
    else
    {
        m_pUi->m_pBtn_Export->setEnabled(false);
        m_pUi->m_pBtn_Export->setText(tr("Export"));
    }
    const int tiles = grid->GetPicNum();
    m_pUi->m_pBtn_SelectAll->setText(tiles > 0 && checked == tiles ? tr("Deselect All") : tr("Select All"));
}

// Decides by the same counts as OnSignalPicCheckStateChanged, not by the text on the button. A
// partly ticked page is therefore ticked in full first.
void CSmartPictureVehicleORVIXDlg::OnSelectAllBtnClicked()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPicResultFrame;
    const int tiles = grid->GetPicNum();
    if (tiles > 0 && grid->GetCheckedPicCount() == tiles)
    {
        m_pUi->m_pBtn_SelectAll->setText(tr("Select All"));
        grid->SetAllCheckBoxState(false);
    }
    else
    {
        m_pUi->m_pBtn_SelectAll->setText(tr("Deselect All"));
        grid->SetAllCheckBoxState(true);
    }
}

// Collects everything the worker needs in the export members, runs it behind a waiting animation,
// and reports the outcome once Run returns. The worker reads the copies, so a change of the page
// or the cameras meanwhile does not reach it.
void CSmartPictureVehicleORVIXDlg::OnExportBtnClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Export Pictures"), QStringLiteral("."), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
    {
        return;
    }
    // Read after the folder dialog, so the ticks are those at the moment the export starts.
    m_listExportSerials = m_pUi->m_pPicResultFrame->GetCheckedPics();
    if (m_listExportSerials.isEmpty())
    {
        return;
    }
    m_mapExportRecords.clear();
    for (unsigned int serial : m_listExportSerials)
    {
        const auto found = m_mapRecords.constFind(serial);
        if (found != m_mapRecords.constEnd())
        {
            m_mapExportRecords.insert(serial, found.value());
        }
    }
    m_strExportDeviceGUID = SearchedDeviceGUID();
    m_strExportFolder = folder + QStringLiteral("/");
    // Reset before each run, or a cancelled export would stop the next one at its first picture.
    m_bStopExport = false;
    m_exportError = Tamber::Error::_ErrorCode();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSmartPictureVehicleORVIXDlg::WaitForDownLoad, SLOT(OnCancelDownload()),
        OxelGUIToolkit::GetParentWindow(this), QString::fromLatin1(kLoadingAnimation), tr("Processing..."));
    // Tested before the success flag, because a cancelled worker clears that flag as well and
    // would otherwise be reported with an error text.
    if (m_bStopExport)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Downloading picture(s) failed."), this,
                                                                            false, false, false);
    }
    else if (m_bExportSuccess)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Picture(s) are downloaded."), this,
                                                                            false, false, false);
    }
    else
    {
        // The worker's own failure: the last error of this thread belongs to another call.
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        const QString reason =
            facade != nullptr ? facade->GetErrorInfoByCode(m_exportError.module, m_exportError.code) : QString();
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Downloading picture(s) failed.") + reason, this, false, false, false);
    }
}

// Returns the path for one picture, or an empty string when the name cannot be used. The counter
// runs through the whole export: if car.jpg exists the picture becomes car0.jpg, and the next
// clash in that export goes on with 1.
QString CSmartPictureVehicleORVIXDlg::ExportFileName(const QString& folder, const QString& pictureName, int& counter)
{
    // The device names the picture: it may not lead out of the chosen folder.
    const QString safe =
        OxelGUIToolkit::ConvertToUnicode(tessel::SafeNamePart(OxelGUIToolkit::ConvertFromUnicode(pictureName)).c_str());
    const QString base = folder + safe;
    // Both sides are compared as absolute directories, so the slash added to the chosen folder
    // makes no difference.
    const QString folderPath = QDir(folder).absolutePath();
    if (safe.isEmpty() || QFileInfo(base).absoluteDir().absolutePath() != folderPath)
    {
        return QString();
    }
    QString file = base.endsWith(QStringLiteral(".jpg")) ? base : base + QStringLiteral(".jpg");
    // Tries numbers until no such file exists, so earlier exports are not overwritten.
    while (QFileInfo(file).isFile())
    {
        file = base + QString::number(counter) + QStringLiteral(".jpg");
        ++counter;
    }
    return file;
}

// Runs on the worker and touches no widget; it works from the export members alone and leaves its
// outcome in m_bExportSuccess and m_exportError. One failed picture does not stop the others, but
// the export then counts as failed.
void CSmartPictureVehicleORVIXDlg::WaitForDownLoad()
{
    m_bExportSuccess = true;
    int counter = 0;
    tessel::CPictureStorage* storage = Tamber::CSingleton<tessel::CPictureStorage>::Instance();
    for (unsigned int serial : m_listExportSerials)
    {
        // Looked at between pictures, so a download that has begun is finished before the export
        // stops.
        if (m_bStopExport)
        {
            m_bExportSuccess = false;
            return;
        }
        const auto found = m_mapExportRecords.constFind(serial);
        if (found == m_mapExportRecords.constEnd())
        {
            continue;
        }
        const Rekmo::VehicleORVIXImageInfo& record = found.value();
        const QString file =
            ExportFileName(m_strExportFolder, OxelGUIToolkit::ConvertToUnicode(record.strPictureName.c_str()), counter);
        if (file.isEmpty())
        {
            m_bExportSuccess = false;
            continue;
        }
        tessel::AbstractNorvDeviceStruct device;
        DeviceLogin(m_strExportDeviceGUID, device);
        unsigned char* buffer = nullptr;
        unsigned int length = 0;
        // A picture that did not come is told by why it did not come, not by the refused write of nothing after.
        const bool fetched = tessel::CSmartImageSearchController::DownloadPicture(
            buffer, length, device.stDetail.stLoginParam, record.strPictureUrl);
        // Taken straight after the download, before a later call can replace the client's last
        // error.
        const Tamber::Error::_ErrorCode fetchError{kNetworkUtilsModule, static_cast<int>(NET_UTILS_GetLastError())};
        const std::string path = OxelGUIToolkit::ConvertFromUnicode(file);
        if (storage == nullptr || !storage->WritePicture(buffer, length, path.c_str(), path.c_str(), false))
        {
            m_bExportSuccess = false;
            // Each failure overwrites the one before, so the message names the last.
            m_exportError = fetched ? Tamber::Error::GetLastError() : fetchError;
        }
        delete[] buffer;
    }
}

// Connected by its name through the SLOT text in OnExportBtnClicked, so a rename has to change
// both places; the compiler does not notice a mismatch.
void CSmartPictureVehicleORVIXDlg::OnCancelDownload()
{
    m_bStopExport = true;
}

// The tile size follows from the grid's size, so each resize rebuilds the tiles from the kept
// pictures.
void CSmartPictureVehicleORVIXDlg::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QWidget::resizeEvent(event);
}

// A page filled while the window was hidden may have used an outdated grid size; the tiles are
// measured again when it appears.
void CSmartPictureVehicleORVIXDlg::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QWidget::showEvent(event);
}
} // namespace Tessel
