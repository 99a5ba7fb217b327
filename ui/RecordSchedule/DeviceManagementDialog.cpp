#include "ui/RecordSchedule/DeviceManagementDialog.h"

#include <QtWidgets/QGridLayout>

namespace Tessel
{
CDeviceManagementDialog::CDeviceManagementDialog(QWidget* parent) : CBaseDialog(parent)
{
    QWidget* area = GetSetUpUiWidget();
    area->setObjectName(QStringLiteral("UiDeviceManagementDialog"));
    auto* outer = new QGridLayout(area);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_pGridLayout = new QGridLayout();
    m_pGridLayout->setObjectName(QStringLiteral("m_pGridLayout"));
    outer->addLayout(m_pGridLayout, 0, 0, 1, 1);
}

CDeviceManagementDialog::~CDeviceManagementDialog() = default;

void CDeviceManagementDialog::Init()
{
    // The device manager plug-in offers no storage-server management view yet: the frame stays empty.
    m_bInitialised = true;
}
} // namespace Tessel
