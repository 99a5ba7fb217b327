#pragma once
// The queue page's tree view: the resource tree view without a context menu.

#include <Vistrel/ExpandTreeView.h>

namespace Tessel
{
class CAbstractWaitInLineGroupView : public Vistrel::CExpandTreeView
{
    Q_OBJECT

public:
    explicit CAbstractWaitInLineGroupView(QWidget* parent = nullptr);

public slots:
    void OnShowMenu(const QPoint& pos);
};
} // namespace Tessel
