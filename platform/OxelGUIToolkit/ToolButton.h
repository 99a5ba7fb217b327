#pragma once
// The toolkit's tool button: raised on hover, icon only unless a text style is set.

#include <QtWidgets/QToolButton>

namespace OxelGUIToolkit
{
class CToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolButton(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
