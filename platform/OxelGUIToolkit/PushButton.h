#pragma once
// The toolkit's push button: a hand cursor and no focus frame, so that styled bars keep their look.

#include <QtWidgets/QPushButton>

namespace OxelGUIToolkit
{
class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
