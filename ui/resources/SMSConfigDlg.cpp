#include "ui/resources/SMSConfigDlg.h"

#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/GroupMgr.h"
#include "ui_SMSConfigDlg.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QRegExp>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kGroupIDRole = 666;
constexpr int kCameraIDRole = 676;
constexpr int kOtherMakerRole = 670;
constexpr int kFilterKeyRole = 719;
constexpr int kCameraConnectionRight = 5;
constexpr unsigned int kNoGroup = 0xFFFFFFFF;

Vistrel::CLogicModel* SharedGroupModel()
{
    return OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
}
} // namespace

CSMSConfigDlg::CSMSConfigDlg(unsigned int smsID, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(new Ui::SMSConfigUi), m_uSMSID(smsID),
      m_pCheckedModel(new CCheckedEncodeGroupModel(this)), m_pMakerProxy(new OxelGUIToolkit::CSortFilterModel(this)),
      m_pKindProxy(new OxelGUIToolkit::CSortFilterModel(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 500);
    SetTitle(tr("Stream Media Server Config"));
    SetCloseBtnVisible(true);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCopyTree);

    m_pMakerProxy->setDynamicSortFilter(true);
    m_pMakerProxy->setSourceModel(m_pCheckedModel);
    m_pMakerProxy->setFilterRole(kOtherMakerRole);
    m_pMakerProxy->setFilterRegExp(QRegExp(QStringLiteral("0")));
    m_pKindProxy->setDynamicSortFilter(true);
    m_pKindProxy->setSourceModel(m_pMakerProxy);
    m_pKindProxy->setFilterRole(kFilterKeyRole);
    QStringList kinds;
    for (int kind : {0, 1, 2})
    {
        kinds << QString::number(kind);
    }
    m_pKindProxy->setFilterRegExp(QRegExp(kinds.join(QLatin1Char('|'))));
    m_pUi->m_pCopyTree->setModel(m_pKindProxy);

    m_mapCameraChecked.clear();
    SetCamerasSelectStatu();
    GetGroupChannel();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnSignalClickedOKBtn()));
}

CSMSConfigDlg::~CSMSConfigDlg()
{
    m_pUi->m_pCopyTree->setModel(nullptr);
    delete m_pUi;
}

void CSMSConfigDlg::HideRow(const QModelIndex& sourceIndex)
{
    const QModelIndex shown = m_pKindProxy->mapFromSource(m_pMakerProxy->mapFromSource(sourceIndex));
    if (shown.isValid())
    {
        m_pUi->m_pCopyTree->setRowHidden(shown.row(), shown.parent(), true);
    }
}

void CSMSConfigDlg::SetCamerasSelectStatu()
{
    Vistrel::CLogicModel* shared = SharedGroupModel();
    if (shared == nullptr || shared->rowCount() == 0)
    {
        return;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    for (int row = 0; row < m_pCheckedModel->rowCount() && row < shared->rowCount(); ++row)
    {
        const QModelIndex group = m_pCheckedModel->index(row, 0);
        const QVariant groupID = group.data(kGroupIDRole);
        if (!groupID.isValid())
        {
            continue;
        }
        QVector<tessel::ICamera*> cameras;
        shared->GetAllCamerasByAreaID(cameras, groupID.toUInt());
        if (cameras.isEmpty())
        {
            m_pCheckedModel->setData(group, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
            continue;
        }
        bool someIn = false;
        bool someOut = false;
        for (int i = 0; i < cameras.size(); ++i)
        {
            tessel::ICamera* camera = cameras.at(i);
            const bool allowed =
                facade != nullptr &&
                facade->CheckCameraOperRight(kCameraConnectionRight, camera->GetCameraID(), camera->GetCameraName(),
                                             nullptr, Vistrel::NO_PRIVILEGE_SILENT);
            if (!allowed)
            {
                m_setNoRight.insert(camera->GetCameraID());
                HideRow(m_pCheckedModel->index(i, 0, group));
                continue;
            }
            if (camera->GetSMSID() == m_uSMSID)
            {
                m_pCheckedModel->setData(m_pCheckedModel->index(i, 0, group), static_cast<int>(Qt::Checked),
                                         Qt::CheckStateRole);
                someIn = true;
            }
            else
            {
                someOut = true;
            }
        }
        const Qt::CheckState state = someIn && someOut ? Qt::PartiallyChecked : someIn ? Qt::Checked : Qt::Unchecked;
        m_pCheckedModel->setData(group, static_cast<int>(state), Qt::CheckStateRole);
    }
}

void CSMSConfigDlg::GetGroupChannel()
{
    if (SharedGroupModel() == nullptr || m_pCheckedModel->rowCount() == 0)
    {
        return;
    }
    tessel::CGroupManager* groups = Tamber::CSingleton<tessel::CGroupManager>::Instance();
    for (int row = 0; row < m_pCheckedModel->rowCount(); ++row)
    {
        const QModelIndex group = m_pCheckedModel->index(row, 0);
        const unsigned int groupID = group.data(kGroupIDRole).toUInt();
        if (groupID == kNoGroup)
        {
            continue;
        }
        std::vector<tessel::CGroupManager::CameraRef> cameras;
        if (!groups->FindCamerasByGroupID(cameras, groupID))
        {
            return;
        }
        for (int n = 0; n < static_cast<int>(cameras.size()); ++n)
        {
            const QModelIndex child = m_pCheckedModel->index(n, 0, group);
            const unsigned int cameraID = child.data(kCameraIDRole).toUInt();
            if (m_setNoRight.contains(cameraID))
            {
                // A hidden row can still be made current through the locate bar and ticked by a key.
                continue;
            }
            if (child.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            {
                m_mapCameraChecked[cameraID] = true;
            }
            else if (m_mapCameraChecked.value(cameraID, false))
            {
                m_mapCameraChecked[cameraID] = false;
            }
        }
    }
}

bool CSMSConfigDlg::IsChanged()
{
    const QMap<unsigned int, bool> before = m_mapCameraChecked;
    GetGroupChannel();
    return before != m_mapCameraChecked;
}

void CSMSConfigDlg::OnSignalClickedOKBtn()
{
    if (!IsChanged())
    {
        accept();
        return;
    }
    if (SharedGroupModel() != nullptr)
    {
        tessel::CGroupManager* groups = Tamber::CSingleton<tessel::CGroupManager>::Instance();
        QStringList failed;
        for (auto entry = m_mapCameraChecked.cbegin(); entry != m_mapCameraChecked.cend(); ++entry)
        {
            const tessel::CGroupManager::CameraRef camera = groups->FindCameraByID(entry.key());
            if (camera && !camera->SetSMSID(entry.value() ? m_uSMSID : kNoServer))
            {
                failed << QString::fromStdString(camera->GetCameraName());
            }
        }
        // A write the database refused leaves that camera on its old server: the operator is told which.
        if (!failed.isEmpty())
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                tr("Failed to save the stream media server of these cameras:") + "\n" + failed.join("\n"), this);
        }
    }
    accept();
}
