#pragma once
// A device table whose rows can be dragged away; the receiver reads the rows from this table's selection.

#include <OxelGUIToolkit/TableView.h>

#include <QtCore/QModelIndex>
#include <QtCore/QPoint>

class CTableViewDrag : public OxelGUIToolkit::CTableView
{
    Q_OBJECT

public:
    static constexpr const char* kMimeFormat = "DeviceMrg/Drag";

    explicit CTableViewDrag(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void RememberPress(QMouseEvent* event);

    QPoint m_pressPos;
    QModelIndex m_pressIndex;
};
