#pragma once
// The default playback delegate: announces the end of the files with the camera's name.

#include "playwindow/controller/Playback/AbstractCameraPlaybackDelegate.h"

namespace OxelPlayWindow
{
class CCameraPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT

public:
    explicit CCameraPlaybackDelegate(QObject* parent);
    ~CCameraPlaybackDelegate() override;

    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override;
};
} // namespace OxelPlayWindow
