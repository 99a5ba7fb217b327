#pragma once
// Tool tips of item views are shown as plain text: names in them come from devices, and QToolTip would
// otherwise render any markup it guesses to be rich text.

#include <QtCore/QString>

namespace OxelGUIToolkit
{
inline QString ToPlainToolTip(const QString& text)
{
    return text.isEmpty()
               ? text
               : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
} // namespace OxelGUIToolkit
