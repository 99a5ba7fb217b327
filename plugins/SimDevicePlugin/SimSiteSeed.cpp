/*
 * Reads the demo site's XML into a list of seeded devices and, on request, a cloud seed. Read
 * walks the document with one forward-only stream reader. For each device it takes kind, type,
 * address and port from the attributes first, since the child readers depend on them, then offers
 * each child element to those readers in turn. Configuration records become raw bytes in
 * channelConfigs, keyed by read command and channel, while picture answers and check-ins are
 * registered directly with the simulated libraries by address and port. What depends on the full
 * channel list is built after the children.
 */
#include "plugins/SimDevicePlugin/SimSiteSeed.h"

#include "plugins/SimDevicePlugin/SimRecorderSeed.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/DaxoConfig.h>
#include <Rekmo/Sim.h>
#include <Tamber/Log.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTextCodec>
#include <QtCore/QTime>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <iterator>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
constexpr int kMaxCloudChannelNo = 64;

// Missing, empty and non-decimal values all give the fallback, so a mistyped number behaves like
// an absent one.
int Number(const QXmlStreamAttributes& attributes, const char* name, int fallback = 0)
{
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

std::string Text(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString().toStdString();
}

// A drawn face as a small JPEG, the picture a face capture of the site carries.
std::vector<unsigned char> FacePicture()
{
    QImage face(240, 240, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before anything is drawn.
    face.fill(QColor(70, 90, 110));
    {
        // The inner block ends the painter before the image is saved, so all drawing is complete
        // by then.
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 190, 160));
        painter.drawEllipse(QRect(60, 40, 120, 160));
        painter.setBrush(QColor(40, 30, 30));
        painter.drawEllipse(QRect(90, 95, 16, 12));
        painter.drawEllipse(QRect(134, 95, 16, 12));
        painter.setPen(QPen(QColor(150, 60, 60), 5));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
        // from 200 to 340 degrees through the bottom at 270, which draws a smile.
        painter.drawArc(QRect(95, 130, 50, 35), 200 * 16, 140 * 16);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "JPG", 85);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// "hh:mm" as seconds after midnight; "24:00" is the end of the day.
int Seconds(const QXmlStreamAttributes& attributes, const char* name, int fallback)
{
    const QString text = attributes.value(QLatin1String(name)).toString();
    // QTime has no hour 24, so this text is answered before parsing; otherwise it would end as the
    // fallback. An ordinary "08:30" gives 30600.
    if (text == QLatin1String("24:00"))
    {
        return 24 * 3600;
    }
    const QTime time = QTime::fromString(text, QStringLiteral("hh:mm"));
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : fallback;
}

// "1234567": Monday is 1, bit 0.
unsigned int Days(const QXmlStreamAttributes& attributes)
{
    unsigned int days = 0;
    for (const QChar digit : attributes.value(QLatin1String("Days")))
    {
        // "135" sets bits 0, 2 and 4, which makes 21. A character that is no digit has the value
        // -1 and is passed over, a repeated digit sets the same bit again, and a missing attribute
        // leaves 0, no day at all.
        const int day = digit.digitValue();
        if (day >= 1 && day <= 7)
        {
            days |= 1u << (day - 1);
        }
    }
    return days;
}

// Any name not tested here, an absent one included, counts as scheduled recording.
int RecordType(const std::string& name)
{
    if (name == "Motion")
    {
        return DaxoSim::kRecordMotion;
    }
    if (name == "Alarm")
    {
        return DaxoSim::kRecordAlarm;
    }
    if (name == "Manual")
    {
        return DaxoSim::kRecordManual;
    }
    return DaxoSim::kRecordSchedule;
}

// A camera a storage server records: the next entry of its first IP channel table names the camera's device
// (entry i with device record i, so that every server kind reads it), and the server records that channel all
// week.
void AddRecordedCamera(const QXmlStreamAttributes& attributes, DaxoSim::Device& device)
{
    constexpr unsigned int kIPTableRead = 1062;
    constexpr unsigned int kRecordRead = 1008;
    // The first camera creates this entry empty; later cameras find the table stored before them.
    // Bytes of another size are not read, and the table then starts from zero.
    std::vector<unsigned char>& bytes = device.channelConfigs[{kIPTableRead, 0}];
    tagDAXO_IPPARACFG_V40 table{};
    if (bytes.size() == sizeof(table))
    {
        std::memcpy(&table, bytes.data(), sizeof(table));
    }
    table.dwSize = sizeof(table);
    table.dwGroupNum = 1;
    table.dwStartDChan = device.startChannel;
    // The stored count doubles as the index of the next free entry. With start channel 33, the
    // third camera takes entry 2, gets device ID 3 and is recorded on channel 35.
    const int entry = static_cast<int>(table.dwDChanNum);
    if (entry >= DaxoSim::kMaxNumber)
    {
        TLOG_ERROR(kLogCategory, "Demo site: recorded camera of %s cut", device.name.c_str());
        return;
    }
    tagDAXO_IPDEVINFO_V31& camera = table.struIPDevInfo[entry];
    camera.byEnable = 1;
    const std::string address = Text(attributes, "Address");
    // One byte less than the field is copied into an entry that is still zero, so the address
    // keeps its closing zero.
    std::strncpy(camera.sIpV4, address.c_str(), sizeof(camera.sIpV4) - 1);
    camera.wDVRPort = static_cast<unsigned short>(Number(attributes, "Port", 8000));
    auto& channel = table.struStreamMode[entry].uGetStream.struChanInfo;
    channel.byEnable = 1;
    channel.byDeviceID = static_cast<unsigned char>(entry + 1);
    channel.byChannel = static_cast<unsigned char>(Number(attributes, "Channel", 1));
    table.dwDChanNum = static_cast<unsigned int>(entry + 1);
    // The device's own count follows the table's, so both name the same number of channels after
    // each camera.
    device.ipChannelCount = table.dwDChanNum;
    const auto* raw = reinterpret_cast<const unsigned char*>(&table);
    bytes.assign(raw, raw + sizeof(table));

    // Enabled, every day 00:00 to 24:00, continuous.
    std::vector<unsigned char> record(sizeof(DAXO_RECORD_V40), 0);
    DaxoRecord::SetWord(record.data(), 0, sizeof(DAXO_RECORD_V40));
    DaxoRecord::SetWord(record.data(), 4, 1);
    for (int day = 0; day < 7; ++day)
    {
        // The week starts at byte 456, with 8 periods of 36 bytes for each day. Byte 2 of a day's
        // first period is the stop hour; its start time and the other periods stay 0. For day 3
        // that is 456 + 864 + 2 = 1322.
        record[456 + day * 8 * 36 + 2] = 24;
    }
    // Stored under the server's channel number, not under the camera's own channel.
    device.channelConfigs[{kRecordRead, static_cast<int>(device.startChannel) + entry}] = record;

    // The channel stores pictures, alarm pictures among them, so the camera's captures are uploaded to the server.
    std::vector<unsigned char> switches(sizeof(tagDAXO_STORAGE_SERVER_SWITCH_CFG), 0);
    DaxoRecord::SetWord(switches.data(), 0, sizeof(tagDAXO_STORAGE_SERVER_SWITCH_CFG));
    switches[offsetof(tagDAXO_STORAGE_SERVER_SWITCH_CFG, byPicEnable)] = 1;
    device.channelConfigs[{DAXO_GET_ALARM_PIC_SWITCH, static_cast<int>(device.startChannel) + entry}] = switches;
}

// The channel's wireless alarms (second entry, by wireless ID, enabled, uploaded and linked to the first output)
// and its call for help (third entry, enabled and uploaded), as the camera's inputs of types 2 and 3 name them.
void AddAuxAlarmInputs(const DaxoSim::Device& device, int channel, std::vector<unsigned char>& record)
{
    constexpr std::size_t kWirelessEntry = 1;
    constexpr std::size_t kCallHelpEntry = 2;
    // Behind the leading 4-byte size word, an entry has its kind in its first byte and its data 4
    // bytes further on. Entry 1 thus has its kind at 4 + kEntrySize and its data at 8 +
    // kEntrySize.
    const auto payload = [&record](std::size_t entry)
    { return record.data() + 8 + entry * tagDAXO_IPC_AUX_ALARMCFG::kEntrySize; };
    std::size_t wireless = 0;
    for (const DaxoSim::AlarmPort& input : device.alarmInputs)
    {
        if (input.channel != channel)
        {
            continue;
        }
        // Inputs beyond the room of one entry are dropped. The counter is also the place of the
        // next alarm, so the alarms lie side by side whatever their input numbers are.
        if (input.type == 2 && wireless < std::size_t(DaxoWirelessAlarm::kPerEntry))
        {
            record[4 + kWirelessEntry * tagDAXO_IPC_AUX_ALARMCFG::kEntrySize] = tagDAXO_IPC_AUX_ALARMCFG::kWireless;
            unsigned char* single = payload(kWirelessEntry) + wireless * sizeof(tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG);
            std::memcpy(single + DaxoWirelessAlarm::kName, input.name.data(),
                        std::min(input.name.size(), DaxoWirelessAlarm::kNameBytes));
            single[DaxoWirelessAlarm::kEnable] = 1;
            single[DaxoWirelessAlarm::kNumber] = static_cast<unsigned char>(input.number);
            // 0x04 uploads to the centre, as in the PIR record, and 0x08 adds the alarm output,
            // which the next byte then selects.
            DaxoRecord::SetWord(single, DaxoWirelessAlarm::kHandleType, 0x04 | 0x08);
            single[DaxoWirelessAlarm::kOutputs] = 1;
            ++wireless;
        }
        else if (input.type == 3)
        {
            // A further input of type 3 writes the same values again, so the channel still has one
            // call for help.
            record[4 + kCallHelpEntry * tagDAXO_IPC_AUX_ALARMCFG::kEntrySize] = tagDAXO_IPC_AUX_ALARMCFG::kCallHelp;
            unsigned char* help = payload(kCallHelpEntry);
            help[DaxoCallHelpAlarm::kEnable] = 1;
            DaxoRecord::SetWord(help, DaxoCallHelpAlarm::kHandleType, 0x04);
        }
    }
}

// A network camera's event records as the camera keeps them: the PIR alarm in the first entry of its channel's
// auxiliary alarms (armed all week, uploaded to the centre, named "PIR 前门" in GBK), and its audio exception
// with every level in the middle of its range.
void AddCameraEventRecords(DaxoSim::Device& device)
{
    constexpr unsigned int kAuxAlarmRead = 3209;
    // An access controller is also given the FixedCamera kind by Read; as long as it lists no
    // channels it stops here and gets no camera records.
    if (device.kind != DaxoSim::DeviceKind::FixedCamera || device.channels.empty())
    {
        return;
    }
    const int channel = device.channels.front().number;
    tagDAXO_IPC_PIR_ALARMCFG_EX pir{};
    // The Chinese part is spelled as escaped bytes, so the name does not depend on the encoding of
    // the source file. The closing zero is left out of the copy because the structure is zeroed
    // already.
    const char name[] = "PIR \xC7\xB0\xC3\xC5";
    std::memcpy(pir.sAlarmName, name, sizeof(name) - 1);
    pir.byAlarmEnable = 1;
    pir.dwHandleType = 0x04;
    for (int day = 0; day < 7; ++day)
    {
        // A day takes 32 bytes, with the stop hour of its first period at byte 2: day 6 is written
        // at 194.
        pir.struAlarmSched[day * 32 + 2] = 24;
    }
    std::vector<unsigned char> record(sizeof(tagDAXO_IPC_AUX_ALARMCFG), 0);
    DaxoRecord::SetWord(record.data(), 0, sizeof(tagDAXO_IPC_AUX_ALARMCFG));
    record[4] = tagDAXO_IPC_AUX_ALARMCFG::kPir;
    std::memcpy(record.data() + 8, &pir, sizeof(pir));
    // Touches the second and third entries and leaves the PIR entry alone. It has to run before
    // the next line, which stores a copy of the record.
    AddAuxAlarmInputs(device, channel, record);
    device.channelConfigs[{kAuxAlarmRead, channel}] = record;

    tagDAXO_AUDIO_EXCEPTION audio{};
    audio.dwSize = sizeof(audio);
    audio.bySensitivity = 50;
    audio.byThreshold = 50;
    audio.byDropSensitivity = 50;
    std::fill(std::begin(audio.dwRelAlarmOut), std::end(audio.dwRelAlarmOut), 0xFFFFFFFF);
    std::fill(std::begin(audio.dwRelRecordChan), std::end(audio.dwRelRecordChan), 0xFFFFFFFF);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&audio);
    device.channelConfigs[{DAXO_GET_AUDIOEXCEPTIONCFG, channel}].assign(bytes, bytes + sizeof(audio));
}

// <HelpCall Every="seconds" Ring="seconds"/>: a help-call terminal's own calls.
void ReadHelpCall(const QXmlStreamAttributes& attributes, DaxoSim::Device& device)
{
    // Relies on the device type being final before the children are read; Read settles it from the
    // attributes.
    if (device.deviceType != DaxoSim::kHelpCallDeviceType)
    {
        TLOG_ERROR(kLogCategory, "Demo site: help calls of %s left out: not a help-call terminal", device.name.c_str());
        return;
    }
    // Both times are at least one second: "0" or a negative value gives 1, a missing attribute its
    // default.
    device.helpCallEverySeconds = std::max(1, Number(attributes, "Every", 90));
    device.helpCallRingSeconds = std::max(1, Number(attributes, "Ring", 60));
}

// The device type an access controller reports at login.
constexpr unsigned short kAccessControllerDeviceType = 860;

int Code(const QXmlStreamAttributes& attributes)
{
    bool ok = false;
    // Base 0 lets the prefix decide: "10" is 10, "0x10" is 16 and "010" is 8. An unreadable code
    // becomes 0, which ReadACSChild refuses.
    const int code = attributes.value(QLatin1String("Code")).toString().toInt(&ok, 0);
    return ok ? code : 0;
}

ACSPort Port(const QXmlStreamAttributes& attributes)
{
    ACSPort port;
    // The number is not checked here; both callers test it against 1 and kMaxNumber before they
    // keep the port.
    port.iNo = Number(attributes, "No", 1);
    port.strName = Text(attributes, "Name");
    port.iMultiAuthTimeout = std::max(0, Number(attributes, "MultiAuthTimeout"));
    return port;
}

// An alarm host's zone: its element, and its zone record (1183) with the GBK name and the zone type.
bool ReadAlarmHostZone(const QXmlStreamReader& xml, SeedDevice& seed)
{
    if (seed.device.kind != DaxoSim::DeviceKind::AlarmHost || xml.name() != QLatin1String("Zone"))
    {
        return false;
    }
    const QXmlStreamAttributes attributes = xml.attributes();
    const ACSPort zone = Port(attributes);
    if (zone.iNo < 1 || zone.iNo > DaxoSim::kMaxNumber)
    {
        TLOG_ERROR(kLogCategory, "Demo site: zone %d of %s cut", zone.iNo, seed.device.name.c_str());
        // A cut zone still counts as handled; false would pass the element on to ReadChild.
        return true;
    }
    // A repeated zone number adds a second element to this list but replaces the first one's
    // record below, which is keyed by the number.
    seed.vecAlarmHostZones.push_back(zone);
    tagDAXO_ALARMIN_PARAM record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // Where Qt offers no GBK codec, the name goes into the record as UTF-8. Either way it is cut
    // at the field size.
    const QByteArray name = gbk != nullptr ? gbk->fromUnicode(QString::fromStdString(zone.strName))
                                           : QByteArray::fromStdString(zone.strName);
    std::memcpy(record.byName, name.constData(),
                std::min<std::size_t>(std::size_t(name.size()), sizeof(record.byName)));
    record.byType = static_cast<std::uint8_t>(Number(attributes, "Type", 0));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    seed.device.channelConfigs[{1183u, zone.iNo}] = std::vector<unsigned char>(bytes, bytes + sizeof(record));
    return true;
}

// The children only an access controller has; false for any other element.
std::vector<std::string> Keywords(const QXmlStreamAttributes& attributes, const char* name)
{
    std::vector<std::string> keywords;
    // "A, B,,C" gives "A", "B" and "C"; an absent attribute gives an empty list.
    for (const QString& keyword :
         attributes.value(QLatin1String(name)).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        keywords.push_back(keyword.trimmed().toStdString());
    }
    return keywords;
}

// The controller's linkage abilities: keyword lists, the ladder flag, the audio IDs ("1-32"), the audio modes and
// the rule capacity.
void ReadLinkAbility(const QXmlStreamAttributes& attributes, ACSHost& host)
{
    tessel::ACSLinkAbilityStruct& link = host.stLink;
    link.vecLinkageSource = Keywords(attributes, "LinkSources");
    link.vecLinkageMode = Keywords(attributes, "LinkModes");
    link.vecLinkageTarget = Keywords(attributes, "LinkTargets");
    link.bLadderDoor = Number(attributes, "Ladder") != 0;
    const QStringList audio = attributes.value(QLatin1String("AudioIds")).toString().split(QLatin1Char('-'));
    // "1-32" gives the limits 1 and 32. A text that does not split into exactly two parts, such as
    // "5" or none at all, leaves both limits as the structure starts with them.
    if (audio.size() == 2)
    {
        link.iAudioIdMin = audio.at(0).toInt();
        link.iAudioIdMax = audio.at(1).toInt();
    }
    link.strAudioPlayMode = Text(attributes, "AudioModes");
    link.iMaxLinkCount = std::max(0, Number(attributes, "MaxLinks"));
    host.bDoorController = Text(attributes, "HostKind") == "DoorController";
}

// The result tells the caller whether the element is dealt with. It is true also for an element
// that was cut for its number or code, and false when another reader should try it.
bool ReadACSChild(const QXmlStreamReader& xml, const std::string& deviceName, ACSHost& host)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringRef name = xml.name();
    // Doors, card readers and zones share one set of attributes and differ in the list they join;
    // null means the element is none of the three.
    std::vector<ACSPort>* ports = name == QLatin1String("Door")         ? &host.vecDoors
                                  : name == QLatin1String("CardReader") ? &host.vecCardReaders
                                  : name == QLatin1String("Zone")       ? &host.vecZones
                                                                        : nullptr;
    if (ports != nullptr)
    {
        const ACSPort port = Port(attributes);
        if (port.iNo < 1 || port.iNo > DaxoSim::kMaxNumber)
        {
            TLOG_ERROR(kLogCategory, "Demo site: %s %d of %s cut", name.toUtf8().constData(), port.iNo,
                       deviceName.c_str());
        }
        else
        {
            ports->push_back(port);
        }
        return true;
    }
    if (name == QLatin1String("ChanCtrlLink"))
    {
        host.vecChanCtrlLinks.push_back(
            {Number(attributes, "Event"), Text(attributes, "Master"), Text(attributes, "Slave")});
        return true;
    }
    if (name != QLatin1String("Alarm"))
    {
        return false;
    }
    const std::string type = Text(attributes, "Type");
    // Other alarm types go back to the caller, so a motion alarm under an access controller
    // reaches ReadChild like that of any device.
    if (type != "DoorRequest" && type != "ACS")
    {
        return false;
    }
    ACSPeriodicEvent event;
    // A door request has a fixed code, while an "ACS" alarm must bring its own: an absent or
    // unreadable one comes out as 0 and is refused below.
    event.iCode = type == "DoorRequest" ? kDoorRequestCode : Code(attributes);
    event.iDoor = Number(attributes, "Door");
    event.iReader = Number(attributes, "Reader");
    event.iAlarmInput = Number(attributes, "Input");
    event.iZone = Number(attributes, "Zone");
    event.iEverySeconds = std::max(1, Number(attributes, "Every", 60));
    if (event.iCode <= 0)
    {
        TLOG_ERROR(kLogCategory, "Demo site: access-control alarm of %s without a code left out", deviceName.c_str());
        return true;
    }
    host.vecEvents.push_back(event);
    return true;
}

// <FaceLibraryCapability NameLength="32" IDMin="18" IDMax="18"/>, <FaceLibrary ID="..." Name="..."/> and
// <PersonInfoExtend Name="..."/>: the first library gives the device face libraries with every person field.
bool ReadFaceLibraryChild(const QXmlStreamReader& xml, SeedDevice& seed)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringRef name = xml.name();
    if (name != QLatin1String("FaceLibraryCapability") && name != QLatin1String("FaceLibrary") &&
        name != QLatin1String("PersonInfoExtend"))
    {
        return false;
    }
    // Whichever of the three elements comes first creates the libraries, so their order in the
    // site is free; a device with none of them keeps the optional empty.
    if (!seed.faceLibraries)
    {
        seed.faceLibraries.emplace();
    }
    CravelSim::FaceLibraries& libraries = *seed.faceLibraries;
    if (name == QLatin1String("FaceLibraryCapability"))
    {
        // Without its attribute the name length keeps its present value, whereas the two ID limits
        // are set to 18.
        libraries.nameMaxLength = Number(attributes, "NameLength", libraries.nameMaxLength);
        libraries.certificateNumberMin = static_cast<unsigned int>(std::max(0, Number(attributes, "IDMin", 18)));
        libraries.certificateNumberMax = static_cast<unsigned int>(std::max(0, Number(attributes, "IDMax", 18)));
    }
    else if (name == QLatin1String("FaceLibrary"))
    {
        libraries.libraries.emplace_back(Text(attributes, "ID"), Text(attributes, "Name"));
    }
    else
    {
        libraries.items.push_back({true, Text(attributes, "Name")});
    }
    return true;
}

// Maps one child element onto the device by its name and ignores names it does not know. It looks
// at the attributes alone and does not advance the reader, so the caller must skip to the
// element's end. Branches that test the kind need it set beforehand.
void ReadChild(const QXmlStreamReader& xml, DaxoSim::Device& device)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringRef name = xml.name();
    if (name == QLatin1String("Channel"))
    {
        DaxoSim::Channel channel;
        channel.number = Number(attributes, "No", 1);
        channel.name = Text(attributes, "Name");
        device.channels.push_back(channel);
    }
    else if (name == QLatin1String("RecordedCamera") && device.kind == DaxoSim::DeviceKind::StorageServer)
    {
        AddRecordedCamera(attributes, device);
    }
    else if (name == QLatin1String("IPCamera"))
    {
        // AddIPCamera checks the kind itself and logs a device that is no network recorder; a
        // recorded camera under the wrong kind is passed over silently.
        AddIPCamera(attributes, device);
    }
    else if (name == QLatin1String("Disk"))
    {
        AddDisk(attributes, device);
    }
    else if (name == QLatin1String("AlarmInput"))
    {
        device.alarmInputs.push_back({Number(attributes, "No", 1), Text(attributes, "Name"),
                                      Number(attributes, "Type", 0), Number(attributes, "Channel", -1)});
    }
    else if (name == QLatin1String("AlarmOutput"))
    {
        device.alarmOutputs.push_back({Number(attributes, "No", 1), Text(attributes, "Name")});
    }
    else if (name == QLatin1String("IPAlarmOutput") && device.kind == DaxoSim::DeviceKind::NetworkRecorder)
    {
        // Both numbers count from 1 and are tested as signed values, because a negative one would
        // turn into a huge number in the unsigned fields below.
        const int ipDevice = Number(attributes, "Device", 1);
        const int output = Number(attributes, "No", 1);
        if (ipDevice < 1 || ipDevice > DaxoSim::kMaxNumber || output < 1 || output > DaxoSim::kMaxNumber)
        {
            TLOG_ERROR(kLogCategory, "Demo site: IP alarm output of %s cut", device.name.c_str());
            return;
        }
        device.ipAlarmOutputs.push_back({static_cast<unsigned int>(ipDevice), static_cast<unsigned int>(output)});
    }
    else if (name == QLatin1String("PictureSearch"))
    {
        // A picture search road the device answers, with its pictures per camera.
        static const std::pair<const char*, RekmoSim::PictureRoad> kRoads[] = {
            {"Face", RekmoSim::PictureRoad::Face},         {"Vehicle", RekmoSim::PictureRoad::Vehicle},
            {"Behavior", RekmoSim::PictureRoad::Behavior}, {"FaceORVIX", RekmoSim::PictureRoad::FaceORVIX},
            {"Human", RekmoSim::PictureRoad::Human},       {"VehicleORVIX", RekmoSim::PictureRoad::VehicleORVIX},
            {"FaceLib", RekmoSim::PictureRoad::FaceLib},   {"FaceJson", RekmoSim::PictureRoad::FaceJson}};
        for (const auto& road : kRoads)
        {
            // A road name outside the table registers nothing. The answer is filed under the
            // device's address and port, which therefore have to be set before the children are
            // read.
            if (Text(attributes, "Road") == road.first)
            {
                RekmoSim::PictureAnswer answer;
                answer.perCamera = static_cast<unsigned int>(std::max(0, Number(attributes, "PerCamera", 6)));
                RekmoSim::SetPictureAnswer(device.address, device.port, road.second, answer);
            }
        }
    }
    else if (name == QLatin1String("FrequentPerson"))
    {
        // The results of every frequent-person task the device runs.
        RekmoSim::HFPDAnswer answer;
        answer.results = std::max(0, Number(attributes, "Results", RekmoSim::kHFPDResults));
        RekmoSim::SetHFPDAnswer(device.address, device.port, answer);
    }
    else if (name == QLatin1String("FaceLibrary"))
    {
        // A face picture library with the check-ins of its persons, named from two short lists in turn.
        static const char* const kFirst[] = {"Alex", "Maria", "Sam",  "Priya", "Tom", "Lena",
                                             "Omar", "Grace", "Ivan", "Julia", "Ken", "Nora"};
        static const char* const kLast[] = {"Chen",  "Lopez",  "Taylor", "Nair",   "Becker",
                                            "Novak", "Haddad", "Kim",    "Petrov", "Rossi"};
        CravelSim::CheckInLibrary library{Text(attributes, "ID"), Text(attributes, "Name")};
        // Limits the persons to 500; a missing or negative count gives a library without any.
        const int count = std::clamp(Number(attributes, "CheckIns"), 0, 500);
        const int offset = Number(attributes, "NameOffset");
        std::vector<CravelSim::CheckInPerson> persons;
        for (int i = 0; i < count; ++i)
        {
            const int n = i + offset;
            // For n = 13 the first name is entry 1 and the last name entry (1 + 13) % 10 = 4,
            // "Maria Becker", and the last value is 1 + 91 % 23 = 23. Adding n / 12 shifts the
            // last names by one more with each round of first names, so a pair comes back after
            // 120 persons instead of 60.
            persons.push_back(
                {std::string(kFirst[n % 12]) + " " + kLast[(n / 12 + n) % 10], library.id, 1 + (n * 7) % 23});
        }
        CravelSim::SetFaceLibrary(device.address, device.port, library, persons);
    }
    else if (name == QLatin1String("Schedule"))
    {
        const int number = Number(attributes, "Channel", 1);
        // Searches the channels read so far, so a schedule has to follow its channel in the site;
        // without a match it is dropped.
        for (DaxoSim::Channel& channel : device.channels)
        {
            if (channel.number == number)
            {
                DaxoSim::RecordSegment segment;
                segment.days = Days(attributes);
                // Without its times a segment covers the whole day, from 0 to 86400.
                segment.from = Seconds(attributes, "From", 0);
                segment.to = Seconds(attributes, "To", 24 * 3600);
                segment.recordType = RecordType(Text(attributes, "Type"));
                channel.schedule.push_back(segment);
            }
        }
    }
    else if (name == QLatin1String("Alarm") && Text(attributes, "Type") == "FaceCapture")
    {
        // This branch stands ahead of the general alarm branch, which would turn a face capture
        // into a motion alarm.
        DaxoSim::PeriodicAlarm alarm;
        alarm.type = DaxoSim::AlarmKind::FaceCapture;
        alarm.number = Number(attributes, "Channel", 1);
        alarm.everySeconds = std::max(1, Number(attributes, "Every", 240));
        alarm.picture = FacePicture();
        device.alarms.push_back(alarm);
    }
    else if (name == QLatin1String("Alarm"))
    {
        DaxoSim::PeriodicAlarm alarm;
        const std::string type = Text(attributes, "Type");
        // Face match and target reports are raised by their own timers (SimFaceReports).
        if (type == "FaceMatch" || type == "TargetCapture")
        {
            return;
        }
        // So are the multi-target-type alarms (SimMixedTargetReports).
        if (type == "MultiTargetType")
        {
            return;
        }
        // A type not named here becomes a motion alarm, an absent type included.
        alarm.type = type == "AlarmInput"       ? DaxoSim::AlarmKind::AlarmInput
                     : type == "VideoLoss"      ? DaxoSim::AlarmKind::VideoLoss
                     : type == "FaceComparison" ? DaxoSim::AlarmKind::FaceComparison
                                                : DaxoSim::AlarmKind::Motion;
        // The number means an alarm input or a channel, depending on the type just chosen, and
        // comes from a different attribute for each.
        alarm.number = alarm.type == DaxoSim::AlarmKind::AlarmInput ? Number(attributes, "Input", 1)
                                                                    : Number(attributes, "Channel", 1);
        alarm.everySeconds = std::max(1, Number(attributes, "Every", 30));
        device.alarms.push_back(alarm);
        // A device raises only what its event settings switch on: the site's alarms are switched on.
        DaxoSim::SetPeriodicAlarmEnabled(device, alarm, true);
    }
    else if (name == QLatin1String("HelpCall"))
    {
        ReadHelpCall(attributes, device);
    }
}
// About `count` device logs over the last `days` days up to now, of the four major types: logs on the channels with
// a remote host, local operations, alarm-input logs of input 3, and a twentieth as many logs of the second pass.
DaxoSim::DeviceLogs DeviceLogRules(int count, int days)
{
    const time_t span = static_cast<time_t>(std::max(days, 1)) * 24 * 3600;
    const time_t from = std::time(nullptr) - span;
    // Spreads a share of the logs evenly over the span. With 300 logs in 7 days, the share 0.5
    // gives 150 logs, one each 604800 / 150 = 4032 seconds, the first 97 seconds after the start.
    // A share that rounds down to nothing still gives one log.
    auto rule = [&](double share, time_t offset)
    {
        DaxoSim::LogRule made;
        made.count = static_cast<unsigned int>(std::max(1.0, count * share));
        made.step = static_cast<unsigned int>(std::max<time_t>(1, span / made.count));
        // The remainder keeps the first log within the first step, so the last one still falls
        // before now as long as there are no more logs than seconds.
        made.first = from + offset % made.step;
        return made;
    };
    DaxoSim::DeviceLogs logs;
    // The shares of this rule and the next two, 0.5, 0.3 and 0.2, add up to the whole count; the
    // second pass comes on top of it.
    DaxoSim::LogRule channels = rule(0.5, 97);
    channels.types = {{1, 3}, {4, 163}, {2, 33}, {1, 4}, {4, 164}};
    channels.channels = {1, 2, 3, 4};
    channels.ipv4 = "192.0.2.50";
    channels.netUser = "admin";
    channels.info = "Recorded on the channel";
    DaxoSim::LogRule local = rule(0.3, 1931);
    local.types = {{3, 80}, {3, 82}, {3, 81}, {4, 161}};
    local.ipv4 = "0.0.0.0";
    local.ipv6 = "::";
    local.panelUser = "admin";
    local.info = "Operated at the device";
    DaxoSim::LogRule input = rule(0.2, 4057);
    input.types = {{1, 1}};
    input.alarmInPort = 3;
    input.ipv4 = "192.0.2.11";
    input.info = "Alarm input triggered";
    logs.rules[DaxoSim::LogKind::FirstPass] = {channels, local, input};
    DaxoSim::LogRule second = rule(0.05, 613);
    second.types = {{4, 161}, {4, 162}};
    second.channels = {1, 2};
    second.ipv4 = "192.0.2.50";
    second.info = "Disk information";
    logs.rules[DaxoSim::LogKind::SecondPass] = {second};
    return logs;
}

// A network recorder's channels are its IP channels, from its lowest channel number: channel n is on IP channel
// slot n - first, whose IP device has the ID slot + 1.
void RecorderIPChannels(DaxoSim::Device& device)
{
    if (device.kind != DaxoSim::DeviceKind::NetworkRecorder || device.channels.empty())
    {
        return;
    }
    const auto lowest = std::min_element(device.channels.begin(), device.channels.end(),
                                         [](const DaxoSim::Channel& left, const DaxoSim::Channel& right)
                                         { return left.number < right.number; });
    // A lowest number of 0 or less still starts at 1; channels below the start then get a negative
    // slot and are passed over.
    device.startChannel = static_cast<unsigned int>(std::max(lowest->number, 1));
    for (const DaxoSim::Channel& channel : device.channels)
    {
        // Worked out in a signed 64-bit type, since an int less an unsigned value would wrap
        // around instead of going negative.
        const long long slot = static_cast<long long>(channel.number) - device.startChannel;
        if (slot < 0 || slot >= DaxoSim::kMaxNumber)
        {
            continue;
        }
        if (device.ipChannels.size() <= static_cast<std::size_t>(slot))
        {
            // Grows the list just as far as needed, so channels may come in any order. Channels
            // 33, 34 and 36 take slots 0, 1 and 3; slot 2 keeps its default entry, and the count
            // below is 4.
            device.ipChannels.resize(static_cast<std::size_t>(slot) + 1);
        }
        device.ipChannels[static_cast<std::size_t>(slot)] = {1, static_cast<unsigned char>(slot + 1), 0};
    }
    device.ipChannelCount = static_cast<unsigned int>(device.ipChannels.size());
}

// <Cloud MaxDevices="..."><Account Name="..."><Device Name="..." Serial="..." StreamKey="..."><Channel .../>
void ReadCloud(QXmlStreamReader& xml, SeedCloud& cloud)
{
    cloud.iMaxDevices = std::max(0, Number(xml.attributes(), "MaxDevices"));
    // Runs on across the accounts, so a device ID is unique in the whole cloud and not just within
    // its account.
    unsigned int deviceID = 0;
    while (xml.readNextStartElement())
    {
        if (xml.name() != QLatin1String("Account"))
        {
            xml.skipCurrentElement();
            continue;
        }
        SeedCloudAccount account;
        account.uiID = static_cast<unsigned int>(cloud.vecAccounts.size()) + 1;
        account.strName = Text(xml.attributes(), "Name");
        while (xml.readNextStartElement())
        {
            if (xml.name() != QLatin1String("Device"))
            {
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            SeedCloudDevice device;
            // The ID is used up before the serial is checked, so a device left out leaves a gap
            // and the IDs behind it do not depend on that check.
            device.uiID = ++deviceID;
            device.strName = Text(attributes, "Name");
            device.strSerial = Text(attributes, "Serial");
            device.strStreamKey = Text(attributes, "StreamKey");
            while (xml.readNextStartElement())
            {
                if (xml.name() == QLatin1String("Channel"))
                {
                    DaxoSim::Channel channel;
                    channel.number = Number(xml.attributes(), "No", 1);
                    channel.name = Text(xml.attributes(), "Name");
                    // The channel IDs leave room for 999 channels per device; the site allows 64.
                    if (channel.number < 1 || channel.number > kMaxCloudChannelNo)
                    {
                        TLOG_ERROR(kLogCategory, "Demo site cloud channel %d of %s cut", channel.number,
                                   device.strName.c_str());
                    }
                    else
                    {
                        device.vecChannels.push_back(channel);
                    }
                }
                // Moves to the end of this child, whatever it was, so that the loop goes on with
                // its sibling and not with its content.
                xml.skipCurrentElement();
            }
            // Checked after the children, when the reader already stands at the device's end and
            // the loop can go on without skipping.
            if (device.strSerial.empty())
            {
                TLOG_ERROR(kLogCategory, "Demo site cloud device %s left out: no serial", device.strName.c_str());
                continue;
            }
            account.vecDevices.push_back(device);
        }
        cloud.vecAccounts.push_back(account);
    }
}
} // namespace

// Returns false when the site cannot be opened, has another root element or is malformed XML. The
// results are emptied first, so the first two cases leave them empty; after an XML error, devices
// and cloud data read before it stay in place.
bool CSimSiteSeed::Read(const QString& path, std::vector<SeedDevice>& devices, SeedCloud* cloud)
{
    devices.clear();
    if (cloud != nullptr)
    {
        *cloud = SeedCloud();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        TLOG_WARN(kLogCategory, "No demo site at %s", path.toUtf8().constData());
        return false;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("SimSite"))
    {
        TLOG_ERROR(kLogCategory, "Not a demo site: %s", path.toUtf8().constData());
        return false;
    }
    while (xml.readNextStartElement())
    {
        if (xml.name() == QLatin1String("Cloud") && cloud != nullptr)
        {
            ReadCloud(xml, *cloud);
            // ReadCloud has read up to the end of the cloud element, so nothing is left to skip.
            // When no cloud is asked for, the element falls through to the skip below.
            continue;
        }
        if (xml.name() != QLatin1String("Device"))
        {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        SeedDevice seed;
        // The device world knows an access controller as a device without channels; its doors are the plug-in's.
        const bool accessController = Text(attributes, "Kind") == "AccessController";
        const auto kind = accessController ? std::optional(DaxoSim::DeviceKind::FixedCamera)
                                           : DaxoSim::KindFromName(Text(attributes, "Kind"));
        // An unknown kind gets a stand-by value so that the children can still be read past; the
        // device is dropped after them, where kind is tested again.
        seed.device.kind = kind.value_or(DaxoSim::DeviceKind::FixedCamera);
        if (accessController)
        {
            // Has to exist before the children are read, since its presence is what sends them to
            // ReadACSChild.
            seed.acs = ACSHost();
            seed.device.deviceType = kAccessControllerDeviceType;
            ReadLinkAbility(attributes, *seed.acs);
        }
        seed.device.name = Text(attributes, "Name");
        seed.device.address = Text(attributes, "Address");
        seed.device.port = static_cast<unsigned short>(Number(attributes, "Port", 8000));
        seed.device.userName = Text(attributes, "User");
        seed.device.password = Text(attributes, "Password");
        seed.device.serialNumber = Text(attributes, "Serial");
        seed.bAdded = Number(attributes, "Added") != 0;
        seed.device.hasSiren = Number(attributes, "Siren") != 0;
        seed.device.hasElecLock = Number(attributes, "ElecLock") != 0;
        seed.device.voiceTalkChannels = static_cast<unsigned int>(std::max(0, Number(attributes, "VoiceTalkChannels")));
        seed.device.proxyWebConfig = Number(attributes, "ProxyWebConfig") != 0;
        seed.device.clockOffsetSeconds = Number(attributes, "ClockOffset");
        // The present type is the fallback, so without the attribute an access controller keeps
        // 860. A value outside 1 to 65535 is ignored because it would not fit the field.
        const int type = Number(attributes, "Type", seed.device.deviceType);
        if (type > 0 && type <= 0xFFFF)
        {
            seed.device.deviceType = static_cast<unsigned short>(type);
        }
        // Follows the type attribute, which may be what makes the device a help-call terminal, and
        // precedes the children, which add to what is set up here.
        if (seed.device.deviceType == DaxoSim::kHelpCallDeviceType)
        {
            DaxoSim::MakeHelpCallTerminal(seed.device);
        }
        while (xml.readNextStartElement())
        {
            // This element, like the heat map, people counting and face capture ones below, is not
            // finished here: it runs on to ReadChild, which does not know it, and to the common
            // skip at the end of the loop.
            if (xml.name() == QLatin1String("DeviceLog"))
            {
                seed.logs = DeviceLogRules(Number(xml.attributes(), "Count", 300), Number(xml.attributes(), "Days", 7));
            }
            if (xml.name() == QLatin1String("HeatMap"))
            {
                seed.vecHeatMapChannels.push_back(Number(xml.attributes(), "Channel", 1));
            }
            if (ReadFaceLibraryChild(xml, seed))
            {
                // A library with check-ins also gives the check-in search its persons.
                if (xml.name() == QLatin1String("FaceLibrary") && xml.attributes().hasAttribute("CheckIns"))
                {
                    ReadChild(xml, seed.device);
                }
                xml.skipCurrentElement();
                continue;
            }
            if (xml.name() == QLatin1String("Capabilities"))
            {
                // The read consumes the end tag too, so the loop must continue without a skip;
                // skipping here would run to the end of the device and lose its remaining
                // children. The element may hold text only, as a nested element raises a reader
                // error.
                seed.strCapabilities = xml.readElementText().trimmed().toStdString();
                continue;
            }
            if (xml.name() == QLatin1String("PeopleCounting"))
            {
                seed.vecPeopleCountingChannels.push_back(Number(xml.attributes(), "Channel", 1));
            }
            if (xml.name() == QLatin1String("TrafficCaptures"))
            {
                seed.vecTrafficChannels.push_back(Number(xml.attributes(), "Channel", 1));
                xml.skipCurrentElement();
                continue;
            }
            if (xml.name() == QLatin1String("FaceCapture"))
            {
                seed.vecFaceCaptureChannels.push_back(Number(xml.attributes(), "Channel", 1));
            }
            // The order decides who gets a shared name: "Zone" belongs to an access controller if
            // there is one, else to an alarm host. What neither takes goes to ReadChild.
            if ((!seed.acs || !ReadACSChild(xml, seed.device.name, *seed.acs)) && !ReadAlarmHostZone(xml, seed))
            {
                ReadChild(xml, seed.device);
            }
            xml.skipCurrentElement();
        }
        // Waits for the children because it uses the first channel and the alarm inputs; the IP
        // channels below likewise need the full channel list.
        if (seed.device.deviceType != DaxoSim::kHelpCallDeviceType)
        {
            AddCameraEventRecords(seed.device);
        }
        RecorderIPChannels(seed.device);
        if (!kind || seed.device.address.empty())
        {
            TLOG_ERROR(kLogCategory, "Demo site device %s left out: unknown kind or no address",
                       seed.device.name.c_str());
            continue;
        }
        devices.push_back(seed);
    }
    // The loop ends in the same way at the end of the site and at a malformed spot, so the error
    // has to be asked for separately.
    if (xml.hasError())
    {
        TLOG_ERROR(kLogCategory, "Demo site %s unreadable: %s", path.toUtf8().constData(),
                   xml.errorString().toUtf8().constData());
        return false;
    }
    return true;
}
} // namespace SimDevice
