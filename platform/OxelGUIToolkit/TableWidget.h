#pragma once
// The toolkit's table widget: whole rows are selected, the last column stretches; a click is told with the
// role of what was clicked.

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtWidgets/QTableWidget>

namespace OxelGUIToolkit
{
class CTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalClicked(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role = DisplayRole);
};
} // namespace OxelGUIToolkit
