/*
 * Forwards the enabled flag to QStandardItem and overrides clone() with the derived type, so items
 * a model makes from a CStandardItem prototype are CStandardItem too.
 */
#include <OxelGUIToolkit/StandardItem.h>

namespace OxelGUIToolkit
{
CStandardItem::CStandardItem() = default;

CStandardItem::CStandardItem(const QString& text) : QStandardItem(text) {}

CStandardItem::CStandardItem(const QIcon& icon, const QString& text) : QStandardItem(icon, text) {}

void CStandardItem::SetEnabled(bool enabled)
{
    setEnabled(enabled);
}

bool CStandardItem::IsEnabled() const
{
    return isEnabled();
}

QStandardItem* CStandardItem::clone() const
{
    return new CStandardItem(*this);
}
} // namespace OxelGUIToolkit
