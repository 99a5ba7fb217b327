#include "playwindow/controller/Playback/CameraPlaybackDelegate.h"

#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

namespace OxelPlayWindow
{
CCameraPlaybackDelegate::CCameraPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

CCameraPlaybackDelegate::~CCameraPlaybackDelegate() = default;

void CCameraPlaybackDelegate::UpdatePlaybackEvent(const CPlaybackRemoteEvent& event)
{
    if (event.GetObservableState() != CPlaybackRemoteEvent::PLAYBACK_COMPLETE)
    {
        return;
    }
    // The name travels with the event: the controller may have moved on to another camera since.
    const QString text = OxelGUIToolkit::ConvertToUnicode(event.GetCameraStruct().strCameraName.c_str()) +
                         QStringLiteral(" ") + tr("Playback complete.");
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        text, OxelGUIToolkit::GetParentWindow(this));
}
} // namespace OxelPlayWindow
