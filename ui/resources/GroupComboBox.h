#pragma once
// A combo box whose drop-down is a two-level tree (groups, and their resources below them). Only a resource can
// be chosen: it is remembered by its row and its group's row and shown as the combo box's single entry. A press
// on a group (or on a clear row at the top) is only reported, and the drop-down stays open.

#include <OxelGUIToolkit/LocationComboBox.h>

#include <QtCore/QModelIndex>

class QTreeView;

namespace OxelGUIToolkit
{
class CFilterViewContainer;
}

class CGroupComboBox : public OxelGUIToolkit::CLocationComboBox
{
    Q_OBJECT

public:
    static constexpr int kPopupHeight = 300;

    explicit CGroupComboBox(QWidget* parent = nullptr);

    // The chosen resource in the location model, invalid when none is chosen.
    QModelIndex GetCurrentIndex() const;
    // Ignores an invalid index, a top-level row and the resource already chosen.
    void SetCurrentIndex(const QModelIndex& index);
    void ClearCurrentIndex();
    void HidePupup();
    // The drop-down's tree.
    QTreeView* GetTreeView() const { return m_pTreeView; }

    void showPopup() override;

signals:
    // A group at once (the drop-down stays open); a resource once the drop-down has closed and it is chosen,
    // and not at all when it was chosen already.
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

private slots:
    void OnItemPressed(const QModelIndex& index);

private:
    QTreeView* m_pTreeView;
    OxelGUIToolkit::CFilterViewContainer* m_pContainer;
    int m_iRow = -1;
    int m_iParentRow = -1;
};
