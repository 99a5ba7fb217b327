#include <OxelGUIToolkit/WidgetChoosen.h>

#include <QtCore/QEvent>
#include <QtWidgets/QToolButton>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kArrowWidth = 14;

// Every widget is hidden until its window first shows; only an explicit hide takes it out of the strip.
bool IsHiddenByOwner(const QWidget* pWidget)
{
    return pWidget->isHidden() && pWidget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
} // namespace

CWidgetChoosen::CWidgetChoosen(QWidget* parent) : QWidget(parent)
{
    m_pPrev = new QToolButton(this);
    m_pPrev->setObjectName(QStringLiteral("m_pBtnChoosenPrev"));
    m_pPrev->setArrowType(Qt::LeftArrow);
    m_pPrev->setAutoRaise(true);
    m_pPrev->setFocusPolicy(Qt::NoFocus);
    m_pNext = new QToolButton(this);
    m_pNext->setObjectName(QStringLiteral("m_pBtnChoosenNext"));
    m_pNext->setArrowType(Qt::RightArrow);
    m_pNext->setAutoRaise(true);
    m_pNext->setFocusPolicy(Qt::NoFocus);
    m_pPrev->hide();
    m_pNext->hide();
    connect(m_pPrev, &QToolButton::clicked, this, [this] { Scroll(-1); });
    connect(m_pNext, &QToolButton::clicked, this, [this] { Scroll(1); });
}

void CWidgetChoosen::AddWidget(QWidget* pWidget)
{
    if (pWidget == nullptr || m_widgets.contains(pWidget) || pWidget == m_pPrev || pWidget == m_pNext)
    {
        return;
    }
    if (pWidget->parentWidget() != this)
    {
        // Reparenting hides a widget; one its owner did not hide shows in the strip.
        const bool bHidden = IsHiddenByOwner(pWidget);
        pWidget->setParent(this);
        pWidget->setVisible(!bHidden);
    }
    m_widgets.append(pWidget);
    Relayout();
}

bool CWidgetChoosen::IsInView(const QWidget* pWidget) const
{
    return pWidget != nullptr && pWidget->parentWidget() == this && !IsHiddenByOwner(pWidget) &&
           rect().contains(pWidget->geometry());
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

QList<QWidget*> CWidgetChoosen::Shown() const
{
    QList<QWidget*> shown;
    for (const QPointer<QWidget>& pWidget : m_widgets)
    {
        if (pWidget != nullptr && !IsHiddenByOwner(pWidget))
        {
            shown.append(pWidget.data());
        }
    }
    return shown;
}

void CWidgetChoosen::Scroll(int iStep)
{
    m_iFirst += iStep;
    Relayout();
}

void CWidgetChoosen::Relayout()
{
    const QList<QWidget*> shown = Shown();
    const auto sizeOf = [](const QWidget* pWidget)
    { return pWidget->sizeHint().expandedTo(pWidget->minimumSize()).boundedTo(pWidget->maximumSize()); };
    int total = 0;
    for (const QWidget* pWidget : shown)
    {
        total += sizeOf(pWidget).width() + m_iSpacing;
    }
    const bool bOverflow = total - m_iSpacing > width();
    if (!bOverflow)
    {
        m_iFirst = 0;
    }
    m_iFirst = qBound(0, m_iFirst, qMax(0, shown.size() - 1));

    const int left = bOverflow ? kArrowWidth + m_iSpacing : 0;
    const int right = bOverflow ? width() - kArrowWidth - m_iSpacing : width();
    int x = left;
    int last = -1;
    for (int i = 0; i < shown.size(); ++i)
    {
        QWidget* pWidget = shown[i];
        const QSize size = sizeOf(pWidget);
        const int y = qMax(0, (height() - size.height()) / 2);
        if (i < m_iFirst || x + size.width() > right)
        {
            // Out of view: kept outside the strip rather than hidden, so the owner's own hiding stays its own.
            pWidget->setGeometry(-size.width() - 1000, y, size.width(), size.height());
            continue;
        }
        pWidget->setGeometry(x, y, size.width(), size.height());
        x += size.width() + m_iSpacing;
        last = i;
    }
    m_pPrev->setVisible(bOverflow);
    m_pNext->setVisible(bOverflow);
    if (bOverflow)
    {
        m_pPrev->setGeometry(0, 0, kArrowWidth, height());
        m_pNext->setGeometry(width() - kArrowWidth, 0, kArrowWidth, height());
        m_pPrev->setEnabled(m_iFirst > 0);
        m_pNext->setEnabled(last >= 0 && last < shown.size() - 1);
        m_pPrev->raise();
        m_pNext->raise();
    }
}
} // namespace OxelGUIToolkit
