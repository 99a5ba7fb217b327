#include "ui/EventManagement/ChanCtrlEventConfig.h"

#include "logical/InterfaceSet.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"
#include "ui_EventManagement.h"

#include <Gantrel/ChanCtrlEventLinkConfig.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/IACSDeviceManagerModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QPixmap>

namespace ACC
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kGuidRole = 715;
constexpr int kDeviceNode = 90;
constexpr int kAccessControlCategory = 102;
constexpr int kRight = 408;
const char* const kInfoIcon = ":/AccessControl/Icon/Images/AccessControl/Icon/Info.png";

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

gnt::CChanCtrlEventLinkConfig* Gateway()
{
    return Tamber::CSingleton<gnt::CChanCtrlEventLinkConfig>::Instance();
}
} // namespace

bool IsDataChanged(const gnt::ChanCtrlEventLinkParameters& left, const gnt::ChanCtrlEventLinkParameters& right)
{
    return left != right;
}

CChanCtrlEventConfig::CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* frame) : CBaseEventConfig(form, frame)
{
    connect(m_ui.m_pSaveBtnChanCtrlEventLink, &QPushButton::clicked, this, &CChanCtrlEventConfig::OnSaveBtnClicked);
    ConnectTree();
    m_pDeviceManager = Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (m_pDeviceManager == nullptr)
    {
        return;
    }
    Vistrel::NorvDeviceNodeParam node;
    node.bDevice = true;
    node.vecDeviceCategory = {kAccessControlCategory};
    node.bReserved32 = true;
    Vistrel::ControllerDeviceAbilityParam ability;
    ability.bController = true;
    m_pDeviceModel = new AccessControllerPlugin::CIACSDeviceManagerModel(node, m_pDeviceManager, ability, this);
    Init();
    connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, &CChanCtrlEventConfig::OnModelInserted);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsRemoved, this, &CChanCtrlEventConfig::OnModelInserted);
}

CChanCtrlEventConfig::~CChanCtrlEventConfig() = default;

void CChanCtrlEventConfig::ConnectTree()
{
    connect(m_ui.m_pDeviceTreeChanCtrl, &CACCTreeViewWidget::SignalCurrentIndexChanged, this,
            &CChanCtrlEventConfig::OnDevTreeIndexChanged, Qt::UniqueConnection);
}

void CChanCtrlEventConfig::Init()
{
    m_ui.m_pDeviceTreeChanCtrl->SetTitle(tr("Channel Controller Event Link"));
    m_ui.m_pDeviceTreeChanCtrl->SetModel(m_pDeviceModel);
    m_ui.m_pWidgetChanCtrlEventLink->Init();
    m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(false);
    if (m_pDeviceModel->GetModelCount() > 0)
    {
        m_curIndex = m_pDeviceModel->index(0, 0);
        m_ui.m_pDeviceTreeChanCtrl->SetCurrentIndex(m_curIndex);
    }
    m_bHasPermission = true;
    if (m_curIndex.isValid())
    {
        OnDevTreeIndexChanged(m_curIndex);
    }
}

bool CChanCtrlEventConfig::Load(unsigned int /*resourceID*/)
{
    return true;
}

bool CChanCtrlEventConfig::Load(const std::string& /*key*/)
{
    return true;
}

bool CChanCtrlEventConfig::Save()
{
    return true;
}

bool CChanCtrlEventConfig::CheckInputValid() const
{
    return true;
}

void CChanCtrlEventConfig::Update() {}
void CChanCtrlEventConfig::Clear() {}
void CChanCtrlEventConfig::OnCopyto() {}
void CChanCtrlEventConfig::GetRemoteParameters() {}
void CChanCtrlEventConfig::SaveRemoteParameters() {}
void CChanCtrlEventConfig::OnDevDataChanged(const std::string& /*id*/, Vistrel::CUiDataRole /*role*/) {}

bool CChanCtrlEventConfig::SaveDVRRemoteParameters(const ParameterStruct& /*target*/)
{
    return false;
}

void CChanCtrlEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pWidgetChanCtrlEventLink->setEnabled(configable);
    m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(configable && m_bReadSucceeded);
}

void CChanCtrlEventConfig::OnBtnSave()
{
    OnSaveBtnClicked();
}

std::string CChanCtrlEventConfig::GuidOf(const QModelIndex& index) const
{
    return index.data(kGuidRole).toString().toUtf8().toStdString();
}

void CChanCtrlEventConfig::GetNewLink()
{
    if (!m_curIndex.isValid())
    {
        m_newParams = gnt::ChanCtrlEventLinkParameters();
        return;
    }
    if (!GuidOf(m_curIndex).empty())
    {
        m_ui.m_pWidgetChanCtrlEventLink->GetCfg(m_newParams);
    }
}

bool CChanCtrlEventConfig::IsChanged()
{
    GetNewLink();
    // Without the right the edits cannot be written, so they are dropped without a question.
    if (m_pDeviceModel == nullptr || m_pDeviceModel->GetModelCount() == 0 || !m_bConfigable)
    {
        return false;
    }
    return IsDataChanged(m_oldParams, m_newParams);
}

void CChanCtrlEventConfig::OnDevTreeIndexChanged(const QModelIndex& selected)
{
    // A copy: called with m_curIndex, the reference would die when m_curIndex is assigned below.
    const QModelIndex index = selected;
    if (!index.isValid() || index.model() == nullptr)
    {
        m_curIndex = QModelIndex();
        return;
    }
    QWidget* grandparent = m_pParent != nullptr ? m_pParent->parentWidget() : nullptr;
    CPublicClientController* controller = Controller();
    if (grandparent != nullptr)
    {
        m_bHasPermission =
            controller != nullptr && controller->CheckOtherOperRight(kRight, m_pParent, Vistrel::NO_PRIVILEGE_TELL);
        SetConfigable(m_bHasPermission);
        if (m_bHasPermission && grandparent->isVisible() && m_pParent->isVisible())
        {
            GetNewLink();
            if (IsDataChanged(m_oldParams, m_newParams) &&
                OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Save new settings?"), m_pParent,
                                                              QPixmap(QString::fromLatin1(kInfoIcon))) == 1)
            {
                disconnect(m_ui.m_pDeviceTreeChanCtrl, SIGNAL(SignalCurrentIndexChanged(QModelIndex)), nullptr,
                           nullptr);
                OnSaveBtnClicked();
                if (!m_bSaveSucceeded)
                {
                    m_ui.m_pDeviceTreeChanCtrl->SetCurrentIndex(m_curIndex);
                    ConnectTree();
                    return;
                }
                ConnectTree();
            }
        }
    }
    m_curIndex = index;
    m_bSaveSucceeded = true;
    if (index.data(kNodeTypeRole).toInt() != kDeviceNode)
    {
        return;
    }
    const std::string guid = GuidOf(index);
    if (guid.empty())
    {
        return;
    }
    if (m_pDeviceModel == nullptr || m_pDeviceModel->FindDeviceByDeviceGUID(guid) == nullptr)
    {
        TLOG_WARN("EventAlarmInLinkWidget", "[%s]Find device error,device guid %s",
                  "void ACC::CChanCtrlEventConfig::OnDevTreeIndexChanged(const QModelIndex &)", guid.c_str());
        return;
    }
    gnt::ChanCtrlEventLinkParameters params;
    m_bReadSucceeded = Gateway()->GetConfigParams(guid, params);
    if (!m_bReadSucceeded)
    {
        // What a refused read left in the set is not the device's linkage.
        params = gnt::ChanCtrlEventLinkParameters();
    }
    m_ui.m_pWidgetChanCtrlEventLink->SetCfg(params);
    m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(m_bHasPermission && m_bReadSucceeded);
    m_oldParams = params;
}

void CChanCtrlEventConfig::OnSaveBtnClicked()
{
    if (!m_curIndex.isValid() || !m_bConfigable)
    {
        return;
    }
    const std::string guid = GuidOf(m_curIndex);
    if (guid.empty())
    {
        return;
    }
    m_bSaveSucceeded = false;
    // An empty editor after a refused read would wipe the device's linkage.
    if (!m_bReadSucceeded)
    {
        return;
    }
    gnt::ChanCtrlEventLinkParameters params;
    m_ui.m_pWidgetChanCtrlEventLink->GetCfg(params);
    if (Gateway()->SetConfigParams(guid, params))
    {
        m_bSaveSucceeded = true;
        m_oldParams = params;
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Save successful.") + "\n", m_pParent,
                                                                            false, false, false);
        return;
    }
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    CPublicClientController* controller = Controller();
    const QString text =
        controller != nullptr ? controller->GetErrorMessageByCode(error.module, error.code) : QString();
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Save failed.") + text, m_pParent, false,
                                                                        false, false);
}

void CChanCtrlEventConfig::Restore()
{
    GetNewLink();
    m_oldParams = m_newParams;
    OnDevTreeIndexChanged(m_curIndex);
}

void CChanCtrlEventConfig::OnModelInserted()
{
    if (m_pDeviceModel != nullptr && m_pDeviceModel->rowCount() == 1)
    {
        m_ui.m_pDeviceTreeChanCtrl->SetCurrentIndex(m_pDeviceModel->index(0, 0));
    }
}

void CChanCtrlEventConfig::SetPermissionFlag(bool permission)
{
    m_bHasPermission = permission;
    if (!permission)
    {
        gnt::ChanCtrlEventLinkParameters empty;
        m_ui.m_pWidgetChanCtrlEventLink->SetCfg(empty);
        m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(false);
    }
    if (m_curIndex.isValid())
    {
        OnDevTreeIndexChanged(m_curIndex);
    }
}
} // namespace ACC
