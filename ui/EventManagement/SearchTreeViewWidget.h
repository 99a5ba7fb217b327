#pragma once
// A tree with a search line: every item whose text holds the search text is coloured, the first becomes current,
// and search requests step from match to match with wrap-around.

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class QStandardItem;
class QTreeView;
class Ui_CSearchTreeViewWidget;

namespace ACC
{

class CSearchTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchTreeViewWidget(QWidget* parent = nullptr);
    ~CSearchTreeViewWidget() override;

    void Init();
    QTreeView* GetTreeView() const;
    void SetCurrentIndex(const QModelIndex& index);
    void DoFreshTreeView();
    void DoMatch(const QString& text, QStandardItem* item);
    QModelIndex DFSearchGoodItem(QStandardItem* item);

signals:
    void SignalTraverseIndexChanged(const QModelIndex& index);

public slots:
    void OnTextChanged(const QString& text);
    void OnSearchBtnClicked();
    void OnTreeViewClicked(const QModelIndex& index);

private:
    QModelIndex FirstMatchIn(QStandardItem* item) const;

    std::unique_ptr<Ui_CSearchTreeViewWidget> m_pUi;
    // Persistent: rows the owner removes after a search drop out instead of leaving indexes into freed items.
    QList<QPersistentModelIndex> m_matches;
    int m_iPosition = 0;
    bool m_bFirstMatched = false;
};

} // namespace ACC
