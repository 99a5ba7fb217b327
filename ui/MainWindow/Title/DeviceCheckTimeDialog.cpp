#include "ui/MainWindow/Title/DeviceCheckTimeDialog.h"

#include "ui_DeviceCheckTimeDialog.h"

#include "playwindow/controller/LiveView/DeviceInteroperate.h"
#include "ui/MainWindow/Title/DeviceListComboModel.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QPushButton>

#include <algorithm>

namespace
{
constexpr int kDeviceGUIDRole = 715;
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceNode = 90;
constexpr int kTimeSyncLog = 500;
constexpr int kRightTimeSync = 204;
} // namespace

CDeviceCheckTimeDialog::CDeviceCheckTimeDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_DeviceCheckTimeUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Batch SyncTime"));
    setFixedSize(600, 500);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pModel = new CDeviceListComboModel(this);
    m_pUi->pDeviceView->setModel(m_pModel);
    // The names with their box and icon take the widest column, and a longer name widens it, so that every name
    // and address is read whole.
    QAbstractItemView* cells = m_pUi->pDeviceView;
    m_pUi->pDeviceView->setColumnWidth(0, std::max(200, cells->sizeHintForColumn(0)));
    m_pUi->pDeviceView->setColumnWidth(1, std::max(130, cells->sizeHintForColumn(1)));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnDeviceCheckTime()));
}

CDeviceCheckTimeDialog::~CDeviceCheckTimeDialog()
{
    delete m_pUi;
}

void CDeviceCheckTimeDialog::OnDeviceCheckTime()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr)
    {
        return;
    }
    const QModelIndexList ticked =
        m_pModel->match(m_pModel->index(0, 0), Qt::CheckStateRole, Qt::Checked, -1, Qt::MatchExactly);
    std::vector<tessel::IAbstractDevice*> devices;
    for (const QModelIndex& index : ticked)
    {
        const QVariant guid = index.data(kDeviceGUIDRole);
        const QVariant node = index.data(kNodeTypeRole);
        if (!guid.isValid() || !node.isValid() || node.toInt() != kDeviceNode)
        {
            continue;
        }
        if (tessel::IAbstractDevice* device = facade->GetIDeviceByGUID(guid.toString().toStdString()))
        {
            devices.push_back(device);
        }
    }
    if (devices.empty())
    {
        return;
    }
    // The main window opens this dialog on the controller's request without a check: the clocks change only with
    // the right.
    if (!facade->CheckOtherOperRight(kRightTimeSync, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    QStringList failed;
    for (tessel::IAbstractDevice* device : devices)
    {
        if (dynamic_cast<tessel::IAbstractNorvDevice*>(device) == nullptr)
        {
            continue;
        }
        tessel::AbstractNorvDeviceStruct record;
        device->ToStruct(record);
        if (OxelPlayWindow::DeviceInteroperate::CheckDeviceTime(record.strDeviceGUID))
        {
            tessel::CameraStruct camera;
            camera.strPluginID = device->GetPluginID();
            camera.strDeviceName = record.strDeviceName;
            camera.eDeviceCategory = record.eDeviceCategory;
            facade->WriteLiveViewLog(static_cast<CPublicClientController::LogType>(kTimeSyncLog), camera);
        }
        else
        {
            failed << OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str());
        }
    }
    const QString text = failed.isEmpty() ? tr("Device synchronization success.")
                                          : failed.join(", ") + " " + tr("device synchronization failed.");
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        text, parentWidget());
    accept();
}
