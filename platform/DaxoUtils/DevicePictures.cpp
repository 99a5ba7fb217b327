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
#include <map>
#include <optional>
#include <tuple>

namespace
{
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

struct PackageState
{
    std::map<std::tuple<std::string, unsigned short, std::string>, std::vector<unsigned char>> packages;
};
using Packages = Journal::CSimState<PackageState>;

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
    // Text needs the fonts of a GUI application; a plain process gets the picture without it.
    const bool withText = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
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
        if (withText)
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
    if (withText)
    {
        painter.setFont(QFont());
        painter.setPen(Qt::white);
        painter.drawText(QRect(8, 8, kPictureWidth - 16, 20), Qt::AlignLeft, QString::fromLocal8Bit(caption.c_str()));
        painter.drawText(QRect(8, kPictureHeight - 28, kPictureWidth - 16, 20), Qt::AlignLeft,
                         QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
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
    body = DaxoUtilsSim::DevicePicture(
        caption, query.queryItemValue(QStringLiteral("time")).toLongLong(), FractionOf(rect, 0), FractionOf(rect, 1),
        FractionOf(rect, 2), FractionOf(rect, 3),
        query.queryItemValue(QStringLiteral("plate"), QUrl::FullyDecoded).toUtf8().toStdString());
    status = 200;
    return true;
}
