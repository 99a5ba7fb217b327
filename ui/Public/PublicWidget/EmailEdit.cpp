#include "ui/Public/PublicWidget/EmailEdit.h"

#include <QtGui/QKeyEvent>

namespace Tessel
{
CEmailEdit::CEmailEdit(QWidget* parent) : OxelGUIToolkit::CLineEdit(parent) {}

void CEmailEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->text() == QLatin1String(";"))
    {
        event->accept();
        return;
    }
    OxelGUIToolkit::CLineEdit::keyPressEvent(event);
}
} // namespace Tessel
