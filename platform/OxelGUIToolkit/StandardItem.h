#pragma once
// The toolkit's standard item.

#include <QtGui/QStandardItem>

namespace OxelGUIToolkit
{
class CStandardItem : public QStandardItem
{
public:
    CStandardItem();
    explicit CStandardItem(const QString& text);
    CStandardItem(const QIcon& icon, const QString& text);

    // Enables or disables the item; a disabled item can be neither selected nor checked by the user.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    QStandardItem* clone() const override;

protected:
    CStandardItem(const CStandardItem& other) = default;
};
} // namespace OxelGUIToolkit
