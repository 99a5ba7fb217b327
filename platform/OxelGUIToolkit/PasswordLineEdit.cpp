#include <OxelGUIToolkit/PasswordLineEdit.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>

namespace OxelGUIToolkit
{
CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setDragEnabled(false);
    setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

QVariant CPasswordLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query)
    {
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        // An input method has no business reading a password back.
        return QString();
    default:
        return CLineEdit::inputMethodQuery(query);
    }
}

void CPasswordLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // No copy or select menu over a password.
    event->accept();
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Whatever the echo mode becomes, the text does not reach the clipboard.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
    {
        event->accept();
        return;
    }
    CLineEdit::keyPressEvent(event);
}
} // namespace OxelGUIToolkit
