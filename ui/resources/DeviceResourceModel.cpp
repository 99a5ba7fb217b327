#include "ui/resources/DeviceResourceModel.h"

#include <QtGui/QStandardItemModel>

CDeviceResourceModel::CDeviceResourceModel(QObject* parent) : OxelGUIToolkit::CCombination_Model(parent) {}

CDeviceResourceModel::~CDeviceResourceModel() = default;

void CDeviceResourceModel::ReFreshDeviceTypeNode() {}

void CDeviceResourceModel::ShowAddDeviceTypeNode(bool show)
{
    m_bShowAddNode = show;
}

int CDeviceResourceModel::GetItemTypeByIndex(const QModelIndex&) const
{
    return -1;
}

QModelIndex CDeviceResourceModel::GetSourceIndex(const QModelIndex& index) const
{
    return MapToSource(index);
}

QIcon CDeviceResourceModel::GetGroupIcon(enumServerItemType)
{
    return QIcon();
}

void CDeviceResourceModel::AttachAddNode() {}

void CDeviceResourceModel::DetachAddNode() {}
