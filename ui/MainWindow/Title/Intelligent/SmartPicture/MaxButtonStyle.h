#pragma once
// The look of the floating maximise buttons of the big picture frame and the result playback window.

#include <QtCore/QString>

namespace Tessel
{
// Registers the pictures of the picture search pages once per process.
void EnsureSmartPictureResources();
// The style sheet of the "Restore" (true) or "Enlarge" look of a button named "m_pBtnMax".
QString MaxButtonStyleSheet(bool restore);
} // namespace Tessel
