#pragma once
// The resources of one kind of one group of a logic model, as a flat list: each row is a resource row of the
// group, in the logic model's order, and answers every role of that row. It follows the logic model's rows
// (insertions, removals, changes) as they happen, so it never holds a copy of a resource.

#include <QtCore/QAbstractListModel>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>

namespace Vistrel
{
class CAbstractLogicListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // groupRow is the group's row of the logic model; nodeType the role-657 value of the rows taken.
    CAbstractLogicListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow, int nodeType,
                            QObject* parent = nullptr);
    ~CAbstractLogicListModel() override;

    int GetNodeType() const { return m_iNodeType; }
    // The logic model's row behind a row of the list; invalid for a row out of range.
    QModelIndex MapToLogic(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool Takes(const QModelIndex& logicRow) const;
    void Rebuild();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

    QAbstractItemModel* m_pLogicModel;
    QPersistentModelIndex m_group;
    int m_iNodeType;
    QVector<QPersistentModelIndex> m_rows;
};
} // namespace Vistrel
