#pragma once
// The toolkit's check box.

#include <QtWidgets/QCheckBox>

namespace OxelGUIToolkit
{
class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
