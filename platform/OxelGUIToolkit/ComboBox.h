#pragma once
// The toolkit's combo box: items carry a display text, a tool tip and their data (Qt::UserRole).

#include <QtWidgets/QComboBox>

class QString;
class QVariant;

namespace OxelGUIToolkit
{
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    // Appends an item showing `text`, with `toolTip` as its tool tip and `data` as its user data.
    void AddItem(const QString& text, const QString& toolTip, const QVariant& data);
};
} // namespace OxelGUIToolkit
