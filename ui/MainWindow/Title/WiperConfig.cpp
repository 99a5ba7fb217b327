#include "ui/MainWindow/Title/WiperConfig.h"

#include "ui_WiperConfig.h"

#include "logical/AbstractPTZ.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Pendra/PTZCtrlStream.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtWidgets/QPushButton>

namespace
{
constexpr unsigned int kWiperCommand = 3;
constexpr int kWiperSpeed = 4;
constexpr int kRightCameraPTZ = 2;
constexpr const char* kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
} // namespace

CWiperConfig::CWiperConfig(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_DlgWiperConfig)
{
    QWidget* content = GetSetUpUiWidget();
    if (content->objectName().isEmpty())
    {
        content->setObjectName(QStringLiteral("DlgWiperConfig"));
    }
    m_pUi->setupUi(content);
    SetTitle(tr("Batch Wiper Control"));
    GetCancelBtn()->setText(tr("Close"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    setFixedSize(400, 400);
    setModal(true);

    m_pModel = std::make_unique<CCheckedEncodeGroupModel>();
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        m_pModel->setData(m_pModel->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
    m_pUi->m_pTableChannelList->setModel(m_pModel.get());
    m_pStream = std::make_unique<Pendra::CPTZCtrlStream>();
    connect(m_pUi->m_pBtnStartWiper, &QPushButton::clicked, this, &CWiperConfig::OnStartWiper);
    connect(m_pUi->m_pBtnStopWiper, &QPushButton::clicked, this, &CWiperConfig::OnStopWiper);
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalAboutToUnintPlugin, this, &CWiperConfig::OnAboutToUnintPlugin);
    }
}

CWiperConfig::~CWiperConfig()
{
    m_pUi->m_pTableChannelList->setModel(nullptr);
    delete m_pUi;
}

void CWiperConfig::OnAboutToUnintPlugin()
{
    m_pUi->m_pTableChannelList->setModel(nullptr);
    m_vecTargets.clear();
    m_vecCameraIDs.clear();
    m_pModel.reset();
}

bool CWiperConfig::ResolveTargets()
{
    m_vecTargets.clear();
    if (!m_pModel)
    {
        return false;
    }
    m_vecCameraIDs = m_pModel->GetCheckedCameras();
    if (m_vecCameraIDs.empty())
    {
        return false;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    bool anyAllowed = false;
    bool anyRefused = false;
    for (unsigned int id : m_vecCameraIDs)
    {
        Target target;
        target.camera = m_pModel->FindCameraByCameraID(id);
        if (target.camera != nullptr)
        {
            const std::string name = target.camera->GetCameraName();
            target.name = OxelGUIToolkit::ConvertToUnicode(name.c_str());
            target.allowed = facade != nullptr && facade->CheckCameraOperRight(kRightCameraPTZ, id, name, this,
                                                                               Vistrel::NO_PRIVILEGE_SILENT);
            anyAllowed = anyAllowed || target.allowed;
            anyRefused = anyRefused || !target.allowed;
        }
        m_vecTargets.push_back(target);
        if (target.camera == nullptr)
        {
            break;
        }
    }
    if (!anyAllowed && anyRefused)
    {
        // Every ticked camera refused: the refusal is told once and no run starts.
        if (facade != nullptr)
        {
            facade->CheckCameraOperRight(kRightCameraPTZ, m_vecCameraIDs.front(),
                                         m_vecTargets.front().camera->GetCameraName(), this,
                                         Vistrel::NO_PRIVILEGE_TELL);
        }
        return false;
    }
    return true;
}

void CWiperConfig::OnStartWiper()
{
    if (!ResolveTargets())
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CWiperConfig::StartWiper, this, kLoading, QCoreApplication::translate("CWaitWatcher", "Loading..."));
}

void CWiperConfig::OnStopWiper()
{
    if (!ResolveTargets())
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CWiperConfig::StopWiper, this, kLoading, QCoreApplication::translate("CWaitWatcher", "Loading..."));
}

void CWiperConfig::StartWiper()
{
    QStringList failures;
    for (const Target& target : m_vecTargets)
    {
        tessel::IAbstractPTZ* ptz = target.camera != nullptr ? target.camera->GetAbstractPTZ() : nullptr;
        if (ptz == nullptr)
        {
            break;
        }
        if (!target.allowed)
        {
            failures << target.name;
            continue;
        }
        m_pStream->SetStream(target.camera);
        const bool done = m_pStream->Control(kWiperCommand, false, kWiperSpeed);
        if (!done)
        {
            failures << target.name;
        }
        ptz->SetWiper(done);
    }
    if (!failures.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            failures.join(", ") + " " + tr("Failed to enable the wiper."), this);
    }
}

void CWiperConfig::StopWiper()
{
    for (const Target& target : m_vecTargets)
    {
        tessel::IAbstractPTZ* ptz = target.camera != nullptr ? target.camera->GetAbstractPTZ() : nullptr;
        if (ptz == nullptr)
        {
            break;
        }
        if (!target.allowed)
        {
            continue;
        }
        m_pStream->SetStream(target.camera);
        m_pStream->Control(kWiperCommand, true, kWiperSpeed);
        ptz->SetWiper(false);
    }
}
