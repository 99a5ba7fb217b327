#include "ui/resources/DeviceResourceMgr.h"

#include "logical/Entity/GroupManager.h"

#include "ui/resources/DeviceResourceModel.h"
#include "ui/resources/DeviceTypeImages.h"

#include "ui_DeviceResourceMgr.h"

#include <Tamber/Singleton.h>

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QHeaderView>

CDeviceResourceMgr::CDeviceResourceMgr(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CDeviceResourceMgr>())
{
    Tessel::InitDeviceTypeImages();
    m_pUi->setupUi(this);
    m_pUi->m_pDeviceTreeView->header()->hide();
    m_pModel = new CDeviceResourceModel(this);
    m_pUi->m_pDeviceTreeView->setModel(m_pModel);
    connect(m_pUi->m_pDeviceTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceResourceMgr::OnSlotSelectionChanged);
    m_pUi->m_pDeviceTreeView->setCurrentIndex(m_pModel->index(0, 0));
    m_pUi->m_pDeviceTreeView->expandAll();
}

CDeviceResourceMgr::~CDeviceResourceMgr() = default;

void CDeviceResourceMgr::SelectRootNode()
{
    m_pUi->m_pDeviceTreeView->setCurrentIndex(m_pModel->index(0, 0));
}

void CDeviceResourceMgr::SetLableInfo(QString text)
{
    m_pUi->m_pLableInfo->setText(text);
    m_pUi->m_pLableInfo->setToolTip(text);
}

void CDeviceResourceMgr::SetLableInfoToolTip(const QString& text)
{
    m_pUi->m_pLableInfo->setToolTip(text);
}

int CDeviceResourceMgr::GetItemTypeByIndex(const QModelIndex& index)
{
    return m_pModel->GetItemTypeByIndex(index);
}

void CDeviceResourceMgr::ShowAddDeviceTypeNode(bool show)
{
    m_pModel->ShowAddDeviceTypeNode(show);
}

void CDeviceResourceMgr::ReFreshDeviceTypeNode()
{
    m_pModel->ReFreshDeviceTypeNode();
}

void CDeviceResourceMgr::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndex current = m_pUi->m_pDeviceTreeView->currentIndex();
    emit SignalShowDeviceFram(&current);
}

void CDeviceResourceMgr::showEvent(QShowEvent* event)
{
    if (!m_bFirstShown)
    {
        const QModelIndex first = m_pModel->index(0, 0);
        m_bFirstShown = true;
        // No device type at the top means no device plug-in loaded; while the tree holds cameras that is a
        // plug-in that failed (named in a notice), not a first setup to ask a device type for.
        const bool noDeviceType = m_pModel->GetItemTypeByIndex(first) == -1;
        if (!noDeviceType || Tamber::CSingleton<tessel::CGroupManager>::Instance()->GetCurrentCameraCount() == 0)
        {
            emit SignalShowDeviceFram(&first);
        }
    }
    QFrame::showEvent(event);
}
