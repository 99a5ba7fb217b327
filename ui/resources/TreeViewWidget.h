#pragma once
// The titled tree panel of the resource pages: a title over a header-less tree. The current item is reported
// whenever the selection changes.

#include <QtCore/QMetaObject>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QAbstractItemModel;
class QLabel;
class QTreeView;

class CTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTreeViewWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // Null only stores the model; otherwise the tree shows it and its first row becomes current.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const { return m_pModel; }
    QModelIndex CurrentGroupViewIndex() const;
    // An invalid index is ignored.
    void SetCurrentIndex(const QModelIndex& index);
    QTreeView* GetTreeView() const { return m_pTreeView; }

signals:
    void SignalCurrentIndexChanged(const QModelIndex& index);
    void SignalItemDoubleClicked(const QModelIndex& index);

private:
    void OnSelectionChanged();

    QLabel* m_pTitle;
    QTreeView* m_pTreeView;
    QAbstractItemModel* m_pModel = nullptr;
    QMetaObject::Connection m_selectionConnection;
};
