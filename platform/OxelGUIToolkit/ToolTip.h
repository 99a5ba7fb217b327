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

    // The room a form keeps to the right of its fields, where the hint about a field shows, wrapped to it.
    static constexpr int kFieldHintRoom = 180;
    // Keeps that room free at the right of the form's layout.
    static void KeepFieldHintRoom(QWidget* form);
};
} // namespace OxelGUIToolkit
