#include "ui/EventManagement/ACCTreeViewWidget.h"

#include <OxelGUIToolkit/LocationViewWidget.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

namespace ACC
{

CACCTreeViewWidget::CACCTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pLocationView(new OxelGUIToolkit::CLocationViewWidget(this)), m_pTreeView(new QTreeView(this))
{
    m_pTreeView->header()->hide();
    m_pLocationView->SetView(m_pTreeView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLocationView);
    layout->addWidget(m_pTreeView);
}

QTreeView* CACCTreeViewWidget::GetCurrentTreeView() const
{
    return m_pTreeView;
}

} // namespace ACC
