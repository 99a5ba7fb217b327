/*
 * Lays out the widgets of a left and a right side in one row and moves those that do not fit into
 * a separate pop-up window opened by a button. AddWidgets and DeleteWidgets only change the lists;
 * LayoutAll does the placing, on request, on a resize, or queued when a listed widget is shown or
 * hidden. It also decides which parent each widget has, the bar or the pop-up area. The lists hold
 * guarded pointers, so widgets destroyed elsewhere simply drop out.
 */
#include <OxelGUIToolkit/PlayWndToolBar.h>

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QToolButton>

#include <Journal/Journal.h>

#include <algorithm>

namespace OxelGUIToolkit
{
namespace
{
const int kMargin = 3;
const int kSpacing = 1;
const int kExtendBtnWidth = 16;

// Works from the hint and the size limits, not the present size, which may be stale before the
// first layout. A hint of 40 with a maximum of 30 gives 30.
int WidthOf(const QWidget* widget)
{
    return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize()).width();
}

int HeightOf(const QWidget* widget)
{
    return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize()).height();
}
} // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent) : QWidget(parent)
{
    m_pExtendBtn = new QToolButton(this);
    m_pExtendBtn->setObjectName(QStringLiteral("m_pExtendBtn"));
    m_pExtendBtn->setArrowType(Qt::UpArrow);
    m_pExtendBtn->setAutoRaise(true);
    m_pExtendBtn->setFixedSize(kExtendBtnWidth, 25);
    m_pExtendBtn->hide();
    connect(m_pExtendBtn, &QToolButton::clicked, this, &CPlayWndToolBar::OnExtendClicked);

    // Its own window, so that it can stand above the bar outside the window the bar lies in.
    m_pExtendArea = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                         Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
    m_pExtendArea->setObjectName(QStringLiteral("m_pExtendArea"));
    m_pExtendArea->setAttribute(Qt::WA_ShowWithoutActivating);
    // A window of its own takes the bar's look only when told to.
    m_pExtendArea->setAttribute(Qt::WA_WindowPropagation);
    m_pExtendArea->setAutoFillBackground(true);
    m_pExtendArea->hide();
}

CPlayWndToolBar::~CPlayWndToolBar() = default;

// Destroys nothing: the widgets leave the lists, and those in the extension area become children
// of the bar again, so they do not stay behind in the pop-up.
void CPlayWndToolBar::DeleteWidgets(QList<QWidget*>& widgets)
{
    Journal::Record("CPlayWndToolBar::DeleteWidgets", widgets.size());
    for (QWidget* widget : widgets)
    {
        for (QList<QPointer<QWidget>>& side : m_sides)
        {
            side.removeAll(widget);
        }
        m_extended.removeAll(widget);
        if (widget != nullptr && widget->parentWidget() == m_pExtendArea)
        {
            Place(widget, this, widget->pos());
        }
    }
}

void CPlayWndToolBar::AddWidgets(Side side, QList<QWidget*>& widgets)
{
    const int index = side == SideRight ? 1 : 0;
    Journal::Record("CPlayWndToolBar::AddWidgets", index, widgets.size());
    for (QWidget* widget : widgets)
    {
        if (widget == nullptr)
        {
            continue;
        }
        // Taking the widget off both sides first keeps it listed once; adding it again moves it to
        // the end of the given side.
        for (QList<QPointer<QWidget>>& other : m_sides)
        {
            other.removeAll(widget);
        }
        m_sides[index].append(widget);
        widget->installEventFilter(this);
    }
}

QList<QWidget*> CPlayWndToolBar::GetWidgets(Side side) const
{
    QList<QWidget*> widgets;
    for (const QPointer<QWidget>& widget : m_sides[side == SideRight ? 1 : 0])
    {
        if (widget)
        {
            widgets.append(widget);
        }
    }
    return widgets;
}

QList<QWidget*> CPlayWndToolBar::GetExtendWidgets() const
{
    QList<QWidget*> widgets;
    for (const QPointer<QWidget>& widget : m_extended)
    {
        if (widget)
        {
            widgets.append(widget);
        }
    }
    return widgets;
}

void CPlayWndToolBar::Place(QWidget* widget, QWidget* parent, const QPoint& pos)
{
    if (widget->parentWidget() != parent)
    {
        // A new parent hides the widget; its own shown or hidden state (its action's) is kept.
        const bool hidden = widget->isHidden();
        widget->setParent(parent);
        widget->setVisible(!hidden);
    }
    widget->setGeometry(QRect(pos, QSize(WidthOf(widget), HeightOf(widget))));
}

void CPlayWndToolBar::LayoutAll()
{
    Journal::Record("CPlayWndToolBar::LayoutAll");
    // Place may hide and show widgets while changing their parent; the flag keeps eventFilter from
    // queuing another layout for that.
    m_bLaying = true;
    QList<QWidget*> sides[2];
    QList<QWidget*> shown[2];
    for (int side = 0; side < 2; ++side)
    {
        sides[side] = GetWidgets(Side(side));
        for (QWidget* widget : sides[side])
        {
            if (!widget->isHidden())
            {
                shown[side].append(widget);
            }
        }
    }

    int needed = 2 * kMargin;
    int count = 0;
    for (const QList<QWidget*>& side : shown)
    {
        for (QWidget* widget : side)
        {
            // Spacing counts between widgets only: three of width 30 need 6 + 30 + 31 + 31 = 98.
            needed += WidthOf(widget) + (count++ > 0 ? kSpacing : 0);
        }
    }
    const auto top = [this](const QWidget* widget) { return std::max(0, (height() - HeightOf(widget)) / 2); };

    QList<QWidget*> kept[2] = {shown[0], shown[1]};
    QList<QWidget*> extended;
    if (needed > width())
    {
        // Whatever does not fit before the extension button goes into the extension area, in order.
        int x = kMargin;
        // At width 97 those three no longer fit and the limit is 97 - 3 - 16 - 1 = 77. The first
        // two end at 33 and 64 and stay; the third would end at 95 and moves out.
        const int limit = width() - kMargin - kExtendBtnWidth - kSpacing;
        for (int side = 0; side < 2; ++side)
        {
            kept[side].clear();
            for (QWidget* widget : shown[side])
            {
                // Once one widget has moved out, all later ones follow even if narrow enough,
                // which keeps the order unbroken across bar and area.
                if (extended.isEmpty() && x + WidthOf(widget) <= limit)
                {
                    kept[side].append(widget);
                    x += WidthOf(widget) + kSpacing;
                }
                else
                {
                    extended.append(widget);
                }
            }
        }
    }

    int x = kMargin;
    for (QWidget* widget : kept[0])
    {
        Place(widget, this, QPoint(x, top(widget)));
        x += WidthOf(widget) + kSpacing;
    }
    int right = width() - kMargin - (extended.isEmpty() ? 0 : kExtendBtnWidth + kSpacing);
    // Runs backwards from the right edge, so the side's last widget ends up outermost. The maximum
    // keeps the side from starting before the left one ends.
    for (auto it = kept[1].crbegin(); it != kept[1].crend(); ++it)
    {
        right -= WidthOf(*it);
        Place(*it, this, QPoint(std::max(x, right), top(*it)));
        right -= kSpacing;
    }
    m_pExtendBtn->setVisible(!extended.isEmpty());
    m_pExtendBtn->move(width() - kMargin - kExtendBtnWidth, top(m_pExtendBtn));

    // Hidden widgets of the sides come home, so that showing them later lays them out here.
    for (const QList<QWidget*>& side : sides)
    {
        for (QWidget* widget : side)
        {
            if (widget->isHidden() && widget->parentWidget() != this)
            {
                Place(widget, this, widget->pos());
            }
        }
    }
    int areaWidth = kMargin;
    int areaHeight = 0;
    for (QWidget* widget : extended)
    {
        Place(widget, m_pExtendArea, QPoint(areaWidth, 1));
        areaWidth += WidthOf(widget) + kSpacing;
        areaHeight = std::max(areaHeight, HeightOf(widget) + 2);
    }
    m_extended.clear();
    for (QWidget* widget : extended)
    {
        m_extended.append(widget);
    }
    // Swaps the trailing gap for a margin: two widgets of 30 bring areaWidth to 65, and the area
    // becomes 67 wide.
    m_pExtendArea->resize(areaWidth - kSpacing + kMargin, std::max(1, areaHeight));
    if (extended.isEmpty())
    {
        m_pExtendArea->hide();
    }
    else if (m_pExtendArea->isVisible())
    {
        // The area's size may have changed, so it is moved to meet the bar's corner again.
        ShowExtendWidget();
    }

    m_bLaying = false;
}

bool CPlayWndToolBar::IsExtendVisible() const
{
    return m_pExtendArea->isVisible();
}

void CPlayWndToolBar::ShowExtendWidget()
{
    if (m_extended.isEmpty())
    {
        return;
    }
    const QPoint topRight = mapToGlobal(QPoint(width(), 0));
    // The area's bottom right corner meets the bar's top right one: for a corner at (800, 600), an
    // area of 67 by 27 goes to (733, 573).
    m_pExtendArea->move(topRight.x() - m_pExtendArea->width(), topRight.y() - m_pExtendArea->height());
    m_pExtendArea->show();
    m_pExtendArea->raise();
}

void CPlayWndToolBar::HideExtendWidget()
{
    m_pExtendArea->hide();
}

bool CPlayWndToolBar::IsMouseEnterExtend() const
{
    // The area is a window, so its frame geometry is in screen coordinates like the cursor
    // position.
    return m_pExtendArea->isVisible() && m_pExtendArea->frameGeometry().contains(QCursor::pos());
}

void CPlayWndToolBar::OnExtendClicked()
{
    if (m_pExtendArea->isVisible())
    {
        HideExtendWidget();
    }
    else
    {
        ShowExtendWidget();
    }
}

// Several widgets shown or hidden in one go lead to a single layout, run when control returns to
// the event loop.
void CPlayWndToolBar::ScheduleLayout()
{
    if (m_bLayoutPending)
    {
        return;
    }
    m_bLayoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this]()
        {
            // Cleared before the layout runs, so that a change arriving from then on can queue a
            // new one.
            m_bLayoutPending = false;
            LayoutAll();
        },
        Qt::QueuedConnection);
}

bool CPlayWndToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // A widget of a side shown or hidden by its owner (a linked action) takes or gives up its room.
    if (!m_bLaying && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    {
        ScheduleLayout();
    }
    return QWidget::eventFilter(watched, event);
}

void CPlayWndToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutAll();
}

void CPlayWndToolBar::hideEvent(QHideEvent* event)
{
    // The area is a window of its own and would stay on screen when the bar is hidden. It does not
    // reopen with the bar.
    HideExtendWidget();
    QWidget::hideEvent(event);
}
} // namespace OxelGUIToolkit
