#pragma once
// A push button drawn like a tool button: icon beside its text, flat until hovered.

#include <QtWidgets/QPushButton>

namespace OxelGUIToolkit
{
class CToolPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
