#include "plugins/SimDevicePlugin/SimMixedTargetReports.h"
#include "plugins/SimDevicePlugin/SimCameraLookup.h"

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <ctime>

namespace SimDevice
{
namespace
{
constexpr int kMultiTargetTypeAlarm = 100509;

// A moving test pattern with the target's word on it, as a JPEG.
QByteArray Picture(const QString& word, int width, int height, int turn, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 40, 60));
    QPainter painter(&image);
    const int band = std::max(8, width / 8);
    for (int x = -band * 2 + (turn * 7) % (band * 2); x < width; x += band * 2)
    {
        painter.fillRect(QRect(x, 0, band, height), colour.darker(160));
    }
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(width / 4, height / 6, width / 2, height / 2));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, height * 2 / 3, width, height / 3), Qt::AlignCenter, word);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

tessel::AlarmPictureBufferInfo Buffer(QByteArray& bytes, float x, float y, float w, float h)
{
    tessel::AlarmPictureBufferInfo picture;
    picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
    picture.uiPicLen = static_cast<unsigned int>(bytes.size());
    picture.vecRects.push_back({x, y, w, h});
    return picture;
}

tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo Rider(std::vector<QByteArray>& pictures, int turn, bool three)
{
    tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo rider;
    rider.bThreeWheel = three ? 1 : 0;
    rider.nGender = 1;
    rider.nHat = 1;
    rider.nPassenger = three ? 2 : 1;
    rider.nAgeGroup = 3;
    rider.eTopsColor = tessel::IAPD_COLOR_BLUE;
    const QString word = three ? QStringLiteral("Tricycle") : QStringLiteral("Bicycle");
    pictures.push_back(Picture(word, 320, 180, turn, QColor(96, 255, 186)));
    rider.struBackgroundPic = Buffer(pictures.back(), 0.3F, 0.2F, 0.3F, 0.6F);
    pictures.push_back(Picture(word, 90, 160, turn, QColor(96, 255, 186)));
    rider.struSubPic = Buffer(pictures.back(), 0.0F, 0.0F, 1.0F, 1.0F);
    return rider;
}
} // namespace

CSimMixedTargetReports::CSimMixedTargetReports(const QString& sitePath, QObject* parent)
    : QObject(parent), m_sources(ReadSources(sitePath))
{
    for (const Source& source : m_sources)
    {
        auto* timer = new QTimer(this);
        timer->setInterval(source.everySeconds * 1000);
        connect(timer, &QTimer::timeout, this, [this, source] { RaiseNext(source); });
        timer->start();
    }
}

CSimMixedTargetReports::~CSimMixedTargetReports() = default;

std::vector<CSimMixedTargetReports::Source> CSimMixedTargetReports::ReadSources(const QString& sitePath)
{
    std::vector<Source> sources;
    QFile file(sitePath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return sources;
    }
    QXmlStreamReader xml(&file);
    QString device;
    QMap<int, QString> channels;
    std::vector<std::pair<int, int>> wanted; // channel, seconds of the current device
    const auto flush = [&]
    {
        for (const auto& [channel, seconds] : wanted)
        {
            if (channels.contains(channel))
            {
                sources.push_back({channels.value(channel) + QLatin1Char('_') + device, seconds});
            }
        }
        wanted.clear();
        channels.clear();
    };
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("Device"))
        {
            flush();
            continue;
        }
        if (!xml.isStartElement())
        {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Device"))
        {
            device = attributes.value(QLatin1String("Name")).toString();
        }
        else if (xml.name() == QLatin1String("Channel"))
        {
            channels.insert(attributes.value(QLatin1String("No")).toInt(),
                            attributes.value(QLatin1String("Name")).toString());
        }
        else if (xml.name() == QLatin1String("Alarm") &&
                 attributes.value(QLatin1String("Type")) == QLatin1String("MultiTargetType"))
        {
            wanted.emplace_back(std::max(1, attributes.value(QLatin1String("Channel")).toInt()),
                                std::max(1, attributes.value(QLatin1String("Every")).toInt()));
        }
    }
    return sources;
}

tessel::IntelAlarmInfoStruct CSimMixedTargetReports::MakeTargets(int turn, std::vector<QByteArray>& pictures)
{
    pictures.clear();
    pictures.reserve(16); // the buffers point into these bytes: no reallocation
    tessel::IntelAlarmInfoStruct alarm;
    alarm.bValid = true;

    tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo face;
    face.nAge = 30;
    face.nGender = 2;
    face.nGlasses = 1;
    pictures.push_back(Picture(QStringLiteral("Face"), 320, 180, turn, QColor(177, 255, 225)));
    face.struBackgroundPic = Buffer(pictures.back(), 0.4F, 0.2F, 0.2F, 0.3F);
    pictures.push_back(Picture(QStringLiteral("Face"), 120, 150, turn, QColor(177, 255, 225)));
    face.struSubPic = Buffer(pictures.back(), 0.0F, 0.0F, 1.0F, 1.0F);
    alarm.vecFaceInfo.push_back(face);

    for (const bool withFace : {true, false})
    {
        tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo human;
        human.bWithFace = withFace ? 1 : 0;
        human.nGender = 1;
        human.nSleeve = 1;
        human.nBottoms = 2;
        human.nHair = 1;
        human.nBackpack = 1;
        human.nAgeGroup = 4;
        human.eTopsColor = tessel::IAPD_COLOR_RED;
        human.eBottomsColor = tessel::IAPD_COLOR_BLACK;
        pictures.push_back(Picture(QStringLiteral("Human"), 320, 180, turn, QColor(104, 250, 255)));
        human.struBackgroundPic = Buffer(pictures.back(), 0.2F, 0.1F, 0.2F, 0.8F);
        pictures.push_back(Picture(QStringLiteral("Human"), 90, 160, turn, QColor(104, 250, 255)));
        human.struSubPic = Buffer(pictures.back(), 0.0F, 0.0F, 1.0F, 1.0F);
        alarm.vecHumanInfo.push_back(human);
    }
    alarm.vecNonMotorInfo.push_back(Rider(pictures, turn, false));
    alarm.vecNonMotorInfo.push_back(Rider(pictures, turn, true));

    tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo car;
    car.nVehicleType = 1;
    car.eVehicleColor = tessel::IAPD_COLOR_WHITE;
    car.strPlate = "SIM " + std::to_string(100 + turn % 900);
    pictures.push_back(Picture(QStringLiteral("Car"), 320, 180, turn, QColor(201, 180, 102)));
    car.struBackgroundPic = Buffer(pictures.back(), 0.2F, 0.3F, 0.5F, 0.5F);
    pictures.push_back(Picture(QStringLiteral("Car"), 200, 120, turn, QColor(201, 180, 102)));
    car.struSubPic = Buffer(pictures.back(), 0.0F, 0.0F, 1.0F, 1.0F);
    pictures.push_back(Picture(QString::fromStdString(car.strPlate), 160, 40, turn, QColor(40, 80, 200)));
    car.struPlateSubPic = Buffer(pictures.back(), 0.0F, 0.0F, 1.0F, 1.0F);
    alarm.vecVehicleInfo.push_back(car);
    return alarm;
}

bool CSimMixedTargetReports::RaiseNext(const Source& source)
{
    tessel::ICamera* camera = FindCameraNamed(source.cameraName);
    if (camera == nullptr || !DaxoSim::IsArmed(camera->GetUserID()))
    {
        return false;
    }
    VistrelSim::AlarmEventValues values;
    values.kind = VistrelSim::AlarmEventValues::Pulse;
    values.iAlarmType = kMultiTargetTypeAlarm;
    values.uiCameraID = camera->GetCameraID();
    values.uiLinkCameraID = camera->GetCameraID();
    values.strLinkCameraName = source.cameraName;
    values.tAlarmTime = values.tPulseTime = std::time(nullptr);
    values.stIntelData = MakeTargets(m_iTurn++, m_pictures);
    return VistrelSim::EmitAlarmEvent(values);
}
} // namespace SimDevice
