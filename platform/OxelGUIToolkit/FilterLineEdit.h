#pragma once
// A line edit for filter texts. No clear button: its fade animation outlives a field destroyed while it runs.

#include <OxelGUIToolkit/LineEdit.h>

namespace OxelGUIToolkit
{
class CFilterLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
