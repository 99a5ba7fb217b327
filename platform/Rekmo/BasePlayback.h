#pragma once
// One playback of a camera's record files. It paints the test pattern at the playback time onto a surface
// over the window it was given (GUI thread), moves the time on its own thread with speed, pause, single
// frame and seek, and reports the library's states there: 1 about to start, 2 started, 4 next file, 5
// stopped, 6 complete, 7 failed, 8 paused, 10 pause ended, 11 speed changed, 12 single frame, 13 normal,
// 16 snapshot saved, 17 clip started, 18 clip stopped, 19 clip saved, 21 clip failed, 23/24 sound.
// No notice arrives once SyncUnregisterObserver or StopPlayback has returned.
// Journal: "StartSequencePlayback" / "StartReversePlayback" (camera name, time), "StopPlayback" (camera
// name), "Snapshot" (path), "StartClips" / "StopClips" (path), "Pause" (flag), "SetPlaybackTime" (time),
// "SetSpeedTo" (level; also for Fast and Slow), "DisplayOnAnotherWindow" (index, shown), "Rotate" (type).

#include <Medrion/MedrionDefine.h>
#include <Rekmo/PlaybackObserver.h>
#include <Rekmo/PlaybackParam.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Rekmo
{
class CPlaybackFile;
struct AdditionDataInfo;

namespace details
{
struct PlaybackCore;
}

class CBasePlayback
{
public:
    CBasePlayback();
    virtual ~CBasePlayback();
    CBasePlayback(const CBasePlayback&) = delete;
    CBasePlayback& operator=(const CBasePlayback&) = delete;

    bool RegisterObserver(CPlaybackObserver* observer);
    bool SyncUnregisterObserver(CPlaybackObserver* observer);

    // False with the last error without files, for an unknown or offline device or channel, or while
    // playing in that direction already.
    bool StartSequencePlayback(const PlaybackParam& param);
    bool StartReversePlayback(const PlaybackParam& param);
    bool Pause(bool pause);
    bool Normal();
    // One frame on per call; the time stands still in between.
    bool Frame();
    bool Fast();
    bool Slow();
    // Speed levels -4 to 4: the time runs 2^level times as fast.
    bool SetSpeedTo(int speed);
    int GetPlaybackSpeed() const;
    int GetSpeed() const { return GetPlaybackSpeed(); }
    // A time between files plays from the next file; a time after the last fails.
    bool SetPlaybackTime(long time, bool, bool);
    bool SetPlaybackByFile(unsigned long index, bool);

    bool IsEnable() const;
    bool IsAbortToPlayback() const;
    bool IsPlaybacking() const;
    bool IsSequencePlayback() const;
    bool IsConvertPlaybacking() const;
    bool IsReversePlayback() const;
    // The same questions under the names the play window asks them.
    bool IsSequencePlaybacking() const { return IsSequencePlayback(); }
    bool IsReversePlaybacking() const { return IsReversePlayback(); }
    bool IsPause() const;
    bool IsFrame() const;
    // The playback time in seconds, -1 while not playing.
    long GetOSDTime() const;

    // A JPEG of the current picture in the capture folder ("<camera>_<yyyyMMddhhmmss>.jpg").
    bool Snapshot();
    std::string GetLastSnapshotPath() const;
    void SetLastSnapshotPath(const std::string& path);
    // A record file of the played pictures in the video folder, with its cover beside it.
    bool StartClips();
    void StopClips();
    bool IsClips() const;
    bool OpenSound();
    bool CloseSound();
    bool IsOpenSound() const;
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;

    // Shapes drawn over the picture (points in the window's pixels) until the next call; an empty list
    // clears them.
    bool SetRegion(const std::vector<Medrion::Sharp>& shapes, int index);
    // Called on the GUI thread after every painted picture with the port, the QPainter and the user value.
    bool RegisterDrawFun(void (*function)(int, void*, void*), void* user, unsigned int flags);
    // The picture's size in pixels while playing (that of the window it is painted into).
    bool GetPictureSize(unsigned int& width, unsigned int& height) const;
    // Shows only the part of the picture between the fractions left, top, right and bottom; all four -1 show
    // the whole picture again. While playing only.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // Shows (or stops showing) the picture also in another window, under a display index of the caller's
    // choice. While playing or about to play only.
    bool DisplayOnAnotherWindow(unsigned int index, std::uintptr_t window, bool show);
    // The file now playing; null while not playing. It belongs to the playback.
    CPlaybackFile* GetCurPlayFile() const;
    // Whether the files come from network storage (files of kind 4).
    bool IsGetStreamFromNAS() const;
    using ThermometricDataFun = void (*)(long, AdditionDataInfo*, void*);
    // Recordings of simulated devices carry no thermometry: the function is kept and never called. A null
    // function removes it.
    bool ReisterPlaybackThermometricDataFun(long port, ThermometricDataFun function, void* user);
    bool OpenShowRegion();
    bool CloseShowRegion();
    // Paints the current picture again / drops what is buffered (nothing is): while playing only.
    bool RefreshPlay();
    bool ClearAllBuffer();
    // -1 upright, 0 to 2 the three turns; while playing only.
    bool Rotate(int type);
    // Recordings of simulated devices hold no temperatures: false unless a test reads them (RekmoSim).
    bool GetTemperatureData(Medrion::TemperatureData& data, int x, int y, float width, float height);
    // Where the channel's PTZ head looks; false while not playing.
    bool GetPTZInfo(Medrion::PTZInfo& info) const;
    bool SetKestrovaPlayBackParam(const KestrovaPlayBackParam& param);
    void SetQueltSession(const std::string& session);
    // Kind 0 reports a cloud play failure; simulated devices are no cloud devices, so it is only kept.
    void QueltPlayCallback(int kind, int module, int code);
    int GetPort() const;
    int GetStreamHandle() const;

protected:
    std::unique_ptr<details::PlaybackCore> m_pCore;
};
} // namespace Rekmo
