#include <OxelGUIToolkit/LineEdit.h>

namespace OxelGUIToolkit
{
CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setDragEnabled(false);
    setInputMethodHints(Qt::ImhNoPredictiveText);
}
} // namespace OxelGUIToolkit
