#pragma once
// The server table: takes drops of dragged devices only, and tells which cell the mouse rests on.

#include <OxelGUIToolkit/TableView.h>

class CTableViewWithStatus : public OxelGUIToolkit::CTableView
{
    Q_OBJECT

public:
    static constexpr int kMouseOnRole = Qt::UserRole + 540; // 796

    explicit CTableViewWithStatus(QWidget* parent = nullptr);

    virtual bool CheckMouseOnSignalValid(const QModelIndex& index);

signals:
    void SignalModelIndexMouseOn(const QModelIndex& index);
    void SignalModelIndexMouseLeave();
    void SignalOnlineDeviceDrop();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    static bool IsDeviceDrag(const QDropEvent* event);
};
