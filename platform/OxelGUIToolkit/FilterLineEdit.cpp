/*
 * Passes the line edit's own change signal straight on as the filter signal.
 */
#include <OxelGUIToolkit/FilterLineEdit.h>

namespace OxelGUIToolkit
{
CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setClearButtonEnabled(false);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::SignalFilterChanged);
}
} // namespace OxelGUIToolkit
