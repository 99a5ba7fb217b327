#pragma once
// The toolkit's tab bar: a graphics scene of tabs shown by a CTabView. Tabs carry a data value, can be fixed
// (no close box, never moved or dragged), reordered by dragging along the bar, and dragged off the bar into
// another bar or outside every bar. The owner decides what a close request or a drop outside means.

#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>

#include <functional>
#include <vector>

class QDrag;
class QMimeData;
class QToolButton;

namespace OxelGUIToolkit
{
class CTabItem;

class CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Mime format of a dragged tab: its name, icon, data, fixed flag and tool tip.
    static const char* const kTabMimeFormat;

    // `closable`: tabs that are not fixed show a close box.
    CTabScene(QObject* parent, bool closable);
    ~CTabScene() override;

    // Inserts a tab (index clamped to the bar) and returns its index. The first tab of an empty bar becomes current.
    int InsertTab(int index, const QIcon& icon, const QString& name, const QVariant& data, bool fixed);
    void SetTabToolTip(int index, const QString& text);
    // Emits SignalCurrentChanged when the current tab changes; an index outside the bar is ignored.
    void SetCurrentIndex(int index);
    // The tab's data; an invalid value for an index outside the bar.
    QVariant TabData(int index) const;
    QString TabText(int index) const;
    bool IsTabFixed(int index) const;
    // Removes the tab; removing the current tab makes its right neighbour (or the new last tab) current.
    void RemoveTab(int index);
    // The data of the tab being dragged off this bar; invalid when no drag is running.
    QVariant GetDragOutTabData() const;

    int GetCount() const;
    int GetCurrentIndex() const;
    // The picture under the cursor while a tab is dragged off the bar (the owner may set it when the drag leaves).
    void SetDragPixmap(const QPixmap& picture);
    QPixmap GetDragPixmap() const;
    void SetDragEnabled(bool enabled);
    bool IsDragEnabled() const;
    // First layout setting: 0 icon beside the text, 1 icon above the text, 2 text only.
    void SetTabStyle(int style);
    int GetTabStyle() const;
    // Second layout setting: 0 a horizontal bar, 1 a vertical bar.
    void SetTabPosition(int position);
    int GetTabPosition() const;

    // Scene geometry of a tab and of its close box (empty when it has none).
    QRectF TabRect(int index) const;
    QRectF CloseRect(int index) const;
    // The tab under a scene point; -1 when none. The fixed tabs at the front lie over the tabs scrolled under them.
    int TabAt(const QPointF& point) const;
    // Where the shown part of the bar starts, set by the view as it scrolls: the fixed tabs at the front of the bar
    // stay there, so a click where one is shown always reaches it.
    void SetShownStart(qreal start);
    // The fixed tabs at the front, which keep to the start of the shown part, and the length they take along it.
    int PinnedCount() const;
    qreal PinnedLength() const;

    // The steps of a drag off the bar, in order; the mouse runs them, tests may too.
    // Takes the tab off the bar and emits SignalDragLeaveTabBar; false for a fixed tab or when dragging is off.
    bool BeginDragOut(int index);
    // Ends the drag: emits SignalDragOutTabBar when no bar took the tab, forgets it, then emits
    // SignalTabDragFinished.
    void EndDragOut(bool takenByABar);
    // A tab dropped on this bar at a scene point: inserted, SignalTabDragAdded, then made current. -1 when the mime
    // data holds no tab.
    int DropTab(const QMimeData* mime, const QPointF& point);
    // The mime data that carries the tab at `index`; null outside the bar.
    QMimeData* CreateTabMimeData(int index) const;

signals:
    void SignalTabAboutToClose(int index);
    void SignalCurrentChanged(int index);
    void SignalTabDuplicateSelected(int index);
    void SignalTabMoved(int from, int to);
    void SignalTabDragAdded(int index);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();
    // A drag that left this bar has ended, wherever it went; the owner may close what the drag emptied.
    void SignalTabDragFinished();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    struct Tab
    {
        QIcon icon;
        QString name;
        QVariant data;
        bool fixed = false;
        CTabItem* item = nullptr;
    };

    friend class CTabItem;
    int InsertRaw(int index, Tab tab, const QString& toolTip);
    void Relayout();
    void PlacePinned();
    bool IsPartlyPinnedOver(int index) const;
    int DropPosition(const QPointF& point) const;
    bool Closable(int index) const;
    bool IsCurrent(const CTabItem* item) const;
    void MoveTab(int from, int to);
    void RunDrag(int index, QWidget* source);

    std::vector<Tab> m_tabs;
    bool m_bClosable;
    int m_iCurrent = -1;
    bool m_bDragEnabled = true;
    int m_iStyle = 0;
    int m_iPosition = 0;
    QPixmap m_dragPixmap;
    QVariant m_dragOutData;
    int m_iPressed = -1;
    QPointF m_pressPoint;
    qreal m_rShownStart = 0;
};

// Shows the bar from its start. When the tabs are longer than the view, two arrow buttons at its end and the mouse
// wheel over the bar scroll it a tab at a time, under the fixed tabs at its front, which stay in view; the current
// tab is always scrolled into view, and Ctrl+Tab and Ctrl+Shift+Tab anywhere in the view's window make the next or
// the previous tab current.
class CTabView : public QGraphicsView
{
    Q_OBJECT

public:
    CTabView(CTabScene* scene, QWidget* parent = nullptr);

    // The arrow buttons (hidden while every tab shows), for the tests.
    QToolButton* GetPreviousButton() const;
    QToolButton* GetNextButton() const;
    // The part of the bar that shows, in scene coordinates, and the part of it that the fixed tabs leave free.
    QRectF ShownRect() const;
    QRectF FreeRect() const;

public slots:
    // The first tab cut at the start or the end, brought wholly into view.
    void OnScrollPrevious();
    void OnScrollNext();
    void OnNextTab();
    void OnPreviousTab();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CTabScene* Scene() const;
    bool IsSide() const;
    void UpdateArrows();
    void ShowTab(int index);
    void ScrollBy(qreal delta);
    void OnScrolled();

    QToolButton* m_pPrevious;
    QToolButton* m_pNext;
    // What a wheel turned short of a whole step (a touchpad's small deltas) until it adds up to one.
    int m_iWheelRest = 0;
};
} // namespace OxelGUIToolkit

namespace OxelGUIToolkitSim
{
// Runs every tab drag in place of QDrag::exec (an X server's drag loop waits for a real mouse); the runner
// may deliver the drop to a view and answers the action done. An empty function restores QDrag::exec.
void SetTabDragRunner(std::function<Qt::DropAction(QDrag&)> runner);
} // namespace OxelGUIToolkitSim
