#include "ui/MainWindow/Title/AlarmIO/AlarmIOControlDialog.h"

#include "ui_AlarmIOControlDialog.h"

#include "ui/MainWindow/Title/AlarmIO/AlarmControlModel.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmIOConfig.h"
#include "ui/MainWindow/Title/DeviceRecord.h"
#include "ui/resources/DeviceManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <OxelGUIToolkit/ComboBoxModel.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kRightDeviceOperation = 101;
constexpr int kDeviceGUIDRole = 715;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

using TitleTools::RecordOf;
} // namespace

CAlarmIOControlDialog::CAlarmIOControlDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_AlarmIOControlDialog)
{
    QWidget* content = GetSetUpUiWidget();
    m_pUi->setupUi(content);
    SetTitle(tr("I/O Control"));
    SetConfirmBtnText(tr("Close"));
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
    setFixedSize(437, 327);

    m_pModel = new CAlarmControlModel(nullptr);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterKeyColumn(2);
    m_pProxy->setFilterRole(CAlarmControlModel::kFilterRole);
    m_pUi->m_pTreeView->setModel(m_pProxy);
    m_pUi->m_pTreeView->setColumnWidth(0, 50);
    m_pUi->m_pTreeView->setColumnWidth(1, 120);
    m_pUi->m_pTreeView->setColumnWidth(2, 120);
    m_pUi->m_pTreeView->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_pUi->m_pTreeView->setSelectionMode(QAbstractItemView::NoSelection);

    m_pComboModel = new OxelGUIToolkit::CComboBoxModel(this);
    CPublicClientController* facade = Facade();
    Vistrel::NorvDeviceNodeParam param;
    param.bDevice = true;
    param.vecDeviceCategory = {0};
    param.bReserved32 = true;
    m_pDeviceListModel = new Vistrel::CINorvDeviceManagerModel(
        param, facade != nullptr ? facade->GetNorvDeviceManager() : nullptr, nullptr, this);
    m_pComboModel->AddComboBoxModel(m_pDeviceListModel);
    m_pUi->pComboDevice->setModel(m_pComboModel);

    connect(m_pUi->m_pTreeView, &OxelGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index) { OnClickAction(index); });
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnCloseBtnClicked()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseBtnClicked()));
    m_pUi->pComboDevice->setCurrentIndex(0);
    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalAboutToUnintPlugin, this,
                &CAlarmIOControlDialog::OnAboutToUnintPlugin);
    }
}

CAlarmIOControlDialog::~CAlarmIOControlDialog()
{
    m_pUi->m_pTreeView->setModel(nullptr);
    delete m_pModel;
    OnAboutToUnintPlugin();
    delete m_pUi;
}

void CAlarmIOControlDialog::Show()
{
    connect(m_pUi->pComboDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmIOControlDialog::OnFilterChanged, Qt::UniqueConnection);
    OnFilterChanged(m_pUi->pComboDevice->currentIndex());
    show();
}

void CAlarmIOControlDialog::Init()
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->IsSupportEncodeDevice())
    {
        return;
    }
    std::vector<tessel::IAbstractDevice*> all;
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllNorvDevice(all);
    std::vector<tessel::IAbstractDevice*> kept;
    for (tessel::IAbstractDevice* device : all)
    {
        if (device != nullptr && RecordOf(device).eDeviceCategory == 0)
        {
            kept.push_back(device);
        }
    }
    m_pModel->Clear();
    Tessel::CAlarmOutControlState* state = OxelGUIToolkit::CUiSingleton<Tessel::CAlarmOutControlState>::Instance();
    Tessel::CAlarmOutControllor* controllor = OxelGUIToolkit::CUiSingleton<Tessel::CAlarmOutControllor>::Instance();
    for (tessel::IAbstractDevice* device : kept)
    {
        if (dynamic_cast<tessel::IAbstractNorvDevice*>(device) == nullptr)
        {
            continue;
        }
        std::vector<Tessel::AlarmOutConfigParam> outputs;
        const bool read = state->SetDevice(device);
        const bool listed = controllor->GetDeviceAlarmOut(device, outputs);
        if (!read || !listed || outputs.empty())
        {
            continue;
        }
        const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
        for (std::size_t j = 0; j < outputs.size(); ++j)
        {
            const Tessel::AlarmOutConfigParam& output = outputs[j];
            DeviceInfo info;
            const QByteArray name = output.iType == 1
                                        ? QByteArray("D") + QByteArray::number(output.iIPDeviceIndex + 1) + "->" +
                                              QByteArray::number(output.iIPAlarmOutNo)
                                        : QByteArray("A->") + QByteArray::number(static_cast<int>(j) + 1);
            info.strName = OxelGUIToolkit::ConvertToUnicode(name.constData());
            info.strAddress = OxelGUIToolkit::ConvertToUnicode(record.stDetail.stLoginParam.strAddress.c_str());
            info.iAlarmOutNo = output.iAlarmOutNo;
            info.strDeviceGUID = record.strDeviceGUID;
            info.iOff = state->GetStateByChannel(output.iAlarmOutNo) == 0 ? 1 : 0;
            m_pModel->AddItem(info);
        }
    }
}

void CAlarmIOControlDialog::UpdateKeyNum()
{
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
    {
        m_pProxy->setData(m_pProxy->index(row, 0), QString::number(row + 1), Qt::DisplayRole);
    }
}

void CAlarmIOControlDialog::OnFilterChanged(int index)
{
    Init();
    QString pattern;
    if (index == 0)
    {
        pattern = QStringLiteral("All");
    }
    else
    {
        if (m_pDeviceListModel == nullptr)
        {
            return; // the device list went with the plug-ins: the filter stays
        }
        const QModelIndex row = m_pDeviceListModel->index(index - 1, 0);
        if (!row.isValid())
        {
            return;
        }
        const std::string guid = row.data(kDeviceGUIDRole).toString().toStdString();
        CPublicClientController* facade = Facade();
        tessel::IAbstractDevice* device = facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
        if (device == nullptr)
        {
            return;
        }
        pattern = QString::fromStdString(RecordOf(device).stDetail.stLoginParam.strAddress) + "|" +
                  QString::fromStdString(guid);
    }
    m_pProxy->setFilterRegExp(QRegExp(pattern, Qt::CaseSensitive, QRegExp::FixedString));
    UpdateKeyNum();
}

void CAlarmIOControlDialog::OnClickAction(const QModelIndex& index)
{
    const int action = index.data(CAlarmControlModel::kActionRole).toInt();
    const int output = index.data(CAlarmControlModel::kOutputNoRole).toInt();
    const std::string guid = index.data(CAlarmControlModel::kDeviceGUIDRole).toString().toStdString();
    CPublicClientController* facade = Facade();
    tessel::IAbstractDevice* device = facade != nullptr && !guid.empty() ? facade->GetIDeviceByGUID(guid) : nullptr;
    if (dynamic_cast<tessel::IAbstractNorvDevice*>(device) == nullptr)
    {
        return;
    }
    const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
    if (!facade->CheckServerOperRight(kRightDeviceOperation, device->GetPluginID(), guid, record.eDeviceCategory,
                                      record.strDeviceName, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    Tessel::CAlarmOutControlState* state = OxelGUIToolkit::CUiSingleton<Tessel::CAlarmOutControlState>::Instance();
    if (!state->SetDevice(device))
    {
        return;
    }
    QStandardItem* cell = m_pModel->itemFromIndex(m_pProxy->mapToSource(index));
    if (cell == nullptr)
    {
        return;
    }
    if (action == 1 && state->SetAlarmOn(output))
    {
        CAlarmControlModel::ShowSwitched(*cell, output, true);
    }
    else if (action == 0 && state->SetAlarmOff(output))
    {
        CAlarmControlModel::ShowSwitched(*cell, output, false);
    }
}

void CAlarmIOControlDialog::OnCloseBtnClicked()
{
    disconnect(m_pUi->pComboDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CAlarmIOControlDialog::OnFilterChanged);
    close();
}

void CAlarmIOControlDialog::OnAboutToUnintPlugin()
{
    if (m_pDeviceListModel == nullptr)
    {
        return;
    }
    // Out of the combo box first, so that nothing reads the released list.
    m_pComboModel->RemoveModel(m_pDeviceListModel);
    delete m_pDeviceListModel;
    m_pDeviceListModel = nullptr;
}
