#pragma once
// Hints at a screen point, used to report form checks; the text is shown as plain text.

#include <QtCore/QPoint>
#include <QtCore/QString>

class QWidget;

namespace OxelGUIToolkit
{
class CToolTip
{
public:
    CToolTip() = delete;

    static void ShowText(const QPoint& globalPoint, const QString& text, QWidget* widget = nullptr);
};
} // namespace OxelGUIToolkit
