#pragma once
// The toolkit's tab widget.

#include <QtWidgets/QTabWidget>

namespace OxelGUIToolkit
{
class CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
