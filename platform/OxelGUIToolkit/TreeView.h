#pragma once
// The toolkit's tree view; it reports clicks and double clicks with the index of the model it shows.

#include <QtWidgets/QTreeView>

namespace OxelGUIToolkit
{
class CTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);

signals:
    void SignalClicked(const QModelIndex& index);
    void SignalDoubleClicked(const QModelIndex& index);
};
} // namespace OxelGUIToolkit
