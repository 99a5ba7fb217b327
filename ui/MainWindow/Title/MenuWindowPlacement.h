#pragma once
// A window that a title menu's entry opens with the menu as its parent stands over the window the menu was opened
// from: the menu has closed by the time the window shows, and Qt would centre it on the closed menu, which puts it
// at the screen's top-left corner.

#include <QtCore/QString>

class QWidget;

namespace Tessel
{
// Centres a window not shown yet over the window `menu` was opened from, whole on that window's screen; nothing
// when there is no such window on screen.
void CentreOverMenuOpener(QWidget& window, QWidget* menu);

// The file dialog of a menu entry: Qt's own, with the menu as parent, over the window the menu was opened from.
// The chosen path, or empty when the operator chose none.
QString AskFileOverMenuOpener(bool save, QWidget* menu, const QString& caption, const QString& folder,
                              const QString& filter);
} // namespace Tessel
