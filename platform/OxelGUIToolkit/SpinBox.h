#pragma once
// The toolkit's spin box: values are taken when editing ends, not at each key.

#include <QtWidgets/QSpinBox>

namespace OxelGUIToolkit
{
class CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
