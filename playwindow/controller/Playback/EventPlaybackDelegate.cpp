#include "playwindow/controller/Playback/EventPlaybackDelegate.h"

namespace OxelPlayWindow
{
CEventPlaybackDelegate::CEventPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

CEventPlaybackDelegate::~CEventPlaybackDelegate() = default;

void CEventPlaybackDelegate::UpdatePlaybackEvent(const CPlaybackRemoteEvent& /*event*/) {}
} // namespace OxelPlayWindow
