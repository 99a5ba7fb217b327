/*
 * Draws a bar of tabs as graphics items and lets the operator select, close, reorder and drag them
 * between bars. The order of m_tabs is the order on screen, and Relayout places the items from it
 * after a change of tabs, style or position. The view scrolls the bar and reports where its
 * visible part starts, so that the leading fixed tabs can be moved there over the others. A
 * dragged tab leaves its bar before the drag runs; the bar that takes it rebuilds it from the mime
 * bytes and sets g_bDropTaken, which the first bar reads afterwards.
 */
#include <OxelGUIToolkit/TabScene.h>

#include <QtCore/QDataStream>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace
{
// The least width of a horizontal tab, and the length of an empty horizontal bar.
constexpr qreal kTabWidth = 150;
constexpr qreal kMaxTabWidth = 280;
constexpr qreal kTabHeight = 40;
constexpr qreal kSideTabWidth = 44;
constexpr qreal kSideTabHeight = 90;
constexpr qreal kCloseSize = 12;
// Length of each arrow button along the bar; the view reserves two of them, 48 pixels, when the
// tabs do not fit.
constexpr int kArrowSide = 24;

// While the function held here is empty, RunDrag runs the drag through QDrag::exec.
std::function<Qt::DropAction(QDrag&)>& DragRunner()
{
    static std::function<Qt::DropAction(QDrag&)> runner;
    return runner;
}

// Set by the bar that takes a dropped tab, read by the bar the drag started from (both on the GUI thread).
bool g_bDropTaken = false;
} // namespace

namespace OxelGUIToolkitSim
{
void SetTabDragRunner(std::function<Qt::DropAction(QDrag&)> runner)
{
    DragRunner() = std::move(runner);
}
} // namespace OxelGUIToolkitSim

namespace OxelGUIToolkit
{
// One tab's picture. It holds copies of what it draws and asks the scene only whether it is the
// current tab, so a change of current tab needs a repaint but no new content.
class CTabItem : public QGraphicsItem
{
public:
    CTabItem(CTabScene* scene, QSizeF size) : m_pScene(scene), m_size(size) {}

    void SetSize(QSizeF size)
    {
        // Must come before the size changes: boundingRect() is computed from m_size, and the scene
        // has to note the old area first.
        prepareGeometryChange();
        m_size = size;
    }
    void SetContent(const QIcon& icon, const QString& name, bool closable, int style)
    {
        m_icon = icon;
        m_name = name;
        m_bClosable = closable;
        m_iStyle = style;
        update();
    }
    // In item coordinates, empty when the tab cannot be closed. A tab 150 wide has its box from x
    // 132 to 144 and y 4 to 16.
    QRectF CloseBox() const
    {
        if (!m_bClosable)
        {
            return {};
        }
        return QRectF(m_size.width() - kCloseSize - 6, 4, kCloseSize, kCloseSize);
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override
    {
        const bool current = m_pScene->IsCurrent(this);
        // The half pixel inset keeps the one pixel outline inside boundingRect().
        const QRectF area = boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(area, current ? QColor(255, 255, 255) : QColor(222, 226, 232));
        painter->setPen(QColor(180, 186, 194));
        painter->drawRect(area);
        if (current)
        {
            painter->fillRect(QRectF(area.left(), area.bottom() - 2, area.width(), 3), QColor(0, 120, 215));
        }
        // With a close box the text stops 22 pixels short of the area, clear of the box; otherwise
        // 8.
        QRectF text = area.adjusted(8, 2, m_bClosable ? -(kCloseSize + 10) : -8, -2);
        // Style 2 draws no icon, style 1 puts it above the name, and other styles put it to the
        // left.
        if (m_iStyle != 2 && !m_icon.isNull())
        {
            if (m_iStyle == 1)
            {
                const QRectF icon(area.center().x() - 10, area.top() + 6, 20, 20);
                m_icon.paint(painter, icon.toRect());
                text.setTop(icon.bottom() + 2);
            }
            else
            {
                const QRectF icon(text.left(), area.center().y() - 10, 20, 20);
                m_icon.paint(painter, icon.toRect());
                text.setLeft(icon.right() + 6);
            }
        }
        painter->setPen(QColor(40, 40, 40));
        const QString shown = painter->fontMetrics().elidedText(m_name, Qt::ElideRight, static_cast<int>(text.width()));
        painter->drawText(text, Qt::AlignVCenter | (m_iStyle == 1 ? Qt::AlignHCenter : Qt::AlignLeft), shown);
        if (m_bClosable)
        {
            // The cross is drawn 2 pixels inside the box on each side, so the area that takes the
            // click is larger than the mark.
            const QRectF box = CloseBox().adjusted(2, 2, -2, -2);
            painter->setPen(QPen(QColor(110, 110, 110), 1.5));
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->drawLine(box.topLeft(), box.bottomRight());
            painter->drawLine(box.topRight(), box.bottomLeft());
        }
    }

private:
    CTabScene* m_pScene;
    QSizeF m_size;
    QIcon m_icon;
    QString m_name;
    bool m_bClosable = false;
    int m_iStyle = 0;
};

const char* const CTabScene::kTabMimeFormat = "application/x-oxel-tab";

// The flag holds for the whole bar; Closable() still excludes fixed tabs.
CTabScene::CTabScene(QObject* parent, bool closable) : QGraphicsScene(parent), m_bClosable(closable) {}

CTabScene::~CTabScene() = default;

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& name, const QVariant& data, bool fixed)
{
    Tab tab;
    tab.icon = icon;
    tab.name = name;
    tab.data = data;
    tab.fixed = fixed;
    const int at = InsertRaw(index, std::move(tab), QString());
    // The first tab of a bar becomes current by itself, which sends SignalCurrentChanged; later
    // ones leave the selection alone.
    if (m_tabs.size() == 1)
    {
        SetCurrentIndex(at);
    }
    return at;
}

// Shared by InsertTab and DropTab. It never selects the new tab; that is left to the caller.
int CTabScene::InsertRaw(int index, Tab tab, const QString& toolTip)
{
    // A negative index inserts at the front, one past the end appends.
    const int at = std::clamp(index, 0, GetCount());
    tab.item = new CTabItem(this, QSizeF(kTabWidth, kTabHeight));
    tab.item->setToolTip(toolTip);
    // From here the scene owns the item; m_tabs only points to it.
    addItem(tab.item);
    m_tabs.insert(m_tabs.begin() + at, std::move(tab));
    // The same tab stays current when one goes in at or before it: with current 2, an insertion at
    // 1 makes it 3. No signal is sent, since the selection did not change.
    if (m_iCurrent >= at)
    {
        ++m_iCurrent;
    }
    Relayout();
    return at;
}

void CTabScene::SetTabToolTip(int index, const QString& text)
{
    if (index >= 0 && index < GetCount())
    {
        m_tabs[index].item->setToolTip(text);
    }
}

// An index out of range or already current does nothing and sends no signal, so receivers hear
// only of real changes.
void CTabScene::SetCurrentIndex(int index)
{
    if (index < 0 || index >= GetCount() || index == m_iCurrent)
    {
        return;
    }
    m_iCurrent = index;
    // The items look up the current tab while painting, so a repaint moves the highlight.
    update();
    emit SignalCurrentChanged(index);
}

QVariant CTabScene::TabData(int index) const
{
    return index >= 0 && index < GetCount() ? m_tabs[index].data : QVariant();
}

QString CTabScene::TabText(int index) const
{
    return index >= 0 && index < GetCount() ? m_tabs[index].name : QString();
}

bool CTabScene::IsTabFixed(int index) const
{
    return index >= 0 && index < GetCount() && m_tabs[index].fixed;
}

void CTabScene::RemoveTab(int index)
{
    if (index < 0 || index >= GetCount())
    {
        return;
    }
    CTabItem* item = m_tabs[index].item;
    m_tabs.erase(m_tabs.begin() + index);
    // removeItem() hands ownership back to the caller, hence the delete that follows.
    removeItem(item);
    delete item;
    if (m_iPressed == index)
    {
        m_iPressed = -1;
    }
    const bool wasCurrent = index == m_iCurrent;
    // A tab before the current one went away: the same tab stays current under a smaller index,
    // without a signal.
    if (index < m_iCurrent)
    {
        --m_iCurrent;
    }
    Relayout();
    if (wasCurrent)
    {
        // Cleared first because SetCurrentIndex ignores an index that is already current. The tab
        // that followed takes over, or the new last one: removing current tab 3 of 0 to 3 selects
        // 2.
        m_iCurrent = -1;
        if (!m_tabs.empty())
        {
            SetCurrentIndex(std::min(index, GetCount() - 1));
        }
        else
        {
            // The last tab is gone; -1 tells receivers that nothing is selected.
            emit SignalCurrentChanged(-1);
        }
    }
}

// Filled by BeginDragOut before the tab is removed and cleared by EndDragOut, so it can be read in
// the handlers of SignalDragLeaveTabBar and SignalDragOutTabBar.
QVariant CTabScene::GetDragOutTabData() const
{
    return m_dragOutData;
}

int CTabScene::GetCount() const
{
    return static_cast<int>(m_tabs.size());
}

int CTabScene::GetCurrentIndex() const
{
    return m_iCurrent;
}

void CTabScene::SetDragPixmap(const QPixmap& picture)
{
    m_dragPixmap = picture;
}

QPixmap CTabScene::GetDragPixmap() const
{
    return m_dragPixmap;
}

void CTabScene::SetDragEnabled(bool enabled)
{
    m_bDragEnabled = enabled;
}

bool CTabScene::IsDragEnabled() const
{
    return m_bDragEnabled;
}

void CTabScene::SetTabStyle(int style)
{
    m_iStyle = style;
    Relayout();
}

int CTabScene::GetTabStyle() const
{
    return m_iStyle;
}

void CTabScene::SetTabPosition(int position)
{
    m_iPosition = position;
    Relayout();
}

int CTabScene::GetTabPosition() const
{
    return m_iPosition;
}

// In scene coordinates, as the tab lies now: for a pinned tab that is its place in the visible
// part, not its place in the row.
QRectF CTabScene::TabRect(int index) const
{
    if (index < 0 || index >= GetCount())
    {
        return {};
    }
    return m_tabs[index].item->sceneBoundingRect();
}

QRectF CTabScene::CloseRect(int index) const
{
    if (index < 0 || index >= GetCount())
    {
        return {};
    }
    const QRectF box = m_tabs[index].item->CloseBox();
    return box.isEmpty() ? QRectF() : box.translated(m_tabs[index].item->pos());
}

int CTabScene::TabAt(const QPointF& point) const
{
    // The pinned tabs come first: they lie over whatever tab is scrolled under them.
    for (int n = 0; n < GetCount(); ++n)
    {
        if (TabRect(n).contains(point))
        {
            return n;
        }
    }
    return -1;
}

// The index must be valid; it is not checked here.
bool CTabScene::Closable(int index) const
{
    return m_bClosable && !m_tabs[index].fixed;
}

bool CTabScene::IsCurrent(const CTabItem* item) const
{
    return m_iCurrent >= 0 && m_iCurrent < GetCount() && m_tabs[m_iCurrent].item == item;
}

// Sizes and places every tab again from m_tabs. The scene rectangle has to be set before
// PlacePinned, which limits the pinned tabs by its length.
void CTabScene::Relayout()
{
    const bool side = m_iPosition == 1;
    const QFontMetricsF metrics(font());
    qreal along = 0;
    for (int n = 0; n < GetCount(); ++n)
    {
        Tab& tab = m_tabs[n];
        QSizeF size(kSideTabWidth, kSideTabHeight);
        if (!side)
        {
            // A horizontal tab widens to its whole name, up to a limit past which the name is elided.
            const qreal icon = m_iStyle == 0 && !tab.icon.isNull() ? 26 : 0;
            const qreal close = Closable(n) ? kCloseSize + 10 : 8;
            // For example, a closable tab with an icon and a name 100 wide wants 8 + 26 + 100 + 2
            // + 22 = 158 and gets it; with a name 60 wide it wants 118 and gets the least width,
            // 150.
            const qreal wanted = 8 + icon + std::ceil(metrics.horizontalAdvance(tab.name)) + 2 + close;
            size = QSizeF(std::clamp(wanted, kTabWidth, kMaxTabWidth), kTabHeight);
        }
        tab.item->SetSize(size);
        // A side bar shows its tabs in style 1 whatever style is set; m_iStyle itself is kept for
        // when the bar is horizontal again.
        tab.item->SetContent(tab.icon, tab.name, Closable(n), side ? 1 : m_iStyle);
        tab.item->setPos(side ? QPointF(0, along) : QPointF(along, 0));
        along += side ? size.height() : size.width();
    }
    // An empty bar keeps the length of one tab, so the scene rectangle is never empty.
    const qreal length = GetCount() > 0 ? along : (side ? kSideTabHeight : kTabWidth);
    setSceneRect(side ? QRectF(0, 0, kSideTabWidth, length) : QRectF(0, 0, length, kTabHeight));
    PlacePinned();
    update();
}

// Counts only the unbroken run of fixed tabs at the front: fixed, fixed, plain, fixed gives 2.
int CTabScene::PinnedCount() const
{
    int count = 0;
    while (count < GetCount() && m_tabs[count].fixed)
    {
        ++count;
    }
    return count;
}

qreal CTabScene::PinnedLength() const
{
    const int count = PinnedCount();
    if (count == 0)
    {
        return 0;
    }
    qreal length = 0;
    for (int n = 0; n < count; ++n)
    {
        const QRectF tab = m_tabs[n].item->boundingRect();
        length += m_iPosition == 1 ? tab.height() : tab.width();
    }
    return length;
}

// Whether a scrolled tab begins under the last pinned one. If the pinned tabs end at 150, a tab
// starting at 120 does; one starting at 150 does not, and the half pixel absorbs rounding.
bool CTabScene::IsPartlyPinnedOver(int index) const
{
    const int pinned = PinnedCount();
    if (index < pinned || index >= GetCount() || pinned == 0)
    {
        return false;
    }
    const QRectF last = TabRect(pinned - 1);
    const QRectF tab = TabRect(index);
    return m_iPosition == 1 ? tab.top() < last.bottom() - 0.5 : tab.left() < last.right() - 0.5;
}

void CTabScene::SetShownStart(qreal start)
{
    if (start == m_rShownStart)
    {
        return;
    }
    m_rShownStart = start;
    // Scrolling moves just the pinned tabs, so no full layout is needed.
    PlacePinned();
}

void CTabScene::PlacePinned()
{
    const bool side = m_iPosition == 1;
    // Never past the bar's end, so the pinned tabs never leave the scene.
    const qreal length = side ? sceneRect().height() : sceneRect().width();
    // On a bar 900 long with 150 of pinned tabs, a start of 800 is held at 750. The inner maximum
    // keeps the upper limit from falling below the lower one.
    qreal along = std::clamp(m_rShownStart, qreal(0), std::max(qreal(0), length - PinnedLength()));
    for (int n = 0; n < PinnedCount(); ++n)
    {
        CTabItem* item = m_tabs[n].item;
        // Above the other tabs, which slide beneath; TabAt searches from the front to match.
        item->setZValue(1);
        item->setPos(side ? QPointF(0, along) : QPointF(along, 0));
        along += side ? item->boundingRect().height() : item->boundingRect().width();
    }
    // A tab that no longer belongs to the pinned run would otherwise keep its raised place.
    for (int n = PinnedCount(); n < GetCount(); ++n)
    {
        m_tabs[n].item->setZValue(0);
    }
}

// Returns an insertion index from the end of the pinned run up to the tab count: just after the
// last tab whose centre lies before the point. With centres at 75, 225 and 375, a point at 300
// gives 2.
int CTabScene::DropPosition(const QPointF& point) const
{
    // Fixed tabs keep the front of the bar.
    int position = 0;
    while (position < GetCount() && m_tabs[position].fixed)
    {
        ++position;
    }
    const bool side = m_iPosition == 1;
    for (int n = position; n < GetCount(); ++n)
    {
        const QPointF centre = TabRect(n).center();
        if ((side ? point.y() : point.x()) > (side ? centre.y() : centre.x()))
        {
            position = n + 1;
        }
    }
    return position;
}

void CTabScene::MoveTab(int from, int to)
{
    // A fixed tab's place cannot be taken, which keeps the pinned run at the front.
    if (from == to || from < 0 || to < 0 || from >= GetCount() || to >= GetCount() || m_tabs[to].fixed)
    {
        return;
    }
    // The current tab is remembered by its item, because the indexes shift below.
    const CTabItem* current = m_iCurrent >= 0 ? m_tabs[m_iCurrent].item : nullptr;
    Tab moved = std::move(m_tabs[from]);
    m_tabs.erase(m_tabs.begin() + from);
    // `to` is the index the tab has afterwards: moving 0 to 2 in A B C D gives B C A D.
    m_tabs.insert(m_tabs.begin() + to, std::move(moved));
    for (int n = 0; n < GetCount(); ++n)
    {
        if (m_tabs[n].item == current)
        {
            m_iCurrent = n;
        }
    }
    Relayout();
    emit SignalTabMoved(from, to);
}

// The caller owns the result; an invalid index gives null.
QMimeData* CTabScene::CreateTabMimeData(int index) const
{
    if (index < 0 || index >= GetCount())
    {
        return nullptr;
    }
    const Tab& tab = m_tabs[index];
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // DropTab reads these fields back in the same order, so both must change together. A custom
    // type inside the data needs stream operators known to Qt.
    out << tab.name << tab.icon << tab.data << tab.fixed << tab.item->toolTip();
    auto* mime = new QMimeData;
    mime->setData(kTabMimeFormat, bytes);
    return mime;
}

// Takes the tab off the bar before the drag runs. The data is saved first, because RemoveTab
// destroys the tab and may already send SignalCurrentChanged for its neighbour.
bool CTabScene::BeginDragOut(int index)
{
    if (!m_bDragEnabled || index < 0 || index >= GetCount() || m_tabs[index].fixed)
    {
        return false;
    }
    m_dragOutData = m_tabs[index].data;
    m_iPressed = -1;
    RemoveTab(index);
    emit SignalDragLeaveTabBar();
    return true;
}

// Closes what BeginDragOut opened. SignalDragOutTabBar goes out only when no bar took the tab, and
// while its data can still be read; SignalTabDragFinished follows after the data is cleared.
void CTabScene::EndDragOut(bool takenByABar)
{
    if (!takenByABar && m_dragOutData.isValid())
    {
        emit SignalDragOutTabBar();
    }
    const bool dragging = m_dragOutData.isValid();
    m_dragOutData = QVariant();
    if (dragging)
    {
        emit SignalTabDragFinished();
    }
}

// Returns the new tab's index, or -1 when the data is not a tab or cannot be read in full; the bar
// is then unchanged.
int CTabScene::DropTab(const QMimeData* mime, const QPointF& point)
{
    if (mime == nullptr || !mime->hasFormat(kTabMimeFormat))
    {
        return -1;
    }
    QDataStream in(mime->data(kTabMimeFormat));
    Tab tab;
    QString toolTip;
    in >> tab.name >> tab.icon >> tab.data >> tab.fixed >> toolTip;
    if (in.status() != QDataStream::Ok)
    {
        return -1;
    }
    tab.fixed = false; // only tabs that are not fixed are ever dragged
    const int at = InsertRaw(DropPosition(point), std::move(tab), toolTip);
    // Raised before the signals, so the source bar learns of the drop whatever their handlers do.
    g_bDropTaken = true;
    // The owner hears of the added tab before it hears that the tab is current.
    emit SignalTabDragAdded(at);
    SetCurrentIndex(at);
    return at;
}

void CTabScene::RunDrag(int index, QWidget* source)
{
    // Packed before BeginDragOut, which removes the tab the bytes are read from.
    QMimeData* mime = CreateTabMimeData(index);
    if (mime == nullptr || !BeginDragOut(index))
    {
        // No drag has taken over the mime data yet, so it is freed here; deleting null does
        // nothing.
        delete mime;
        return;
    }
    // The owner may have closed or replaced things while the tab left; the scene itself stays for the drag.
    QPointer<CTabScene> self(this);
    auto* drag = new QDrag(source != nullptr ? static_cast<QObject*>(source) : this);
    // The drag owns the mime data from here on.
    drag->setMimeData(mime);
    if (!m_dragPixmap.isNull())
    {
        drag->setPixmap(m_dragPixmap);
        drag->setHotSpot(QPoint(m_dragPixmap.width() / 2, m_dragPixmap.height() / 2));
    }
    // Cleared before the drag starts, so that an earlier drop, such as one made by calling DropTab
    // directly, is not taken for this one.
    g_bDropTaken = false;
    if (DragRunner())
    {
        DragRunner()(*drag);
    }
    else
    {
        // Blocks in its own event loop; a drop on another bar of this program runs DropTab, and so
        // sets the flag, before it returns.
        drag->exec(Qt::MoveAction);
    }
    const bool taken = g_bDropTaken;
    g_bDropTaken = false;
    drag->deleteLater();
    // Handlers that ran during the drag may have destroyed this scene.
    if (self != nullptr)
    {
        EndDragOut(taken);
    }
}

// Selects on press rather than on release, and remembers the pressed tab so that moves can reorder
// it or drag it out. Until a tab is actually picked, m_iPressed stays -1 and moves do nothing.
void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_iPressed = -1;
    if (event->button() != Qt::LeftButton)
    {
        event->ignore();
        return;
    }
    const int index = TabAt(event->scenePos());
    if (index < 0)
    {
        return;
    }
    event->accept();
    // A tab partly under the pinned ones shows its close box without its name: a click there brings it into view
    // instead of closing a tab the operator cannot read.
    if (CloseRect(index).contains(event->scenePos()) && !IsPartlyPinnedOver(index))
    {
        // Only announces the wish to close; the tab stays until RemoveTab is called. Returning
        // here also keeps this press from starting a drag.
        emit SignalTabAboutToClose(index);
        return;
    }
    if (index == m_iCurrent)
    {
        // The current tab was pressed again; SetCurrentIndex would stay silent, so this has its
        // own signal.
        emit SignalTabDuplicateSelected(index);
    }
    else
    {
        SetCurrentIndex(index);
    }
    m_iPressed = index;
    m_pressPoint = event->scenePos();
}

// With the left button held, a move inside the viewport reorders the tabs, and one outside it
// starts a drag if dragging is enabled. Fixed tabs do neither.
void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_iPressed < 0 || m_iPressed >= GetCount() || !(event->buttons() & Qt::LeftButton) || m_tabs[m_iPressed].fixed)
    {
        return;
    }
    // Small movements within Qt's drag distance still count as a plain click.
    if ((event->scenePos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
    {
        return;
    }
    QWidget* viewport = event->widget();
    // Without a widget there is no viewport to leave, so the pointer counts as on the bar.
    const bool onBar =
        viewport == nullptr || viewport->rect().contains(event->widget()->mapFromGlobal(event->screenPos()));
    if (onBar)
    {
        const int over = TabAt(event->scenePos());
        if (over >= 0 && over != m_iPressed && !m_tabs[over].fixed)
        {
            MoveTab(m_iPressed, over);
            // The pressed tab now has the index it was moved to; the next move must start from
            // there.
            m_iPressed = over;
        }
        return;
    }
    if (m_bDragEnabled)
    {
        const int index = m_iPressed;
        // Cleared before the drag, which removes the tab and runs its own event loop, where a
        // stale index could point to another tab.
        m_iPressed = -1;
        RunDrag(index, viewport);
    }
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_iPressed = -1;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Judged by the format alone; the contents are checked only when the tab is dropped.
    event->setAccepted(event->mimeData()->hasFormat(kTabMimeFormat));
}

void CTabScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Answered here because the base class would offer the drag to the items, and those accept no
    // drops.
    event->setAccepted(event->mimeData()->hasFormat(kTabMimeFormat));
}

void CTabScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void CTabScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (DropTab(event->mimeData(), event->scenePos()) >= 0)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

CTabView::CTabView(CTabScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), m_pPrevious(new QToolButton(this)), m_pNext(new QToolButton(this))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden scroll bars still hold position and range; the arrows, the wheel and ShowTab all
    // scroll through them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    setMouseTracking(true);

    for (QToolButton* button : {m_pPrevious, m_pNext})
    {
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        // Holding an arrow down keeps stepping from tab to tab.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // The wheel over the arrows scrolls the bar as over the tabs.
        button->installEventFilter(this);
    }
    connect(m_pPrevious, &QToolButton::clicked, this, &CTabView::OnScrollPrevious);
    connect(m_pNext, &QToolButton::clicked, this, &CTabView::OnScrollNext);
    // The range is watched as well as the value, since a resize or a new tab can change what is
    // cut off without moving the position.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
    {
        connect(bar, &QScrollBar::valueChanged, this, &CTabView::UpdateArrows);
        connect(bar, &QScrollBar::rangeChanged, this, &CTabView::UpdateArrows);
        connect(bar, &QScrollBar::valueChanged, this, &CTabView::OnScrolled);
        connect(bar, &QScrollBar::rangeChanged, this, &CTabView::OnScrolled);
    }
    if (scene != nullptr)
    {
        connect(scene, &QGraphicsScene::sceneRectChanged, this, &CTabView::UpdateArrows);
        // A newly selected tab is scrolled into view however it was selected.
        connect(scene, &CTabScene::SignalCurrentChanged, this, &CTabView::ShowTab);
    }
    // The window's shortcut: the keys reach the bar wherever the focus is in the window.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, &CTabView::OnNextTab);
    // Shift with Tab comes as Backtab from most keyboards, as Tab from some: either key steps back once (a press
    // that both match reaches one of them as an ambiguous one).
    for (const int key : {Qt::Key_Backtab, Qt::Key_Tab})
    {
        auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), this);
        previous->setContext(Qt::WindowShortcut);
        connect(previous, &QShortcut::activated, this, &CTabView::OnPreviousTab);
        connect(previous, &QShortcut::activatedAmbiguously, this, &CTabView::OnPreviousTab);
    }
}

QToolButton* CTabView::GetPreviousButton() const
{
    return m_pPrevious;
}

QToolButton* CTabView::GetNextButton() const
{
    return m_pNext;
}

// The visible part of the bar in scene coordinates, including what the pinned tabs cover.
QRectF CTabView::ShownRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

// The visible part without the stretch under the pinned tabs: 300 to 800 with 150 pinned leaves
// 450 to 800. If they fill the view, the result shrinks to nothing instead of turning inside out.
QRectF CTabView::FreeRect() const
{
    const qreal pinned = Scene() != nullptr ? Scene()->PinnedLength() : 0;
    QRectF free = ShownRect();
    if (IsSide())
    {
        free.setTop(std::min(free.bottom(), free.top() + pinned));
    }
    else
    {
        free.setLeft(std::min(free.right(), free.left() + pinned));
    }
    return free;
}

void CTabView::OnScrollPrevious()
{
    const CTabScene* bar = Scene();
    const QRectF shown = FreeRect();
    // From the end backwards, so the first hit is the nearest tab cut at the start. With the free
    // part starting at 450 and tabs at 300, 450 and 600, it is the one at 300, and the bar scrolls
    // back by 150.
    for (int n = bar != nullptr ? bar->GetCount() - 1 : -1; n >= 0; --n)
    {
        const QRectF tab = bar->TabRect(n);
        if ((IsSide() ? tab.top() - shown.top() : tab.left() - shown.left()) < -0.5)
        {
            ScrollBy(IsSide() ? tab.top() - shown.top() : tab.left() - shown.left());
            return;
        }
    }
}

void CTabView::OnScrollNext()
{
    const CTabScene* bar = Scene();
    const QRectF shown = FreeRect();
    // From the front, so the first hit is the nearest tab cut at the end; a tab ending at 900 in a
    // view ending at 800 scrolls by 100.
    for (int n = 0; bar != nullptr && n < bar->GetCount(); ++n)
    {
        const QRectF tab = bar->TabRect(n);
        if ((IsSide() ? tab.bottom() - shown.bottom() : tab.right() - shown.right()) > 0.5)
        {
            ScrollBy(IsSide() ? tab.bottom() - shown.bottom() : tab.right() - shown.right());
            return;
        }
    }
}

void CTabView::OnNextTab()
{
    CTabScene* bar = Scene();
    if (bar != nullptr && bar->GetCount() > 1)
    {
        bar->SetCurrentIndex((bar->GetCurrentIndex() + 1) % bar->GetCount());
    }
}

void CTabView::OnPreviousTab()
{
    CTabScene* bar = Scene();
    if (bar != nullptr && bar->GetCount() > 1)
    {
        // Adding the count first keeps the sum from going negative: from 0 of 3 tabs, (0 + 3 - 1)
        // % 3 gives 2, the last.
        bar->SetCurrentIndex((bar->GetCurrentIndex() + bar->GetCount() - 1) % bar->GetCount());
    }
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    UpdateArrows();
    if (const CTabScene* bar = Scene())
    {
        // A narrower view may have cut off the current tab, so it is brought back.
        ShowTab(bar->GetCurrentIndex());
    }
}

CTabScene* CTabView::Scene() const
{
    // Null without a scene or with one of another class; callers check for that.
    return qobject_cast<CTabScene*>(scene());
}

bool CTabView::IsSide() const
{
    const CTabScene* bar = Scene();
    return bar != nullptr && bar->GetTabPosition() == 1;
}

void CTabView::UpdateArrows()
{
    const bool side = IsSide();
    const QRectF tabs = sceneRect();
    // Compared with the whole widget, not the viewport: the viewport shrinks once the arrows take
    // their margin, and measuring it would make the answer depend on itself.
    const bool cut = side ? tabs.height() > height() : tabs.width() > width();
    const QMargins margins = !cut   ? QMargins()
                             : side ? QMargins(0, 0, 0, 2 * kArrowSide)
                                    : QMargins(0, 0, 2 * kArrowSide, 0);
    // New margins resize the viewport and can change the scroll range, which calls this method
    // again; leaving equal margins alone ends that.
    if (viewportMargins() != margins)
    {
        setViewportMargins(margins);
    }
    if (side)
    {
        m_pPrevious->setGeometry(0, height() - 2 * kArrowSide, width(), kArrowSide);
        m_pNext->setGeometry(0, height() - kArrowSide, width(), kArrowSide);
    }
    else
    {
        m_pPrevious->setGeometry(width() - 2 * kArrowSide, 0, kArrowSide, height());
        m_pNext->setGeometry(width() - kArrowSide, 0, kArrowSide, height());
    }
    // The style's arrow pictures: a tool button's own arrow is drawn too small to find at the end of the bar.
    m_pPrevious->setIcon(style()->standardIcon(side ? QStyle::SP_ArrowUp : QStyle::SP_ArrowLeft));
    m_pNext->setIcon(style()->standardIcon(side ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight));
    const QScrollBar* bar = side ? verticalScrollBar() : horizontalScrollBar();
    // Each arrow is disabled at its own end of the range.
    m_pPrevious->setEnabled(bar->value() > bar->minimum());
    m_pNext->setEnabled(bar->value() < bar->maximum());
    m_pPrevious->setVisible(cut);
    m_pNext->setVisible(cut);
}

void CTabView::wheelEvent(QWheelEvent* event)
{
    const QPoint turned = event->angleDelta();
    // Fine wheels and touchpads send parts of a notch, which add up here: with 120 to a step,
    // three turns of 40 scroll one tab. Sideways turning counts only when there is no vertical
    // part.
    m_iWheelRest += turned.y() != 0 ? turned.y() : turned.x();
    // One tab a notch, away from the operator towards the bar's start, as a list scrolls up.
    while (m_iWheelRest >= QWheelEvent::DefaultDeltasPerStep)
    {
        m_iWheelRest -= QWheelEvent::DefaultDeltasPerStep;
        OnScrollPrevious();
    }
    while (m_iWheelRest <= -QWheelEvent::DefaultDeltasPerStep)
    {
        m_iWheelRest += QWheelEvent::DefaultDeltasPerStep;
        OnScrollNext();
    }
    // Accepted even at the end of the bar, so the turn does not go on to scroll a surrounding
    // widget.
    event->accept();
}

bool CTabView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == m_pPrevious || watched == m_pNext))
    {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Handled; the button does not see the event.
        return true;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void CTabView::ShowTab(int index)
{
    const CTabScene* bar = Scene();
    // Pinned tabs are in view already. The -1 sent when the bar becomes empty also ends here.
    if (bar == nullptr || index < bar->PinnedCount() || index >= bar->GetCount())
    {
        return;
    }
    // Into the part the pinned tabs leave free; a tab longer than that shows from its start.
    const QRectF tab = bar->TabRect(index);
    const QRectF free = FreeRect();
    const qreal start = IsSide() ? tab.top() - free.top() : tab.left() - free.left();
    const qreal end = IsSide() ? tab.bottom() - free.bottom() : tab.right() - free.right();
    if (start < -0.5)
    {
        ScrollBy(start);
    }
    else if (end > 0.5)
    {
        // With 450 to 800 free, a tab from 700 to 900 has start 250 and end 100 and scrolls by
        // 100. One from 500 to 900 is longer than the free part: start 50 is the smaller, so its
        // beginning lands at 450.
        ScrollBy(std::min(start, end));
    }
}

void CTabView::OnScrolled()
{
    if (CTabScene* bar = Scene())
    {
        const QRectF shown = ShownRect();
        // The start of the whole visible part, not of FreeRect, since this is where the pinned
        // tabs are placed.
        bar->SetShownStart(IsSide() ? shown.top() : shown.left());
    }
}

void CTabView::ScrollBy(qreal delta)
{
    QScrollBar* bar = IsSide() ? verticalScrollBar() : horizontalScrollBar();
    // Rounded away from zero, so a fraction does not leave the tab slightly cut: 10.2 scrolls by
    // 11. The scroll bar limits the value to its range, so callers may ask for too much.
    bar->setValue(bar->value() + static_cast<int>(delta > 0 ? std::ceil(delta) : std::floor(delta)));
}
} // namespace OxelGUIToolkit
