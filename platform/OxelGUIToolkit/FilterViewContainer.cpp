#include <OxelGUIToolkit/FilterViewContainer.h>

#include <OxelGUIToolkit/LocationViewWidget.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QVBoxLayout>

namespace OxelGUIToolkit
{
CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool bSearchBar, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QFrame(parent, flags), m_pView(view)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    if (bSearchBar)
    {
        m_pSearchBar = new CLocationViewWidget(this);
        m_pSearchBar->SetView(view);
        layout->addWidget(m_pSearchBar);
    }
    if (view != nullptr)
    {
        view->setParent(this);
        layout->addWidget(view);
    }
}
} // namespace OxelGUIToolkit
