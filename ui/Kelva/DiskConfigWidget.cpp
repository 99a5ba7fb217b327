#include "ui/Kelva/DiskConfigWidget.h"

#include "logical/InterfaceSet.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/Kelva/KelvaResources.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include "ui_CDiskConfig.h"

#include <DaxoSDK/DaxoDiskFormat.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PieChartView.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>

#include <algorithm>
#include <cstring>

namespace Tessel
{
namespace
{
constexpr int kRightReboot = 410;
constexpr int kRightFormat = 411;
constexpr unsigned int kNoPrivilege = 13;
constexpr int kPollMs = 1000;
constexpr unsigned int kMaxDisks = 33;
const char kUsedColour[] = "#0000ff";
const char kFreeColour[] = "#ff00ff";
constexpr int kColumns = 7;
constexpr int kWidths[kColumns] = {80, 100, 120, 120, 120, 120, 120};

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

bool HasRight(int right, QWidget* parent, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr && facade->CheckOtherOperRight(right, parent, way);
}

unsigned int DiskCount(const DAXO_HDCFG& disks)
{
    return std::min(disks.dwHDCount, kMaxDisks);
}

// Each column's own width, or what its header or its cells need where that is more: a header cut at both ends
// ("sed Space(ME") or a state cut to "Normal ..." reads as nothing.
void FitColumns(OxelGUIToolkit::CTableWidget& table)
{
    for (int column = 0; column < kColumns; ++column)
    {
        table.resizeColumnToContents(column);
        table.setColumnWidth(column, std::max(kWidths[column], table.columnWidth(column)));
    }
}
} // namespace

CDiskConfigWidget::CDiskConfigWidget(QWidget* parent)
    : QFrame(parent), m_pDeviceCfg(std::make_unique<CDeviceCfgBusiness>())
{
    InitKelvaResources();
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (manager == nullptr || !manager->GetDeviceStructs(devices) || devices.empty())
    {
        return;
    }
    m_iLoginID = devices.front().iUserID;
    m_pUi = std::make_unique<Ui::CDiskConfig>();
    m_pUi->setupUi(this);
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pHDDTreeView;
    const QString headers[] = {tr("HDD No."),        tr("Disk Driver"),    tr("Capacikty(MB)"), tr("Used Space(MB)"),
                               tr("Free Space(MB)"), tr("Status"),         tr("Type")};
    table->SetColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column)
    {
        table->SetHeaderLabel(column, headers[column]);
    }
    FitColumns(*table);
    m_pFormatTimer = new QTimer(this);
    connect(m_pFormatTimer, &QTimer::timeout, this, &CDiskConfigWidget::FormatOnTimer);
    GetDeviceConfig_HDD();
    ShowDeviceInfo_HDD();
    connect(m_pUi->m_pHDDFromatBtn, &QPushButton::clicked, this, &CDiskConfigWidget::FormatHDD);
    connect(table, &QAbstractItemView::clicked, this, &CDiskConfigWidget::EnableHDDButton);
    m_pPieChart = new OxelGUIToolkit::CPieChartView(this);
    m_pPieChart->setObjectName(QStringLiteral("m_pPieChart"));
    m_pUi->m_pGridLayout->addWidget(m_pPieChart, 6, 0);
    m_pPieChart->setModel(table->model());
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDiskConfigWidget::OnSelectionChanged);
}

CDiskConfigWidget::~CDiskConfigWidget()
{
    if (m_pFormatTimer != nullptr)
    {
        m_pFormatTimer->stop();
    }
    if (m_lFormatHandle >= 0)
    {
        DAXO_CloseFormatHandle(m_lFormatHandle);
        m_lFormatHandle = -1;
    }
}

bool CDiskConfigWidget::GetDeviceConfig_HDD()
{
    if (m_pDeviceCfg->GetHDParameters(m_iLoginID, &m_stHDCfg) != 0)
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Failed to get disk information."), this);
        return false;
    }
    return true;
}

void CDiskConfigWidget::ShowDeviceInfo_HDD()
{
    if (!m_pUi)
    {
        return;
    }
    if (m_stHDCfg.dwHDCount == 0)
    {
        m_pUi->m_pHDDFromatBtn->setEnabled(false);
        return;
    }
    const QString states[] = {tr("Normal Status"), tr("Raw"),   tr("Error"),   tr("SMART State"),
                              tr("Unmatched"),     tr("Sleep"), tr("Off Line")};
    const QString types[] = {tr("Local"), tr("ESATA"), tr("NAS"), tr("iSCSI")};
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pHDDTreeView;
    table->setRowCount(0);
    for (unsigned int i = 0; i < DiskCount(m_stHDCfg); ++i)
    {
        const tagDAXO_SINGLE_HD& disk = m_stHDCfg.struHDInfo[i];
        const int row = table->AddBottomLevelItem();
        table->SetCheckState(row, 0, false);
        table->SetText(row, 0, QString::number(disk.dwHDNo + 1));
        table->SetText(row, 1, disk.byDiskDriver != 0 ? QString(QChar::fromLatin1(static_cast<char>(disk.byDiskDriver)))
                                                      : QString());
        table->SetText(row, 2, QString::number(disk.dwCapacity));
        table->SetText(row, 3, QString::number(disk.dwCapacity - std::min(disk.dwFreeSpace, disk.dwCapacity)));
        table->SetText(row, 4, QString::number(disk.dwFreeSpace));
        table->SetText(row, 5, disk.dwHdStatus < 7 ? states[disk.dwHdStatus] : QString());
        table->SetText(row, 6, disk.byHDType < 4 ? types[disk.byHDType] : QString());
        table->SetUserDefineData(row, 3, QString::fromLatin1(kUsedColour), kColourRole);
        table->SetUserDefineData(row, 4, QString::fromLatin1(kFreeColour), kColourRole);
    }
    FitColumns(*table);
}

void CDiskConfigWidget::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    QModelIndexList cells;
    for (const QModelIndex& cell : m_pUi->m_pHDDTreeView->selectionModel()->selectedIndexes())
    {
        if (cell.data(kColourRole).isValid())
        {
            cells.append(cell);
        }
    }
    m_pPieChart->ReDrawChart(cells, false);
}

void CDiskConfigWidget::EnableHDDButton()
{
    m_pUi->m_pHDDFromatBtn->setEnabled(true);
}

void CDiskConfigWidget::FormatHDD()
{
    if (!m_pUi || !HasRight(kRightFormat, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    m_vecFormatDisks.clear();
    m_vecFailedDisks.clear();
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pHDDTreeView;
    std::vector<int> checked;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (table->GetCheckState(row, 0))
        {
            checked.push_back(row);
        }
    }
    if (checked.empty())
    {
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Format HDD"), tr("It won't delete the original data of your disk. Are you sure you want to format selected HDD?"),
            this) != 1)
    {
        return;
    }
    for (const int row : checked)
    {
        const int shown = table->item(row, 0) != nullptr ? table->item(row, 0)->text().toInt() : 0;
        if (shown > 0)
        {
            m_vecFormatDisks.push_back(shown - 1);
        }
    }
    m_itCurrentDisk = m_vecFormatDisks.begin();
    FormatSignalHDD();
}

void CDiskConfigWidget::FormatSignalHDD()
{
    if (m_itCurrentDisk != m_vecFormatDisks.end())
    {
        m_lFormatHandle = DAXO_FormatDisk(m_iLoginID, *m_itCurrentDisk);
        if (m_lFormatHandle < 0 && DAXO_GetLastError() == kNoPrivilege)
        {
            Information()->ShowInfoAtRightBottomANDAddEvent(tr("No privilege to format HDD."), this);
            setEnabled(true);
            m_pUi->m_pHDDFromatBtn->setEnabled(true);
            // The run ends early: what the disks before this one came to is still shown and told.
            if (m_itCurrentDisk != m_vecFormatDisks.begin())
            {
                UpdateHDDInfoAfterFormat(m_vecFormatDisks);
            }
            TellFailures();
            m_pUi->m_pLabelFormatHDDNo->clear();
            return;
        }
        if (m_lFormatHandle < 0)
        {
            m_vecFailedDisks.append(tr("Hard disk ") + QString::number(*m_itCurrentDisk + 1) + QLatin1Char(' '));
        }
        else
        {
            m_pUi->m_pHDDProgressBar->setValue(0);
        }
        m_pUi->m_pHDDFromatBtn->setEnabled(false);
        setEnabled(false);
        m_pFormatTimer->start(kPollMs);
        return;
    }
    EndRun();
}

void CDiskConfigWidget::EndRun()
{
    setEnabled(true);
    m_pUi->m_pHDDFromatBtn->setEnabled(true);
    if (m_vecFailedDisks.isEmpty())
    {
        m_pUi->m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?"), this) == 1)
        {
            if (!HasRight(kRightReboot, this, Vistrel::NO_PRIVILEGE_SILENT))
            {
                OxelGUIToolkit::CWarningDlg::ShowMessageInfo(GetWindowTitle(), tr("No shutdown & reboot privilege."));
            }
            else if (CDeviceCfgBusiness::RebootDevice(m_iLoginID) == 0)
            {
                Information()->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false, false, false);
                UpdateHDDInfoAfterFormat(m_vecFormatDisks);
            }
            else
            {
                Information()->ShowInfoAtRightBottomANDAddEvent(tr("Reboot failed!"), this);
            }
        }
    }
    else
    {
        UpdateHDDInfoAfterFormat(m_vecFormatDisks);
        TellFailures();
    }
    m_pUi->m_pLabelFormatHDDNo->clear();
}

void CDiskConfigWidget::TellFailures()
{
    if (!m_vecFailedDisks.isEmpty())
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(m_vecFailedDisks.join(QString()) + tr(" HDD formatting failed!"),
                                                        this);
    }
}

void CDiskConfigWidget::FormatOnTimer()
{
    if (m_lFormatHandle < 0)
    {
        m_pFormatTimer->stop();
        ++m_itCurrentDisk;
        FormatSignalHDD();
        return;
    }
    int disk = 0;
    int percent = 0;
    int state = 0;
    if (!DAXO_GetFormatProgress(m_lFormatHandle, &disk, &percent, &state))
    {
        return;
    }
    m_pUi->m_pLabelFormatHDDNo->setText(tr("Formatting HDD ") + QString::number(*m_itCurrentDisk + 1));
    if (state == DAXO_FORMAT_RUNNING)
    {
        m_pUi->m_pHDDProgressBar->setValue(percent);
        return;
    }
    DAXO_CloseFormatHandle(m_lFormatHandle);
    m_lFormatHandle = -1;
    if (state == DAXO_FORMAT_DONE)
    {
        m_pUi->m_pHDDProgressBar->setValue(100);
    }
    else
    {
        m_pUi->m_pHDDProgressBar->setValue(percent);
        m_vecFailedDisks.append(tr("Hard disk ") + QString::number(*m_itCurrentDisk + 1) + QLatin1Char(' '));
    }
    m_pFormatTimer->stop();
    ++m_itCurrentDisk;
    FormatSignalHDD();
}

void CDiskConfigWidget::UpdateHDDInfoAfterFormat(std::vector<int>& disks)
{
    if (disks.empty())
    {
        return;
    }
    DAXO_HDCFG fresh{};
    m_pDeviceCfg->GetHDParameters(m_iLoginID, &fresh);
    std::memcpy(&m_stHDCfg, &fresh, sizeof(fresh));
    ShowDeviceInfo_HDD();
}

int CDiskConfigWidget::GetHDDIndexByNo(int number) const
{
    if (number < 0)
    {
        return -1;
    }
    for (unsigned int i = 0; i < DiskCount(m_stHDCfg); ++i)
    {
        if (static_cast<int>(m_stHDCfg.struHDInfo[i].dwHDNo) == number)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace Tessel
