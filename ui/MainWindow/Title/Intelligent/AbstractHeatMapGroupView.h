#pragma once
// The base of the statistics pages' camera trees: the resource tree view with nothing of its own yet; the
// check-box tree below adds the click rules the filter dialogs rely on.

#include <Vistrel/ExpandTreeView.h>

namespace Tessel
{
class CAbstractHeatMapGroupView : public Vistrel::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CAbstractHeatMapGroupView(QWidget* parent = nullptr);
};
} // namespace Tessel
