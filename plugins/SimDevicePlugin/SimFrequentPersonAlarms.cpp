/*
 * Pushes frequent-person alarms for the channels named in the site file into the alarm centre. The
 * constructor reads the sources once and starts a timer for each; a tick calls RaiseNext, which
 * looks up the device and channel by name and number at that moment and gives up quietly if either
 * is absent or the device is not armed. Otherwise it takes the next person of that channel and
 * builds the alarm from the face, keywords and frequency of that person.
 */
#include "plugins/SimDevicePlugin/SimFrequentPersonAlarms.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/Sim.h>
#include <Rekmo/Sim.h>

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <ctime>

namespace SimDevice
{
namespace
{
int Number(const QXmlStreamAttributes& attributes, const char* name, int fallback)
{
    // Tells an absent or unreadable number from a real 0: "0" gives 0, while "" and "x" give the
    // fallback.
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

// The keywords the device gives person n, those of the person's first capture.
void Describe(int person, tessel::IntelAlarmInfoStruct& info)
{
    // The keywords follow from the number alone, so a person looks the same in each alarm: person
    // 1 is female, middle and wears glasses, person 2 is male, old and wears none.
    static const char* const kAges[] = {"young", "middle", "old"};
    info.strSnapSex = person % 2 == 0 ? "male" : "female";
    info.strAgeGroup = kAges[person % 3];
    info.strGlasses = person % 2 == 0 ? "no" : "yes";
    info.strSmile = "no";
    info.strMask = "no";
}
} // namespace

CSimFrequentPersonAlarms::CSimFrequentPersonAlarms(const QString& sitePath,
                                                   tessel::IAbstractNorvDeviceManager& manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
    for (const Source& source : ReadSources(sitePath))
    {
        auto* timer = new QTimer(this);
        // Seconds as long as the device library's periodic alarms take them: shorter only in tests.
        timer->setInterval(source.everySeconds * DaxoSim::PeriodicMillisecondsPerSecondNow());
        // The source is copied into the lambda, because the vector it comes from lives only as
        // long as this loop.
        connect(timer, &QTimer::timeout, this, [this, source] { RaiseNext(source); });
        timer->start();
    }
}

CSimFrequentPersonAlarms::~CSimFrequentPersonAlarms() = default;

std::vector<CSimFrequentPersonAlarms::Source> CSimFrequentPersonAlarms::ReadSources(const QString& sitePath)
{
    std::vector<Source> sources;
    QFile file(sitePath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return sources;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("SimSite"))
    {
        return sources;
    }
    std::map<QString, int> persons; // device name -> results of its tasks
    while (xml.readNextStartElement())
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Device"))
        {
            const QString name = attributes.value(QLatin1String("Name")).toString();
            // Stands when the device has no FrequentPerson element. The map fills in document
            // order, so a device must come before the alarms that name it.
            persons[name] = RekmoSim::kHFPDResults;
            while (xml.readNextStartElement())
            {
                if (xml.name() == QLatin1String("FrequentPerson"))
                {
                    // A negative number counts as 0, which later drops the alarms of this device.
                    // With several such elements the last one decides.
                    persons[name] = std::max(0, Number(xml.attributes(), "Results", RekmoSim::kHFPDResults));
                }
                xml.skipCurrentElement();
            }
            // The inner loop has already read the end of the Device. Falling through to
            // skipCurrentElement would skip the rest of SimSite with it.
            continue;
        }
        if (xml.name() == QLatin1String("FrequentPersonAlarm"))
        {
            Source source;
            source.device = attributes.value(QLatin1String("Device")).toString();
            // Out-of-range channels are moved to the nearest end: 0 becomes 1 and 99 becomes 64.
            source.channel = std::clamp(Number(attributes, "Channel", 1), 1, 64);
            source.everySeconds = std::max(1, Number(attributes, "Every", 30));
            const auto found = persons.find(source.device);
            source.persons = found != persons.end() ? found->second : 0;
            // A device without persons has nobody to name.
            if (source.persons > 0)
            {
                sources.push_back(source);
            }
        }
        xml.skipCurrentElement();
    }
    return sources;
}

bool CSimFrequentPersonAlarms::RaiseNext(const Source& source)
{
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (!m_manager.GetDeviceStructs(devices))
    {
        return false;
    }
    const auto device = std::find_if(devices.begin(), devices.end(), [&](const tessel::AbstractNorvDeviceStruct& each)
                                     { return QString::fromStdString(each.strDeviceName) == source.device; });
    // Asked on each call, so alarms start and stop with the arming of the device while the timer
    // keeps running.
    if (device == devices.end() || !DaxoSim::IsArmed(device->iUserID))
    {
        return false;
    }
    std::vector<tessel::AbstractChannelStruct> channels;
    m_manager.GetChannelStructsByDeviceGUID(channels, device->strDeviceGUID);
    const auto channel = std::find_if(channels.begin(), channels.end(), [&](const tessel::AbstractChannelStruct& each)
                                      { return each.iChannelNo == source.channel; });
    if (channel == channels.end())
    {
        return false;
    }

    // Reached only after the checks above, so a disarmed device loses no turn. With three persons
    // the channel names 1, 2, 3 and then 1 again.
    int& turn = m_turns[source.device + QLatin1Char('/') + QString::number(source.channel)];
    const int person = turn++ % source.persons + 1;
    // Faces are shared by person number across devices and channels. A filled entry is not written
    // again, which keeps the pointer handed to the alarm below valid.
    QByteArray& face = m_faces[person];
    if (face.isEmpty())
    {
        face = QByteArray::fromStdString(RekmoSim::HFPDFacePicture(person));
    }
    tessel::AlarmPictureBufferInfo picture;
    picture.pPicData = reinterpret_cast<unsigned char*>(face.data());
    picture.uiPicLen = static_cast<unsigned int>(face.size());

    tessel::IntelAlarmInfoStruct info;
    info.bValid = true;
    Describe(person, info);
    info.strRecordDataIndex = "alarm-" + std::to_string(person);
    info.iFrequency = RekmoSim::HFPDFrequency(person);

    const std::time_t now = std::time(nullptr);
    Tamber::CSingleton<tessel::CAlarmCenter>::Instance()->PushAlarm(new tessel::CHighFrequencyAlarm(
        device->strDeviceGUID, device->strDeviceName, device->eDeviceCategory, device->strPluginID, now,
        channel->strChannelGUID, channel->strChannelName, now, std::string(), tessel::ALARM_NO_ID, {picture}, info));
    return true;
}
} // namespace SimDevice
