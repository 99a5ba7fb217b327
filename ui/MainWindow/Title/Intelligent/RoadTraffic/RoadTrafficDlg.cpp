#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficResources.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficSearchManager.h"
#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui_RoadTrafficUi.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/SafeNamePart.h"
#include "logical/Local/PictureStorage.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/BasicCapability.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QRegExp>
#include <QtGui/QPixmap>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "RoadTraffic";
const char kLoadingAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char kPreviewIcon[] = ":/Tessel/Menu/Images/System/Menu/SnapShot.png";
constexpr int kVehicleDetection = 27;
constexpr int kMixedTraffic = 28;
constexpr int kViolations = 29;
constexpr int kAllProvinces = 255;
constexpr int kChineseLanguage = 1;
constexpr int kPictureListRole = 807;
constexpr int kLoginIDRole = 806;
constexpr int kCameraIDRole = 676;
const char kItemSeparator[] = "###";
const char kSizeSeparator[] = "***";

constexpr int kMaxExportPath = 219; // a path of this length or more is refused
const QString kCsvSuffix = QStringLiteral(".csv");

CRoadTrafficDlg::FolderDialogHook& Hook()
{
    static CRoadTrafficDlg::FolderDialogHook hook;
    return hook;
}

CRoadTrafficDlg::FileDialogHook& SaveHook()
{
    static CRoadTrafficDlg::FileDialogHook hook;
    return hook;
}

// A fixed-width text field of a device record, up to its first zero byte within the field.
QString FieldText(const char* field, std::size_t width)
{
    return OxelGUIToolkit::ConvertToUnicode(std::string(field, strnlen(field, width)).c_str());
}

QString Item(const DAXO_FIND_PICTURE& record)
{
    return OxelGUIToolkit::ConvertToUnicode(
               std::string(record.sFileName, strnlen(record.sFileName, sizeof(record.sFileName))).c_str()) +
           QString::fromLatin1(kSizeSeparator) + QString::number(record.dwFileSize);
}

QString FileName(const DAXO_FIND_PICTURE& record)
{
    return OxelGUIToolkit::ConvertToUnicode(
        std::string(record.sFileName, strnlen(record.sFileName, sizeof(record.sFileName))).c_str());
}

// A name part from the device that cannot leave the folder it is joined to.
QString SafePart(const QString& part)
{
    return QString::fromStdString(tessel::SafeNamePart(part.toStdString()));
}

// Whether path lies inside folder (a capture's subfolder directly inside the chosen one).
bool Inside(const QString& folder, const QString& path)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean.startsWith(root + QLatin1Char('/')) && clean.size() > root.size() + 1;
}
} // namespace

CRoadTrafficDlg::CRoadTrafficDlg(QWidget* parent) : QFrame(parent), m_pUi(new Ui_RoadTrafficUi)
{
    InitRoadTrafficResources();
    m_pUi->setupUi(this);
    if (CRoadTrafficSearchManager::Current() == nullptr)
    {
        CRoadTrafficSearchManager::Instance(this);
    }
    connect(m_pUi->m_pBtnSearch, &QPushButton::clicked, this, &CRoadTrafficDlg::OnBtnSearch);
    connect(m_pUi->m_pBtnDownload, &QPushButton::clicked, this, &CRoadTrafficDlg::OnBtnDownload);
    connect(m_pUi->m_pSnapshotFileList, &OxelGUIToolkit::CTableWidget::SignalClicked, this,
            &CRoadTrafficDlg::OnClickAction);
    connect(m_pUi->pCameraTreeView, &OxelGUIToolkit::CTreeView::SignalClicked, this,
            &CRoadTrafficDlg::OnClickTreeItem);
    connect(m_pUi->m_pSnapshotTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRoadTrafficDlg::OnSnapshotTypeChanged);
    connect(m_pUi->m_pBtnExportInformation, &QPushButton::clicked, this,
            &CRoadTrafficDlg::OnExportVehicleInformation);
    // Emitted on the library's thread: the final status is handled on the GUI thread.
    connect(this, &CRoadTrafficDlg::SignalCallBackResult, this, &CRoadTrafficDlg::OnCallBackResult);
    InitUiParam();
}

CRoadTrafficDlg::~CRoadTrafficDlg()
{
    // No callback may reach the page once it is gone.
    StopCallBack();
    delete m_pUi;
}

void CRoadTrafficDlg::SetFileDialogHook(FileDialogHook hook)
{
    SaveHook() = std::move(hook);
}

void CRoadTrafficDlg::SetFolderDialogHook(FolderDialogHook hook)
{
    Hook() = std::move(hook);
}

void CRoadTrafficDlg::InitUiParam()
{
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    m_pCameraModel = new Vistrel::CEncodeLogicModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this,
                                                    CHeatMapCameraModel::NodeParam());
    m_pUi->pCameraTreeView->setModel(m_pCameraModel);
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);
    m_pUi->pCameraTreeView->setHeaderHidden(true);

    QComboBox* types = m_pUi->m_pSnapshotTypeCmb;
    disconnect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CRoadTrafficDlg::OnSnapshotTypeChanged);
    types->clear();
    types->addItem(tr("Vehicle Detection"), kVehicleDetection);
    types->addItem(tr("Mixed-traffic Detection"), kMixedTraffic);
    types->addItem(tr("Traffic Violations"), kViolations);
    connect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRoadTrafficDlg::OnSnapshotTypeChanged);
    // The type's value stands for the index here; the current item (the first) decides.
    OnSnapshotTypeChanged(kVehicleDetection);

    QComboBox* provinces = m_pUi->m_pComboBoxProvince;
    provinces->clear();
    provinces->addItem(tr("All"), kAllProvinces);
    for (int value = 1; value <= 34; ++value)
    {
        provinces->addItem(GetProvinceNameByType(value), value);
    }
    provinces->setCurrentIndex(provinces->findData(kAllProvinces));
    const bool chinese =
        OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance()->GetCurrentLanguage() == kChineseLanguage;
    m_pUi->m_pLabelProvince->setVisible(chinese);
    provinces->setVisible(chinese);

    m_pUi->m_pLineEditPlateNo->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[0-9a-zA-Z]{16}"), Qt::CaseSensitive), this));
    // The pattern asks for 16; the validator lets fewer pass as intermediate, so the length is what bounds it.
    m_pUi->m_pLineEditPlateNo->setMaxLength(16);

    const QDate today = QDate::currentDate();
    m_pUi->m_pSnapshotStartDateTime->setLocale(QLocale::system());
    m_pUi->m_pSnapshotStopDateTime->setLocale(QLocale::system());
    m_pUi->m_pSnapshotStartDateTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pUi->m_pSnapshotStopDateTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pSnapshotFileList;
    table->SetHeaderLabels({tr("Index"), tr("Time"), tr("Plate Num"), tr("Type"), tr("Picture")});
    // The time and type columns are wider than the others so that a whole capture time and the longest vehicle
    // type show at the client's font.
    const int widths[] = {90, 190, 150, 190, 150};
    for (int column = 0; column < 5; ++column)
    {
        table->setColumnWidth(column, widths[column]);
    }
    table->SetHeaderCheckable(0, true);
    table->SetHeaderCheckState(0, false);
    m_pUi->m_pBtnExportInformation->hide();
    m_bVehicleDetection = true;
}

void CRoadTrafficDlg::OnSnapshotTypeChanged(int index)
{
    if (index == -1)
    {
        return;
    }
    m_bVehicleDetection = m_pUi->m_pSnapshotTypeCmb->currentData().toInt() == kVehicleDetection;
    m_pUi->m_pBtnExportInformation->setVisible(m_bVehicleDetection && m_bSupportVehicleInfo);
}

void CRoadTrafficDlg::OnClickTreeItem(const QModelIndex& index)
{
    if (!index.isValid() || !index.parent().isValid())
    {
        return;
    }
    CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::ICamera* camera =
        client != nullptr ? client->GetICameraByID(index.data(kCameraIDRole).toUInt()) : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    Cravel::BasicCapability capability{std::string()};
    unsigned int error = 0;
    if (!Cravel::BasicCapability::GetBasicCapability(capability, error, camera->GetUserID()))
    {
        TLOG_WARN(kLogCategory, "Failed to GetBasicCapability, error code: %d", static_cast<int>(error));
        return;
    }
    m_bSupportVehicleInfo = capability.bVehicleInfo;
    m_pUi->m_pBtnExportInformation->setVisible(m_bSupportVehicleInfo && m_bVehicleDetection);
}

void CRoadTrafficDlg::Notify(const QString& text)
{
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this);
}

void CRoadTrafficDlg::OnBtnSearch()
{
    const QModelIndex index = m_pUi->pCameraTreeView->currentIndex();
    if (!index.isValid() || !index.parent().isValid())
    {
        Notify(tr("Please select a camera."));
        return;
    }
    m_nCameraID = index.data(kCameraIDRole).toInt();
    CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::ICamera* camera = client != nullptr ? client->GetICameraByID(static_cast<unsigned int>(m_nCameraID)) : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    const QDateTime start = m_pUi->m_pSnapshotStartDateTime->dateTime();
    const QDateTime stop = m_pUi->m_pSnapshotStopDateTime->dateTime();
    if (!(start < stop))
    {
        Notify(tr("The start time can't be later than or equal to end time."));
        return;
    }
    const long begin = static_cast<long>(start.toTime_t());
    const long end = static_cast<long>(stop.toTime_t());
    const int type = m_pUi->m_pSnapshotTypeCmb->currentData().toInt();
    const int province = m_pUi->m_pComboBoxProvince->currentData().toInt();
    const std::string plate = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditPlateNo->text());
    m_pUi->m_pSnapshotFileList->Clear();
    m_pUi->m_pSnapshotFileList->setColumnHidden(3, type != kMixedTraffic);
    CRoadTrafficSearchManager* manager = CRoadTrafficSearchManager::Instance(this);
    manager->SearchRoadTrafficData(camera->ToStruct(), begin, end, type, plate, province);
    m_struResult.Clear();
    manager->GetRoadTrafficData(m_struResult);
    if (m_struResult.vecPictures.empty())
    {
        Notify(tr("No file found."));
        return;
    }
    ShowRoadTraffic();
}

void CRoadTrafficDlg::ProcessSearchResult(std::vector<DAXO_FIND_PICTURE>& out) const
{
    out.clear();
    const std::vector<DAXO_FIND_PICTURE>& pictures = m_struResult.vecPictures;
    for (std::size_t index = 0; index < pictures.size(); ++index)
    {
        if (index == 0 || pictures[index - 1].byContinue == 0)
        {
            out.push_back(pictures[index]);
        }
    }
}

void CRoadTrafficDlg::ShowRoadTraffic()
{
    std::vector<DAXO_FIND_PICTURE> rows;
    ProcessSearchResult(rows);
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    const QPixmap icon(QString::fromLatin1(kPreviewIcon));
    int number = 0;
    for (const DAXO_FIND_PICTURE& record : rows)
    {
        ++number;
        auto* item = new (std::nothrow) OxelGUIToolkit::CTreeViewItem();
        if (item == nullptr)
        {
            continue;
        }
        item->SetData(0, number, Qt::DisplayRole);
        item->SetData(0, Qt::Unchecked, Qt::CheckStateRole);
        item->SetData(1,
                      QString::fromStdString(IntelligentHelper::StdTimeToSimpStr(
                          IntelligentHelper::DVRTime2TimeT(record.struTime))),
                      Qt::DisplayRole);
        item->SetData(2,
                      OxelGUIToolkit::ConvertToUnicode(
                          std::string(record.sLicense, strnlen(record.sLicense, sizeof(record.sLicense))).c_str()),
                      Qt::DisplayRole);
        item->SetData(3, GetVehicleType(record.byVehicleType), Qt::DisplayRole);
        item->SetData(4, icon, OxelGUIToolkit::RightPixmapRole);
        item->SetData(4, tr("Preview"), OxelGUIToolkit::RightPixmapToolTipRole);
        item->SetData(4, GetAllFileNameByFistFileNameAndSize(FileName(record)), kPictureListRole);
        item->SetData(4, m_struResult.nLoginID, kLoginIDRole);
        items.append(item);
    }
    m_pUi->m_pSnapshotFileList->AddTopLevelItems(items);
    m_pUi->m_pSnapshotFileList->scrollToTop();
}

QString CRoadTrafficDlg::GetAllFileNameByFistFileNameAndSize(const QString& firstName) const
{
    const std::vector<DAXO_FIND_PICTURE>& pictures = m_struResult.vecPictures;
    for (std::size_t index = 0; index < pictures.size(); ++index)
    {
        if (FileName(pictures[index]) != firstName)
        {
            continue;
        }
        if (pictures[index].byContinue == 0)
        {
            return Item(pictures[index]);
        }
        QStringList list;
        for (std::size_t next = index; next < pictures.size(); ++next)
        {
            list.append(Item(pictures[next]));
            if (pictures[next].byContinue == 0)
            {
                break;
            }
        }
        return list.join(QString::fromLatin1(kItemSeparator));
    }
    return QString();
}

QString CRoadTrafficDlg::GetVehicleType(int code)
{
    const tessel::AlarmDetailsTranslation& texts = tessel::g_struAlarmDetailsTranslation;
    switch (code)
    {
    case 0:
        return QString::fromStdString(texts.m_strOtherType);
    case 1:
        return QString::fromStdString(texts.m_strBus);
    case 2:
        return QString::fromStdString(texts.m_strTruck);
    case 3:
        return QString::fromStdString(texts.m_strCar);
    case 4:
        return QString::fromStdString(texts.m_strMiniBus);
    case 5:
        return QString::fromStdString(texts.m_strSmallTruck);
    case 6:
        return QString::fromStdString(texts.m_strPedestrian);
    case 7:
        return QString::fromStdString(texts.m_strTumbrel);
    case 8:
        return QString::fromStdString(texts.m_strTrike);
    case 9:
        return QString::fromStdString(texts.m_strSUVMPV);
    case 11:
        return QString::fromStdString(texts.m_strMotorVehicle);
    case 12:
        return QString::fromStdString(texts.m_strNonMotorVehicle);
    default:
        return QString();
    }
}

QString CRoadTrafficDlg::GetProvinceNameByType(int value)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Ao"),       QT_TRANSLATE_NOOP("QObject", "BeiJing"),
        QT_TRANSLATE_NOOP("QObject", "Chongqing"), QT_TRANSLATE_NOOP("QObject", "Ming"),
        QT_TRANSLATE_NOOP("QObject", "GanSu"),    QT_TRANSLATE_NOOP("QObject", "Yue"),
        QT_TRANSLATE_NOOP("QObject", "GuiLin"),   QT_TRANSLATE_NOOP("QObject", "GuiZhou"),
        QT_TRANSLATE_NOOP("QObject", "Qiong"),    QT_TRANSLATE_NOOP("QObject", "Hebei"),
        QT_TRANSLATE_NOOP("QObject", "Henan"),    QT_TRANSLATE_NOOP("QObject", "Hei"),
        QT_TRANSLATE_NOOP("QObject", "E"),        QT_TRANSLATE_NOOP("QObject", "Xiang"),
        QT_TRANSLATE_NOOP("QObject", "JiLin"),    QT_TRANSLATE_NOOP("QObject", "Su"),
        QT_TRANSLATE_NOOP("QObject", "Jiangxi"),  QT_TRANSLATE_NOOP("QObject", "Liao"),
        QT_TRANSLATE_NOOP("QObject", "Meng"),     QT_TRANSLATE_NOOP("QObject", "Ning"),
        QT_TRANSLATE_NOOP("QObject", "Qing"),     QT_TRANSLATE_NOOP("QObject", "Lu"),
        QT_TRANSLATE_NOOP("QObject", "Shanxi"),   QT_TRANSLATE_NOOP("QObject", "Shan"),
        QT_TRANSLATE_NOOP("QObject", "Hu"),       QT_TRANSLATE_NOOP("QObject", "Chuan"),
        QT_TRANSLATE_NOOP("QObject", "Tai"),      QT_TRANSLATE_NOOP("QObject", "jing"),
        QT_TRANSLATE_NOOP("QObject", "Zang"),     QT_TRANSLATE_NOOP("QObject", "Gang"),
        QT_TRANSLATE_NOOP("QObject", "Xing"),     QT_TRANSLATE_NOOP("QObject", "Yun"),
        QT_TRANSLATE_NOOP("QObject", "Zhe"),      QT_TRANSLATE_NOOP("QObject", "Wan"),
    };
    if (value < 1 || value > 34)
    {
        return QString();
    }
    return QObject::tr(names[value - 1]);
}

void CRoadTrafficDlg::OnClickAction(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role)
{
    if (role != OxelGUIToolkit::RightPixmapRole || !index.isValid())
    {
        return;
    }
    const unsigned int loginID = index.data(kLoginIDRole).toUInt();
    const QString list = index.data(kPictureListRole).toString();
    if (loginID == 0xFFFFFFFFu)
    {
        return;
    }
    std::unique_ptr<CRoadTrafficPictureDlg> viewer(new CRoadTrafficPictureDlg(this));
    if (viewer->SetSearchCondition(loginID, list))
    {
        viewer->exec();
    }
}

void CRoadTrafficDlg::OnBtnDownload()
{
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pSnapshotFileList;
    QStringList lists;
    for (int row = 0; row < table->TopLevelItemCount(); ++row)
    {
        const QModelIndex check = table->GetIndex(row, 0);
        if (check.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            lists.append(table->GetIndex(row, 4).data(kPictureListRole).toString());
        }
    }
    if (lists.isEmpty())
    {
        Notify(tr("Please select picture(s)."));
        return;
    }
    const QString caption = tr("Export Pictures");
    const QString folder =
        Hook() ? Hook()(caption)
               : QFileDialog::getExistingDirectory(this, caption, QStringLiteral("."),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
    {
        return;
    }
    m_strPictureFolder = folder + QLatin1Char('/');
    m_bDownloadCancelled = false;
    m_listDownloads = lists;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CRoadTrafficDlg::WaitForDownLoad, SLOT(OnCancelDownload()), OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(kLoadingAnimation), tr("Processing..."));
    if (m_bDownloadCancelled)
    {
        Notify(tr("Downloading picture(s) failed."));
    }
    else if (m_bDownloadSucceeded)
    {
        Notify(tr("Picture(s) are downloaded."));
    }
    else
    {
        CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        Notify(tr("Downloading picture(s) failed.") + (client != nullptr ? client->GetErrorInfo() : QString()));
    }
}

void CRoadTrafficDlg::OnCancelDownload()
{
    m_bDownloadCancelled = true;
}

void CRoadTrafficDlg::WaitForDownLoad()
{
    m_bDownloadSucceeded = true;
    m_strDownloadedNames.clear();
    const unsigned int loginID = static_cast<unsigned int>(m_struResult.nLoginID);
    for (const QString& list : m_listDownloads)
    {
        if (m_bDownloadCancelled)
        {
            m_bDownloadSucceeded = false;
            break;
        }
        const QStringList items =
            list.split(QString::fromLatin1(kItemSeparator), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (items.size() == 1)
        {
            const QStringList parts = items.first().split(QString::fromLatin1(kSizeSeparator));
            const QString name = parts.value(0);
            m_strDownloadedNames.append(name);
            if (!ProcessOneDownloadFile(loginID, m_strPictureFolder, name, parts.value(1).toInt(), false))
            {
                m_bDownloadSucceeded = false;
            }
            continue;
        }
        const QString capture =
            GetPictureNameByDevicePictureName(items.first().split(QString::fromLatin1(kSizeSeparator)).value(0));
        for (const QString& item : items)
        {
            const QStringList parts = item.split(QString::fromLatin1(kSizeSeparator));
            const QString name = parts.value(0);
            m_strDownloadedNames.append(name);
            if (!ProcessOneDownloadFile(loginID, m_strPictureFolder + capture, name, parts.value(1).toInt(), true))
            {
                m_bDownloadSucceeded = false;
            }
        }
    }
}

QString CRoadTrafficDlg::GetPictureNameByDevicePictureName(const QString& deviceName)
{
    const int at = deviceName.indexOf(QLatin1Char('@'));
    const QString base = at >= 0 ? deviceName.left(at) : deviceName;
    const int count = base.isEmpty() ? 0 : m_strDownloadedNames.count(base, Qt::CaseSensitive);
    // The count follows the device names; the name written is made safe.
    const QString safe = SafePart(base);
    return count > 1 ? safe + QLatin1Char('_') + QString::number(count - 1) : safe;
}

bool CRoadTrafficDlg::ProcessOneDownloadFile(unsigned int loginID, const QString& folder, const QString& deviceName,
                                             int size, bool createFolder)
{
    if (loginID == 0xFFFFFFFFu || size <= 0)
    {
        return false;
    }
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[static_cast<std::size_t>(size)]);
    if (!buffer)
    {
        return false;
    }
    std::memset(buffer.get(), 0, static_cast<std::size_t>(size));
    unsigned int returned = 0;
    const std::string name = OxelGUIToolkit::ConvertFromUnicode(deviceName);
    if (!DAXO_GetPicture_V30(static_cast<int>(loginID), name.c_str(), reinterpret_cast<char*>(buffer.get()),
                             static_cast<unsigned int>(size), &returned))
    {
        Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
        TLOG_ERROR(kLogCategory, "Filed to DAXO_GetPicture_V30, Picture size = %d", size);
        return false;
    }
    const QString path = folder + QLatin1Char('/') + GetPictureNameByDevicePictureName(deviceName) +
                         QStringLiteral(".jpg");
    // Device names never lead outside the chosen folder, nor a capture's folder outside it.
    if (!Inside(m_strPictureFolder, folder + QStringLiteral("/x")) || !Inside(folder, path))
    {
        Tamber::Error::SetLastError(0, 3);
        return false;
    }
    // What the device delivered, not the listed size: a shorter picture would get a tail of zeros.
    const unsigned int length =
        returned > 0 && returned < static_cast<unsigned int>(size) ? returned : static_cast<unsigned int>(size);
    return Tamber::CSingleton<tessel::CPictureStorage>::Instance()->WritePicture(buffer.get(), length,
                                OxelGUIToolkit::ConvertFromUnicode(folder).c_str(),
                                OxelGUIToolkit::ConvertFromUnicode(path).c_str(), createFolder);
}
void VehicleInformationCallBack(unsigned int type, void* data, unsigned int length, void* page)
{
    auto* dialog = static_cast<CRoadTrafficDlg*>(page);
    if (data == nullptr || dialog == nullptr)
    {
        return;
    }
    if (type == DAXO_CALLBACK_TYPE_DATA)
    {
        // Only what the library delivered is read; a short record keeps zeros.
        DAXO_VEHICLE_INFO_CFG record;
        std::memcpy(&record, data, std::min<std::size_t>(length, sizeof(record)));
        dialog->SaveToMemory(record);
        dialog->SetProcessedFlag(true);
        return;
    }
    if (type != DAXO_CALLBACK_TYPE_STATUS || length < sizeof(std::uint32_t))
    {
        return;
    }
    std::uint32_t status = 0;
    std::memcpy(&status, data, sizeof(status));
    if (status == DAXO_CALLBACK_STATUS_FAILED)
    {
        dialog->EmitCallBackResultSignal(static_cast<int>(status));
        dialog->SetProcessedFlag(false);
    }
    else if (status == DAXO_CALLBACK_STATUS_SUCCESS)
    {
        dialog->EmitCallBackResultSignal(static_cast<int>(status));
    }
}

void CRoadTrafficDlg::OnExportVehicleInformation()
{
    const QModelIndex index = m_pUi->pCameraTreeView->currentIndex();
    if (!index.isValid() || !index.parent().isValid())
    {
        Notify(tr("Please select a camera."));
        return;
    }
    m_nCameraID = index.data(kCameraIDRole).toInt();
    CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::ICamera* camera =
        client != nullptr ? client->GetICameraByID(static_cast<unsigned int>(m_nCameraID)) : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    const QString caption = tr("Export Vehicle Data");
    const QString name = SetExcelFileName();
    // The file is comma-separated text: offered and named as such, since a spreadsheet program refuses it under a
    // workbook's name.
    const QString filter = tr("CSV File (*.csv)");
    QString path =
        SaveHook() ? SaveHook()(caption, name, filter) : QFileDialog::getSaveFileName(this, caption, name, filter);
    if (path.isEmpty())
    {
        return;
    }
    if (!path.endsWith(kCsvSuffix, Qt::CaseInsensitive))
    {
        path += kCsvSuffix;
    }
    m_strFilePath = QDir::toNativeSeparators(path);
    if (m_strFilePath.size() >= kMaxExportPath)
    {
        Notify(tr("Exporting failed.") + tr("The file path should be less than 219 characters."));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_vecVehicleRecords.clear();
    }
    m_bProcessed = false;
    StartCallBack(camera);
}

QString CRoadTrafficDlg::SetExcelFileName() const
{
    const QString format = QStringLiteral("yyyyMMddhhmmss");
    return m_pUi->m_pSnapshotStartDateTime->dateTime().toString(format) + QLatin1Char('-') +
           m_pUi->m_pSnapshotStopDateTime->dateTime().toString(format);
}

bool CRoadTrafficDlg::StartCallBack(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    if (StopCallBack())
    {
        // What the closed fetch delivered up to its close is not this fetch's.
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_vecVehicleRecords.clear();
        m_bProcessed = false;
    }
    const int loginID = camera->GetUserID();
    const int channel = camera->GetChannelNo();
    if (!(m_pUi->m_pSnapshotStartDateTime->dateTime() < m_pUi->m_pSnapshotStopDateTime->dateTime()))
    {
        Notify(tr("The start time can't be later than or equal to end time."));
        return false;
    }
    DAXO_VEHICLE_INFO_COND condition{}; // every byte 0
    condition.dwSize = sizeof(condition);
    GetConditionStruct(condition);
    condition.lChannel = channel;
    m_lRemoteConfigHandle = DAXO_StartRemoteConfig(loginID, DAXO_GET_VEHICLE_INFO, &condition, sizeof(condition),
                                                   VehicleInformationCallBack, this);
    if (m_lRemoteConfigHandle < 0)
    {
        m_lRemoteConfigHandle = -1;
        Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
        // The user chose a file and waits for it: a fetch the device refuses is said, not left silent.
        CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        Notify(tr("Export failed.") + (client != nullptr ? client->GetErrorInfo() : QString()));
        return false;
    }
    return true;
}

void CRoadTrafficDlg::GetConditionStruct(DAXO_VEHICLE_INFO_COND& condition) const
{
    const time_t start = static_cast<time_t>(m_pUi->m_pSnapshotStartDateTime->dateTime().toTime_t());
    const time_t end = static_cast<time_t>(m_pUi->m_pSnapshotStopDateTime->dateTime().toTime_t());
    condition.struStartTime = IntelligentHelper::TimeT2DVRTime(start);
    condition.struEndTime = IntelligentHelper::TimeT2DVRTime(end);
    // A bounded copy: a plate of 16 bytes or more is not terminated.
    const std::string plate = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditPlateNo->text());
    std::memcpy(condition.sLicense, plate.data(), std::min(plate.size(), sizeof(condition.sLicense)));
    condition.byFixed = 255;
}

bool CRoadTrafficDlg::StopCallBack()
{
    if (m_lRemoteConfigHandle == -1)
    {
        return false;
    }
    DAXO_StopRemoteConfig(m_lRemoteConfigHandle);
    m_lRemoteConfigHandle = -1;
    return true;
}

void CRoadTrafficDlg::EmitCallBackResultSignal(int status)
{
    emit SignalCallBackResult(status);
}

void CRoadTrafficDlg::SetProcessedFlag(bool processed)
{
    m_bProcessed = processed;
}

void CRoadTrafficDlg::SaveToMemory(DAXO_VEHICLE_INFO_CFG& record)
{
    if (record.dwSize == 0)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_vecVehicleRecords.push_back(record);
}

std::vector<DAXO_VEHICLE_INFO_CFG> CRoadTrafficDlg::GetVehicleRecords() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_vecVehicleRecords;
}

void CRoadTrafficDlg::OnCallBackResult(int status)
{
    if (status == static_cast<int>(DAXO_CALLBACK_STATUS_FAILED))
    {
        StopCallBack();
        Notify(tr("Export failed."));
    }
    else if (status == static_cast<int>(DAXO_CALLBACK_STATUS_SUCCESS))
    {
        StopCallBack();
        if (m_bProcessed)
        {
            ExportExcel();
        }
        else
        {
            Notify(tr("No data is returned."));
        }
    }
}

void CRoadTrafficDlg::ExportExcel()
{
    if (GetVehicleRecords().empty())
    {
        return;
    }
    WriteVehicleToExcel();
}

void CRoadTrafficDlg::WriteVehicleToExcel()
{
    CCSVParser writer(this);
    if (!writer.OpenFile(m_strFilePath))
    {
        Notify(tr("File has opened, please close it first and try again."));
        return;
    }
    // Told on the writing thread, before the write returns.
    auto written = std::make_shared<std::atomic<int>>(0);
    connect(
        &writer, &CCSVParser::SignalWriteOver, &writer, [written](int result) { written->store(result); },
        Qt::DirectConnection);
    writer.AppendLine({tr("Index"), tr("Camera"), tr("Device No."), tr("License Plate Number"), tr("Capture Time"),
                       tr("Country"), tr("Lane"), tr("Direction"), tr("Validity"), tr("Matching Result")});
    std::vector<DAXO_VEHICLE_INFO_CFG> records = GetVehicleRecords();
    for (DAXO_VEHICLE_INFO_CFG& record : records)
    {
        writer.AppendLine(listdaStructConvertToStringList(record));
    }
    writer.WriteCSVFileWithChase();
    writer.CloseFile();
    // Only a file that was written is reported as exported.
    Notify(written->load() != 0 ? tr("Export completed.") : tr("Export failed."));
}

QStringList CRoadTrafficDlg::listdaStructConvertToStringList(DAXO_VEHICLE_INFO_CFG& record)
{
    const std::string time =
        IntelligentHelper::StdTimeToSimpStr(IntelligentHelper::DVRTime2TimeT(record.struCaptureTime));
    return {QString::number(record.dwIndex),
            FieldText(record.sCamera, sizeof(record.sCamera)),
            QStringLiteral("'") + FieldText(record.sDeviceNo, sizeof(record.sDeviceNo)),
            FieldText(record.sLicense, sizeof(record.sLicense)),
            QString::fromUtf8(time.c_str()),
            GetCountryName(record.byCountry),
            QString::number(record.byLane),
            GetDirection(record.byDirection),
            QString::number(record.byValidity) + QLatin1Char('%'),
            GetMatchResult(record.byMatchResult)};
}

QString CRoadTrafficDlg::GetDirection(int code)
{
    switch (code)
    {
    case 0:
    case 8:
        return QObject::tr("Unknown");
    case 1:
        return QObject::tr("Reverse");
    case 2:
        return QObject::tr("Forward");
    default:
        return QString();
    }
}

QString CRoadTrafficDlg::GetMatchResult(int code)
{
    switch (code)
    {
    case 1:
        return tr("Whitelist");
    case 2:
        return tr("Blacklist");
    case 3:
        return tr("other");
    default:
        return QString();
    }
}

QString CRoadTrafficDlg::GetCountryName(int code)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Unknown"),
        QT_TRANSLATE_NOOP("QObject", "Czech Republic"),
        QT_TRANSLATE_NOOP("QObject", "France"),
        QT_TRANSLATE_NOOP("QObject", "Germany"),
        QT_TRANSLATE_NOOP("QObject", "Spain"),
        QT_TRANSLATE_NOOP("QObject", "Italy"),
        QT_TRANSLATE_NOOP("QObject", "Netherlands"),
        QT_TRANSLATE_NOOP("QObject", "Poland"),
        QT_TRANSLATE_NOOP("QObject", "Slovakia"),
        QT_TRANSLATE_NOOP("QObject", "Belorussia"),
        QT_TRANSLATE_NOOP("QObject", "Moldova"),
        QT_TRANSLATE_NOOP("QObject", "Russia"),
        QT_TRANSLATE_NOOP("QObject", "Ukraine"),
        QT_TRANSLATE_NOOP("QObject", "Belgium"),
        QT_TRANSLATE_NOOP("QObject", "Bulgaria"),
        QT_TRANSLATE_NOOP("QObject", "Denmark"),
        QT_TRANSLATE_NOOP("QObject", "Finland"),
        QT_TRANSLATE_NOOP("QObject", "Great Britain"),
        QT_TRANSLATE_NOOP("QObject", "Greece"),
        QT_TRANSLATE_NOOP("QObject", "Croatia"),
        QT_TRANSLATE_NOOP("QObject", "Hungary"),
        QT_TRANSLATE_NOOP("QObject", "Israel"),
        QT_TRANSLATE_NOOP("QObject", "Luxembourg"),
        QT_TRANSLATE_NOOP("QObject", "Macedonia"),
        QT_TRANSLATE_NOOP("QObject", "Norway"),
        QT_TRANSLATE_NOOP("QObject", "Portugal"),
        QT_TRANSLATE_NOOP("QObject", "Romania"),
        QT_TRANSLATE_NOOP("QObject", "Serbia"),
        QT_TRANSLATE_NOOP("QObject", "Azerbaijan"),
        QT_TRANSLATE_NOOP("QObject", "Georgia"),
        QT_TRANSLATE_NOOP("QObject", "Kazakhstan"),
        QT_TRANSLATE_NOOP("QObject", "Lithuania"),
        QT_TRANSLATE_NOOP("QObject", "Turkmenistan"),
        QT_TRANSLATE_NOOP("QObject", "Uzbekistan"),
        QT_TRANSLATE_NOOP("QObject", "Latvia"),
        QT_TRANSLATE_NOOP("QObject", "Estonia"),
        QT_TRANSLATE_NOOP("QObject", "Albania"),
        QT_TRANSLATE_NOOP("QObject", "Austria"),
        QT_TRANSLATE_NOOP("QObject", "Bosnia and Herzegovina"),
        QT_TRANSLATE_NOOP("QObject", "Ireland"),
        QT_TRANSLATE_NOOP("QObject", "Iceland"),
        QT_TRANSLATE_NOOP("QObject", "Vatican"),
        QT_TRANSLATE_NOOP("QObject", "Malta"),
        QT_TRANSLATE_NOOP("QObject", "Sweden"),
        QT_TRANSLATE_NOOP("QObject", "Switzerland"),
        QT_TRANSLATE_NOOP("QObject", "Cyprus"),
        QT_TRANSLATE_NOOP("QObject", "Turkey"),
        QT_TRANSLATE_NOOP("QObject", "Slovenia"),
        QT_TRANSLATE_NOOP("QObject", "Montenegro"),
        QT_TRANSLATE_NOOP("QObject", "Kosovo"),
        QT_TRANSLATE_NOOP("QObject", "Andorra"),
        QT_TRANSLATE_NOOP("QObject", "Armenia"),
        QT_TRANSLATE_NOOP("QObject", "Monaco"),
        QT_TRANSLATE_NOOP("QObject", "Liechtenstein"),
        QT_TRANSLATE_NOOP("QObject", "San Marino"),
    };
    constexpr int kNamed = static_cast<int>(sizeof(names) / sizeof(names[0]));
    if (code >= 0 && code < kNamed)
    {
        return QObject::tr(names[code]);
    }
    if (code == 254)
    {
        return QObject::tr("Unknown");
    }
    if (code == 255)
    {
        return QObject::tr("all");
    }
    return QString();
}
} // namespace Tessel
