/*
 * Shows the list model in a read-only table that fills the widget. The model is built with the
 * category constructor, which loads nothing, so the table has headings but no rows until Start
 * calls Reload; calling Start again refreshes it.
 */
#include "plugins/SimDevicePlugin/SimDeviceManageView.h"

#include "plugins/SimDevicePlugin/SimDeviceListModel.h"

#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace SimDevice
{
CSimDeviceManageView::CSimDeviceManageView(CSimDeviceManager& manager, std::vector<int> categories, QWidget* parent)
    : QWidget(parent), m_pModel(new CSimDeviceListModel(manager, std::move(categories), this)),
      m_pTable(new QTableView(this))
{
    setObjectName(QStringLiteral("SimDeviceManageView"));
    m_pTable->setObjectName(QStringLiteral("m_pTable"));
    m_pModel->ShowIn(*m_pTable);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_pTable);
}

CSimDeviceManageView::~CSimDeviceManageView() = default;

void CSimDeviceManageView::Start()
{
    m_pModel->Reload();
}
} // namespace SimDevice
