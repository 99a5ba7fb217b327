#pragma once
// The toolkit's frame, a plain container styled by its object name.

#include <QtWidgets/QFrame>

namespace OxelGUIToolkit
{
class CFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CFrame(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
