#pragma once
// The toolkit's menu; the tool tips of its actions are shown.

#include <QtWidgets/QMenu>

namespace OxelGUIToolkit
{
class CMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CMenu(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
