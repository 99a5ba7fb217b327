#pragma once
// A model that joins other models: their top-level rows follow one another in the order the models were
// added, and each row keeps its own children. Changes of a part model pass through as changes of the
// joined rows. The part models are not owned; one that is destroyed leaves the combination. A cell may be read
// from another column and role of its row through the key mapping (AddMapping).

#include <OxelGUIToolkit/ModelKeyMapping.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>

namespace OxelGUIToolkit
{
class CCombination_Model : public QAbstractItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    // Appends a model after those added before; a null model, or one already added, is refused.
    bool AddModel(QAbstractItemModel* model);
    // Takes a model's rows out (announced as removed rows); false for a model that is not part of this one.
    bool RemoveModel(QAbstractItemModel* model);
    // Removes every part model, the last first.
    void RemoveAllModels();
    // The part model that holds the row of an index of this model, at any depth; null for anything else.
    QAbstractItemModel* GetModelByProxyIndex(const QModelIndex& index) const;
    // The number of columns shown (1 until set); a part model's missing columns are empty cells.
    void SetColumnCount(int count);
    int GetModelCount() const;
    QList<QAbstractItemModel*> GetAllModels() const;

    // Between a joined index and the index of the part model that holds it.
    QModelIndex MapToSource(const QModelIndex& index) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    // The parent, in a part model, of the rows that an index of the combination stands for.
    struct Node
    {
        QAbstractItemModel* pModel;
        QPersistentModelIndex sourceParent;
        bool bTop;
    };
    struct Part
    {
        QAbstractItemModel* pModel;
        Node* pTop;
        QHash<QPersistentModelIndex, Node*> children;
    };

    int FindPart(const QAbstractItemModel* model) const;
    int RowOffset(const QAbstractItemModel* model) const;
    Node* NodeFor(const QAbstractItemModel* model, const QModelIndex& sourceParent) const;
    QModelIndex MapParentFromSource(const QAbstractItemModel* model, const QModelIndex& sourceParent) const;
    void Connect(QAbstractItemModel* model);
    void PruneNodes(Part& part);
    void OnLayoutAboutToBeChanged();
    void OnLayoutChanged();
    void OnModelDestroyed(QObject* model);

    mutable QVector<Part> m_parts;
    int m_iColumnCount = 1;
    QMap<QPair<int, int>, QMap<int, QVariant>> m_headers;
    QList<QPersistentModelIndex> m_layoutIndexes;
    QList<QPair<QPersistentModelIndex, int>> m_layoutSources;
};
} // namespace OxelGUIToolkit
