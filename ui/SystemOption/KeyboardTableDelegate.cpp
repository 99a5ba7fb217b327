#include "ui/SystemOption/KeyboardTableDelegate.h"

#include "ui/SystemOption/JoystickLineEdit.h"
#include "ui/SystemOption/KeyboardLineEdit.h"

#include <OxelGUIToolkit/AbstractItemView.h>

namespace Tessel
{
CKeyboardTableDelegate::CKeyboardTableDelegate(OxelGUIToolkit::CAbstractItemView* view)
    : OxelGUIToolkit::CTableDelegate(view)
{
}

QWidget* CKeyboardTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    {
        return nullptr;
    }
    OxelGUIToolkit::CLineEdit* edit = nullptr;
    if (index.data(KeyboardEditRole).isValid())
    {
        edit = new CKeyboardLineEdit(parent);
    }
    else if (index.data(JoystickEditRole).isValid())
    {
        edit = new CJoystickLineEdit(parent);
    }
    else
    {
        return OxelGUIToolkit::CTableDelegate::createEditor(parent, option, index);
    }
    edit->setReadOnly(true);
    edit->setText(index.data(Qt::DisplayRole).toString());
    return edit;
}
} // namespace Tessel
