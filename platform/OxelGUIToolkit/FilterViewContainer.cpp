/*
 * Stacks an optional locate bar and the given view in a thin frame and forwards presses on the
 * view's rows as a signal.
 */
#include <OxelGUIToolkit/FilterViewContainer.h>

#include <OxelGUIToolkit/LocationViewWidget.h>

#include <QtGui/QMouseEvent>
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
        // The container becomes the view's parent and so deletes it along with itself.
        view->setParent(this);
        layout->addWidget(view);
        connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
    }
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    // A press on the widget that opened the pop-up only closes it; passed on, it would open the pop-up again.
    const QWidget* owner = parentWidget();
    // An open pop-up also receives presses made outside it, so the position is tested against its
    // own area first and then, through global coordinates, against the owner's.
    const bool bOnOwner = owner != nullptr && !rect().contains(event->pos()) &&
                          owner->rect().contains(owner->mapFromGlobal(event->globalPos()));
    // Set anew on each press, so a press elsewhere is replayed again after one on the owner was
    // not.
    setAttribute(Qt::WA_NoMouseReplay, bOnOwner);
    QFrame::mousePressEvent(event);
}
} // namespace OxelGUIToolkit
