#pragma once
// The toolkit's list widget.

#include <QtWidgets/QListWidget>

namespace OxelGUIToolkit
{
class CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
