/*
 * Runs the simulated device plug-in from start to shutdown: it opens the device store, fills the
 * simulated world from SimSite.xml, loads the manager and hooks reader and keeper callbacks into
 * the simulation libraries. The world is filled at every start and before the manager logs devices
 * in, while the store takes the site only once. GUIDs of newly stored devices wait in a member
 * until OnLoaded queues their import into the group tree. A demo clip is written on a separate
 * thread that reports back through the event queue. Uninit joins that thread first, then removes
 * users before what they use.
 */
#include "plugins/SimDevicePlugin/SimDevicePlugin.h"
#include "plugins/SimDevicePlugin/SimFaceReports.h"
#include "plugins/SimDevicePlugin/SimFrequentPersonAlarms.h"
#include "plugins/SimDevicePlugin/SimMixedTargetReports.h"

#include "controller/Plugin/IImportGroup.h"
#include "logical/Common/DamagedFiles.h"
#include "plugins/SimDevicePlugin/SimACSEvents.h"
#include "plugins/SimDevicePlugin/SimDBOperation.h"
#include "plugins/SimDevicePlugin/SimDeviceManageView.h"
#include "plugins/SimDevicePlugin/SimDeviceManager.h"
#include "plugins/SimDevicePlugin/SimDevicePage.h"
#include "plugins/SimDevicePlugin/SimDeviceStore.h"
#include "plugins/SimDevicePlugin/SimDiscoverySeed.h"
#include "plugins/SimDevicePlugin/SimLocalFilesSeed.h"
#include "plugins/SimDevicePlugin/SimPictureServer.h"
#include "plugins/SimDevicePlugin/SimQueltData.h"
#include "plugins/SimDevicePlugin/SimQueueSeed.h"
#include "plugins/SimDevicePlugin/SimRecorderService.h"
#include "plugins/SimDevicePlugin/SimSiteSeed.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IGroupManager.h>
#include <PluginAPI/Plugin/ILocalDataManager.h>
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/ISystemConfig.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Medrion/SimStream.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Pendra/Sim.h>
#include <Quarro/SQLite3.h>
#include <Rekmo/Sim.h>
#include <Tamber/FileUtil.h>
#include <Tamber/GuidUtil.h>
#include <Tamber/Log.h>
#include <Vistrel/NorvDeviceEvent.h>
#include <Vistrel/PublicClientController.h>
#include <Zebo/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaObject>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";

// A drawn face (a head with eyes and mouth) on a plain background.
QImage FacePicture(int width, int height, const QColor& background, const QColor& skin)
{
    // Positions and sizes are fractions of the picture, so one drawing fits any format. At 160 x
    // 200 the head starts near (45, 36) and measures about 70 x 116.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 70));
    // The ellipse begins at 78% of the height and is 50% high, so it runs past the lower edge and
    // just its upper part shows.
    painter.drawEllipse(QRectF(width * 0.18, height * 0.78, width * 0.64, height * 0.5)); // shoulders
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(width * 0.28, height * 0.18, width * 0.44, height * 0.58));
    painter.setBrush(QColor(40, 30, 30));
    painter.drawEllipse(QRectF(width * 0.38, height * 0.38, width * 0.07, height * 0.05));
    painter.drawEllipse(QRectF(width * 0.55, height * 0.38, width * 0.07, height * 0.05));
    // The pen is at least 2 pixels wide so that the mouth stays visible in small pictures; widths
    // of 144 and 160 both give 2.
    painter.setPen(QPen(QColor(150, 60, 60), std::max(2, width / 60)));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc runs from 200 to 340 degrees, the lower part of the ellipse, which makes a smile.
    painter.drawArc(QRectF(width * 0.40, height * 0.50, width * 0.20, height * 0.12), 200 * 16, 140 * 16);
    return image;
}

// The pictures of a device's face comparisons on a channel, put on the demo picture server: the channel's scene
// with the captured face in it and the matched library face.
std::shared_ptr<const DaxoSim::FaceComparisonPictures> FaceComparisonPictures(const DaxoSim::Device& device,
                                                                              int channel)
{
    constexpr int kWidth = 704;
    constexpr int kHeight = 576;
    const auto found = std::find_if(device.channels.begin(), device.channels.end(),
                                    [channel](const DaxoSim::Channel& known) { return known.number == channel; });
    MedrionSim::Picture scene;
    // A channel the device does not list gets the device's name as its caption instead.
    scene.channelName = QString::fromStdString(found != device.channels.end() ? found->name : device.name);
    scene.time = QDateTime::currentDateTime();
    QImage image = MedrionSim::RenderPicture(kWidth, kHeight, scene);
    const QRect face(280, 150, 144, 180);
    {
        // The inner block ends the painter before the image is encoded below.
        QPainter painter(&image);
        painter.drawImage(face, FacePicture(face.width(), face.height(), QColor(120, 130, 140), QColor(224, 182, 150)));
    }
    // Serial number and channel make up the folder, so the fixed file names scene.jpg and
    // library.jpg do not clash between channels. The serial number is first turned into a usable
    // path component.
    const QString folder = QStringLiteral("/face/%1/%2/")
                               .arg(MedrionSim::SafeFileComponent(QString::fromStdString(device.serialNumber)))
                               .arg(channel);
    CSimPictureServer& server = CSimPictureServer::Instance();
    // Picture downloads through the device library find the same pictures under the same addresses, as the alarm
    // log makes them from the storage server that records the channel.
    const auto serve = [&server, &folder](const QString& name, const QByteArray& jpeg)
    {
        // An empty address means the server did not take the picture. It is then not registered
        // with the device library either, and the empty address goes into the result.
        const std::string url = server.Add(folder + name, jpeg).toStdString();
        if (!url.empty())
        {
            DaxoSim::AddPicture(url, std::vector<unsigned char>(jpeg.begin(), jpeg.end()));
        }
        return url;
    };
    auto pictures = std::make_shared<DaxoSim::FaceComparisonPictures>();
    pictures->sceneUrl = serve(QStringLiteral("scene.jpg"), MedrionSim::EncodeJpeg(image));
    pictures->libraryUrl =
        serve(QStringLiteral("library.jpg"),
              MedrionSim::EncodeJpeg(FacePicture(160, 200, QColor(235, 235, 240), QColor(230, 190, 160))));
    // The face rectangle is given as fractions of the scene: 280/704 is about 0.398, 150/576 about
    // 0.260, 144/704 about 0.205 and 180/576 is 0.3125. The cast comes before the division because
    // dividing the integers would give 0.
    pictures->faceX = static_cast<float>(face.x()) / kWidth;
    pictures->faceY = static_cast<float>(face.y()) / kHeight;
    pictures->faceWidth = static_cast<float>(face.width()) / kWidth;
    pictures->faceHeight = static_cast<float>(face.height()) / kHeight;
    // A scene that is not served is logged, and the result is still returned with its face
    // rectangle filled in.
    if (pictures->sceneUrl.empty())
    {
        TLOG_ERROR(kLogCategory, "Demo site: the face comparison pictures of %s are not served", device.name.c_str());
    }
    return pictures;
}

// The preview library cannot look into the system's cameras: it reads the same camera values the playback
// library takes from the camera's record.
std::optional<PendraSim::Camera> ReadCamera(const tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        // An empty optional tells a missing camera apart from a camera whose values happen to be
        // zero.
        return std::nullopt;
    }
    PendraSim::Camera read;
    read.cameraID = camera->GetCameraID();
    read.name = camera->GetCameraName();
    read.loginID = camera->GetUserID();
    read.channel = camera->GetChannelNo();
    return read;
}

// The playback library reads the same camera values.
std::optional<Rekmo::CameraRecord> ReadPlaybackCamera(const tessel::ICamera* camera)
{
    const std::optional<PendraSim::Camera> read = ReadCamera(camera);
    if (!read)
    {
        return std::nullopt;
    }
    Rekmo::CameraRecord record;
    record.uCameraID = read->cameraID;
    record.strCameraName = read->name;
    record.iUserID = read->loginID;
    record.iChannelNo = read->channel;
    return record;
}

// The folders of the system settings, for both video libraries.
PendraSim::Folders ReadFolders(tessel::ISystemManager* systemManager)
{
    PendraSim::Folders folders;
    // Without a system manager or a configuration both folders stay empty strings.
    const tessel::ISystemConfig* config = systemManager != nullptr ? systemManager->GetSystemConfig() : nullptr;
    if (config != nullptr)
    {
        folders.capture = config->GetCaptureSavedPath();
        folders.video = config->GetVideoSavedPath();
    }
    return folders;
}

// The playback library finds a device handed to its frequent-person tasks through the device's login.
int ReadPlaybackDevice(const tessel::IAbstractDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    // The login is read only after ToStruct has filled the record; a null device or a failed
    // ToStruct gives -1.
    return device != nullptr && device->ToStruct(record) ? record.iUserID : -1;
}

RekmoSim::Folders ReadPlaybackFolders(tessel::ISystemManager* systemManager)
{
    const PendraSim::Folders read = ReadFolders(systemManager);
    return RekmoSim::Folders{read.capture, read.video};
}

// Nodes of this plug-in in the resource tree, read from its database: the tree itself loads only after
// the plug-ins.
bool TreeHoldsOurChannels()
{
    try
    {
        const std::string path = Tamber::FileUtil::GetCurExeDirUtf8() + "Entity";
        // No tree database beside the executable counts as an empty tree, which lets ApplySeed
        // store the site.
        if (!Tamber::FileUtil::IsFileExist(path))
        {
            return false;
        }
        Quarro::CSQLite3Conn entity;
        entity.Open(path, true, "");
        for (const char* sql :
             {"SELECT COUNT(*) FROM Camera WHERE PID = ?", "SELECT COUNT(*) FROM AlarmInputNode WHERE PID = ?",
              "SELECT COUNT(*) FROM AlarmOutputNode WHERE PID = ?"})
        {
            Quarro::CSQLite3Recordset rows;
            // COUNT(*) yields a row even for an empty table, so it is the number that decides. One
            // hit in any of the three tables is enough, and the rest are not queried.
            entity.Execute(sql, {std::string(kPluginID)}, rows);
            if (!rows.IsEOF() && rows.GetInt(0) > 0)
            {
                return true;
            }
        }
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        // A tree that cannot be read is not known to be empty.
        TLOG_ERROR(kLogCategory, "Failed to read the resource tree: %s", error.GetErrorMessage().c_str());
        return true;
    }
    return false;
}

// The device's kind's capability entry with the analyses its channels run: heat maps, and people counting with both
// counting modes.
QJsonObject AnalyticsEntry(const SeedDevice& seed)
{
    const QJsonObject table = QJsonDocument::fromJson(QByteArray::fromStdString(CravelSim::DefaultTable())).object();
    // A kind that is not in the default table gives an empty object here, which the analyses below
    // then fill.
    QJsonObject entry = table.value(QString::fromLatin1(DaxoSim::KindName(seed.device.kind))).toObject();
    QJsonObject vca = entry.value(QStringLiteral("vca")).toObject();
    if (!seed.vecHeatMapChannels.empty())
    {
        // Heat maps and people counting are noted both inside "vca" and at the top level of the
        // entry; face capture further down is noted inside "vca" alone.
        vca.insert(QStringLiteral("heatMap"), true);
        entry.insert(QStringLiteral("heatMap"), true);
    }
    if (!seed.vecPeopleCountingChannels.empty())
    {
        vca.insert(QStringLiteral("peopleCounting"), true);
        vca.insert(QStringLiteral("peopleCountingModes"),
                   QJsonArray{QStringLiteral("smart"), QStringLiteral("professionalIntelligence")});
        entry.insert(QStringLiteral("peopleCounting"), true);
    }
    if (!seed.vecFaceCaptureChannels.empty())
    {
        vca.insert(QStringLiteral("support"), true);
        vca.insert(QStringLiteral("faceCaptureStatistics"), true);
    }
    if (!vca.isEmpty())
    {
        // vca is a copy of the member, so the changes reach the entry only by putting it back. An
        // empty one is not added.
        entry.insert(QStringLiteral("vca"), vca);
    }
    return entry;
}

// A device whose channels analyse heat or count people: that entry, and the statistics on those channels.
void ApplyAnalyticsChannels(const SeedDevice& seed)
{
    // The capability entry announces the analyses, and the loops below switch them on for the
    // single channels. Both are needed for a device to report a feature and also have data for it.
    CravelSim::SetDeviceEntry(seed.device.address, seed.device.port,
                              QJsonDocument(AnalyticsEntry(seed)).toJson(QJsonDocument::Compact).toStdString());
    for (int channel : seed.vecHeatMapChannels)
    {
        DaxoSim::SetHeatMapChannel(seed.device.address, seed.device.port, channel, true);
    }
    for (int channel : seed.vecPeopleCountingChannels)
    {
        DaxoSim::SetPeopleCountingChannel(seed.device.address, seed.device.port, channel, true);
    }
    for (int channel : seed.vecFaceCaptureChannels)
    {
        DaxoSim::SetFaceCaptureChannel(seed.device.address, seed.device.port, channel, true);
    }
}

// The device's own capabilities over the entry it answers from so far (its kind's with its analyses).
void ApplyOwnCapabilities(const SeedDevice& seed)
{
    QJsonParseError error{};
    const QJsonDocument own = QJsonDocument::fromJson(QByteArray::fromStdString(seed.strCapabilities), &error);
    if (!own.isObject())
    {
        // Text that is not a JSON object is logged and dropped; the device goes on answering from
        // the entry it had.
        TLOG_ERROR(kLogCategory, "Demo site device %s: capabilities unreadable: %s", seed.device.name.c_str(),
                   error.errorString().toUtf8().constData());
        return;
    }
    // Built anew from the kind and the analyses, so that the entry written at the end still
    // announces the analyses.
    QJsonObject entry = AnalyticsEntry(seed);
    const QJsonObject members = own.object();
    for (auto member = members.begin(); member != members.end(); ++member)
    {
        QJsonValue value = member.value();
        // Objects present on both sides are merged one level deep, and the device's own fields
        // win. With {"vca":{"a":1,"b":2}} in the entry and {"vca":{"b":3}} of its own, the result
        // is {"vca":{"a":1,"b":3}}. Arrays, plain values and objects nested deeper are replaced
        // whole.
        if (value.isObject() && entry.value(member.key()).isObject())
        {
            QJsonObject merged = entry.value(member.key()).toObject();
            const QJsonObject inner = value.toObject();
            for (auto field = inner.begin(); field != inner.end(); ++field)
            {
                merged.insert(field.key(), field.value());
            }
            value = merged;
        }
        entry.insert(member.key(), value);
    }
    CravelSim::SetDeviceEntry(seed.device.address, seed.device.port,
                              QJsonDocument(entry).toJson(QJsonDocument::Compact).toStdString());
}
// A small JPEG of one traffic picture: a grey lane with the plate written on it.
std::vector<unsigned char> TrafficPicture(const QString& plate, int index)
{
    QImage image(320, 200, QImage::Format_RGB32);
    // The red part grows with the index, 70, 90, 110 for the first three, so the pictures of one
    // capture can be told apart.
    image.fill(QColor(70 + 20 * index, 80, 90));
    QPainter painter(&image);
    painter.fillRect(QRect(110, 0, 100, 200), QColor(50, 50, 50));
    painter.fillRect(QRect(120, 110, 80, 50), QColor(213, 65, 65));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 165, 320, 30), Qt::AlignCenter, plate);
    // The painter has to be finished before the image is saved, and it would otherwise live until
    // the function returns.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// A day of captures (today, local time) of the three traffic types, some of several pictures, and the day's
// vehicle information records: one per vehicle detection capture, at its time and with its plate, as the device
// notes each vehicle it detects.
void AddTrafficCaptures(const std::string& address, unsigned short port, int channel)
{
    // What the lane's detector notes beside a detected vehicle.
    struct Vehicle
    {
        int lane;
        int direction;
        int country;
        int validity;
        int match;
    };
    struct Plan
    {
        int type;
        int hour;
        const char* plate;
        int vehicleType;
        int pictures;
        Vehicle vehicle;
    };
    // The inner braces hold lane, direction, country, validity and match in that order. They are
    // read for type 27 alone, so the other rows leave them zero.
    static const Plan plans[] = {
        {27, 7, "A12345", 3, 1, {1, 2, 3, 96, 1}},
        {27, 8, "B67890", 1, 3, {2, 1, 17, 88, 2}},
        {27, 12, "C24680", 2, 1, {1, 2, 0, 75, 3}},
        {27, 17, "D13579", 9, 2, {2, 8, 44, 91, 1}},
        {28, 9, "E11223", 3, 1, {}},
        {28, 13, "F44556", 11, 2, {}},
        {28, 18, "", 12, 1, {}},
        {29, 10, "G77889", 2, 3, {}},
        {29, 15, "H99001", 3, 1, {}},
    };
    const QDate today = QDate::currentDate();
    int number = 0;
    unsigned int vehicles = 0;
    for (const Plan& plan : plans)
    {
        ++number;
        DaxoSim::TrafficCapture capture;
        capture.type = plan.type;
        // The minute is derived from the running number so that captures differ: the first row
        // gets 07:03 and the ninth 15:27.
        capture.time = DAXO_TIME{static_cast<unsigned int>(today.year()),    static_cast<unsigned int>(today.month()),
                                 static_cast<unsigned int>(today.day()),     static_cast<unsigned int>(plan.hour),
                                 static_cast<unsigned int>(number * 3 % 60), 0};
        capture.plate = plan.plate;
        // Yields values from 1 to 34; the nine rows here get 2 to 10.
        capture.province = 1 + number % 34;
        capture.vehicleType = plan.vehicleType;
        for (int index = 0; index < plan.pictures; ++index)
        {
            // On channel 1 the first row's picture is named "ch1_27_1_0@A12345@7". The row without
            // a plate gets "none" in its place, as in "ch1_28_7_0@none@18", so the part between
            // the @ signs is not empty.
            const std::string name = "ch" + std::to_string(channel) + "_" + std::to_string(plan.type) + "_" +
                                     std::to_string(number) + "_" + std::to_string(index) + "@" +
                                     (plan.plate[0] != '\0' ? plan.plate : "none") + "@" + std::to_string(plan.hour);
            capture.pictures.push_back({name, TrafficPicture(QString::fromLatin1(plan.plate), index)});
        }
        DaxoSim::AddTrafficCapture(address, port, channel, capture);
        if (plan.type != 27)
        {
            continue;
        }
        DaxoSim::VehicleRecord record;
        // Counts vehicle records alone and from 1, so the four rows of type 27 get 1 to 4 without
        // gaps, independent of the capture number.
        record.index = ++vehicles;
        record.camera = "Gate Lane";
        record.validity = plan.vehicle.validity;
        record.direction = plan.vehicle.direction;
        record.lane = plan.vehicle.lane;
        // Taken from the capture's own time so that record and capture agree to the second. The
        // narrower fields hold these calendar values without loss.
        record.time = tagDAXO_TIME_EX{static_cast<unsigned short>(capture.time.dwYear),
                                      static_cast<unsigned char>(capture.time.dwMonth),
                                      static_cast<unsigned char>(capture.time.dwDay),
                                      static_cast<unsigned char>(capture.time.dwHour),
                                      static_cast<unsigned char>(capture.time.dwMinute),
                                      static_cast<unsigned char>(capture.time.dwSecond),
                                      0};
        record.plate = plan.plate;
        // The channel number is appended as text, so channel 1 gives "002801".
        record.deviceNo = "00280" + std::to_string(channel);
        record.country = plan.vehicle.country;
        record.match = plan.vehicle.match;
        DaxoSim::AddVehicleRecord(address, port, channel, record);
    }
}
} // namespace

CSimDevicePlugin::CSimDevicePlugin() = default;

CSimDevicePlugin::~CSimDevicePlugin()
{
    // Also covers a plug-in whose Uninit has already run: the pointers are then empty and the clip
    // thread is no longer joinable.
    Uninit();
}

std::string CSimDevicePlugin::GetPluginID() const
{
    return kPluginID;
}

bool CSimDevicePlugin::Init()
{
    m_pStore = std::make_shared<CSimDeviceStore>();
    if (!m_pStore->Open())
    {
        const std::string path = Tamber::FileUtil::GetCurExeDirUtf8() + m_pStore->DatabaseName();
        std::string reason = m_pStore->LastError();
        const std::string named = ": " + path;
        // The store's message may end in the file's path, which the notice names anyway, so that
        // ending is cut: "cannot open: /app/devices" with the path /app/devices becomes "cannot
        // open". The strict size comparison keeps a message that consists of nothing but the
        // ending.
        if (reason.size() > named.size() && reason.compare(reason.size() - named.size(), named.size(), named) == 0)
        {
            reason.erase(reason.size() - named.size());
        }
        // The file is the cause, not the plug-in: the operator is told which one, and it stays as it is.
        tessel::CDamagedFiles::AddNotice(
            QCoreApplication::translate("SimDevice::CSimDevicePlugin",
                                        "Some devices are not available: the list of network devices (%1) is damaged "
                                        "or cannot be read (%2), so they stay offline. It was left as it is; put back "
                                        "a copy of that file.")
                .arg(QString::fromStdString(path), QString::fromStdString(reason)));
        // No manager is created on this path, so GetDeviceManager and GetManagerWidget return null
        // afterwards.
        m_pStore.reset();
        return false;
    }
    // Comes before the manager because Load logs in to devices of the simulated world, which have
    // to be there by then. It also fills the controller and alarm host tables handed over below.
    ApplySeed();
    m_pManager = std::make_unique<CSimDeviceManager>(m_pStore);
    m_pManager->SetAccessControllerSite(m_acsHosts);
    m_pManager->SetAlarmHostSite(m_hostZones);
    m_pManager->Load();
    m_pRecorderService = std::make_unique<CSimRecorderService>(*m_pManager);
    KeepWrites();
    // The access controllers' GUIDs are known from here on (the store keeps them from the first start).
    m_pACSEvents = std::make_unique<CSimACSEvents>(*m_pManager);
    m_pDBOperation = std::make_unique<CSimDBOperation>();
    // The readers are plain functions registered globally in the libraries, not tied to this
    // object, so Uninit has to take them out again.
    PendraSim::SetCameraReader(&ReadCamera);
    PendraSim::SetFolderReader(&ReadFolders);
    RekmoSim::SetCameraReader(&ReadPlaybackCamera);
    RekmoSim::SetFolderReader(&ReadPlaybackFolders);
    RekmoSim::SetDeviceReader(&ReadPlaybackDevice);
    // Alarms begin once the manager has loaded its devices. The test avoids a second start when
    // they are already running in this process.
    if (!DaxoSim::PeriodicAlarmsRunning())
    {
        DaxoSim::StartPeriodicAlarms();
    }
    StartFaceReports();
    CPublicClientController::SetNorvDeviceManagerPluginAPI(this);
    return true;
}

void CSimDevicePlugin::KeepWrites()
{
    // The library keeps the callback, so it holds the store weakly; a strong pointer would keep
    // the store alive after Uninit has let it go.
    const std::weak_ptr<CSimDeviceStore> store = m_pStore;
    // A raw pointer, valid as long as the service lives. StopKeepingWrites therefore has to run
    // before the service is destroyed, as it does in Uninit.
    CSimRecorderService* service = m_pRecorderService.get();
    // Under the libraries' locks: the store and the service's note call neither library.
    DaxoSim::SetRecordKeeper(
        [store, service](const DaxoSim::WrittenRecord& written)
        {
            const std::shared_ptr<CSimDeviceStore> kept = store.lock();
            // False goes back to the library when the store is gone or cannot keep the record; the
            // service hears only of records that were really stored.
            if (!kept || !kept->KeepRecord(written))
            {
                return false;
            }
            service->Taken(written);
            return true;
        });
    ZeboSim::SetDocumentKeeper(
        [store](const std::string& host, const std::vector<std::string>& documents)
        {
            const std::shared_ptr<CSimDeviceStore> kept = store.lock();
            return kept && kept->KeepHostDocuments(host, documents);
        });
}

void CSimDevicePlugin::StopKeepingWrites()
{
    // Returns once no write is being kept.
    DaxoSim::SetRecordKeeper(nullptr);
    ZeboSim::SetDocumentKeeper(nullptr);
}

void CSimDevicePlugin::StartFaceReports()
{
    m_pFaceReports = std::make_unique<CSimFaceReports>(OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml"));
    m_pMixedTargetReports =
        std::make_unique<CSimMixedTargetReports>(OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml"));
    // Unlike the two report sources above, these alarms are given the manager, so Uninit lets them
    // go before it.
    m_pFrequentPersonAlarms = std::make_unique<CSimFrequentPersonAlarms>(
        OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml"), *m_pManager);
}

void CSimDevicePlugin::ApplySeed()
{
    std::vector<SeedDevice> site;
    SeedCloud cloud;
    CSimSiteSeed::Read(OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml"), site, &cloud);
    // The cloud devices of the accounts are flattened into one list of IDs, which is what the
    // later import needs.
    std::vector<unsigned int> cloudDevices;
    for (const SeedCloudAccount& account : cloud.vecAccounts)
    {
        for (const SeedCloudDevice& device : account.vecDevices)
        {
            cloudDevices.push_back(device.uiID);
        }
    }
    // Queue regions of the named devices' channels, put in at every start like the devices.
    for (const SeedQueue& queue : CSimQueueSeed::Read(OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml")))
    {
        for (const SeedDevice& seed : site)
        {
            // Queues name their device, so a queue goes to every site device of that name, and one
            // whose name matches nothing is skipped.
            if (QString::fromStdString(seed.device.name) == queue.device)
            {
                CravelSim::SetQueueRegions(seed.device.address, seed.device.port, queue.channel, queue.regions);
            }
        }
    }
    // The world lives as long as the process: the devices are put in at every start.
    for (const SeedDevice& seed : site)
    {
        // A device already in the world, for instance from an earlier Init in this process, is not
        // added again and keeps its present state.
        if (!DaxoSim::FindDevice(seed.device.address, seed.device.port))
        {
            // Works on a copy, since the channel record, the login check and the alarm pictures
            // are additions for the world and not part of the seed.
            DaxoSim::Device device = seed.device;
            GiveOwnChannelRecord(device);
            // The demo's recorders log in to the cameras of the channels written to them, as their service does.
            device.checksIPChannelLogins = device.kind == DaxoSim::DeviceKind::NetworkRecorder;
            for (DaxoSim::PeriodicAlarm& alarm : device.alarms)
            {
                if (alarm.type == DaxoSim::AlarmKind::FaceComparison)
                {
                    // The alarm's number serves as the channel whose scene is drawn.
                    alarm.pictures = FaceComparisonPictures(device, alarm.number);
                }
            }
            DaxoSim::AddDevice(device);
            // What the device kept of the settings written to it at earlier starts.
            for (const DaxoSim::WrittenRecord& record : m_pStore->Records(device.address, device.port))
            {
                // Restored after AddDevice, because the records belong to a device the world has
                // to know first.
                DaxoSim::RestoreRecord(record);
            }
            if (seed.logs)
            {
                DaxoSim::SetDeviceLogs(seed.device.address, seed.device.port, *seed.logs);
            }
        }
        if (!seed.vecHeatMapChannels.empty() || !seed.vecPeopleCountingChannels.empty() ||
            !seed.vecFaceCaptureChannels.empty())
        {
            ApplyAnalyticsChannels(seed);
        }
        if (seed.faceLibraries)
        {
            CravelSim::SetFaceLibraries(seed.device.address, seed.device.port, *seed.faceLibraries);
        }
        // Has to follow ApplyAnalyticsChannels: both write the entry of the same address and port,
        // and the device's own capabilities are to have the last word.
        if (!seed.strCapabilities.empty())
        {
            ApplyOwnCapabilities(seed);
        }
        for (int channel : seed.vecTrafficChannels)
        {
            AddTrafficCaptures(seed.device.address, seed.device.port, channel);
        }
        if (seed.acs)
        {
            // Keyed by address and port, the way the manager looks its devices up; a later device
            // with the same pair replaces the earlier one.
            m_acsHosts[{seed.device.address, seed.device.port}] = *seed.acs;
        }
        if (!seed.vecAlarmHostZones.empty())
        {
            m_hostZones[{seed.device.address, seed.device.port}] = seed.vecAlarmHostZones;
        }
    }
    SeedDiscovery(site);
    // What lies above concerns the simulated world and runs at every start. From here on it is
    // about storing the site, which is skipped when the file names no devices or the store has
    // taken a site before.
    if ((site.empty() && cloudDevices.empty()) || m_pStore->IsSeeded())
    {
        return;
    }
    if (TreeHoldsOurChannels())
    {
        // The store was lost, not never filled: a new site under new GUIDs would orphan the tree's nodes.
        TLOG_ERROR(kLogCategory, "The device store holds no site but the resource tree holds this plug-in's "
                                 "channels; the demo site is not applied again");
        // The operator sees cameras in the groups that no device answers for: told once, after login.
        tessel::CDamagedFiles::AddNotice(
            QCoreApplication::translate("SimDevice::CSimDevicePlugin",
                                        "Some devices are not available: the list of network devices (%1) holds "
                                        "none of the devices whose cameras the groups hold, so they stay offline. "
                                        "Add the devices again, or put back a copy of that file.")
                .arg(QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8() + m_pStore->DatabaseName())));
        return;
    }
    std::vector<StoredDevice> added;
    // A storage server has no cameras of its own to put into a group, nor has an access controller.
    std::vector<bool> grouped;
    for (const SeedDevice& seed : site)
    {
        if (!seed.bAdded)
        {
            continue;
        }
        // Runs parallel to the list of added devices: both grow only for seeds marked as added, so
        // the same index means the same device in the loop at the end.
        grouped.push_back(seed.device.kind != DaxoSim::DeviceKind::StorageServer && !seed.acs);
        StoredDevice device;
        // GUIDs are made here, once, and stored; later starts read them from the store, so tree
        // nodes bound to them stay valid.
        device.strGUID = Tamber::GuidUtil::CreateGuid();
        device.strName = seed.device.name;
        device.strAddress = seed.device.address;
        device.usPort = seed.device.port;
        device.strUserName = seed.device.userName;
        device.strPassword = seed.device.password;
        device.strSerial = seed.device.serialNumber;
        added.push_back(device);
    }
    // Also called with an empty list when the file holds nothing but cloud devices. On failure no
    // GUIDs are noted, so OnLoaded has nothing to import.
    if (!m_pStore->ApplySeed(added))
    {
        TLOG_ERROR(kLogCategory, "Failed to apply the demo site");
        return;
    }
    for (std::size_t i = 0; i < added.size(); ++i)
    {
        // With a recorder and a storage server in the site, both are stored but only the
        // recorder's GUID is kept for the import.
        if (grouped[i])
        {
            m_vecSeedGUIDs.push_back(added[i].strGUID);
        }
    }
    // The cloud devices come with the cloud plug-in; the site is applied once for both.
    m_vecSeedCloudDevices = cloudDevices;
    TLOG_INFO(kLogCategory, "Demo site applied: %u devices", static_cast<unsigned int>(added.size()));
}

void CSimDevicePlugin::Uninit()
{
    // Cleared before the join, so that a completion call still waiting in the event queue finds
    // the flag down and indexes nothing.
    m_bClipWanted = false;
    JoinClipWriter();
    // The record keeper holds a raw pointer to the recorder service, so it has to be out of the
    // library before the service goes.
    StopKeepingWrites();
    m_pRecorderService.reset();
    CPublicClientController::SetNorvDeviceManagerPluginAPI(nullptr);
    // The page refers to the manager and unregisters from it in its destructor, so it must be
    // deleted while the manager still exists.
    delete m_pPage.data();
    m_pPage = nullptr;
    m_pACSEvents.reset();
    m_pFaceReports.reset();
    m_pMixedTargetReports.reset();
    m_pFrequentPersonAlarms.reset();
    // A manager exists only if Init got past opening the store, and the alarms and readers were
    // set up only in that case.
    if (m_pManager)
    {
        DaxoSim::StopPeriodicAlarms();
        PendraSim::SetCameraReader(nullptr);
        PendraSim::SetFolderReader(nullptr);
        RekmoSim::SetCameraReader(nullptr);
        RekmoSim::SetFolderReader(nullptr);
        RekmoSim::SetDeviceReader(nullptr);
        m_pManager.reset();
    }
    m_pDBOperation.reset();
    // Goes after the manager, which uses it.
    m_pStore.reset();
    m_vecSeedGUIDs.clear();
    m_vecSeedCloudDevices.clear();
    m_acsHosts.clear();
}

tessel::IBaseAbstractDeviceManager* CSimDevicePlugin::GetDeviceManager()
{
    // Null until Init has succeeded and again after Uninit; the plug-in keeps ownership.
    return m_pManager.get();
}

tessel::IAbstractDBOperation* CSimDevicePlugin::GetDBOperation()
{
    return m_pDBOperation.get();
}

void CSimDevicePlugin::OnLoaded()
{
    // The lists are filled only in the start that stored the site, so an ordinary start queues
    // nothing.
    if (!m_vecSeedGUIDs.empty() || !m_vecSeedCloudDevices.empty())
    {
        // The host loads the group tree only after this call.
        QMetaObject::invokeMethod(this, "OnImportSeed", Qt::QueuedConnection);
    }
}

void CSimDevicePlugin::OnUnload()
{
    // An import still waiting in the event queue then finds no devices to put into groups.
    m_vecSeedGUIDs.clear();
    m_vecSeedCloudDevices.clear();
}

void CSimDevicePlugin::OnImportSeed()
{
    // The lists are taken out before anything else, so the devices are imported at most once. A
    // moved-from vector has no guaranteed content, hence the explicit clear.
    const std::vector<std::string> guids = std::move(m_vecSeedGUIDs);
    m_vecSeedGUIDs.clear();
    const std::vector<unsigned int> cloudDevices = std::move(m_vecSeedCloudDevices);
    m_vecSeedCloudDevices.clear();
    if (m_pImportGroup == nullptr || m_pGroupManager == nullptr)
    {
        return;
    }
    std::vector<tessel::GroupStruct> groups;
    // A tree that cannot be read is treated like one that holds groups, and nothing is imported.
    if (!m_pGroupManager->GetAllGroupStructs(groups) || !groups.empty())
    {
        // The operator's tree is never touched.
        TLOG_INFO(kLogCategory, "Demo site not imported: the resource tree holds groups");
        return;
    }
    for (const std::string& guid : guids)
    {
        if (!m_pImportGroup->ImportDevice2Group(guid, kPluginID, tessel::Device::ENCODE_DEVICE, false))
        {
            TLOG_ERROR(kLogCategory, "Failed to import device %s", guid.c_str());
        }
    }
    for (const unsigned int device : cloudDevices)
    {
        // Cloud devices go by number instead of GUID and under the cloud plug-in's ID. One that
        // fails is logged and the rest still follow.
        if (!m_pImportGroup->ImportDevice2Group(device, kQueltPluginID, tessel::Device::QUELT_DEVICE, true))
        {
            TLOG_ERROR(kLogCategory, "Failed to import cloud device %u", device);
        }
    }
    SeedLocalFiles localFiles;
    if (m_pLocalDataManager != nullptr && m_pLocalDataManager->GetLocalFile() != nullptr &&
        CSimLocalFilesSeed::Read(OxelGUIToolkit::GetTargetPath() + QStringLiteral("SimSite.xml"), localFiles))
    {
        std::optional<SeedClip> clip;
        CSimLocalFilesSeed::Apply(localFiles, *m_pGroupManager, *m_pLocalDataManager->GetLocalFile(), m_pSystemManager,
                                  &clip);
        // The clip is set only when Apply leaves a recording to be written; that work goes to a
        // thread so that the GUI does not wait for it.
        if (clip)
        {
            WriteClipAside(*clip);
        }
    }
    if (m_pPage)
    {
        // The page may have been opened before this queued import ran; if it was never created
        // there is nothing to update.
        m_pPage->Refresh();
    }
}

void CSimDevicePlugin::WriteClipAside(const SeedClip& clip)
{
    // Assigning to a std::thread that is still joinable ends the process, so an earlier writer is
    // waited for first.
    JoinClipWriter();
    m_bClipWanted = true;
    // Uninit joins the thread before the plug-in goes, so the call below always has its receiver; a call still
    // queued when the plug-in is deleted is dropped with it.
    m_clipWriter = std::thread(
        [this, clip]
        {
            // Uses the lambda's own copy of the clip, since the caller's is gone once OnImportSeed
            // returns.
            const bool written = CSimLocalFilesSeed::WriteClip(clip);
            // Posts the result to the plug-in's thread, so the writer itself touches neither the
            // members nor the local file index.
            QMetaObject::invokeMethod(
                this, [this, clip, written] { OnClipWritten(clip, written); }, Qt::QueuedConnection);
        });
}

void CSimDevicePlugin::OnClipWritten(const SeedClip& clip, bool written)
{
    // Posting the call was the writer's last step, so the join hardly waits, and it leaves the
    // thread object free for another clip.
    JoinClipWriter();
    // The flag is down when Uninit ran between the posting and this call.
    if (!m_bClipWanted)
    {
        return;
    }
    m_bClipWanted = false;
    // A clip that failed to write gets no index entry, so the local files do not list a recording
    // that is not there.
    if (!written)
    {
        TLOG_ERROR(kLogCategory, "Demo record not written: %s", clip.path.toLocal8Bit().constData());
        return;
    }
    if (m_pLocalDataManager != nullptr && m_pLocalDataManager->GetLocalFile() != nullptr)
    {
        CSimLocalFilesSeed::IndexClip(clip, *m_pLocalDataManager->GetLocalFile());
    }
}

void CSimDevicePlugin::JoinClipWriter()
{
    // Joining a thread that never started or was already joined throws, so this test lets callers
    // join at any time.
    if (m_clipWriter.joinable())
    {
        m_clipWriter.join();
    }
}

bool CSimDevicePlugin::event(QEvent* event)
{
    constexpr int kLoginDataChanged = 8;
    // Queued calls such as OnImportSeed and OnClipWritten also arrive here as events. Without
    // handing other types to QObject they would never run.
    if (event->type() != Vistrel::CNorvDeviceEvent::kType)
    {
        return QObject::event(event);
    }
    const auto* change = static_cast<const Vistrel::CNorvDeviceEvent*>(event);
    if (change->GetType() == kLoginDataChanged && m_pManager)
    {
        const tessel::LoginParam& login = change->GetParam().stLoginParam;
        // The manager stores the new data and logs in again. It returns false for an unknown
        // device or a failed store, and then nothing has changed.
        if (m_pManager->ChangeLogin(change->GetDeviceGUID(), login.strUserName, login.strPassword, login.usPort))
        {
            TLOG_INFO(kLogCategory, "Device %s logs in again with its new login data", change->GetDeviceGUID().c_str());
        }
    }
    // Device events count as handled even when their change type is ignored or no manager exists.
    return true;
}

tessel::IPluginManagerWidget* CSimDevicePlugin::GetManagerWidget()
{
    if (!m_pManager)
    {
        return nullptr;
    }
    // Made at the first request and kept, so later calls return the same page with its selection
    // and sorting.
    if (!m_pPage)
    {
        m_pPage = new CSimDevicePage(*m_pManager, m_pImportGroup, m_pGroupManager);
    }
    return m_pPage.data();
}

Vistrel::IDeviceManageView* CSimDevicePlugin::CreateDeviceManageView(const QList<int>& categories, int /*mode*/)
{
    if (!m_pManager)
    {
        return nullptr;
    }
    // Each call makes a new view that refers to the manager; it is given back through
    // ReleaseDeviceManageView and should go before Uninit.
    return new CSimDeviceManageView(*m_pManager, std::vector<int>(categories.begin(), categories.end()));
}

void CSimDevicePlugin::ReleaseDeviceManageView(Vistrel::IDeviceManageView* view)
{
    // For a view of another class the cast gives null, and deleting null does nothing, so only
    // views made by this plug-in are destroyed.
    delete dynamic_cast<CSimDeviceManageView*>(view);
}
} // namespace SimDevice
