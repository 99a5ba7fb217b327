#include <OxelGUIToolkit/SimHooks.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QTextDocument>
#include <QtWidgets/QToolTip>

namespace OxelGUIToolkit
{
void CToolTip::ShowText(const QPoint& globalPoint, const QString& text, QWidget* widget)
{
    OxelGUIToolkitSim::Hooks::Record(OxelGUIToolkitSim::Kind::ToolTip, QString(), text);
    // QToolTip guesses rich text; escaping keeps markup in device names as it was typed.
    QToolTip::showText(globalPoint, text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
                       widget);
}
} // namespace OxelGUIToolkit
