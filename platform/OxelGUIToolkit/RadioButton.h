#pragma once
// The toolkit's radio button.

#include <QtWidgets/QRadioButton>

namespace OxelGUIToolkit
{
class CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
