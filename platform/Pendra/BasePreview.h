#pragma once
// One live stream of a camera shown in a window. The picture is painted on the GUI thread onto a child of
// the display widget that lets the mouse through; states reach the observers from the library's thread.

#include <memory>
#include <string>
#include <vector>

struct AdditionDataInfo;

namespace Medrion
{
struct Sharp;
struct TemperatureData;
} // namespace Medrion
namespace tessel
{
class ICamera;
}
namespace PendraPrivate
{
struct StreamAccess;
}

namespace Pendra
{
class CPreviewObserver;

class CBasePreview
{
public:
    // The numbers are the library's: 10 and 12 are the cloud-service sub and main streams, 100 the camera's
    // own choice.
    enum StreamType : int
    {
        STREAM_MAIN = 0,
        STREAM_SUB = 1,
        STREAM_THIRD = 2,
        STREAM_QUELT_SUB = 10,
        STREAM_QUELT_MAIN = 12,
        STREAM_CAMERA = 100,
    };
    // Called on the GUI thread for every painted frame with the play port, a QPainter* on the frame and the
    // user value.
    using DrawFun = void (*)(int, void*, void*);
    // Called on the library's thread with the play port, the record (valid during the call) and the user value.
    using ThermometricDataFun = void (*)(long, AdditionDataInfo*, void*);

    CBasePreview();
    virtual ~CBasePreview();
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    bool RegisterObserver(CPreviewObserver* observer);
    // Returns once no notification to the observer runs any more.
    bool SyncUnregisterObserver(CPreviewObserver* observer);

    // `window` is the native handle of the display widget (null: no picture is shown). State 0 follows.
    bool StartPreview(void* window, StreamType type);
    // A running record ends first (states 3 and 4); state 1 has been delivered when this returns.
    void StopPreview();
    bool IsPreview() const;
    bool SetStreamType(StreamType type);
    void SetDeviceIsKestrova(bool kestrova);
    // The cloud-service session of the stream; empty for a device that is not a cloud device.
    std::string GetQueltSession() const;
    // The size of the stream's pictures; false while no stream runs. The simulated streams are 4CIF.
    bool GetPictureSize(unsigned int& width, unsigned int& height) const;

    bool IsOpenSound() const;
    // State 9 follows.
    bool OpenSound();
    // State 10 follows.
    bool CloseSound();
    bool IsRecord() const;
    // State 2 follows; the file is "<camera>_<yyyyMMddhhmmss>.mp4" in the video folder.
    bool StartRecord();
    // States 3 and then 4 (text: the file's path) have been delivered when this returns.
    bool StopRecord();
    // The temperature display of a thermal stream.
    bool OpenShowRegion();
    void CloseShowRegion();

    // A JPEG of the current frame, the size of the display widget, as "<camera>_<yyyyMMddhhmmss>.jpg" in the
    // capture folder.
    bool Snapshot();
    std::string GetLastSnapshotPath() const; // local 8-bit encoding
    void SetLastSnapshotPath(const std::string& path);

    // Null removes the function.
    bool RegisterDrawFun(DrawFun function, void* user);
    // The part of the picture shown (electronic zoom), as fractions; the whole picture when it is empty.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // Shapes drawn over the picture, in display pixels; an empty list removes them.
    bool SetRegion(const std::vector<Medrion::Sharp>& shapes, int mode);
    void RefreshPlay() const;
    void ClearAllBuffer();
    void SetFirePointInfo(int flags, bool on);

    // The play port of the stream, the same for its whole life.
    long GetPlayPort() const;
    // `port` must be the stream's own; a null function removes it, and once that returns no call runs any more.
    bool RegisterThermometricDataFun(long port, ThermometricDataFun function, void* user);
    // The temperature at (x, y), fractions of a picture of width × height; the simulated streams are not thermal.
    bool GetTemperatureData(Medrion::TemperatureData& data, int width, int height, float x, float y);

protected:
    // Binding another camera ends a running preview.
    void BindCamera(tessel::ICamera* camera);
    tessel::ICamera* BoundCamera() const;

private:
    friend struct PendraPrivate::StreamAccess;
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};
} // namespace Pendra
