#pragma once

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>

namespace Tessel
{
// Gives a label's text a colour: the window text of its palette in every colour group, and the same colour in the
// label's own style sheet. The client's skin colours every label through the application's style sheet, which
// would otherwise hide the palette.
inline void SetLabelTextColour(QLabel* label, Qt::GlobalColor colour)
{
    QPalette palette = label->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour, Qt::SolidPattern));
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(colour).name()));
}
} // namespace Tessel
