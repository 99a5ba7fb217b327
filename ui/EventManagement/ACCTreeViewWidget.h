#pragma once
// The host tree of the access-control linkage tabs: a tree view with a hidden header under a search-and-locate bar.
// Least form: its page fills no model yet.

#include <QtWidgets/QWidget>

class QTreeView;

namespace OxelGUIToolkit
{
class CLocationViewWidget;
}

namespace ACC
{

class CACCTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CACCTreeViewWidget(QWidget* parent = nullptr);

    QTreeView* GetCurrentTreeView() const;

private:
    OxelGUIToolkit::CLocationViewWidget* m_pLocationView;
    QTreeView* m_pTreeView;
};

} // namespace ACC
