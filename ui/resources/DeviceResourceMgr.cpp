#include "ui/resources/DeviceResourceMgr.h"

#include "ui/resources/DeviceResourceModel.h"

#include "ui_DeviceResourceMgr.h"

CDeviceResourceMgr::CDeviceResourceMgr(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CDeviceResourceMgr>())
{
    m_pUi->setupUi(this);
    m_pModel = new CDeviceResourceModel(this);
    m_pUi->m_pDeviceTreeView->setModel(m_pModel);
}

CDeviceResourceMgr::~CDeviceResourceMgr() = default;

void CDeviceResourceMgr::SelectRootNode() {}

void CDeviceResourceMgr::SetLableInfo(QString) {}

void CDeviceResourceMgr::SetLableInfoToolTip(const QString&) {}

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

void CDeviceResourceMgr::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&) {}

void CDeviceResourceMgr::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}
