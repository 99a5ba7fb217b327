#pragma once
// The toolkit's item view base: a tree view whose viewport events reach one place that subclasses can pass
// everything on to.

#include <QtWidgets/QTreeView>

namespace OxelGUIToolkit
{
class CAbstractItemView : public QTreeView
{
    Q_OBJECT

public:
    explicit CAbstractItemView(QWidget* parent = nullptr);
    // The column takes the width of its contents.
    void SetColumnResizeToContents(int column);

protected:
    bool viewportEvent(QEvent* event) override;
};
} // namespace OxelGUIToolkit
