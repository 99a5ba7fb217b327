#pragma once
// The common camera picker: checks spread from groups to their cameras, up to the model's check limit.

#include "ui/MainWindow/Title/Intelligent/AbstractHeatMapGroupView.h"

#include <QtCore/QRect>

class QAbstractItemModel;

namespace Tessel
{
class CCheckBoxHeatMapGroupView : public CAbstractHeatMapGroupView
{
    Q_OBJECT

public:
    explicit CCheckBoxHeatMapGroupView(QWidget* parent = nullptr);

    // Applies the state to the node's leaves in order; false once the limit is reached (the caller stops).
    bool UpdateChecked(QAbstractItemModel* model, const QModelIndex& index, Qt::CheckState state);
    // The limit counts checked cameras (1) or checked groups (any other value).
    int m_nCountNodeType = 1;

    // Where the row's check box is drawn, in viewport coordinates; empty for an invalid index.
    QRect CheckIndicatorRect(const QModelIndex& index) const;
    // Checked camera rows of the whole model, and the limit (0 when the model gives none).
    int CheckedCameraCount() const;
    int CheckLimit() const;

signals:
    void SignalSendModelIndex(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool LimitReached(const QAbstractItemModel* model) const;
};
} // namespace Tessel
