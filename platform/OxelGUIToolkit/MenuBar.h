#pragma once
// The toolkit's menu bar.

#include <QtWidgets/QMenuBar>

namespace OxelGUIToolkit
{
class CMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit CMenuBar(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
