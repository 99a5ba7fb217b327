#pragma once
// A camera and group tree whose check boxes obey a limit: the model's column-0 header gives under role 365 the
// largest number of cameras (node kind 6 under role 657) that may be checked. A click on a check box toggles it
// (only unchecks once the limit is reached), writes the state on every childless row below the clicked one in
// row order and stops checking at the limit; with Shift it applies to every selected row. The state of a row
// with children is the model's business.

#include "ui/MainWindow/Title/Intelligent/AbstractHeatMapGroupView.h"

#include <QtCore/QModelIndex>
#include <QtCore/QRect>

namespace Tessel
{
class CCheckBoxHeatMapGroupView : public CAbstractHeatMapGroupView
{
    Q_OBJECT

public:
    explicit CCheckBoxHeatMapGroupView(QWidget* parent = nullptr);

    // Where the row's check box is drawn, in viewport coordinates; empty for an invalid index.
    QRect CheckIndicatorRect(const QModelIndex& index) const;
    // Checked camera rows of the whole model, and the limit (0 when the model gives none).
    int CheckedCameraCount() const;
    int CheckLimit() const;

signals:
    void SignalSendModelIndex(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool OnCheckIndicator(const QPoint& pos, QModelIndex* index) const;
    // Writes state on the childless rows below index (or index itself), counting checked cameras against the limit.
    void ApplyState(const QModelIndex& index, int state, int& checked, int limit);
};
} // namespace Tessel
