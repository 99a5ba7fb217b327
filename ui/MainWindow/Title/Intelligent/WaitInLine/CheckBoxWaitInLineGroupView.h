#pragma once
// The queue page's region picker: a tick on a region that would make more regions ticked than the model's
// limit (header data of role 365) is taken back at once.

#include "ui/MainWindow/Title/Intelligent/WaitInLine/AbstractWaitInLineGroupView.h"

class QAbstractItemModel;

namespace Tessel
{
class CCheckBoxWaitInLineGroupView : public CAbstractWaitInLineGroupView
{
    Q_OBJECT

public:
    explicit CCheckBoxWaitInLineGroupView(QWidget* parent = nullptr);

    // Applies the state to the leaves under the index (or to the leaf itself); false once the limit is reached.
    bool UpdateChecked(QAbstractItemModel* model, const QModelIndex& index, Qt::CheckState state);
    // Fully ticked leaves under the index, descending through ticked and partly ticked rows and rows without a state.
    int GetCheckCount(QAbstractItemModel* model, const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
} // namespace Tessel
