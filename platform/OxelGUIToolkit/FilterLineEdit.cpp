#include <OxelGUIToolkit/FilterLineEdit.h>

namespace OxelGUIToolkit
{
CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setClearButtonEnabled(false);
}
} // namespace OxelGUIToolkit
