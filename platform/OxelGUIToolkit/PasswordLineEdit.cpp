#include <OxelGUIToolkit/PasswordLineEdit.h>

#include <QtGui/QContextMenuEvent>

namespace OxelGUIToolkit
{
CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

void CPasswordLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // No copy or select menu over a password.
    event->accept();
}
} // namespace OxelGUIToolkit
