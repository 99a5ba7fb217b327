#pragma once
// The statistics camera tree: the resource tree view with the statistics context menu in place of its own.

#include <Vistrel/ExpandTreeView.h>

namespace Tessel
{
class CAbstractHeatMapGroupView : public Vistrel::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CAbstractHeatMapGroupView(QWidget* parent = nullptr);

public slots:
    // No menu on a leaf; on a row with children or on empty space "All Expand" and "All Shrink".
    void OnShowMenu(const QPoint& pos);
};
} // namespace Tessel
