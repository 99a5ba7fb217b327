#pragma once
// A group tree that carries groups and resources by drag and drop: every drop becomes a signal naming the
// target as (row, parent row), and the page moves or imports the resources itself. Multiple selection stays
// within one level of the tree.

#include <OxelGUIToolkit/ItemDataRole.h>
#include <Vistrel/ExpandTreeView.h>

#include <QtCore/QModelIndex>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPoint>
#include <QtCore/QString>

class CGroupTreeView : public Vistrel::CExpandTreeView
{
    Q_OBJECT

public:
    static constexpr const char* kDefaultMimeType = "Group/Stream";

    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool enable);
    void SetDragRootItemEnable(bool enable);
    void SetMultiSelectEnabled(bool enable);
    void SetMimeType(const QString& mimeType);
    QString GetMimeType() const { return m_strMimeType; }

signals:
    void SignalItemRightClicked(const QModelIndex& miItem);
    void SignalItemDoubleClicked(const QModelIndex& miItem);
    // A drop of something dragged from this view; iParent -1 is the root.
    void SignalDrop(int iChild, int iParent);
    void SignalDragDropFromOther(int iChild, int iParent);
    // A click on one of the action icons of a row, relayed from the delegate.
    void SignalClicked(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RecordPress(const QPoint& pos);
    // Whether the middle of the item's rectangle lies above y: the cursor is in its lower half.
    bool IsLowerHalf(const QModelIndex& index, int y) const;

    QPoint m_pressPos;
    // Persistent: the page may delete the pressed row's group before the next press.
    QPersistentModelIndex m_pressIndex;
    bool m_bRootDragAllowed = true;
    QString m_strMimeType = kDefaultMimeType;
};
