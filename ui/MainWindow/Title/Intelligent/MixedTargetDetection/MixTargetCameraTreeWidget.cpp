#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetCameraTreeWidget.h"

#include "ui/resources/GroupMgr.h"

#include "ui_MixTargetCameraTreeWidget.h"

#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <vector>

namespace Tessel
{
namespace
{
constexpr int kRoleCameraID = 676;
constexpr int kRoleOtherMakers = 670;
constexpr int kRoleFilterKey = 719;
constexpr unsigned int kNoCamera = 0xFFFFFFFFu;

// The camera ID of a row, or none for a group row or an unset ID.
bool CameraIDOf(const QModelIndex& index, unsigned int& id)
{
    const QVariant data = index.isValid() ? index.data(kRoleCameraID) : QVariant();
    if (!data.isValid())
    {
        return false;
    }
    id = data.toUInt();
    return id != kNoCamera;
}
} // namespace

CMixTargetCameraTreeWidget::CMixTargetCameraTreeWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_MixTargetCameraTreeWidget>())
{
    m_pUi->setupUi(this);
    m_pSourceModel = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (m_pSourceModel != nullptr)
    {
        m_pFilterModel = new OxelGUIToolkit::CSecondarySortFilterModel(this);
        m_pFilterModel->setDynamicSortFilter(true);
        m_pFilterModel->setFilterRole(kRoleOtherMakers);
        m_pFilterModel->setFilterRegExp(QStringLiteral("0"));
        m_pFilterModel->SetSecondaryFilterRole(kRoleFilterKey);
        m_pFilterModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
        m_pFilterModel->setSourceModel(m_pSourceModel);
        m_pUi->treeView->setModel(m_pFilterModel);
        m_pSourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                      Qt::TextAlignmentRole);
    }
    m_pUi->treeView->header()->hide();
    m_pUi->pLocationViewWidget->SetView(m_pUi->treeView);

    connect(m_pUi->treeView, &QAbstractItemView::doubleClicked, this,
            &CMixTargetCameraTreeWidget::OnCameraItemDClicked);
    connect(m_pUi->shrinkWid, &CMixTargetCameraShrinkWid::SignalShrinkBtnCk, this,
            &CMixTargetCameraTreeWidget::SignalBtnShrink);
    if (m_pSourceModel != nullptr)
    {
        connect(m_pSourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CMixTargetCameraTreeWidget::OnGroupRowsAboutToBeRemoved);
    }
    SetStyle();
}

CMixTargetCameraTreeWidget::~CMixTargetCameraTreeWidget() = default;

void CMixTargetCameraTreeWidget::SetStyle()
{
    m_pUi->label_3->setToolTip(QString());
    m_pUi->label_4->setToolTip(QString());
    m_pUi->treeView->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{border:none;width:5px;background-color:rgba(25, 34, 65, 0.8);}"
        "QScrollBar::handle:vertical{border:none;background:#3a5383;border-radius:2px;min-height:15px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{border:none;height:0px;width:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"));
    m_pUi->pLocationViewWidget->setStyleSheet(QStringLiteral(
        "QLineEdit{background-color:transparent;border:1px solid rgba(255,255,255,0.8);color:white;}"
        "QToolButton,QPushButton{border:none;background-color:transparent;"
        "image:url(:/MixedTargetOperation/Images/Alarm/MixedTargetAlarmDlg/operation/search_nor.svg);}"));
    setStyleSheet(QStringLiteral(
        "QTreeView#treeView{border:none;border-image:none;background-color: rgb(34, 31, 53);color:white;}"
        "QTreeView::item:hover,QTreeView::branch:hover{border-image:none;background-color: rgb(58,83,131);}"
        "QTreeView::item:selected,QTreeView::branch:selected{border-image:none;background-color: rgb(58,83,131);}"));
}

void CMixTargetCameraTreeWidget::OnCameraItemDClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    {
        return;
    }
    // Only leaf rows act: a group opens or closes.
    if (index.model()->index(0, 0, index).isValid())
    {
        return;
    }
    if (m_pSourceModel == nullptr || m_pFilterModel == nullptr)
    {
        return;
    }
    const QModelIndex source = index.model() == m_pFilterModel ? m_pFilterModel->mapToSource(index) : index;
    tessel::ICamera* camera = m_pSourceModel->FindCameraByCameraIndex(source);
    if (camera != nullptr)
    {
        emit SignalCameraDClicked(camera);
    }
}

void CMixTargetCameraTreeWidget::SetCurIdxByCameraID(unsigned int cameraId)
{
    if (m_pSourceModel == nullptr || m_pFilterModel == nullptr)
    {
        return;
    }
    m_pUi->treeView->setCurrentIndex(m_pFilterModel->mapFromSource(m_pSourceModel->GetCameraIndexByCameraID(cameraId)));
}

QModelIndex CMixTargetCameraTreeWidget::CurrentSourceIndex() const
{
    const QModelIndex current = m_pUi->treeView->currentIndex();
    return m_pFilterModel != nullptr && current.isValid() ? m_pFilterModel->mapToSource(current) : QModelIndex();
}

QAbstractItemModel* CMixTargetCameraTreeWidget::ViewModel() const
{
    return m_pUi->treeView->model();
}

void CMixTargetCameraTreeWidget::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pSourceModel == nullptr)
    {
        return;
    }
    // Every camera that leaves is reported once: the rows of the range and the cameras under a removed group,
    // so no play window keeps a camera whose object goes away.
    std::vector<unsigned int> removed;
    std::vector<QModelIndex> pending;
    for (int row = first; row <= last; ++row)
    {
        pending.push_back(m_pSourceModel->index(row, 0, parent));
    }
    for (std::size_t i = 0; i < pending.size(); ++i)
    {
        const QModelIndex index = pending[i];
        if (!index.isValid())
        {
            continue;
        }
        unsigned int id = 0;
        if (CameraIDOf(index, id) && std::find(removed.begin(), removed.end(), id) == removed.end())
        {
            removed.push_back(id);
        }
        for (int child = 0; child < m_pSourceModel->rowCount(index); ++child)
        {
            pending.push_back(m_pSourceModel->index(child, 0, index));
        }
    }
    for (const unsigned int id : removed)
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
