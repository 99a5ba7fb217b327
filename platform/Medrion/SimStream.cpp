#include <Medrion/SimStream.h>

#include <Tamber/Error.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace MedrionSim
{
namespace
{
const QColor kBars[] = {Qt::white,           QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                        QColor(255, 0, 255), QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(16, 16, 16)};
constexpr int kBarCount = 8;
constexpr double kBandPeriodMs = 4000.0; // one pass of the band across the picture
constexpr qint64 kHeaderFixedBytes = 4 + 4 + 8 + 8 + 4;
constexpr std::uint32_t kMaxFrameBytes = 16 * 1024 * 1024;
constexpr std::uint32_t kMaxNameBytes = 4096;

bool Fail(int code)
{
    Tamber::Error::SetLastError(kErrorModule, code);
    return false;
}

void PaintText(QPainter& painter, const QPoint& at, const QString& text, int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    QPainterPath path;
    path.addText(at, font, text);
    painter.setPen(QPen(Qt::black, std::max(2, pixelSize / 6)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, Qt::white);
}

QString TimeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
} // namespace

void PaintPicture(QPainter& painter, const QRect& area, const Picture& picture)
{
    if (area.isEmpty())
    {
        return;
    }
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double zoom = std::clamp(picture.zoom, 1.0, 32.0);
    const double barWidth = area.width() * zoom / kBarCount;
    const double period = barWidth * kBarCount;
    // A quarter turn of pan moves the pattern by its whole width.
    const double shift = std::fmod(picture.pan / 90.0 * period, period);
    // Bar k spans [origin + k * barWidth, origin + (k + 1) * barWidth); bar 0 starts at the left edge when
    // the head is at rest, and zoom scales about the centre.
    const double centre = area.left() + area.width() / 2.0;
    const double origin = centre - shift;
    const double right = area.left() + area.width();
    for (long k = static_cast<long>(std::floor((area.left() - origin) / barWidth)); origin + k * barWidth < right; ++k)
    {
        const long index = (((k + kBarCount / 2) % kBarCount) + kBarCount) % kBarCount;
        painter.fillRect(QRectF(origin + k * barWidth, area.top(), barWidth + 0.5, area.height()), kBars[index]);
    }

    // The horizon follows the tilt.
    const double horizon = area.top() + area.height() / 2.0 + picture.tilt / 90.0 * area.height() / 2.0 * zoom;
    painter.setPen(QPen(QColor(64, 64, 64), std::max(2.0, area.height() / 120.0)));
    painter.drawLine(QPointF(area.left(), horizon), QPointF(area.right(), horizon));

    // The diagonal band moves with the picture's time, so successive pictures differ.
    const qint64 ms = picture.time.isValid() ? picture.time.toMSecsSinceEpoch() : 0;
    const double phase = std::fmod(static_cast<double>(ms), kBandPeriodMs) / kBandPeriodMs;
    const double span = area.width() + area.height();
    const double bandX = area.left() - area.height() + phase * span;
    const double bandWidth = std::max(8.0, area.width() / 10.0);
    QPainterPath band;
    band.moveTo(bandX, area.bottom() + 1);
    band.lineTo(bandX + bandWidth, area.bottom() + 1);
    band.lineTo(bandX + bandWidth + area.height(), area.top());
    band.lineTo(bandX + area.height(), area.top());
    band.closeSubpath();
    painter.fillPath(band, QColor(0, 0, 0, 150));

    const int pixelSize = std::clamp(area.height() / 16, 10, 48);
    const int margin = std::max(4, pixelSize / 2);
    PaintText(painter, QPoint(area.left() + margin, area.top() + margin + pixelSize), picture.channelName, pixelSize);
    PaintText(painter, QPoint(area.left() + margin, area.bottom() - margin), TimeText(picture.time), pixelSize);
    painter.restore();
}

QImage RenderPicture(int width, int height, const Picture& picture)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintPicture(painter, image.rect(), picture);
    painter.end();
    return image;
}

QByteArray EncodeJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPEG", 85))
    {
        return QByteArray();
    }
    return bytes;
}

QString SafeFileComponent(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
    {
        const bool control = c.category() == QChar::Other_Control || c.unicode() < 0x20 || c.unicode() == 0x7F;
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') || control) ? QLatin1Char('_') : c;
    }
    while (safe.contains(QLatin1String("..")))
    {
        safe.replace(QLatin1String(".."), QLatin1String("_"));
    }
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

bool MakeFilePath(const QString& folder, const QString& camera, const QDateTime& time, const QString& extension,
                  QString& path)
{
    if (folder.isEmpty())
    {
        return Fail(kErrorParameter);
    }
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
    {
        return Fail(kErrorCreateFile);
    }
    const QString root = QFileInfo(dir.absolutePath()).canonicalFilePath();
    if (root.isEmpty())
    {
        return Fail(kErrorCreateFile);
    }
    const QString name = SafeFileComponent(camera) + QLatin1Char('_') +
                         time.toString(QStringLiteral("yyyyMMddhhmmss")) + QLatin1Char('.') +
                         SafeFileComponent(extension);
    const QString candidate = QDir::cleanPath(root + QLatin1Char('/') + name);
    if (QFileInfo(candidate).absolutePath() != root)
    {
        return Fail(kErrorParameter);
    }
    path = candidate;
    return true;
}

bool SaveImage(const QImage& image, const QString& path, bool bmp)
{
    if (image.isNull())
    {
        return Fail(kErrorNoPicture);
    }
    if (path.isEmpty())
    {
        return Fail(kErrorParameter);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return Fail(kErrorCreateFile);
    }
    const bool saved = bmp ? image.save(&file, "BMP") : image.save(&file, "JPEG", 85);
    file.close();
    if (!saved || file.error() != QFileDevice::NoError)
    {
        QFile::remove(path);
        return Fail(kErrorCreateFile);
    }
    return true;
}

CRecordWriter::~CRecordWriter()
{
    if (IsOpen())
    {
        Close(m_lastFrameMs / 1000);
    }
}

bool CRecordWriter::Open(const QString& path, const QString& channelName, std::int64_t beginUtc)
{
    if (IsOpen() || path.isEmpty())
    {
        return Fail(kErrorParameter);
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return Fail(kErrorCreateFile);
    }
    m_failed = false;
    m_lastFrameMs = beginUtc * 1000;
    const QByteArray name = channelName.toUtf8().left(kMaxNameBytes);
    QDataStream out(&m_file);
    out << static_cast<quint32>(kRecordMagic) << static_cast<quint32>(kRecordVersion) << static_cast<qint64>(beginUtc)
        << static_cast<qint64>(beginUtc) << static_cast<quint32>(m_sound ? kRecordSound : 0u)
        << static_cast<quint32>(name.size());
    out.writeRawData(name.constData(), name.size());
    if (out.status() != QDataStream::Ok)
    {
        m_file.close();
        m_file.remove();
        return Fail(kErrorCreateFile);
    }
    return true;
}

bool CRecordWriter::AddFrame(const QImage& frame, std::int64_t timeUtcMs)
{
    if (!IsOpen())
    {
        return Fail(kErrorParameter);
    }
    const QByteArray jpeg = EncodeJpeg(frame);
    if (jpeg.isEmpty())
    {
        return Fail(kErrorNoPicture);
    }
    QDataStream out(&m_file);
    out << static_cast<qint64>(timeUtcMs) << static_cast<quint32>(jpeg.size());
    out.writeRawData(jpeg.constData(), jpeg.size());
    if (out.status() != QDataStream::Ok)
    {
        m_failed = true;
        return Fail(kErrorCreateFile);
    }
    m_lastFrameMs = timeUtcMs;
    return true;
}

bool CRecordWriter::Close(std::int64_t endUtc)
{
    if (!IsOpen())
    {
        return Fail(kErrorParameter);
    }
    bool ok = !m_failed && m_file.seek(4 + 4 + 8);
    if (ok)
    {
        QDataStream out(&m_file);
        out << static_cast<qint64>(endUtc) << static_cast<quint32>(m_sound ? kRecordSound : 0u);
        ok = out.status() == QDataStream::Ok;
    }
    ok = m_file.flush() && ok;
    m_file.close();
    ok = ok && m_file.error() == QFileDevice::NoError;
    return ok ? true : Fail(kErrorCreateFile);
}

bool WriteRecordFile(const QString& path, const QString& channelName, std::int64_t beginUtc, std::int64_t endUtc,
                     int width, int height, bool sound)
{
    CRecordWriter writer;
    writer.SetSound(sound);
    if (endUtc < beginUtc || !writer.Open(path, channelName, beginUtc))
    {
        return endUtc < beginUtc ? Fail(kErrorParameter) : false;
    }
    for (std::int64_t ms = beginUtc * 1000; ms <= endUtc * 1000; ms += kFrameIntervalMs)
    {
        Picture picture;
        picture.channelName = channelName;
        picture.time = QDateTime::fromMSecsSinceEpoch(ms);
        if (!writer.AddFrame(RenderPicture(width, height, picture), ms))
        {
            writer.Close(beginUtc);
            QFile::remove(path);
            return false;
        }
    }
    return writer.Close(endUtc);
}

bool CRecordReader::Open(const QString& path)
{
    Close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
    {
        return Fail(kErrorOpenFile);
    }
    QDataStream in(&m_file);
    quint32 magic = 0;
    quint32 version = 0;
    qint64 begin = 0;
    qint64 end = 0;
    quint32 flags = 0;
    quint32 nameBytes = 0;
    in >> magic >> version >> begin >> end;
    if (version >= 2)
    {
        in >> flags;
    }
    in >> nameBytes;
    const qint64 fixedBytes = kHeaderFixedBytes + (version >= 2 ? 4 : 0);
    if (in.status() != QDataStream::Ok || magic != kRecordMagic || version < 1 || version > kRecordVersion ||
        nameBytes > kMaxNameBytes || m_file.size() < fixedBytes + nameBytes)
    {
        Close();
        return Fail(kErrorOpenFile);
    }
    QByteArray name(static_cast<int>(nameBytes), '\0');
    if (in.readRawData(name.data(), name.size()) != name.size())
    {
        Close();
        return Fail(kErrorOpenFile);
    }
    m_begin = begin;
    m_end = end;
    m_channelName = QString::fromUtf8(name);
    m_sound = (flags & kRecordSound) != 0;
    // Index the frames; a frame cut by a crash ends the list.
    for (;;)
    {
        qint64 time = 0;
        quint32 length = 0;
        in >> time >> length;
        if (in.status() != QDataStream::Ok || length > kMaxFrameBytes || m_file.pos() + length > m_file.size())
        {
            break;
        }
        m_frames.push_back(Frame{time, m_file.pos(), length});
        if (!m_file.seek(m_file.pos() + length))
        {
            break;
        }
    }
    return true;
}

void CRecordReader::Close()
{
    m_file.close();
    m_begin = m_end = 0;
    m_sound = false;
    m_channelName.clear();
    m_frames.clear();
}

std::size_t CRecordReader::FrameAt(std::int64_t timeUtcMs) const
{
    const auto after = std::upper_bound(m_frames.begin(), m_frames.end(), timeUtcMs,
                                        [](std::int64_t time, const Frame& frame) { return time < frame.timeMs; });
    return after == m_frames.begin() ? 0 : static_cast<std::size_t>(after - m_frames.begin() - 1);
}

QImage CRecordReader::ReadFrame(std::size_t index)
{
    if (index >= m_frames.size() || !m_file.isOpen() || !m_file.seek(m_frames[index].offset))
    {
        return QImage();
    }
    const QByteArray bytes = m_file.read(m_frames[index].length);
    QImage image;
    image.loadFromData(bytes, "JPEG");
    return image;
}
} // namespace MedrionSim
