#include "ui/SystemOption/KeyboardLineEdit.h"

#include <Tamber/Log.h>

#include <QtGui/QKeyEvent>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "SystemOption";
}

void CKeyboardLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Never passed on: nothing is ever typed into the cell.
    if (event->modifiers() != Qt::ControlModifier)
    {
        return;
    }
    const int key = event->key();
    TLOG_DEBUG(kLogCategory, "shortcut key code:%d", key);
    QString text;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
    {
        text = QStringLiteral("Ctrl + ") + QString::number(key - Qt::Key_0);
    }
    else
    {
        switch (key)
        {
        case Qt::Key_Minus:
            text = QStringLiteral("Ctrl + -");
            break;
        case Qt::Key_Equal:
            text = QStringLiteral("Ctrl + +");
            break;
        case Qt::Key_Print:
            text = QStringLiteral("Ctrl + Print Screen");
            break;
        case Qt::Key_Home:
            text = QStringLiteral("Ctrl + Home");
            break;
        case Qt::Key_End:
            text = QStringLiteral("Ctrl + End");
            break;
        case Qt::Key_PageUp:
            text = QStringLiteral("Ctrl + Page Up");
            break;
        case Qt::Key_PageDown:
            text = QStringLiteral("Ctrl + Page Down");
            break;
        default:
            return;
        }
    }
    setText(text);
}
} // namespace Tessel
