#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"

#include "ui/resources/GroupMgr.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_CameraSelect.h"

#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kRoleResourceKind = 670;
constexpr int kRoleEncoderKind = 719;
constexpr int kLeftAndVCenter = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

CCameraSelect::CCameraSelect(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CCameraSelect>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(false);
    SetCloseBtnVisible(true);

    CGroupMgr* groups = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance();
    m_pGroupModel = groups != nullptr ? groups->GetEncodeGroupMgrModel() : nullptr;
    if (m_pGroupModel != nullptr)
    {
        m_pProxyModel = new OxelGUIToolkit::CSecondarySortFilterModel(this);
        m_pProxyModel->setDynamicSortFilter(true);
        m_pProxyModel->setFilterRole(kRoleResourceKind);
        m_pProxyModel->setFilterRegExp(QStringLiteral("0"));
        m_pProxyModel->SetSecondaryFilterRole(kRoleEncoderKind);
        m_pProxyModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
        m_pProxyModel->setSourceModel(m_pGroupModel);
        m_pUi->m_pCameraTreeViewWidget->SetModel(m_pProxyModel);
        m_pGroupModel->setHeaderData(0, Qt::Horizontal, kLeftAndVCenter, Qt::TextAlignmentRole);
    }
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseBtn()));
}

CCameraSelect::~CCameraSelect() = default;

CTreeViewWidget* CCameraSelect::GetTreeViewWidget() const
{
    return m_pUi->m_pCameraTreeViewWidget;
}

void CCameraSelect::OnApplyBtn()
{
    // The tree shows the filter's rows: the group model finds cameras by its own indexes only.
    const QModelIndex shown = m_pUi->m_pCameraTreeViewWidget->CurrentGroupViewIndex();
    const QModelIndex current =
        m_pProxyModel != nullptr && shown.model() == m_pProxyModel ? m_pProxyModel->mapToSource(shown) : shown;
    m_pSelectCamera = m_pGroupModel != nullptr ? m_pGroupModel->FindCameraByCameraIndex(current) : nullptr;
    if (m_pSelectCamera != nullptr)
    {
        m_pUi->m_pCameraTreeViewWidget->ClearLocationView();
        accept();
        return;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Please select a camera."), this, false, false, false);
}

void CCameraSelect::OnCloseBtn()
{
    m_pUi->m_pCameraTreeViewWidget->ClearLocationView();
    close();
}
