#include <OxelGUIToolkit/WidgetMenu.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLayout>

namespace OxelGUIToolkit
{
CWidgetMenu::CWidgetMenu(QWidget* parent) : CMenu(parent) {}

QSize CWidgetMenu::sizeHint() const
{
    if (layout() != nullptr)
    {
        return layout()->totalSizeHint().expandedTo(minimumSize()).expandedTo(CMenu::sizeHint());
    }
    return CMenu::sizeHint();
}

QSize CWidgetMenu::minimumSizeHint() const
{
    if (layout() != nullptr)
    {
        return layout()->totalMinimumSize().expandedTo(minimumSize());
    }
    return CMenu::minimumSizeHint();
}

void CWidgetMenu::mousePressEvent(QMouseEvent* event)
{
    // The menu would take a press on a label or a margin for a press beside the pop-up.
    if (rect().contains(event->pos()))
    {
        event->accept();
        return;
    }
    CMenu::mousePressEvent(event);
}

void CWidgetMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // A release on the form's background would close every menu up to the first.
    if (rect().contains(event->pos()))
    {
        event->accept();
        return;
    }
    CMenu::mouseReleaseEvent(event);
}

void CWidgetMenu::keyPressEvent(QKeyEvent* event)
{
    // Keys the form's fields leave alone must not walk menu actions: there are none. Tab reaches the fields
    // from the keyboard; Escape and the way back to the parent menu keep working.
    switch (event->key())
    {
    case Qt::Key_Tab:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Backtab:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Escape:
    case Qt::Key_Left:
        CMenu::keyPressEvent(event);
        return;
    default:
        event->accept();
        return;
    }
}
bool CWidgetMenu::focusNextPrevChild(bool next)
{
    // The menu's own walks its actions by simulated key presses; a form's fields take the focus in turn.
    return QWidget::focusNextPrevChild(next);
}
} // namespace OxelGUIToolkit
