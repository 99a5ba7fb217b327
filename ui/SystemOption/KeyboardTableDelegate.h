#pragma once
// Chooses the editor of a shortcut cell: a key-capturing line edit for cells marked for keyboard or joystick keys,
// the toolkit's choice editor otherwise.

#include <OxelGUIToolkit/TableDelegate.h>

namespace OxelGUIToolkit
{
class CAbstractItemView;
}

namespace Tessel
{
class CKeyboardTableDelegate : public OxelGUIToolkit::CTableDelegate
{
    Q_OBJECT

public:
    enum
    {
        KeyboardEditRole = Qt::UserRole + 1001,
        JoystickEditRole = Qt::UserRole + 1002,
    };

    explicit CKeyboardTableDelegate(OxelGUIToolkit::CAbstractItemView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
} // namespace Tessel
