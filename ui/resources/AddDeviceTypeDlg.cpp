#include "ui/resources/AddDeviceTypeDlg.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/resources/DeviceResourceModel.h"
#include "ui/resources/DeviceResourceTranslation.h"
#include "ui/resources/DeviceTypeImages.h"
#include <PluginAPI/Device/DeviceDefine.h>

#include "ui_AddDeviceTypeDlg.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QPushButton>

#include <initializer_list>
#include <vector>

namespace
{
// The device categories of the alarm panels and of the upgrade server.
constexpr auto kCalvorCategory = static_cast<tessel::Device::DeviceCategory>(104);
constexpr auto kUpgradeServerCategory = static_cast<tessel::Device::DeviceCategory>(105);
} // namespace

CAddDeviceTypeDlg::CAddDeviceTypeDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CAddDeviceTypeDlg>())
{
    Tessel::InitDeviceTypeImages();
    SetCloseBtnVisible(true);
    m_pUi->setupUi(GetSetUpUiWidget());

    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const QString cloud = controller != nullptr ? controller->GetQueltTrans() : QString();
    m_pUi->m_pCheckBoxQuelt->setText(tr("Device on %1").arg(cloud));
    m_pUi->m_pLabelQuelt->setText(tr("Device on %1: The device(s) registered on %1").arg(cloud));
    m_pUi->m_pLabeUpgradeServer->setText(
        tr("Upgrade server: obtain device upgrade information from the %1 platform and upgrade the device").arg(cloud));

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAddDevice()));
    connect(m_pUi->widget, &Tessel::CAdvancedSearchWidget::SignalClicked, this,
            &CAddDeviceTypeDlg::OnShowHideBtnClicked);

    const bool bOtherEdition =
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType() != 0;
    m_pUi->m_pCheckBoxNorvDevice->setText(bOtherEdition ? tr("Device") : tr("Norv Device"));
    const QString norvDescription = Tessel::CDeviceResourceTranslation().GetNorvDeviceDescription();
    m_pUi->m_pLabelNorvDevice->setText(norvDescription);
    m_pUi->m_pLabelNorvDevice->setToolTip(norvDescription);

    struct Option
    {
        int family;
        QCheckBox* box;
        QWidget* label;
    };
    const std::vector<Option> options{
        {CDeviceResourceModel::TRANSPORT_THIRD_PARTY_DEVICE, m_pUi->m_pCheckBoxTransportThirdPartyDevice,
         m_pUi->m_pLabelTransportThirdPartyDevice},
        {CDeviceResourceModel::QUELT_DEVICE, m_pUi->m_pCheckBoxQuelt, m_pUi->m_pLabelQuelt},
        {CDeviceResourceModel::CALVOR_DEVICE, m_pUi->m_pCheckBoxCalvor, m_pUi->m_pLabeCalvor},
        {CDeviceResourceModel::UPGRADE_SERVER, m_pUi->m_pCheckBoxUpgradeServer, m_pUi->m_pLabeUpgradeServer}};
    QGridLayout* grid = m_pUi->gridLayout;
    for (QCheckBox* box : std::initializer_list<QCheckBox*>{
             m_pUi->m_pCheckBoxNorvDevice, m_pUi->m_pCheckBoxQuelt, m_pUi->m_pCheckBoxSMS,
             m_pUi->m_pCheckBoxTransportThirdPartyDevice, m_pUi->m_pCheckBoxCalvor, m_pUi->m_pCheckBoxUpgradeServer})
    {
        grid->removeWidget(box);
    }
    for (const Option& option : options)
    {
        option.box->hide();
        option.label->hide();
    }
    m_pUi->m_pCheckBoxSMS->hide();
    m_pUi->m_pLabelSMS->hide();
    grid->addWidget(m_pUi->m_pCheckBoxNorvDevice, 0, 0);

    QList<int> order{CDeviceResourceModel::TRANSPORT_THIRD_PARTY_DEVICE, CDeviceResourceModel::QUELT_DEVICE};
    if (!CDeviceResourceModel::IsCalvorLanguage())
    {
        order << CDeviceResourceModel::CALVOR_DEVICE;
    }
    order << CDeviceResourceModel::UPGRADE_SERVER;
    std::vector<tessel::IClientManagerPluginAPI*> plugins;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetManagerPlugins(plugins);
    int iPosition = 2;
    for (tessel::IClientManagerPluginAPI* plugin : plugins)
    {
        const int family = CDeviceResourceModel::FindPluginFamily(plugin->GetPluginID(), order);
        for (const Option& option : options)
        {
            if (option.family != family)
            {
                continue;
            }
            option.box->show();
            grid->addWidget(option.box, iPosition / 2, iPosition % 2);
            option.label->show();
            ++iPosition;
            bool bOn = false;
            if (controller != nullptr)
            {
                switch (family)
                {
                case CDeviceResourceModel::TRANSPORT_THIRD_PARTY_DEVICE:
                    bOn = controller->IsSupportTransportThirdPartyDevice();
                    break;
                case CDeviceResourceModel::QUELT_DEVICE:
                    bOn = controller->IsSupportQuelt();
                    break;
                case CDeviceResourceModel::CALVOR_DEVICE:
                    bOn = controller->IsSupportCalvor();
                    break;
                default:
                    bOn = controller->IsSupportUpgradeServer();
                    break;
                }
            }
            if (bOn)
            {
                option.box->setChecked(true);
                option.box->setEnabled(false);
            }
        }
    }
    if (controller != nullptr && controller->IsSupportStreamMediaServer())
    {
        m_pUi->m_pCheckBoxSMS->setChecked(true);
        m_pUi->m_pCheckBoxSMS->setEnabled(false);
    }

    m_pUi->frame->hide();
    resize(kWidth, kHeight);
    SetTitle(tr("Add Device Type"));
}

CAddDeviceTypeDlg::~CAddDeviceTypeDlg() = default;

void CAddDeviceTypeDlg::OnAddDevice()
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    bool saved = true;
    if (controller != nullptr)
    {
        const auto enable = [this, controller, &saved](QCheckBox* box, tessel::Device::DeviceCategory category)
        {
            if (!box->isEnabled() || !box->isChecked())
            {
                return;
            }
            if (controller->SetEnableDeviceMgr(category, true))
            {
                // On now, like a family that was on when the dialog opened.
                box->setEnabled(false);
                m_bSwitchedOn = true;
                return;
            }
            saved = false;
        };
        enable(m_pUi->m_pCheckBoxQuelt, tessel::Device::QUELT_DEVICE);
        if (!m_pUi->m_pCheckBoxTransportThirdPartyDevice->isHidden())
        {
            enable(m_pUi->m_pCheckBoxTransportThirdPartyDevice, tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE);
        }
        enable(m_pUi->m_pCheckBoxCalvor, kCalvorCategory);
        enable(m_pUi->m_pCheckBoxUpgradeServer, kUpgradeServerCategory);
    }
    if (!saved)
    {
        // The caller refreshes the tree on acceptance as if every family had been added.
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("Failed to save the device type."), this);
        return;
    }
    accept();
}

void CAddDeviceTypeDlg::OnShowHideBtnClicked(bool)
{
    const bool bShown = !m_pUi->frame->isHidden();
    m_pUi->frame->setVisible(!bShown);
    OxelGUIToolkit::CWidgetSizeFactory().ShowNormal(this, QSize(kWidth, bShown ? kHeight : kHeightWithInstruction));
}
