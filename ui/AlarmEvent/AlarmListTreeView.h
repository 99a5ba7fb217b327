#pragma once
// The call list of the help-call preview dialog: dragging a call row hands "sequence|source" to a cell.

#include <OxelGUIToolkit/TreeView.h>

#include <QtCore/QPoint>

class QStandardItemModel;

namespace Tessel
{
class AlarmListTreeView : public OxelGUIToolkit::CTreeView
{
    Q_OBJECT

public:
    explicit AlarmListTreeView(QWidget* parent = nullptr);

    void SetModel(QStandardItemModel* model);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pressPos;
    QStandardItemModel* m_pModel = nullptr;
};
} // namespace Tessel
