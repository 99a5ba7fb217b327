#pragma once
// The toolkit's horizontal scroll bar.

#include <QtWidgets/QScrollBar>

namespace OxelGUIToolkit
{
class CHorScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit CHorScrollBar(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
