#pragma once
// The toolkit's line edit: no drag of its text out of the field, no input-method prediction.

#include <QtWidgets/QLineEdit>

namespace OxelGUIToolkit
{
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
