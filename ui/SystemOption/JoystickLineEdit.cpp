#include "ui/SystemOption/JoystickLineEdit.h"

#include <QtGui/QKeyEvent>

namespace Tessel
{
void CJoystickLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_PageUp)
    {
        return;
    }
    setText(event->modifiers() == Qt::ControlModifier ? QStringLiteral("Ctrl + Page Up") : QStringLiteral("Page Up"));
}
} // namespace Tessel
