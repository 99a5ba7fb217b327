#pragma once
// The video surface on which a play window plays back its camera's recent recordings. Its display controller
// is an instant playback controller of its own; the window passes the play window's requests to it and turns
// its signals into the window's own, so the play window never deals with the controller.

#include "playwindow/ui/BasePlaybackDisplayWnd.h"

namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CPlaybackMenuManager;
class CPlaybackRemoteEvent;

class CInstantPlaybackDisplayWnd : public CBasePlaybackDisplayWnd
{
    Q_OBJECT

public:
    CInstantPlaybackDisplayWnd(CPlaybackMenuManager* menu, QWidget* parent);
    ~CInstantPlaybackDisplayWnd() override;

    bool IsInstantPlayback() const;
    // True when the search was accepted; every failure, this one included, is SignalStartPlaybackFailed.
    bool StartInstantPlayback(tessel::ICamera* camera, long begin, long end, long startAt);
    void StopInstantPlayback();
    bool SetInstantPlaybackTime(long time);
    bool IsSupportReversePlayback();
    bool Snapshot();
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    int GetPlaybackSpeed() const;
    bool IsClips() const;
    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const;
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;

signals:
    void SignalStartPlaybackFailed();
    void SignalPlaybackStopped();
    void SignalPlaybackStarted();
    void SignalPlaySpeedChanged(int speed);
    void SignalSoundChanged(bool open);
    void SignalSoundValueChanged(unsigned int volume);
    void SignalSoundEnable(bool enable);
    void SignalRecordChanged(bool recording);
    void SignalScaleTypeChanged();

public slots:
    void OnPlaybackEvent(const OxelPlayWindow::CPlaybackRemoteEvent& event);
    void OnHideAllAction();
};
} // namespace OxelPlayWindow
