/*
 * Adds signals for focus, clicks and the end of editing to Qt's line edit. The overridden handlers
 * run the base class first, so receivers see the field already updated.
 */
#include <OxelGUIToolkit/LineEdit.h>

namespace OxelGUIToolkit
{
CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setDragEnabled(false);
    setInputMethodHints(Qt::ImhNoPredictiveText);
    connect(this, &QLineEdit::editingFinished, this, [this] { emit SignalEditingFinished(text()); });
}
} // namespace OxelGUIToolkit

namespace OxelGUIToolkit
{
void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit SignalFocusOut();
}
} // namespace OxelGUIToolkit

namespace OxelGUIToolkit
{
void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Read after the base handler, which moves the cursor to the click.
    emit SignalCursorPosition(cursorPosition());
}
} // namespace OxelGUIToolkit
