#pragma once
// The toolkit's table widget: whole rows are selected, the last column stretches. A row is a top-level item;
// its check boxes live in the model under the check-state role, so every change of one emits dataChanged. The
// header is a CHeaderView: while it changes its box by itself, the box follows the rows of a checkable column
// and a click on it checks or unchecks every row. A click on a cell that shows a picture (a button cell) is told
// with the role of what was clicked.

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtWidgets/QTableWidget>

namespace OxelGUIToolkit
{
class CTreeViewItem;

class CTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);

    int TopLevelItemCount() const;
    QModelIndex GetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    void SetCheckState(int row, int column, bool checked);
    // True for a checked or partially checked cell.
    bool GetCheckState(int row, int column) const;
    void SetColumnCount(int count);
    void SetHeaderCheckable(int column, bool checkable);
    void SetHeaderCheckState(int column, bool checked);
    void SetHeaderLabel(int column, const QString& text);
    // Sets the column count to the number of labels and the header texts.
    void SetHeaderLabels(const QStringList& labels);
    // Removes every row; the columns and their header stay.
    void Clear();
    // Empty for a cell the table does not have.
    QString GetText(int row, int column) const;
    void SetItemWidget(int row, int column, QWidget* widget);
    // Appends a row with an item in every column; returns its row.
    int AddBottomLevelItem();
    // Removes the row with its items; false for a row the table does not have.
    bool TakeBottomLevelRow(int row);
    void SetText(int row, int column, const QString& text);
    void SetUserDefineData(int row, int column, const QVariant& value, int role);
    // Appends the rows at once and deletes the items: every cell takes the item's display text, check state,
    // button picture (436, painted, its tool tip from 466) and the data of the roles 806 and 807.
    void AddTopLevelItems(const QList<CTreeViewItem*>& items);

Q_SIGNALS:
    void SignalClicked(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role = DisplayRole);

private slots:
    void OnHeaderClicked(Qt::CheckState state);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

private:
    QTableWidgetItem* HeaderItem(int column);
    QTableWidgetItem* CellItem(int row, int column);
    bool HeaderChangesByItself() const;

    bool m_bApplyingHeader = false;
};
} // namespace OxelGUIToolkit
