#pragma once
// What the face alarm windows ask of their play windows: the camera a window previews, whether any does, and
// stopping them all; the alarm timer that runs while the window is enabled; and the proxy their camera trees show.

#include <QtCore/QVector>

class CStreamPlayWindow;
class QAbstractItemModel;
class QObject;
class QTimer;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace tessel
{
class ICamera;
}

namespace Tessel
{
// The camera a play window previews now, else null.
tessel::ICamera* PreviewedCamera(const CStreamPlayWindow* window);
bool AnyPreviewing(const QVector<CStreamPlayWindow*>& windows);
void StopPreviewing(const QVector<CStreamPlayWindow*>& windows);
void RunAlarmTimer(QTimer* timer, bool run);
// Groups and the maker's own cameras only: rows of other makers' groups and every other resource stay out.
OxelGUIToolkit::CSecondarySortFilterModel* NewCameraTreeProxy(QAbstractItemModel* source, QObject* parent);
} // namespace Tessel
