#include <OxelGUIToolkit/WidgetChoosen.h>

#include <QtCore/QEvent>

namespace OxelGUIToolkit
{
CWidgetChoosen::CWidgetChoosen(QWidget* parent) : QWidget(parent) {}

void CWidgetChoosen::AddWidget(QWidget* pWidget)
{
    if (pWidget == nullptr || m_widgets.contains(pWidget))
    {
        return;
    }
    pWidget->setParent(this);
    m_widgets.append(pWidget);
    Relayout();
}

void CWidgetChoosen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

bool CWidgetChoosen::event(QEvent* event)
{
    // A widget that was shown or hidden by its owner leaves or takes a place in the strip.
    if (event->type() == QEvent::LayoutRequest)
    {
        Relayout();
    }
    return QWidget::event(event);
}

void CWidgetChoosen::Relayout()
{
    int x = 0;
    for (const QPointer<QWidget>& pWidget : m_widgets)
    {
        if (pWidget == nullptr || pWidget->isHidden())
        {
            continue;
        }
        const QSize size = pWidget->sizeHint().expandedTo(pWidget->minimumSize()).boundedTo(pWidget->maximumSize());
        pWidget->setGeometry(x, qMax(0, (height() - size.height()) / 2), size.width(), size.height());
        x += size.width() + m_iSpacing;
    }
}
} // namespace OxelGUIToolkit
