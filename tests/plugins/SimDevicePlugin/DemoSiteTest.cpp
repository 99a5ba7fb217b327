// The demo site through the plug-in host: the registered manager with the seeded devices logged in, the
// queued import into one group per device, a restart that imports nothing and attaches the same nodes online,
// the plug-in's database without a password in clear, and the one simulated world the test and the plug-in share.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/AbstractPTZ.h"
#include "logical/Common/DamagedFiles.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IGroupManager.h>

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/JsonCapApp.h>
#include <Cravel/JsonConfigApp.h>
#include <Cravel/VcaAbility.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoFaceCaptureStatistics.h>
#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoVehicleInfo.h>
#include <DaxoSDK/Sim.h>
#include <DaxoUtils/DaxoUtils.h>
#include <Rekmo/SearchFaceImageFile.h>
#include <Rekmo/SearchFaceImageFileByJson.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>
#include <Rekmo/SearchHFPDImageFile.h>
#include <Rekmo/Sim.h>
#include <Tamber/Error.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QRectF>
#include <QtGui/QImage>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

using SimSite = CSimSiteTest;

// Collects in the order of the groups and of the cameras in them, so two results compare equal
// only when both the IDs and their order agree. The restart tests rely on this: a camera imported
// anew could keep its name but not its ID.
std::vector<unsigned int> CameraIDs()
{
    std::vector<unsigned int> ids;
    for (const auto& group : CSimSiteTest::Groups())
    {
        std::vector<Tamber::CScopedRefptr<CCamera>> cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
        {
            ids.push_back(camera->GetID());
        }
    }
    return ids;
}

// Stops at the first offline camera. With no cameras at all it returns true, so it says something
// only beside a check that the cameras are there, as the tests do with the node names or the
// camera IDs.
bool AllCamerasOnline()
{
    for (const auto& group : CSimSiteTest::Groups())
    {
        std::vector<Tamber::CScopedRefptr<CCamera>> cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
        {
            if (!camera->IsOnline())
            {
                return false;
            }
        }
    }
    return true;
}

// A picture a device serves at a URL, fetched with its login as the client does.
QImage DevicePicture(const std::string& url, const std::string& user, const std::string& password)
{
    const int handle = NET_HTTPCLIENT_Create();
    if (handle < 0)
    {
        // No guard exists yet at this point, so a failed creation leaves nothing to destroy. The
        // callers see a null image, the same as for a refused request or an answer that is no
        // picture.
        return QImage();
    }
    const CScopeGuard destroy([handle] { NET_HTTPCLIENT_Destroy(handle); });
    // The login goes in as pointer and length, so neither string needs a terminator. It is set
    // before the exchange, which has to carry it.
    NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_AUTH, user.data(), static_cast<unsigned int>(user.size()),
                            password.data(), static_cast<unsigned int>(password.size()));
    NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_GET, nullptr, 0, nullptr, 0);
    NET_HTTPCLIENT_EXCHANGE exchange;
    // The zeroing makes a null answer pointer mean that no answer came: the check after the
    // exchange reads it even when the call itself reports success.
    std::memset(&exchange, 0, sizeof(exchange));
    // The exchange only borrows the text of the URL. The caller's string outlives the call, so no
    // copy is needed.
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    if (!NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange) || exchange.pAnswer == nullptr)
    {
        return QImage();
    }
    // The image is decoded while the handle still exists; the guard destroys the handle only after
    // the return value is built. The image has its own pixels, so it stays valid without the
    // answer buffer.
    return QImage::fromData(reinterpret_cast<const uchar*>(exchange.pAnswer), static_cast<int>(exchange.dwAnswerLen));
}

// Decodes a picture that the search delivered in memory, in contrast to DevicePicture, which
// fetches one by URL. The record's bytes must still be alive here; the returned image no longer
// needs them.
QImage HeldPicture(const Rekmo::SubImageInfo& head)
{
    return head.pPicture == nullptr ? QImage() : QImage::fromData(head.pPicture, static_cast<int>(head.dwPictureLen));
}

// The share of the pixels of a rectangle (fractions of the picture) that have the tone of skin.
double SkinShare(const QImage& picture, const QRectF& fractions)
{
    // Scales the fractions to pixels and cuts the result to the picture, so that pixelColor is
    // never asked for a point outside. In a picture 240 pixels wide, x 0.4 and width 0.2 give the
    // columns 96 to 143.
    const QRect area = QRectF(fractions.x() * picture.width(), fractions.y() * picture.height(),
                              fractions.width() * picture.width(), fractions.height() * picture.height())
                           .toRect()
                           .intersected(picture.rect());
    // A null picture or a rectangle outside it leaves no pixels. Returning 0 avoids the division
    // by zero below and fails the callers' lower limits.
    if (area.isEmpty())
    {
        return 0;
    }
    int skin = 0;
    // QRect counts its bottom and right edges as part of the rectangle, so the loops run up to and
    // including them and visit exactly width times height pixels, the number divided by at the
    // end.
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            const QColor pixel = picture.pixelColor(x, y);
            // Skin here is a bright red that is not below green and lies at least 40 above blue. A
            // pixel of 200, 150, 120 counts, since 200 - 120 is 80; a light grey of 200, 200, 200
            // does not, since its difference is 0.
            skin += pixel.red() >= 170 && pixel.red() >= pixel.green() && pixel.red() - pixel.blue() >= 40 ? 1 : 0;
        }
    }
    // The cast comes before the division: two integers would give 0 for any share below one.
    return static_cast<double>(skin) / (area.width() * area.height());
}

// The rectangle a result tile cuts out around a face: the face widened by its size on every side, within the
// picture.
QRectF TileCut(const QRectF& face)
{
    // Works on one axis. A start of 0.4 with size 0.2 gives 0.2 to 0.8, three times the size. Near
    // an edge the cut is shorter: a start of 0.1 with size 0.2 gives 0 to 0.5, because the left
    // side stops at 0.
    const auto widen = [](qreal start, qreal size)
    {
        const qreal from = start >= size ? start - size : 0;
        // The second value is a length, not an end, hence the subtraction of the clipped start.
        // The type is named for min because its arguments are an int and a qreal, from which it
        // could not be deduced.
        return std::make_pair(from, std::min<qreal>(1, start + 2 * size) - from);
    };
    const auto [left, width] = widen(face.x(), face.width());
    const auto [top, height] = widen(face.y(), face.height());
    return QRectF(left, top, width, height);
}

TEST_F(SimSite, RegistersTheManagerWithTheSeededDevicesLoggedIn)
{
    Start();
    ASSERT_NE(Plugin(), nullptr);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->GetPluginID(), kPluginID);
    EXPECT_EQ(Manager()->GetManagerType(), 0);

    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    std::vector<std::string> names;
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        names.push_back(device.strDeviceName);
        // The record's user ID is the login handle of the simulated SDK: negative means not logged
        // in, and the same number asks the simulator whether the device is armed. The record
        // handed out must not carry the password.
        EXPECT_GE(device.iUserID, 0) << device.strDeviceName;
        EXPECT_TRUE(DaxoSim::IsArmed(device.iUserID)) << device.strDeviceName;
        EXPECT_TRUE(device.stDetail.stLoginParam.strPassword.empty());
    }
    // The spare camera is on the site, not in the client; the storage server is in the client, in no group.
    EXPECT_THAT(names, ElementsAre("Lobby NVR", "Yard DVR", "Office Camera", "Square Dome", "Panorama Camera",
                                   "Car Park Help Point", "Archive CVR", "ACS Controller 1", "ACS Controller 2",
                                   "Alarm Host 1", "Traffic Camera"));
    EXPECT_TRUE(DaxoSim::FindDevice("192.0.2.23", 8000).has_value());

    // The resources overview's counts: seven encoding devices of 256, the one storage server apart (the alarm host
    // and the access controllers are neither).
    std::vector<std::tuple<unsigned int, unsigned int, unsigned int>> counts;
    // The seven follow from the names above: eleven devices without the Archive CVR, the two
    // access controllers and the alarm host. The CVR makes up the second entry alone.
    ASSERT_TRUE(Manager()->GetDeviceCountList(counts));
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(std::get<1>(counts[0]), 7u);
    EXPECT_EQ(std::get<2>(counts[0]), 256u);
    EXPECT_EQ(std::get<1>(counts[1]), 1u);
}

TEST_F(SimSite, TheDevicesAnswerTheirIntercomTalkAndProxyAbilities)
{
    Start();
    ASSERT_NE(Manager(), nullptr);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    for (const AbstractNorvDeviceStruct& record : devices)
    {
        SCOPED_TRACE(record.strDeviceName);
        // A device copy belongs to the caller and goes back through DestroyDeviceCopy at the end
        // of the pass. The abilities are asked of this copy, not of the stored record.
        IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(record.strDeviceGUID);
        ASSERT_NE(device, nullptr);
        std::vector<unsigned char> ability;
        // The start value is one the device should not answer. The check for 0 below holds for
        // each device, so the call has to write the status even where it returns false.
        int workStatus = -1;
        const bool doorStation = record.strDeviceName == "Office Camera";
        EXPECT_EQ(device->GetIntercomDeviceAbility(ability), doorStation);
        EXPECT_EQ(device->GetIntercomDeviceWorkStatusAbility(workStatus), doorStation);
        EXPECT_EQ(workStatus, 0);
        if (doorStation)
        {
            // The size is asserted before the last two bytes are read by index; a shorter answer
            // ends the test here and not with a read past the end.
            ASSERT_EQ(ability.size(), 420u);
            EXPECT_EQ(ability[418], 1);
            EXPECT_EQ(ability[419], 1);
        }
        const bool lobby = record.strDeviceName == "Lobby NVR";
        const bool helpPoint = record.strDeviceName == "Car Park Help Point";
        // Only the Lobby NVR and the help point may describe a voice talk ability. The comparison
        // also fails when one of the other devices offers one, and the channel counts of 2, 1 and
        // 0 have to agree with it.
        EXPECT_EQ(device->GetVoiceTalkAbility().empty(), !lobby && !helpPoint);
        EXPECT_EQ(device->GetVoiceTalkChannelNum(), lobby ? 2u : helpPoint ? 1u : 0u);
        std::vector<bool> helpCall;
        EXPECT_EQ(device->GetAlarmForHelpAbility(helpCall), helpPoint);
        // Beside the returned flag the list itself is compared: seven set entries for the help
        // point, and an untouched empty list for the devices that refuse.
        EXPECT_EQ(helpCall, helpPoint ? std::vector<bool>(7, true) : std::vector<bool>());
        EXPECT_EQ(device->IsSupportProxyWebConfig(), lobby);
        Manager()->DestroyDeviceCopy(device);
    }
}

// The groups are not simply the manager's eleven devices: the Archive CVR and the two access
// controllers have none, while the Garden Cloud Camera has one although the manager does not list
// it. That makes nine.
TEST_F(SimSite, ImportsOneGroupPerDeviceWithItsNodesNamedAfterIt)
{
    Start();
    EXPECT_THAT(GroupNames(),
                ElementsAre("Lobby NVR", "Yard DVR", "Office Camera", "Square Dome", "Panorama Camera",
                            "Car Park Help Point", "Alarm Host 1", "Traffic Camera", "Garden Cloud Camera"));
    // Each entry reads group, slash, node name, underscore, device name, and the order is part of
    // the check. The Alarm Host 1 group adds no entry here although the group itself exists.
    EXPECT_THAT(
        NodeNames(),
        ElementsAre("Lobby NVR/Entrance_Lobby NVR", "Lobby NVR/Reception_Lobby NVR", "Lobby NVR/Lift Hall_Lobby NVR",
                    "Lobby NVR/Stairs_Lobby NVR", "Lobby NVR/Front Door_Lobby NVR", "Lobby NVR/Panic Button_Lobby NVR",
                    "Lobby NVR/Siren_Lobby NVR", "Yard DVR/Gate_Yard DVR", "Yard DVR/Car Park_Yard DVR",
                    "Yard DVR/Loading Bay_Yard DVR", "Yard DVR/Fence_Yard DVR", "Yard DVR/Gate Contact_Yard DVR",
                    "Yard DVR/Floodlight_Yard DVR", "Office Camera/Open Office_Office Camera",
                    "Office Camera/Window Contact_Office Camera", "Office Camera/Wireless Door_Office Camera",
                    "Office Camera/Wireless Window_Office Camera", "Office Camera/Call for Help_Office Camera",
                    "Office Camera/Buzzer_Office Camera", "Square Dome/Square_Square Dome",
                    "Panorama Camera/Forecourt_Panorama Camera", "Car Park Help Point/Help Point_Car Park Help Point",
                    "Traffic Camera/Gate Lane_Traffic Camera", "Garden Cloud Camera/Garden_Garden Cloud Camera"));
    EXPECT_TRUE(AllCamerasOnline());
}

TEST_F(SimSite, ARestartImportsNothingAndAttachesTheSameNodesOnline)
{
    Start();
    const std::vector<std::string> names = NodeNames();
    const std::vector<unsigned int> ids = CameraIDs();
    // Four cameras each of the Lobby NVR and the Yard DVR and one each of the office, dome,
    // panorama, help point, traffic and cloud devices make 14. Without this check the comparison
    // after the restart could pass with two empty lists.
    ASSERT_EQ(ids.size(), 14u);

    Stop();
    Start(false);
    EXPECT_EQ(NodeNames(), names);
    // Names alone would not show a second import, since new nodes would be named alike. Equal IDs
    // show that the nodes of the first start are the ones in use.
    EXPECT_EQ(CameraIDs(), ids);
    EXPECT_TRUE(AllCamerasOnline());
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    EXPECT_EQ(devices.size(), kSiteDevices);
}

TEST_F(SimSite, AnOperatorsTreeIsNeverSeeded)
{
    // A lost plug-in database under a tree that holds its nodes: no site under new GUIDs, and every node
    // stays in the tree (offline) until the operator deletes it.
    Start();
    const std::vector<unsigned int> ids = CameraIDs();
    Stop();
    // The plug-in is stopped first, so that the file is no longer in use and nothing writes it
    // again. If the removal failed, the next start would find its devices and the test would show
    // nothing, hence the assertion.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(PathOf("EncodeDevice"))));
    Start(false);
    EXPECT_THAT(GroupNames(),
                ElementsAre("Lobby NVR", "Yard DVR", "Office Camera", "Square Dome", "Panorama Camera",
                            "Car Park Help Point", "Alarm Host 1", "Traffic Camera", "Garden Cloud Camera"));
    EXPECT_EQ(CameraIDs(), ids);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    // Both halves matter: the tree keeps its groups and camera IDs as checked above, while the
    // manager knows no device, so the empty database alone did not bring the site back.
    EXPECT_TRUE(devices.empty());
}

// A device store cut short or overwritten is named to the operator with its reason; the plug-in that cannot use it is
// not blamed, and the file stays as it was for a copy to be put back.
TEST_F(SimSite, ADamagedDeviceStoreIsNoticedByItsFileNotBlamedOnThePlugin)
{
    // This first run only produces a valid store. Its bytes are read after the stop and are the
    // source of the shortened copy.
    Start();
    Stop();
    const std::string path = PathOf("EncodeDevice");
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The store has to be larger than one block of 4096 bytes, so that its first half still holds
    // the file header and the damage is really a cut.
    ASSERT_GT(bytes.size(), 4096u);
    // The two damages lead to different SQLite messages. Half a file keeps the header, so it is
    // taken for a database with pages missing; 4096 times the letter x has no header and is not
    // taken for one at all.
    const std::pair<std::string, const char*> cases[] = {
        {bytes.substr(0, bytes.size() / 2), "database disk image is malformed"},
        {std::string(4096, 'x'), "file is not a database"},
    };
    for (const auto& [damaged, reason] : cases)
    {
        SCOPED_TRACE(reason);
        // The stream is a temporary and closes at the end of this statement, so the damaged bytes
        // are in the file before the next start opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        (void)CDamagedFiles::TakeNotices();

        Start(false);

        // Of the devices: the application plug-ins of the test's folder are not built beside it.
        std::vector<std::string> notices;
        for (const QString& notice : CDamagedFiles::TakeNotices().filter("Some devices are not available"))
        {
            notices.push_back(notice.toStdString());
        }
        // Exactly one notice is expected, holding both the path and the reason of this case. A
        // second one for the same file would fail the check too.
        EXPECT_THAT(notices, ElementsAre("Some devices are not available: the list of network devices (" + path +
                                         ") is damaged or cannot be read (" + reason +
                                         "), so they stay offline. It was left as it is; put back a copy of that "
                                         "file."));
        // With an unreadable store the plug-in offers no manager at all, instead of one with an
        // empty device list as after a deleted store.
        EXPECT_EQ(Manager(), nullptr);
        Stop();
        // Read only after the stop, when no late write can follow. Equality with the damaged bytes
        // shows that the store was neither repaired nor replaced by a new one.
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);
    }
}

TEST_F(SimSite, TheArchiveCVRRecordsTheSquareDomeAndTheOfficeCameraOnItsFirstIPChannels)
{
    Start();
    const auto bytes = DaxoSim::ChannelConfig("192.0.2.31", 8000, 1062, 0);
    // The configuration comes as raw bytes or not at all. Presence and exact size are checked
    // together before the copy, which would otherwise read past a shorter answer.
    ASSERT_TRUE(bytes && bytes->size() == sizeof(tagDAXO_IPPARACFG_V40));
    tagDAXO_IPPARACFG_V40 table{};
    std::memcpy(&table, bytes->data(), sizeof(table));
    EXPECT_EQ(table.dwGroupNum, 1u);
    // The digital channels start at 33, so table entry 0 is channel 33 and entry 1 is channel 34.
    // The per-channel requests in the loop are built from this sum.
    EXPECT_EQ(table.dwStartDChan, 33u);
    const char* const addresses[] = {"192.0.2.22", "192.0.2.21"};
    for (int entry = 0; entry < 2; ++entry)
    {
        SCOPED_TRACE(addresses[entry]);
        const auto& stream = table.struStreamMode[entry];
        EXPECT_EQ(stream.byGetStreamType, 0);
        // Device numbers start at 1 and table entries at 0: entry 0 names device 1, the dome, and
        // entry 1 names device 2, the office camera. A 0 means no device, as the third entry shows
        // after the loop.
        EXPECT_EQ(stream.uGetStream.struChanInfo.byDeviceID, entry + 1);
        EXPECT_EQ(stream.uGetStream.struChanInfo.byChannel, 1);
        EXPECT_EQ(table.struIPDevInfo[entry].byEnable, 1);
        EXPECT_STREQ(table.struIPDevInfo[entry].sIpV4, addresses[entry]);
        EXPECT_EQ(table.struIPDevInfo[entry].wDVRPort, 8000);
        // It records each channel, its first digital ones.
        const auto record = DaxoSim::ChannelConfig("192.0.2.31", 8000, 1008, 33 + entry);
        ASSERT_TRUE(record && record->size() == sizeof(DAXO_RECORD_V40));
        EXPECT_EQ(DaxoRecord::Word(record->data(), 4), 1u);
        // And stores their pictures, alarm pictures among them, so the cameras' captures and face comparisons are
        // uploaded there.
        const auto switches = DaxoSim::ChannelConfig("192.0.2.31", 8000, DAXO_GET_ALARM_PIC_SWITCH, 33 + entry);
        ASSERT_TRUE(switches && switches->size() == sizeof(tagDAXO_STORAGE_SERVER_SWITCH_CFG));
        tagDAXO_STORAGE_SERVER_SWITCH_CFG stored{};
        std::memcpy(&stored, switches->data(), sizeof(stored));
        EXPECT_EQ(stored.dwSize, sizeof(stored));
        EXPECT_EQ(stored.byPicEnable[0], 1);
    }
    EXPECT_EQ(table.struStreamMode[2].uGetStream.struChanInfo.byDeviceID, 0);
    // Channel 35 would belong to the unused third entry. The answer itself has to be missing,
    // which is more than a switch that is off.
    EXPECT_FALSE(DaxoSim::ChannelConfig("192.0.2.31", 8000, DAXO_GET_ALARM_PIC_SWITCH, 35));
}

// The face captures of the site carry a drawn face as a JPEG picture.
TEST_F(SimSite, TheSquareDomesFaceCapturesCarryAJpegFace)
{
    Start();
    const std::optional<DaxoSim::Device> dome = DaxoSim::FindDevice("192.0.2.22", 8000);
    ASSERT_TRUE(dome);
    // The capture is looked up by kind, not by position, so the order of the dome's alarms in the
    // site is free.
    const auto capture =
        std::find_if(dome->alarms.begin(), dome->alarms.end(),
                     [](const DaxoSim::PeriodicAlarm& alarm) { return alarm.type == DaxoSim::AlarmKind::FaceCapture; });
    ASSERT_NE(capture, dome->alarms.end());
    const QByteArray bytes(reinterpret_cast<const char*>(capture->picture.data()),
                           static_cast<int>(capture->picture.size()));
    // These two bytes open a JPEG stream. They are checked on the raw data because a picture that
    // decodes does not by itself tell its format.
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
    const QImage face = QImage::fromData(bytes, "JPG");
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(face.size(), QSize(240, 240));
    // The skin in the middle, the background at a corner.
    EXPECT_GT(face.pixelColor(120, 80).red(), 180);
    EXPECT_LT(face.pixelColor(5, 5).red(), 110);
}

// The alarm belongs to the dome, but its pictures are fetched with a login at the Archive CVR. The
// test thus ties the URLs in the dome's alarm to the device that stores them, for the scene as
// well as the library picture.
TEST_F(SimSite, TheSquareDomesFaceComparisonPicturesDownloadThroughTheArchiveCVR)
{
    Start();
    const std::optional<DaxoSim::Device> dome = DaxoSim::FindDevice("192.0.2.22", 8000);
    ASSERT_TRUE(dome);
    const auto comparison = std::find_if(dome->alarms.begin(), dome->alarms.end(),
                                         [](const DaxoSim::PeriodicAlarm& alarm)
                                         { return alarm.type == DaxoSim::AlarmKind::FaceComparison; });
    ASSERT_NE(comparison, dome->alarms.end());
    ASSERT_TRUE(comparison->pictures);
    tagDAXO_DEVICEINFO_V30 info;
    const int loginID = DAXO_Login_V30("192.0.2.31", 8000, "admin", "Demo.Archive-2031", &info);
    ASSERT_GE(loginID, 0);
    for (const std::string& url : {comparison->pictures->sceneUrl, comparison->pictures->libraryUrl})
    {
        SCOPED_TRACE(url);
        ASSERT_FALSE(url.empty());
        // The SDK writes into the caller's buffer, here 4 MiB, and reports how much it used. Only
        // those bytes are decoded; the rest of the buffer is still zero.
        std::vector<char> buffer(4 * 1024 * 1024);
        unsigned int returned = 0;
        ASSERT_TRUE(DAXO_GetPicture_V30(loginID, url.c_str(), buffer.data(), static_cast<unsigned int>(buffer.size()),
                                        &returned));
        EXPECT_FALSE(QImage::fromData(QByteArray(buffer.data(), static_cast<int>(returned)), "JPG").isNull());
    }
    DAXO_Logout_V30(loginID);
}

TEST_F(SimSite, TheLobbyNVRsChannelsAreItsIPChannelsAndItListsTwoOutputsOfIPDevice1)
{
    Start();
    const auto lobby = DaxoSim::FindDevice("192.0.2.11", 8000);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->startChannel, 1u);
    EXPECT_EQ(lobby->ipChannelCount, 4u);
    ASSERT_EQ(lobby->ipChannels.size(), 4u);
    // Slots count from 0 and IP devices from 1: slot 0 has to hold device 1 and slot 3 device 4,
    // each of them enabled.
    for (std::size_t slot = 0; slot < lobby->ipChannels.size(); ++slot)
    {
        EXPECT_EQ(lobby->ipChannels[slot].enable, 1);
        EXPECT_EQ(lobby->ipChannels[slot].deviceID, slot + 1);
    }
    ASSERT_EQ(lobby->ipAlarmOutputs.size(), 2u);
    EXPECT_EQ(lobby->ipAlarmOutputs[0].ipDevice, 1u);
    EXPECT_EQ(lobby->ipAlarmOutputs[0].output, 1u);
    EXPECT_EQ(lobby->ipAlarmOutputs[1].ipDevice, 1u);
    EXPECT_EQ(lobby->ipAlarmOutputs[1].output, 2u);
    // A recorder of its own channels keeps none.
    const auto yard = DaxoSim::FindDevice("192.0.2.12", 8000);
    ASSERT_TRUE(yard);
    EXPECT_TRUE(yard->ipChannels.empty());
    EXPECT_TRUE(yard->ipAlarmOutputs.empty());
}

TEST_F(SimSite, StoresNoSeededPasswordInClear)
{
    Start();
    const std::string bytes = ReadFile("EncodeDevice");
    // An empty read would contain no password either, so the searches below would pass without a
    // store. The same holds for the number of passwords checked next.
    ASSERT_FALSE(bytes.empty());
    const std::vector<std::string> passwords = SeedPasswords();
    ASSERT_EQ(passwords.size(), 20u);
    for (const std::string& password : passwords)
    {
        EXPECT_EQ(bytes.find(password), std::string::npos) << password;
    }
    // The counterpart of the searches above: a device name is found as plain text in the same
    // bytes, so a password stored in that form would have been found as well.
    EXPECT_NE(bytes.find("Lobby NVR"), std::string::npos);
}

// One list operation of the manager into a list of its own.
template <class Item, class Method, class... Args>
std::function<bool()> ListCall(IAbstractNorvDeviceManager* manager, Method method, Args... args)
{
    // Captures the arguments by value, so the call may run after ListCall has returned; only the
    // manager has to outlive it. Each run starts with a new list, so no result of an earlier call
    // plays a part.
    return [manager, method, args...]
    {
        std::vector<Item> list;
        return (manager->*method)(list, args...);
    };
}

// The import tells the reason a list failed from the thread's last error: every list of a device the manager
// does not know leaves one, also the lists the demo devices never fill.
TEST_F(SimSite, EveryListOfAnUnknownDeviceFailsWithItsReason)
{
    Start();
    IAbstractNorvDeviceManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    const std::string unknown = "no-such-device";
    // Part of the lists are asked by device GUID and part by login ID. Login IDs of logged-in
    // devices are 0 or more, so -1 matches none, just as the GUID text matches no device.
    const int noLogin = -1;
    using M = IAbstractNorvDeviceManager;
    // A table of callables lets lists with different item types and arguments go through one loop.
    // The name in each row tells which list failed.
    const struct
    {
        const char* list;
        std::function<bool()> call;
    } lists[] = {
        {"channel records by GUID",
         ListCall<AbstractChannelStruct>(manager, &M::GetChannelStructsByDeviceGUID, unknown)},
        {"channel records", ListCall<AbstractChannelStruct>(manager, &M::GetChannelStructs, noLogin)},
        {"alarm-input records", ListCall<AbstractAlarmInputStruct>(manager, &M::GetAllAlarmInputStructs, noLogin)},
        {"wireless alarm-input records",
         ListCall<AbstractAlarmInputStruct>(manager, &M::GetWirelessAlarmInputStructs, noLogin)},
        {"help alarm-input records",
         ListCall<AbstractAlarmInputStruct>(manager, &M::GetHelpAlarmInputStructs, noLogin)},
        {"decode-output records", ListCall<AbstractDecodeOutputStruct>(manager, &M::GetDecodeOutputStructs, noLogin)},
        {"channel copies", ListCall<IAbstractChannel*>(manager, &M::CreateChannelCopys, unknown)},
        {"alarm-input copies", ListCall<IAbstractAlarmInput*>(manager, &M::CreateAlarmInputCopys, unknown)},
        {"region copies", ListCall<IAbstractRegion*>(manager, &M::CreateRegionCopys, unknown)},
        {"door copies", ListCall<IAbstractACSDoor*>(manager, &M::CreateDoorCopys, unknown, 0)},
        {"controller copies", ListCall<IAbstractController*>(manager, &M::CreateControllerCopys, unknown)},
        {"alarm-output copies", ListCall<IAbstractAlarmOutput*>(manager, &M::CreateAlarmOutputCopys, unknown, 0)},
    };
    for (const auto& l : lists)
    {
        // The planted reason differs from the expected one in both parts, 0 and 77 against 1 and
        // 3. A list that failed without setting a reason would leave the planted one and be
        // caught.
        Tamber::Error::SetLastError(0, 77); // a reason left by something earlier
        EXPECT_FALSE(l.call()) << l.list;
        // Read straight after the call on the same thread, because the reason belongs to the
        // thread and a later call could replace it.
        const Tamber::Error::_ErrorCode reason = Tamber::Error::GetLastError();
        EXPECT_EQ(reason.module, 1) << l.list;
        EXPECT_EQ(reason.code, 3) << l.list;
    }

    // A known device answers its empty lists with true.
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(manager->GetDeviceStructs(devices));
    ASSERT_FALSE(devices.empty());
    std::vector<IAbstractController*> controllers;
    // True with an empty list means that the device is known and has none, which the import has to
    // tell apart from a failure. The first device, the Lobby NVR, has no controllers.
    EXPECT_TRUE(manager->CreateControllerCopys(controllers, devices.front().strDeviceGUID));
    EXPECT_TRUE(controllers.empty());
}

// The auxiliary alarms of a camera name their input from these lists: the office camera's wireless inputs and its
// call for help, and only those.
TEST_F(SimSite, TheOfficeCameraListsItsWirelessInputsAndItsCallForHelp)
{
    Start();
    IAbstractNorvDeviceManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(manager->GetDeviceStructs(devices));
    const auto office =
        std::find_if(devices.begin(), devices.end(),
                     [](const AbstractNorvDeviceStruct& record) { return record.strDeviceName == "Office Camera"; });
    const auto dome =
        std::find_if(devices.begin(), devices.end(),
                     [](const AbstractNorvDeviceStruct& record) { return record.strDeviceName == "Square Dome"; });
    ASSERT_NE(office, devices.end());
    ASSERT_NE(dome, devices.end());
    // Reduces the records to number, name and type, so that one comparison covers all three and
    // the order of the inputs.
    const auto names = [](const std::vector<AbstractAlarmInputStruct>& inputs)
    {
        std::vector<std::tuple<int, std::string, int>> found;
        for (const AbstractAlarmInputStruct& input : inputs)
        {
            found.emplace_back(input.iAlarmInputNo, input.strAlarmInputName, input.iAlarmInputType);
        }
        return found;
    };

    std::vector<AbstractAlarmInputStruct> inputs;
    ASSERT_TRUE(manager->GetWirelessAlarmInputStructs(inputs, office->iUserID));
    EXPECT_THAT(names(inputs),
                ElementsAre(std::make_tuple(2, "Wireless Door", 2), std::make_tuple(3, "Wireless Window", 2)));
    // The same list is passed again while it still holds the two wireless inputs. Only the call
    // for help may be in it afterwards, so the manager has to replace the contents and not append
    // to them.
    ASSERT_TRUE(manager->GetHelpAlarmInputStructs(inputs, office->iUserID));
    EXPECT_THAT(names(inputs), ElementsAre(std::make_tuple(4, "Call for Help", 3)));

    // The list still holds the office camera's entry at this point. For the dome the call has to
    // succeed and to clear it.
    ASSERT_TRUE(manager->GetWirelessAlarmInputStructs(inputs, dome->iUserID));
    EXPECT_TRUE(inputs.empty());
    ASSERT_TRUE(manager->GetHelpAlarmInputStructs(inputs, dome->iUserID));
    EXPECT_TRUE(inputs.empty());
}

TEST_F(SimSite, EveryChannelSharesOnePTZStateAmongItsCopiesAndThePanoramaCameraIsOfTypeKestrova)
{
    Start();
    ASSERT_NE(Manager(), nullptr);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    for (const AbstractNorvDeviceStruct& record : devices)
    {
        SCOPED_TRACE(record.strDeviceName);
        // Three devices are told apart by name first, then the access controllers by their
        // category. The remaining devices share the last value, the alarm host and the traffic
        // camera among them.
        EXPECT_EQ(record.iDeviceType, record.strDeviceName == "Panorama Camera"       ? 47
                                      : record.strDeviceName == "Car Park Help Point" ? 149
                                      : record.strDeviceName == "Archive CVR"         ? 203
                                      : record.eDeviceCategory == Device::ACS_DEVICE  ? 860
                                                                                      : 202);
        // Two independent sets of copies of the same channels. What is written through a copy of
        // the first set and read through its partner in the second can only come from a shared
        // state.
        std::vector<IAbstractChannel*> first;
        std::vector<IAbstractChannel*> second;
        ASSERT_TRUE(Manager()->CreateChannelCopys(first, record.strDeviceGUID));
        ASSERT_TRUE(Manager()->CreateChannelCopys(second, record.strDeviceGUID));
        // The loop uses one index for both lists, so equal lengths come first. A device without
        // channels passes with two empty lists.
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i)
        {
            EXPECT_EQ(first[i]->GetDeviceType(), record.iDeviceType);
            IAbstractPTZ* state = first[i]->GetAbstractPTZ();
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(second[i]->GetAbstractPTZ(), state) << "one state per channel, whichever copy asks";
            state->SetLight(true);
            EXPECT_TRUE(second[i]->GetAbstractPTZ()->IsLight());
            // The state outlives this check in the running plug-in, so the light is switched off
            // again.
            state->SetLight(false);
            // The pair marks the upper limit: preset index 299 is still accepted, 300 is refused.
            // The name is then read through the other copy to show that it went into the shared
            // state.
            EXPECT_TRUE(state->SetPresetName("Gate", 299));
            EXPECT_FALSE(state->SetPresetName("Beyond", 300));
            EXPECT_EQ(second[i]->GetAbstractPTZ()->GetPresetName(299), "Gate");
        }
        for (IAbstractChannel* channel : first)
        {
            Manager()->DestroyChannelCopy(channel);
        }
        for (IAbstractChannel* channel : second)
        {
            Manager()->DestroyChannelCopy(channel);
        }
    }
    // The cloud camera is not among the manager's devices, so the loop above does not reach it. It
    // is looked up by its node name in the tree instead.
    const auto cloud = CameraNamed("Garden_Garden Cloud Camera");
    ASSERT_TRUE(cloud);
    EXPECT_NE(cloud->GetAbstractPTZ(), nullptr) << "the cloud camera has its channel state too";
    const auto panorama = CameraNamed("Forecourt_Panorama Camera");
    ASSERT_TRUE(panorama);
    EXPECT_EQ(panorama->GetDeviceType(), 47);
    EXPECT_NE(panorama->GetAbstractPTZ(), nullptr);
}
TEST_F(SimSite, TheLobbyNVRRunsBothFrequentPersonTaskKindsWithItsSeededResultsAndCamerasNone)
{
    Start();
    std::vector<AbstractNorvDeviceStruct> records;
    ASSERT_TRUE(Manager()->GetDeviceStructs(records));
    std::string lobby;
    std::string dome;
    for (const AbstractNorvDeviceStruct& record : records)
    {
        // Each line keeps the value found so far when the record does not match, so one pass finds
        // both GUIDs whatever the order of the records. An empty GUID afterwards means the device
        // is missing.
        lobby = record.strDeviceName == "Lobby NVR" ? record.strDeviceGUID : lobby;
        dome = record.stDetail.stLoginParam.strAddress == "192.0.2.22" ? record.strDeviceGUID : dome;
    }
    ASSERT_FALSE(lobby.empty());
    ASSERT_FALSE(dome.empty());
    IAbstractNorvDevice* recorder = Manager()->CreateDeviceCopy(lobby);
    IAbstractNorvDevice* camera = Manager()->CreateDeviceCopy(dome);
    // Set up before the copies are checked for null: if only one of them could be created, the
    // failing assertion still gives that one back.
    const CScopeGuard release(
        [&]
        {
            for (IAbstractNorvDevice* copy : {recorder, camera})
            {
                if (copy != nullptr)
                {
                    Manager()->DestroyDeviceCopy(copy);
                }
            }
        });
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(camera, nullptr);
    Rekmo::CSearchHFPDImageFile search;
    Rekmo::HFPDCap cap{};
    unsigned int count = 0;
    ASSERT_TRUE(search.GetTaskHFPDCap(cap, count, recorder));
    EXPECT_NE(cap.bySearchTask, 0);
    EXPECT_NE(cap.byCollisionTask, 0);
    // Cleared so that the recorder's flags cannot remain in the structure. The camera's call has
    // to succeed as well: supporting neither task is an answer, not an error.
    cap = Rekmo::HFPDCap{};
    ASSERT_TRUE(search.GetTaskHFPDCap(cap, count, camera));
    EXPECT_EQ(cap.bySearchTask, 0);
    EXPECT_EQ(cap.byCollisionTask, 0);

    std::string task;
    ASSERT_TRUE(search.CreatHFPDCollisionTask(
        Rekmo::HFPDCollisionInputData{"2026-12-01T00:00:00", "2026-12-02T00:00:00", 10, 85, 7}, task, nullptr,
        recorder));
    int progress = 0;
    // Each reading may move the task forward. The limit of ten lets a task that never finishes
    // fail at the check for 100 below, where an open loop would hang the test.
    for (int reading = 0; reading < 10 && progress < 100; ++reading)
    {
        ASSERT_TRUE(search.GetHFPDTaskProgress(task, progress, nullptr, recorder));
    }
    EXPECT_EQ(progress, 100);
    ASSERT_TRUE(search.SearchTaskHFPDResult(Rekmo::HFPDSearchTask{task, 0, 15}, nullptr, recorder));
    // The count is that of all results, not of the page asked for: 36 persons in pages of 15 give
    // 15, 15 and 6.
    EXPECT_EQ(search.GetSearchTaskHFPDCount(), 36u) << "three pages of fifteen or fewer";
    unsigned int error = 0;
    // A person's tile gives its frequency, its details one capture per appearance: the two agree.
    ASSERT_TRUE(WaitFor([&] { return !search.GetSearchTaskHFPDData(1, 15).empty(); }));
    const std::vector<Rekmo::SearchTaskHFPDData> results = search.GetSearchTaskHFPDData(1, 15);
    ASSERT_EQ(results.size(), 15u);
    for (const Rekmo::SearchTaskHFPDData& result : results)
    {
        SCOPED_TRACE(result.strRecordDataIndex);
        // The index from the person's record is the key to the details. Each search replaces the
        // details of the person before, so their number can be compared directly with the
        // frequency on the tile.
        ASSERT_TRUE(search.SearchHFPDTaskResult({}, result.strRecordDataIndex, error, recorder));
        EXPECT_EQ(search.GetSearchTaskHFPDDetailData().size(), result.uiFrequency);
    }
    // A record index is the task's name, a hyphen and a number. For number 3 the expected
    // frequency comes from the simulator itself, which the test shares with the plug-in.
    ASSERT_TRUE(search.SearchHFPDTaskResult({}, task + "-3", error, recorder));
    const std::vector<Rekmo::SearchTaskHFPDDeatilData> details = search.GetSearchTaskHFPDDetailData();
    ASSERT_EQ(details.size(), static_cast<std::size_t>(RekmoSim::HFPDFrequency(3)));
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    Rekmo::HFPDLogin login{"192.0.2.11", 8000, "admin", "Demo.Lobby-2031"};
    ASSERT_TRUE(search.DownLoadDataByurl(bytes, length, login, details[0].strFaceUrl));
    // The download hands over an array that the caller has to free. It is owned before the next
    // check, so it is released however the test ends.
    const std::unique_ptr<unsigned char[]> owned(bytes);
    EXPECT_FALSE(QImage::fromData(bytes, static_cast<int>(length), "JPG").isNull());
}

// The face searches of the demo site answer pictures of persons: the face rectangle of every record lies within
// its picture and frames a face drawn there, and the cut-out a result tile shows around it is mostly that person.
// The persons a face check-in finds are their faces.
TEST_F(SimSite, TheFaceSearchesAndTheCheckInsAnswerPicturesWhoseRectangleFramesAFace)
{
    Start();
    IGroupManager* groups = Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager();
    ASSERT_NE(groups, nullptr);
    const auto copyOf = [groups](const std::string& name) -> ICamera*
    {
        // An unknown name gives a null pointer, which the assertions below report. A copy that was
        // made is the test's own and goes back through the guard.
        const auto node = CameraNamed(name);
        return node ? groups->CreateCameraCopy(node->GetID()) : nullptr;
    };
    ICamera* office = copyOf("Open Office_Office Camera");
    ICamera* lobby = copyOf("Entrance_Lobby NVR");
    const CScopeGuard destroy(
        [&]
        {
            for (ICamera* copy : {office, lobby})
            {
                if (copy != nullptr)
                {
                    groups->DestroyCameraCopy(copy);
                }
            }
        });
    ASSERT_NE(office, nullptr);
    ASSERT_NE(lobby, nullptr);
    const QDateTime now = QDateTime::currentDateTime();
    // The clock is read once, so both ends lie on the same day even if midnight passes during the
    // test. The range runs from 00:00:00 to 23:59:59 local time, written in ISO form.
    const std::string from = QDateTime(now.date(), QTime(0, 0)).toString(Qt::ISODate).toStdString();
    const std::string to = QDateTime(now.date(), QTime(23, 59, 59)).toString(Qt::ISODate).toStdString();

    // A picture with the face rectangle its record claims, in fractions of the picture's width and
    // height. The three searches deliver this same form, so one loop can check them all.
    struct Found
    {
        QImage picture;
        QRectF face;
    };
    // The pictures of the Office Camera's first face records over the HTTP interface or by JSON.
    const auto officeFaces = [&](auto& search, auto& description, auto records, std::string Rekmo::FCImageInfo::*url)
    {
        // The two searches differ in their types, in the method that lists the records and in the
        // field that holds the URL. The last two come in as member pointers, so the time range,
        // the paging and the download stay the same for both.
        description.strStartTime = from;
        description.strEndTime = to;
        std::vector<Found> found;
        // A failed search returns an empty list and is reported by the assertion in the loop over
        // the searches, under that search's name.
        if (search.SearchFCImageOnce({office}, description))
        {
            for (const Rekmo::FCImageInfo& record : (search.*records)(1, 8))
            {
                found.push_back({DevicePicture(record.*url, "admin", "Demo.Office-2031"),
                                 QRectF(record.fX, record.fY, record.fWidth, record.fHeight)});
            }
        }
        return found;
    };
    const struct
    {
        const char* road;
        std::function<std::vector<Found>()> search;
    } roads[] = {
        {"over the HTTP interface",
         [&]
         {
             Rekmo::CSearchFaceImageFileByORVIX search;
             Cravel::FCRecognitionSearchDescriptionXML description{std::string()};
             return officeFaces(search, description, &Rekmo::CSearchFaceImageFileByORVIX::GetAllSubFaces,
                                &Rekmo::FCImageInfo::strPictureUrl);
         }},
        {"by JSON",
         [&]
         {
             Rekmo::CSearchFaceImageFileByJson search;
             Cravel::CaptureSearchDescription description{std::string()};
             return officeFaces(search, description, &Rekmo::CSearchFaceImageFileByJson::GetAllSubFaceImagesByJson,
                                &Rekmo::FCImageInfo::strCapturePictureUrl);
         }},
        {"by the library's own protocol",
         [&]
         {
             Rekmo::CSearchFaceImageFile search;
             Rekmo::SearchFaceImageByFeatureParam param;
             param.iChannelNo = lobby->GetChannelNo();
             param.tBeginTime = static_cast<std::time_t>(QDateTime(now.date(), QTime(0, 0)).toSecsSinceEpoch());
             param.tEndTime = static_cast<std::time_t>(QDateTime(now.date(), QTime(23, 59, 59)).toSecsSinceEpoch());
             std::vector<Found> found;
             // This search runs in the background and is ready only when it has ended and its
             // first page holds records. If the wait runs out, the empty list fails the check
             // below.
             if (search.SearchFaceImagesByFeature(lobby, param) &&
                 WaitFor([&] { return !search.IsSearching() && !search.GetAllSubFaces(1, 8).empty(); }))
             {
                 for (const Rekmo::FaceSubImageInfo& record : search.GetAllSubFaces(1, 8))
                 {
                     // Here the record brings the picture along in memory, with no URL to fetch.
                     // It is decoded while the search object still lives, and the result keeps
                     // only the decoded image.
                     const Rekmo::SubImageInfo& head = record.struHead;
                     found.push_back({HeldPicture(head), QRectF(head.fX, head.fY, head.fWidth, head.fHeight)});
                 }
             }
             return found;
         }},
    };
    for (const auto& road : roads)
    {
        SCOPED_TRACE(road.road);
        const std::vector<Found> found = road.search();
        // Without this, a search that found nothing would skip the checks below and pass.
        ASSERT_FALSE(found.empty());
        for (const Found& each : found)
        {
            ASSERT_FALSE(each.picture.isNull());
            EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(each.face)) << "the face lies within the picture";
            EXPECT_GT(each.face.width(), 0);
            EXPECT_GT(SkinShare(each.picture, each.face), 0.4) << "a face fills the rectangle";
            // The tile covers up to nine times the area of the face, so its limit is far lower: a
            // face half of whose pixels are skin still gives 0.5 / 9, about 0.056.
            EXPECT_GT(SkinShare(each.picture, TileCut(each.face)), 0.05) << "the tile shows that face";
        }
    }

    tagDAXO_DEVICEINFO_V30 info;
    const int loginID = DAXO_Login_V30("192.0.2.21", 8000, "admin", "Demo.Office-2031", &info);
    ASSERT_GE(loginID, 0);
    const CScopeGuard logout([&] { DAXO_Logout_V30(loginID); });
    Cravel::FDLibSearchDescription request{std::string()};
    request.strFDID = "1";
    request.strChannels = "1";
    request.uiPageSize = 18;
    request.iMaxResults = -1;
    request.strStartTime = from;
    request.strEndTime = to;
    Cravel::FDLibSearchResult result{std::string()};
    unsigned int status = 0;
    // The same request is repeated until the device reports 100 percent. After ten questions the
    // loop gives up and the assertion below shows how far the search came.
    for (int asked = 0; asked < 10 && result.iProgress < 100; ++asked)
    {
        ASSERT_TRUE(Cravel::JsonConfigApp::GetFDLibFCSearchByJson(request, result, status, loginID));
    }
    ASSERT_EQ(result.iProgress, 100);
    ASSERT_EQ(result.vecMatches.size(), 18u);
    for (const Cravel::FDLibMatch& match : result.vecMatches)
    {
        ASSERT_FALSE(match.vecPersons.empty());
        const Cravel::FDLibPerson& person = match.vecPersons.front();
        SCOPED_TRACE(person.strName);
        ASSERT_FALSE(person.vecPictures.empty());
        const QImage picture = DevicePicture(person.vecPictures.front().strURL, "admin", "Demo.Office-2031");
        ASSERT_FALSE(picture.isNull());
        // No face rectangle is used for these pictures, so a fixed middle part is measured. In a
        // square of 240 pixels it would be the columns 96 to 143 and the rows 84 to 179.
        EXPECT_GT(SkinShare(picture, QRectF(0.4, 0.35, 0.2, 0.4)), 0.6) << "the face fills the middle";
    }
}

TEST_F(SimSite, TheOfficeCameraCountsPeopleBesideItsOwnFaceSearchCapabilities)
{
    Start();
    tagDAXO_DEVICEINFO_V30 info;
    const int loginID = DAXO_Login_V30("192.0.2.21", 8000, "admin", "Demo.Office-2031", &info);
    ASSERT_GE(loginID, 0);
    const CScopeGuard logout([&] { DAXO_Logout_V30(loginID); });
    // The device's own capability members must not take the counting its channel was seeded with.
    Cravel::VcaAbility vca;
    unsigned int status = 0;
    // Both capabilities are asked over one login: the counting of channel 1 with its two modes in
    // this order, then the face library of the device as a whole.
    ASSERT_TRUE(Cravel::VcaAbility::GetVcaAbility(vca, status, loginID, 1));
    EXPECT_TRUE(vca.bPeopleCounting);
    EXPECT_THAT(vca.vecPeopleCountingModes, ElementsAre("smart", "professionalIntelligence"));
    Cravel::FaceDataLibraryCap face{std::string()};
    ASSERT_TRUE(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(face, status, loginID));
    EXPECT_TRUE(face.supportFCSearchByORVIX);
}

TEST_F(SimSite, TheOfficeCameraCountsThePeopleQueuingInThreeRegionsAndOtherDevicesRefuse)
{
    Start();
    tagDAXO_DEVICEINFO_V30 info;
    const int office = DAXO_Login_V30("192.0.2.21", 8000, "admin", "Demo.Office-2031", &info);
    ASSERT_GE(office, 0);
    const CScopeGuard logout([&] { DAXO_Logout_V30(office); });
    Cravel::WaitInLineDataSearchCap cap{std::string()};
    unsigned int error = 0;
    ASSERT_TRUE(Cravel::JsonCapApp::GetWaitInLineDataSearchCap(cap, error, office, 1));
    EXPECT_TRUE(cap.bQueueCountingSupport);
    EXPECT_TRUE(cap.bQueueTimeSupport);
    Cravel::PersonQueueCountingDescription description;
    description.strType = "waitTime";
    description.strReportType = "daily";
    description.strTimeStart = "2026-12-14T00:00:00.000Z";
    description.vecRegionID = {1, 2, 3};
    description.vecRanges = {{-1, 300}};
    Cravel::PersonQueueCountingResult result{std::string()};
    ASSERT_TRUE(Cravel::JsonConfigApp::SearchPersonQueueCounting(description, result, error, office, 1));
    // One series for each of the three regions asked for, in a daily report of 24 values. Regions
    // 1 and 2 must differ, which rules out one series repeated for all.
    ASSERT_EQ(result.vecSeries.size(), 3u);
    EXPECT_EQ(result.vecSeries[2].size(), 24u);
    EXPECT_NE(result.vecSeries[0], result.vecSeries[1]);

    const int dome = DAXO_Login_V30("192.0.2.22", 8000, "admin", "Demo.Dome-2031", &info);
    ASSERT_GE(dome, 0);
    const CScopeGuard logoutDome([&] { DAXO_Logout_V30(dome); });
    // Refusing means both a false return and the error number. The yard recorder's refusal of face
    // statistics in the next test ends with the same number.
    EXPECT_FALSE(Cravel::JsonCapApp::GetWaitInLineDataSearchCap(cap, error, dome, 1));
    EXPECT_EQ(error, 23u);
}

} // namespace

TEST_F(SimSite, TheOfficeCameraCountsTheFacesItCapturesAndTheYardRecorderDoesNot)
{
    Start();
    tagDAXO_DEVICEINFO_V30 info;
    const int office = DAXO_Login_V30("192.0.2.21", 8000, "admin", "Demo.Office-2031", &info);
    ASSERT_GE(office, 0);
    const CScopeGuard logoutOffice([&] { DAXO_Logout_V30(office); });
    Cravel::VcaAbility vca;
    unsigned int status = 0;
    ASSERT_TRUE(Cravel::VcaAbility::GetVcaAbility(vca, status, office, 1));
    EXPECT_TRUE(vca.bSupport);
    EXPECT_TRUE(vca.bFaceCaptureStatistics);
    EXPECT_TRUE(vca.bPeopleCounting);

    // A day of 24 records after a first "still working"; the age groups and genders add up to the people.
    tagDAXO_FACECAPTURE_STATISTICS_COND condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = 1;
    condition.struStartTime = {2026, 12, 14, 0, 0, 0, 0};
    condition.byReportType = 1;
    condition.byStatisticsType = 7;
    // No callback is passed, so the records are fetched one by one in the loop below. The handle
    // has to be stopped afterwards, also when the records have run out.
    const long handle = DAXO_StartRemoteConfig(office, DAXO_GET_FACECAPTURE_STATISTICS, &condition, sizeof(condition),
                                               nullptr, nullptr);
    ASSERT_GE(handle, 0);
    std::vector<tagDAXO_FACECAPTURE_STATISTICS_RECORD> records;
    int waits = 0;
    // Three outcomes: a wait is counted and asked again, a success stores one record, and any
    // other answer ends the loop and has to be the regular finish. Exactly one wait is expected
    // over the whole fetch.
    for (;;)
    {
        tagDAXO_FACECAPTURE_STATISTICS_RECORD record;
        record.dwSize = sizeof(record);
        const int answer = DAXO_GetNextRemoteConfig(handle, &record, sizeof(record));
        if (answer == DAXO_GET_NEXT_STATUS_NEED_WAIT)
        {
            ++waits;
            continue;
        }
        if (answer != DAXO_GET_NEXT_STATUS_SUCCESS)
        {
            EXPECT_EQ(answer, DAXO_GET_NEXT_STATUS_FINISH);
            break;
        }
        records.push_back(record);
    }
    EXPECT_TRUE(DAXO_StopRemoteConfig(handle));
    EXPECT_EQ(waits, 1);
    ASSERT_EQ(records.size(), 24u);
    for (const tagDAXO_FACECAPTURE_STATISTICS_RECORD& record : records)
    {
        std::uint32_t ages = 0;
        for (std::uint32_t count : record.dwAgeGroupNum)
        {
            ages += count;
        }
        // Each record has to agree with itself: the age groups add up to the people, and so do the
        // two genders. This holds for hours without people too, where all the sums are 0.
        EXPECT_EQ(ages, record.dwPeopleNum);
        EXPECT_EQ(record.dwMaleNum + record.dwFemaleNum, record.dwPeopleNum);
    }
    // The records follow the hours of the day, so index 12 is noon and index 2 the night. More
    // people at noon shows that the counts vary over the day.
    EXPECT_GT(records[12].dwPeopleNum, records[2].dwPeopleNum);

    // The recorder's channels do not count faces: their capability lacks the flag and the device refuses.
    const int yard = DAXO_Login_V30("192.0.2.12", 8000, "admin", "Demo.Yard-2031", &info);
    ASSERT_GE(yard, 0);
    const CScopeGuard logoutYard([&] { DAXO_Logout_V30(yard); });
    Cravel::VcaAbility recorder;
    // Either outcome is right for the recorder: the capability cannot be read, or it is read and
    // lacks the flag. The flag is looked at only after a successful read.
    const bool read = Cravel::VcaAbility::GetVcaAbility(recorder, status, yard, 1);
    EXPECT_FALSE(read && recorder.bFaceCaptureStatistics);
    EXPECT_LT(
        DAXO_StartRemoteConfig(yard, DAXO_GET_FACECAPTURE_STATISTICS, &condition, sizeof(condition), nullptr, nullptr),
        0);
    // Asked directly after the refused start, since another SDK call could change the last error.
    // The refused start gave no handle, so there is nothing to stop.
    EXPECT_EQ(DAXO_GetLastError(), 23u);
}

// The traffic camera's vehicle information describes the vehicles of its vehicle detection captures: for each
// captured plate one record with the capture's time, a named country and a match result, and no other vehicle.
TEST_F(SimSite, TheTrafficCamerasVehicleRecordsAreThoseOfItsVehicleDetectionCaptures)
{
    Start();
    tagDAXO_DEVICEINFO_V30 info;
    const int traffic = DAXO_Login_V30("192.0.2.28", 8000, "admin", "Demo.Traffic-2031", &info);
    ASSERT_GE(traffic, 0);
    const CScopeGuard logout([&] { DAXO_Logout_V30(traffic); });
    const QDate today = QDate::currentDate();
    // The two interfaces give their times in fields of different integer types, so this takes any
    // of them and reduces both to the same text: 9, 5 and 7 become 09:05:07. The date is left out
    // because both searches cover today only.
    const auto moment = [](auto year, auto month, auto day, auto hour, auto minute, auto second)
    {
        return QDateTime(QDate(int(year), int(month), int(day)), QTime(int(hour), int(minute), int(second)))
            .toString(QStringLiteral("HH:mm:ss"))
            .toStdString();
    };

    DAXO_FIND_PICTURE_PARAM condition;
    condition.dwSize = sizeof(condition);
    condition.lChannel = 1;
    condition.byFileType = 27;
    condition.byProvince = 255;
    // The conversions are needed because the braces do not allow an int to be narrowed silently.
    // The vehicle condition below needs its casts for the same reason, with smaller types.
    condition.struStartTime = {unsigned(today.year()), unsigned(today.month()), unsigned(today.day()), 0, 0, 0};
    condition.struStopTime = {unsigned(today.year()), unsigned(today.month()), unsigned(today.day()), 23, 59, 59};
    const long search = DAXO_FindPicture(traffic, &condition);
    ASSERT_GE(search, 0);
    std::map<std::string, std::string> captured; // plate -> time
    for (;;)
    {
        DAXO_FIND_PICTURE picture;
        const int status = DAXO_FindNextPicture(search, &picture);
        // Still searching means asking again; any answer other than that or a success ends the
        // loop, the end of the list as well as an error. The count of four below tells whether the
        // list was complete.
        if (status == DAXO_FIND_PICTURE_SEARCHING)
        {
            continue;
        }
        if (status != DAXO_FIND_PICTURE_SUCCESS)
        {
            break;
        }
        const DAXO_TIME& at = picture.struTime;
        // The plate is a field of fixed size that need not end with a zero when it is full, so the
        // length is limited to the field. For a plate that comes twice, emplace keeps the first
        // time, here and in the records below.
        captured.emplace(std::string(picture.sLicense, strnlen(picture.sLicense, sizeof(picture.sLicense))),
                         moment(at.dwYear, at.dwMonth, at.dwDay, at.dwHour, at.dwMinute, at.dwSecond));
    }
    DAXO_CloseFindPicture(search);
    ASSERT_EQ(captured.size(), 4u);

    // Gathers what the SDK delivers through its callback, which may run on another thread: the
    // mutex guards the records, and the atomic flag tells the waiting test that the delivery is
    // over.
    struct Fetch
    {
        std::mutex mutex;
        std::vector<DAXO_VEHICLE_INFO_CFG> records;
        std::atomic<bool> done{false};
        // Static because the SDK takes a plain function pointer. The object it works on comes back
        // through the user pointer given at the start.
        static void Callback(unsigned int type, void* data, unsigned int length, void* user)
        {
            auto* fetch = static_cast<Fetch*>(user);
            // The length is compared with the record's size before the copy, so a block of another
            // size is passed over and never read as a record.
            if (type == DAXO_CALLBACK_TYPE_DATA && length == sizeof(DAXO_VEHICLE_INFO_CFG))
            {
                DAXO_VEHICLE_INFO_CFG record;
                std::memcpy(&record, data, sizeof(record));
                std::lock_guard<std::mutex> lock(fetch->mutex);
                fetch->records.push_back(record);
            }
            else if (type == DAXO_CALLBACK_TYPE_STATUS)
            {
                fetch->done = true;
            }
        }
    } fetch;
    DAXO_VEHICLE_INFO_COND wanted{};
    wanted.dwSize = sizeof(wanted);
    wanted.struStartTime = {static_cast<unsigned short>(today.year()),
                            static_cast<unsigned char>(today.month()),
                            static_cast<unsigned char>(today.day()),
                            0,
                            0,
                            0,
                            0};
    wanted.struEndTime = {static_cast<unsigned short>(today.year()),
                          static_cast<unsigned char>(today.month()),
                          static_cast<unsigned char>(today.day()),
                          23,
                          59,
                          59,
                          0};
    wanted.lChannel = 1;
    wanted.byFixed = 255;
    const long handle =
        DAXO_StartRemoteConfig(traffic, DAXO_GET_VEHICLE_INFO, &wanted, sizeof(wanted), &Fetch::Callback, &fetch);
    ASSERT_GE(handle, 0);
    // Declared after the gathering object and therefore run before that object is destroyed, so
    // the callback's target lives until the request is stopped. The lock taken later is released
    // even earlier, so stopping never happens with the mutex held.
    const CScopeGuard stop([&] { DAXO_StopRemoteConfig(handle); });
    ASSERT_TRUE(WaitFor([&] { return fetch.done.load(); }));

    std::lock_guard<std::mutex> lock(fetch.mutex);
    std::map<std::string, std::string> recorded;
    for (const DAXO_VEHICLE_INFO_CFG& record : fetch.records)
    {
        const std::string plate(record.sLicense, strnlen(record.sLicense, sizeof(record.sLicense)));
        SCOPED_TRACE(plate);
        const tagDAXO_TIME_EX& at = record.struCaptureTime;
        recorded.emplace(plate, moment(at.wYear, at.byMonth, at.byDay, at.byHour, at.byMinute, at.bySecond));
        EXPECT_TRUE(record.byCountry <= 54) << int(record.byCountry);
        EXPECT_TRUE(record.byMatchResult >= 1 && record.byMatchResult <= 3) << int(record.byMatchResult);
    }
    // Comparing the maps works both ways: a captured plate without a record, a record for an
    // uncaptured vehicle and a differing time each fail. The count of four above keeps two empty
    // maps from passing.
    EXPECT_EQ(recorded, captured);
}

} // namespace tessel::test
