/*
 * Appends through addItem, which takes no tool tip, then sets the tip on the last row.
 */
#include <OxelGUIToolkit/ComboBox.h>

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace OxelGUIToolkit
{
CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    addItem(text, data);
    setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}
} // namespace OxelGUIToolkit
