#pragma once
// The toolkit's table widget: whole rows are selected, the last column stretches.

#include <QtWidgets/QTableWidget>

namespace OxelGUIToolkit
{
class CTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
