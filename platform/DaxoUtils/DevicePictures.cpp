// The in-process answers of the simulated devices' result pictures.

#include <DaxoUtils/Sim.h>

#include <DaxoSDK/Sim.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QUrlQuery>

#include <Journal/SimState.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace
{
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
// Face pictures are larger: the cut-out around a face still fills a result tile.
constexpr int kFacePictureWidth = 640;
constexpr int kFacePictureHeight = 480;

struct PackageState
{
    std::map<std::tuple<std::string, unsigned short, std::string>, std::vector<unsigned char>> packages;
};
using Packages = Journal::CSimState<PackageState>;

// Text needs the fonts of a GUI application; a plain process gets the picture without it.
bool WithText()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The camera's caption at the top left and the local time at the bottom left, as a device stamps its pictures.
void DrawStamp(QPainter& painter, const QSize& size, const std::string& caption, long long time)
{
    if (!WithText())
    {
        return;
    }
    painter.setFont(QFont());
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 8, size.width() - 16, 20), Qt::AlignLeft, QString::fromLocal8Bit(caption.c_str()));
    painter.drawText(QRect(8, size.height() - 28, size.width() - 16, 20), Qt::AlignLeft,
                     QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// A person seen from the front whose face fills the rectangle: the shoulders below it, hair, eyes, brows, nose
// and mouth. The seed picks the tones, so that neighbouring results show other persons.
void DrawFace(QPainter& painter, const QRectF& face, long long seed)
{
    static const QColor kSkins[] = {QColor(238, 204, 176), QColor(226, 186, 150), QColor(204, 158, 120)};
    static const QColor kHairs[] = {QColor(40, 30, 24), QColor(96, 64, 36), QColor(150, 110, 60), QColor(70, 70, 76)};
    static const QColor kShirts[] = {QColor(40, 70, 140), QColor(130, 40, 50), QColor(50, 110, 70),
                                     QColor(90, 90, 100)};
    const auto pick = [seed](const auto& colours, long long step)
    {
        const long long count = static_cast<long long>(sizeof(colours) / sizeof(colours[0]));
        return colours[static_cast<std::size_t>(((seed / step) % count + count) % count)];
    };
    const qreal w = face.width();
    const qreal h = face.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pick(kShirts, 3));
    painter.drawRoundedRect(QRectF(face.left() - 0.45 * w, face.bottom() + 0.02 * h, 1.9 * w, 1.2 * h), 0.4 * w,
                            0.4 * w);
    painter.setBrush(pick(kSkins, 1));
    painter.drawRect(QRectF(face.left() + 0.35 * w, face.bottom() - 0.1 * h, 0.3 * w, 0.16 * h));
    painter.setBrush(pick(kHairs, 5));
    painter.drawEllipse(QRectF(face.left(), face.top(), w, 0.62 * h));
    painter.setBrush(pick(kSkins, 1));
    painter.drawEllipse(QRectF(face.left() + 0.06 * w, face.top() + 0.12 * h, 0.88 * w, 0.88 * h));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(face.left() + 0.22 * w, face.top() + 0.42 * h, 0.18 * w, 0.09 * h));
    painter.drawEllipse(QRectF(face.left() + 0.6 * w, face.top() + 0.42 * h, 0.18 * w, 0.09 * h));
    painter.setBrush(QColor(50, 36, 28));
    painter.drawEllipse(QRectF(face.left() + 0.27 * w, face.top() + 0.43 * h, 0.08 * w, 0.08 * h));
    painter.drawEllipse(QRectF(face.left() + 0.65 * w, face.top() + 0.43 * h, 0.08 * w, 0.08 * h));
    painter.setPen(QPen(pick(kHairs, 5), std::max<qreal>(1.0, 0.03 * h), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(face.left() + 0.2 * w, face.top() + 0.37 * h),
                     QPointF(face.left() + 0.4 * w, face.top() + 0.35 * h));
    painter.drawLine(QPointF(face.left() + 0.6 * w, face.top() + 0.35 * h),
                     QPointF(face.left() + 0.8 * w, face.top() + 0.37 * h));
    painter.setPen(QPen(pick(kSkins, 1).darker(130), std::max<qreal>(1.0, 0.02 * h), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(face.center().x(), face.top() + 0.5 * h),
                     QPointF(face.center().x() - 0.04 * w, face.top() + 0.66 * h));
    painter.setPen(QPen(QColor(160, 60, 60), std::max<qreal>(1.0, 0.03 * h), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(face.left() + 0.34 * w, face.top() + 0.66 * h, 0.32 * w, 0.14 * h), 200 * 16, 140 * 16);
    painter.restore();
}

std::vector<unsigned char> Jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

float FractionOf(const QStringList& parts, int index)
{
    return index < parts.size() ? parts[index].toFloat() : 0.0f;
}
} // namespace

namespace DaxoUtilsSim
{
namespace details
{
void ResetDevicePackages()
{
    Packages::Reset();
}
} // namespace details

void SetDevicePackage(const std::string& address, unsigned short port, const std::string& name,
                      const std::vector<unsigned char>& bytes)
{
    Packages::With([&](PackageState& state) { state.packages[std::make_tuple(address, port, name)] = bytes; });
}

std::string DevicePictureUrl(const std::string& address, unsigned short port, const std::string& kind,
                             const std::string& name, int channel, long long time, float x, float y, float width,
                             float height, const std::string& plate)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), QString::fromStdString(name));
    query.addQueryItem(QStringLiteral("channel"), QString::number(channel));
    query.addQueryItem(QStringLiteral("time"), QString::number(time));
    query.addQueryItem(QStringLiteral("rect"), QStringLiteral("%1,%2,%3,%4").arg(x).arg(y).arg(width).arg(height));
    if (!plate.empty())
    {
        query.addQueryItem(QStringLiteral("plate"), QString::fromUtf8(plate.c_str()));
    }
    return "http://" + address + ":" + std::to_string(port) + "/picture/" + kind + "?" +
           query.toString(QUrl::FullyEncoded).toStdString();
}

std::string DevicePackageUrl(const std::string& address, unsigned short port, int position, int count,
                             const std::string& channels)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("position"), QString::number(position));
    query.addQueryItem(QStringLiteral("count"), QString::number(count));
    query.addQueryItem(QStringLiteral("channels"), QString::fromStdString(channels));
    return "http://" + address + ":" + std::to_string(port) + "/dataPackage?" +
           query.toString(QUrl::FullyEncoded).toStdString();
}

std::string DevicePackage(const std::string& device, int position, int count, const std::string& channels)
{
    const auto text = [](const QString& value)
    { return QStringLiteral("<Cell><Data ss:Type=\"String\">%1</Data></Cell>").arg(value.toHtmlEscaped()); };
    QString sheet = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                   "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                   "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                                   "<Worksheet ss:Name=\"ExportAlarmResult\"><Table>\n<Row>") +
                    text(QStringLiteral("Number")) + text(QStringLiteral("Device")) + text(QStringLiteral("Channels")) +
                    QStringLiteral("</Row>\n");
    for (int index = 0; index < count; ++index)
    {
        sheet += QStringLiteral("<Row><Cell><Data ss:Type=\"Number\">%1</Data></Cell>").arg(position + index + 1) +
                 text(QString::fromUtf8(device.c_str())) + text(QString::fromUtf8(channels.c_str())) +
                 QStringLiteral("</Row>\n");
    }
    sheet += QStringLiteral("</Table></Worksheet>\n</Workbook>\n");
    return sheet.toUtf8().toStdString();
}

std::vector<unsigned char> DevicePicture(const std::string& caption, long long time, float x, float y, float width,
                                         float height, const std::string& plate)
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    // A colour of its own per time, so that neighbouring results look apart.
    image.fill(QColor::fromHsv(static_cast<int>((time / 7) % 360), 90, 150));
    QPainter painter(&image);
    const QRectF target(x * kPictureWidth, y * kPictureHeight, width * kPictureWidth, height * kPictureHeight);
    if (!plate.empty())
    {
        // A car seen from the front: cabin, body, wheels and the plate, inside the vehicle's rectangle.
        const qreal w = target.width();
        const qreal h = target.height();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawRect(QRectF(target.left() + 0.12 * w, target.top() + 0.8 * h, 0.2 * w, 0.16 * h));
        painter.drawRect(QRectF(target.left() + 0.68 * w, target.top() + 0.8 * h, 0.2 * w, 0.16 * h));
        painter.setBrush(QColor(70, 80, 95));
        painter.drawRoundedRect(QRectF(target.left() + 0.18 * w, target.top() + 0.18 * h, 0.64 * w, 0.4 * h), 4, 4);
        painter.setBrush(QColor(180, 205, 225));
        painter.drawRect(QRectF(target.left() + 0.26 * w, target.top() + 0.24 * h, 0.48 * w, 0.24 * h));
        painter.setBrush(QColor(70, 80, 95));
        painter.drawRoundedRect(QRectF(target.left() + 0.06 * w, target.top() + 0.5 * h, 0.88 * w, 0.34 * h), 4, 4);
        painter.setBrush(QColor(255, 240, 170));
        painter.drawEllipse(QRectF(target.left() + 0.1 * w, target.top() + 0.56 * h, 0.14 * w, 0.08 * h));
        painter.drawEllipse(QRectF(target.left() + 0.76 * w, target.top() + 0.56 * h, 0.14 * w, 0.08 * h));
        const QRectF plateRect(target.left() + 0.2 * w, target.top() + 0.68 * h, 0.6 * w, 0.12 * h);
        painter.setBrush(Qt::white);
        painter.drawRect(plateRect);
        if (WithText())
        {
            QFont font = painter.font();
            font.setPixelSize(std::max(6, static_cast<int>(plateRect.height() * 0.8)));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(plateRect, Qt::AlignCenter, QString::fromUtf8(plate.c_str()));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(QPen(QColor(255, 255, 0), 3));
    painter.drawRect(target);
    DrawStamp(painter, image.size(), caption, time);
    painter.end();
    return Jpeg(image);
}

std::vector<unsigned char> DeviceFacePicture(const std::string& caption, long long time, float x, float y, float width,
                                             float height)
{
    QImage image(kFacePictureWidth, kFacePictureHeight, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(static_cast<int>((time / 7) % 360), 90, 150));
    QPainter painter(&image);
    DrawFace(
        painter,
        QRectF(x * kFacePictureWidth, y * kFacePictureHeight, width * kFacePictureWidth, height * kFacePictureHeight),
        time);
    DrawStamp(painter, image.size(), caption, time);
    painter.end();
    return Jpeg(image);
}
} // namespace DaxoUtilsSim

// Called by the HTTP client for every exchange: false when no simulated device is at the host and port.
// Otherwise status, the challenge to send and the body are the device's answer.
bool DaxoUtilsDeviceAnswer(const std::string& host, const std::string& port, const std::string& target,
                           const std::string& basicCredentials, int& status, std::string& challenge,
                           std::vector<unsigned char>& body)
{
    bool numeric = false;
    const unsigned int portNumber = QString::fromStdString(port).toUInt(&numeric);
    if (!numeric || portNumber > 0xFFFF)
    {
        return false;
    }
    const std::optional<DaxoSim::Device> device = DaxoSim::FindDevice(host, static_cast<unsigned short>(portNumber));
    if (!device)
    {
        return false;
    }
    body.clear();
    const QByteArray expected = QByteArray::fromStdString(device->userName + ":" + device->password).toBase64();
    if (basicCredentials.empty() || QByteArray::fromStdString(basicCredentials) != expected)
    {
        status = 401;
        challenge = "Basic realm=\"" + device->name + "\"";
        return true;
    }
    const QUrl url(QStringLiteral("http://device") + QString::fromStdString(target));
    const QUrlQuery query(url);
    if (url.path().startsWith(QStringLiteral("/package/")) && query.hasQueryItem(QStringLiteral("name")))
    {
        const std::string name = query.queryItemValue(QStringLiteral("name")).toStdString();
        const std::optional<std::vector<unsigned char>> packed = Packages::With(
            [&](PackageState& state) -> std::optional<std::vector<unsigned char>>
            {
                const auto found =
                    state.packages.find(std::make_tuple(host, static_cast<unsigned short>(portNumber), name));
                if (found == state.packages.end())
                {
                    return std::nullopt;
                }
                return found->second;
            });
        if (packed)
        {
            body = *packed;
            status = 200;
            return true;
        }
        // A data package the device packed: its name and the device, enough to tell packages apart.
        const std::string text = "package " + query.queryItemValue(QStringLiteral("name")).toStdString() + " of " +
                                 device->name + "\n";
        body.assign(text.begin(), text.end());
        status = 200;
        return true;
    }
    if (url.path() == QStringLiteral("/dataPackage") && query.hasQueryItem(QStringLiteral("count")))
    {
        const std::string sheet = DaxoUtilsSim::DevicePackage(
            device->name, query.queryItemValue(QStringLiteral("position")).toInt(),
            query.queryItemValue(QStringLiteral("count")).toInt(),
            query.queryItemValue(QStringLiteral("channels"), QUrl::FullyDecoded).toStdString());
        body.assign(sheet.begin(), sheet.end());
        status = 200;
        return true;
    }
    if (!url.path().startsWith(QStringLiteral("/picture/")) || !query.hasQueryItem(QStringLiteral("name")))
    {
        status = 404;
        return true;
    }
    const int channel = query.queryItemValue(QStringLiteral("channel")).toInt();
    std::string caption = device->name;
    for (const DaxoSim::Channel& each : device->channels)
    {
        if (each.number == channel)
        {
            caption += "_" + each.name;
        }
    }
    const QStringList rect = query.queryItemValue(QStringLiteral("rect")).split(QLatin1Char(','));
    const long long time = query.queryItemValue(QStringLiteral("time")).toLongLong();
    const QString kind = url.path().mid(static_cast<int>(std::strlen("/picture/")));
    if (kind == QLatin1String("face") || kind == QLatin1String("facelib") || kind == QLatin1String("capture"))
    {
        body = DaxoUtilsSim::DeviceFacePicture(caption, time, FractionOf(rect, 0), FractionOf(rect, 1),
                                               FractionOf(rect, 2), FractionOf(rect, 3));
    }
    else
    {
        body = DaxoUtilsSim::DevicePicture(
            caption, time, FractionOf(rect, 0), FractionOf(rect, 1), FractionOf(rect, 2), FractionOf(rect, 3),
            query.queryItemValue(QStringLiteral("plate"), QUrl::FullyDecoded).toUtf8().toStdString());
    }
    status = 200;
    return true;
}
