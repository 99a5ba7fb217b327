#include <OxelGUIToolkit/SimHooks.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtWidgets/QToolTip>

namespace OxelGUIToolkit
{
void CToolTip::ShowText(const QPoint& globalPoint, const QString& text, QWidget* widget)
{
    OxelGUIToolkitSim::Hooks::RecordToolTip(text, globalPoint, widget);
    // QToolTip guesses rich text; escaping keeps markup in device names as it was typed. Its rich text wraps at
    // a guessed width, which breaks even short hints: lines break only where the text does.
    QString rich;
    if (!text.isEmpty())
    {
        rich = QStringLiteral("<p style='white-space:pre'>") +
               text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    QToolTip::showText(globalPoint, rich, widget);
}
} // namespace OxelGUIToolkit
