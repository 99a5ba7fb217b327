#pragma once
// What the simulated video libraries (preview, playback, local files) show and store, for those stand-ins,
// tests and the device-manager plug-in only; system code never includes it.
//
// The picture: colour bars crossed by a diagonal band that moves with the picture's time; the channel name at
// the top left, the device time ("yyyy-MM-dd hh:mm:ss") at the bottom left. The PTZ position shifts the
// pattern (pan sideways, tilt moves the horizon line) and the zoom scales it about the centre.
//
// The record file: the stand-ins' own container, readable only by them (there is no video encoder here),
// kept under ".mp4" names. Big-endian: the magic word "TSRF", a 32-bit version (2; 1 is still read), begin and
// end as 64-bit UTC seconds, in version 2 a 32-bit flag word (kRecordSound: the stream carried sound), the
// channel name (32-bit byte count, UTF-8), then frames to the end of the file, each a 64-bit UTC time in
// milliseconds, a 32-bit byte count and a JPEG picture. The writers add a frame every
// half second of record time (kFrameIntervalMs).

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
class QRect;

namespace MedrionSim
{
struct Picture
{
    QString channelName;
    QDateTime time;    // the device's time of the picture (local), also what moves the band
    double pan = 0.0;  // degrees
    double tilt = 0.0; // degrees, -90 to 90
    double zoom = 1.0; // 1 shows the whole pattern
};

// Paints the picture over the whole of `area` (GUI thread for a widget; any thread for a QImage).
void PaintPicture(QPainter& painter, const QRect& area, const Picture& picture);
QImage RenderPicture(int width, int height, const Picture& picture);
// JPEG bytes of the image (quality 85); empty when encoding failed.
QByteArray EncodeJpeg(const QImage& image);

// Errors set with Tamber's last error (module kErrorModule) by the operations below and by the players.
constexpr int kErrorModule = 1;      // the device library's, as the callers show it
constexpr int kErrorParameter = 17;  // empty name, or a path that would leave its folder
constexpr int kErrorCreateFile = 34; // folder or file could not be created or written
constexpr int kErrorOpenFile = 35;   // missing file or not a record file of this format
constexpr int kErrorNoSound = 36;    // the stream or file carries no sound
constexpr int kErrorNoPicture = 43;  // nothing to take a picture of

// Separators ("/", "\"), ".." and control characters become "_"; an empty result becomes "_".
QString SafeFileComponent(const QString& name);
// "<folder>/<camera>_<yyyyMMddhhmmss>.<extension>" with the camera name made safe; the folder is created
// when missing and the path must lie inside it. False with Tamber's last error otherwise.
bool MakeFilePath(const QString& folder, const QString& camera, const QDateTime& time, const QString& extension,
                  QString& path);
// Writes the image as JPEG (or BMP when `bmp`) under `path`; false with Tamber's last error.
bool SaveImage(const QImage& image, const QString& path, bool bmp = false);

constexpr std::uint32_t kRecordMagic = 0x54535246; // "TSRF"
constexpr std::uint32_t kRecordVersion = 2;
constexpr std::uint32_t kRecordSound = 0x1; // flag word: the record carries sound
constexpr int kFrameIntervalMs = 500;

// Writes one record file: Open, then AddFrame in time order, then Close with the end time (which rewrites
// the header). A writer destroyed while open closes with the last frame's time.
class CRecordWriter
{
public:
    CRecordWriter() = default;
    ~CRecordWriter();
    CRecordWriter(const CRecordWriter&) = delete;
    CRecordWriter& operator=(const CRecordWriter&) = delete;

    bool Open(const QString& path, const QString& channelName, std::int64_t beginUtc);
    bool AddFrame(const QImage& frame, std::int64_t timeUtcMs);
    bool Close(std::int64_t endUtc);
    bool IsOpen() const { return m_file.isOpen(); }
    // The stream carried sound while recording; written with the header at Close.
    void SetSound(bool sound) { m_sound = sound; }

private:
    QFile m_file;
    std::int64_t m_lastFrameMs = 0;
    bool m_failed = false;
    bool m_sound = false;
};

// Writes a whole file of rendered pictures of the channel from begin to end (UTC seconds), one every half
// second. False with Tamber's last error.
bool WriteRecordFile(const QString& path, const QString& channelName, std::int64_t beginUtc, std::int64_t endUtc,
                     int width = 352, int height = 288, bool sound = false);

// Reads a record file: the header at Open, frames on demand.
class CRecordReader
{
public:
    // False with Tamber's last error (kErrorOpenFile) for a missing, foreign or cut header.
    bool Open(const QString& path);
    void Close();

    std::int64_t BeginUtc() const { return m_begin; }
    std::int64_t EndUtc() const { return m_end; }
    const QString& ChannelName() const { return m_channelName; }
    bool HasSound() const { return m_sound; }
    std::size_t FrameCount() const { return m_frames.size(); }
    std::int64_t FrameTimeMs(std::size_t index) const { return m_frames[index].timeMs; }
    // The index of the last frame at or before the time (0 when the time is before the first).
    std::size_t FrameAt(std::int64_t timeUtcMs) const;
    QImage ReadFrame(std::size_t index);

private:
    struct Frame
    {
        std::int64_t timeMs = 0;
        qint64 offset = 0;
        std::uint32_t length = 0;
    };
    QFile m_file;
    std::int64_t m_begin = 0;
    std::int64_t m_end = 0;
    QString m_channelName;
    bool m_sound = false;
    std::vector<Frame> m_frames;
};
} // namespace MedrionSim
