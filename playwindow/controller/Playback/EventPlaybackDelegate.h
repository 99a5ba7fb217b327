#pragma once
// The delegate of event playback, where the end of the files needs no notice.

#include "playwindow/controller/Playback/AbstractCameraPlaybackDelegate.h"

namespace OxelPlayWindow
{
class CEventPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT

public:
    explicit CEventPlaybackDelegate(QObject* parent);
    ~CEventPlaybackDelegate() override;

    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override;
};
} // namespace OxelPlayWindow
