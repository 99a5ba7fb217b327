#pragma once
// Multimedia library: the local file player. It plays one record file (the stand-ins' own container, see
// Medrion/SimStream.h) into a window, on a thread of its own from which every state is reported.
//
// Journal, for the orders callers keep: "CPlayLocalFile::StartPlay" (file), "CPlayLocalFile::ThrowBFrame"
// (level), "CPlayLocalFile::RegisterDrawFun" (1/0 function set), "CPlayLocalFile::GetBegTime",
// "CPlayLocalFile::GetEndTime", "CPlayLocalFile::Snapshot" (path), "CPlayLocalFile::SnapshotByCBFunc" (path),
// "CPlayLocalFile::StopPlay" (only when something played).

#include <Medrion/MedrionDefine.h>
#include <Medrion/PlayLocalFileObserver.h>

#include <ctime>
#include <memory>
#include <string>

namespace Medrion
{
class CPlayLocalFile
{
public:
    // Called on the GUI thread while a picture is drawn; `dc` is the QPainter drawing it.
    typedef void (*DrawFun)(long port, void* dc, void* user);

    CPlayLocalFile();
    ~CPlayLocalFile(); // stops playback
    CPlayLocalFile(const CPlayLocalFile&) = delete;
    CPlayLocalFile& operator=(const CPlayLocalFile&) = delete;

    bool RegisterObserver(CPlayLocalFileObserver* observer);
    // The observer is removed at once; a notification already under way may still reach it.
    bool AsyncUnregisterObserver(CPlayLocalFileObserver* observer);
    // Returns once no notification is running for it (at once when called from a notification).
    bool SyncUnregisterObserver(CPlayLocalFileObserver* observer);

    // Opens the file and plays it into `window` (a native window handle of a widget of the calling thread;
    // null plays without showing). False with Tamber's last error when the file cannot be opened; on success
    // state 1 follows from the player's thread. A file already playing is stopped first.
    bool StartPlay(const std::string& file, void* window, const std::string& text);
    // Reports state 2 before it returns; nothing is reported or drawn afterwards.
    void StopPlay();
    bool ThrowBFrame(int level);
    bool RegisterDrawFun(DrawFun drawFun, void* user);

    bool Pause(bool pause); // true pauses (state 3), false resumes (state 4)
    bool Normal();          // normal speed, also out of single-frame mode (state 8)
    bool Fast();            // one speed step up, to 8x (state 6)
    bool Slow();            // one speed step down, to 1/8x (state 7)
    bool Frame();           // one picture forward, staying in single-frame mode (state 5)
    bool IsPlay() const;
    bool IsPause() const;
    bool IsFrame() const;

    // The position in percent of the record time, 0 to 100.
    int GetPlayPos() const;
    bool SetPlayPos(int position);
    unsigned int GetPlayedTime() const; // seconds from the record's begin
    unsigned int GetRecordTime() const; // the record's length in seconds
    std::time_t GetOSDTime() const;     // time of the picture shown, seconds since 1970
    int GetPlaySpeed() const;           // speed exponent: speed is 2 to the power of it, -3 to 3

    // Only a record written with sound can open it (state 10); others fail with Tamber's last error.
    bool OpenSound();
    bool CloseSound();
    bool IsOpenSound() const;
    bool SetVolume(unsigned short volume); // state 11
    unsigned short GetVolume() const;

    // The picture shown, written under `name` (its folder created when missing); false with Tamber's last
    // error when nothing plays or the file cannot be written.
    bool Snapshot(const std::string& name, SnapshotType type);
    std::string GetLastSnapshotPath() const;
    // The picture at the current position of the opened file (the first one right after StartPlay), written
    // under `path`: the cover of a record.
    bool SnapshotByCBFunc(const std::string& path, SnapshotType type);

    // The part of the picture to show, as fractions 0 to 1; (0, 0, 0, 0) and (1, 1, 0, 0) show it whole.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    void RefreshPlay();

    // The record's begin and end, seconds since 1970; 0 when no file is open.
    std::time_t GetBegTime() const;
    std::time_t GetEndTime() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace Medrion
