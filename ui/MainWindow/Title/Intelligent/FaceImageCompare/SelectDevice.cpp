#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"

#include "ui/resources/DeviceCombinationModel.h"
#include "ui_SelectDevice.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/UiDataRole.h>

#include <QtCore/QRegExp>
#include <QtCore/QStringList>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>

CSelectDevice::CSelectDevice(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CSelectDevice>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(false);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()));

    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.bReserved32 = true;
    auto* devices =
        new CDeviceCombinationModel(this, true, false, false, false, true, norv, true, Vistrel::CalvorDeviceParam());
    auto* proxy = new OxelGUIToolkit::CSortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->SetFilterMode(0);
    proxy->setFilterRole(Vistrel::DeviceCategoryRole);
    // Encoding, decoding, alarm host, transcoder and alarm-panel devices.
    QStringList categories;
    for (const int category : {0, 1, 101, 8, 104})
    {
        categories << QStringLiteral("^%1$").arg(category);
    }
    proxy->setFilterRegExp(QRegExp(categories.join(QLatin1Char('|'))));
    proxy->setSourceModel(devices);
    m_pUi->m_pServerView->setModel(proxy);
    m_pUi->m_pServerView->header()->hide();
    m_pUi->m_pServerView->expand(proxy->index(0, 0));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pServerView);
}

CSelectDevice::~CSelectDevice() = default;

QTreeView* CSelectDevice::GetServerView() const
{
    return m_pUi->m_pServerView;
}

void CSelectDevice::OnApplyBtn()
{
    const QModelIndex current = m_pUi->m_pServerView->currentIndex();
    if (!current.isValid())
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Please select a device."), this,
                                                                           false, false, false);
        return;
    }
    const std::string guid = current.data(Vistrel::DeviceGUIDRole).toString().toStdString();
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    m_pDevice = facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
    if (m_pDevice != nullptr)
    {
        close();
    }
}
