#pragma once
// Where a screen point lies for one of the play window's floating overlays.

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

// A floating overlay is a window of its own and stands at the screen point; once the e-map made it a child it
// stands at that point in its parent's coordinates.
inline QPoint OverlayPosition(const QWidget* overlay, const QPoint& global)
{
    const QWidget* parent = overlay->parentWidget();
    return overlay->isWindow() || parent == nullptr ? global : parent->mapFromGlobal(global);
}
