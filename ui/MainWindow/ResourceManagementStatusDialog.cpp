#include "ui/MainWindow/ResourceManagementStatusDialog.h"

#include "ui_ResourceManagementStatusDialog.h"

#include "logical/CustomConfig.h"
#include "logical/Entity/GroupManager.h"
#include "ui/MainWindow/ResourceManagementStatusModel.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFile>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <tuple>
#include <vector>

namespace Tessel
{
namespace
{
constexpr int kColumnWidth = 250;
constexpr int kWidth = 790;
constexpr int kHeight = 660;
constexpr int kTallHeight = 685;

enum Row
{
    ENCODING_DEVICE,
    STORAGE_SERVER,
    CLOUD_DEVICE,
    GROUP,
    CAMERA,
    ALARM_INPUT,
    ROW_COUNT,
};
} // namespace

CResourceManagementStatusDialog::CResourceManagementStatusDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui::ResourceManagementStatusDialog),
      m_pModel(new CResourceManagementStatusModel(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Resources Overview"));
    SetCloseBtnVisible(true);
    QFile styleSheet(
        QStringLiteral(":/Tessel/Qss/Qss/ResourceManagementStatusDialog/ResourceManagementStatusTable.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
    {
        setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    }
    OxelGUIToolkit::CTableView* table = m_pUi->mResourceTable;
    table->setModel(m_pModel);
    table->setRootIsDecorated(false);
    for (int column = 0; column < m_pModel->columnCount(); ++column)
    {
        table->setColumnWidth(column, kColumnWidth);
    }
}

CResourceManagementStatusDialog::~CResourceManagementStatusDialog()
{
    delete m_pUi;
}

void CResourceManagementStatusDialog::InitResourceStatusTable()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    const QString failed = tr("Initialize data failed.");
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();

    std::vector<ResourceStatus> rows(ROW_COUNT);
    const QString zero = QStringLiteral("0");
    for (ResourceStatus& row : rows)
    {
        row.strUsed = zero;
        row.strTotal = zero;
    }
    rows[ENCODING_DEVICE].strResourceName = tr("Encoding Device");
    rows[STORAGE_SERVER].strResourceName = tr("Storage Server Management");
    rows[CLOUD_DEVICE].strResourceName = tr("%1 Device").arg(facade != nullptr ? facade->GetQueltTrans() : QString());
    rows[GROUP].strResourceName = tr("Group");
    rows[CAMERA].strResourceName = tr("Camera");
    rows[ALARM_INPUT].strResourceName = tr("Alarm Input");
    setFixedSize(kWidth, kHeight);

    Vistrel::CInformationMgr* information = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    tessel::IAbstractNorvDeviceManager* devices = facade != nullptr ? facade->GetNorvDeviceManager() : nullptr;
    if (devices == nullptr)
    {
        information->ShowInformationAtScreenRightBottom(failed);
        return;
    }
    if (!devices->GetOverviewLayoutFlag())
    {
        setFixedSize(kWidth, kTallHeight);
    }
    std::vector<std::tuple<unsigned int, unsigned int, unsigned int>> counts;
    if (!devices->GetDeviceCountList(counts))
    {
        counts.clear();
    }
    if (!counts.empty())
    {
        rows[ENCODING_DEVICE].strUsed = QString::number(std::get<1>(counts[0]));
        rows[ENCODING_DEVICE].strTotal = QString::number(std::get<2>(counts[0]));
    }
    if (counts.size() > 1)
    {
        rows[STORAGE_SERVER].strUsed = QString::number(std::get<1>(counts[1]));
    }

    tessel::IAbstractQueltManager* cloud = facade->GetQueltManager();
    if (cloud == nullptr)
    {
        information->ShowInformationAtScreenRightBottom(failed);
        return;
    }
    std::vector<tessel::AbstractQueltStruct> cloudDevices;
    if (!cloud->GetDeviceList(cloudDevices))
    {
        cloudDevices.clear();
    }
    rows[CLOUD_DEVICE].strUsed = QString::number(static_cast<int>(cloudDevices.size()));
    rows[CLOUD_DEVICE].strTotal = QString::number(cloud->GetMaxDeviceCount());

    const tessel::CCustomConfig* limits = Tamber::CSingleton<tessel::CCustomConfig>::Instance();
    const tessel::CGroupManager* groups = Tamber::CSingleton<tessel::CGroupManager>::Instance();
    rows[STORAGE_SERVER].strTotal = QString::number(limits->GetMaxCountOfSS());
    rows[GROUP].strUsed = QString::number(groups->GetCurrentGroupCount());
    rows[CAMERA].strUsed = QString::number(groups->GetCurrentCameraCount());
    rows[CAMERA].strTotal = QString::number(groups->GetMaxCameraCount());
    rows[ALARM_INPUT].strUsed = QString::number(groups->GetCurrentAlarmInputCount());
    rows[GROUP].strTotal = QString::number(limits->GetMaxGroupCount());
    rows[ALARM_INPUT].strTotal = QString::number(limits->GetMaxAlarmInputCount());

    for (const ResourceStatus& row : rows)
    {
        m_pModel->AddResourceModel(row);
    }
    FitColumns();
}

void CResourceManagementStatusDialog::FitColumns()
{
    // In the client's font a name can be wider than its column; the number columns give it what it lacks, as far
    // as their own texts allow, so the table keeps its width.
    OxelGUIToolkit::CTableView* table = m_pUi->mResourceTable;
    table->ensurePolished();
    const auto widest = [this, table](int column)
    {
        int width = 0;
        for (int row = 0; row < m_pModel->rowCount(); ++row)
        {
            width = std::max(width, table->sizeHintForIndex(m_pModel->index(row, column)).width());
        }
        return width;
    };
    const int names = std::max(kColumnWidth, widest(0));
    int lacking = names - kColumnWidth;
    table->setColumnWidth(0, names);
    for (int column = 1; column < m_pModel->columnCount(); ++column)
    {
        const int share = lacking / (m_pModel->columnCount() - column);
        const int width = std::max(kColumnWidth - share, std::min(kColumnWidth, widest(column)));
        lacking -= kColumnWidth - width;
        table->setColumnWidth(column, width);
    }
}
} // namespace Tessel
