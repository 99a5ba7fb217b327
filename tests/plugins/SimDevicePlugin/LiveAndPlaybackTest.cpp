// A camera node of the demo site through the libraries the play window calls: with the plug-in loaded, the
// preview library knows the node's camera and the system settings' folders, and the playback library finds
// the recordings of the channel's schedule.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/support/ParamRecorder.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IGroupManager.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Medrion/SimStream.h>
#include <Pendra/Pendra.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/PreviewObserver.h>
#include <Pendra/Sim.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/Rekmo.h>
#include <Rekmo/SearchFileCamera.h>
#include <Rekmo/SearchObserver.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <thread>

namespace tessel::test
{
namespace
{
using SimSiteStreams = CSimSiteTest;
using ::testing::ElementsAreArray;

// The seeded network recorder's channel 2, recording all day.
const char* const kCameraName = "Reception_Lobby NVR";
const char* const kChannelName = "Reception";

class CPreviewHeard : public Pendra::CPreviewObserver, public CParamRecorder<Pendra::CPreviewObserver::Param>
{
public:
    void UpdatePreviewState(const Param& param) override { Add(param); }
};

class CSearchHeard : public Rekmo::CSearchObserver, public CParamRecorder<Rekmo::CSearchObserver::Param>
{
public:
    void UpdateSearchState(const Param& param) override { Add(param); }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (const Param& param : Params())
        {
            states.push_back(param.iState);
        }
        return states;
    }
};

bool Near(const QColor& left, const QColor& right)
{
    return std::abs(left.red() - right.red()) <= 40 && std::abs(left.green() - right.green()) <= 40 &&
           std::abs(left.blue() - right.blue()) <= 40;
}

// Of the pixels that the name's letters change in the picture, the share the frame shows as the picture
// does. The letters are painted over the moving band, so the frame's time does not matter.
double NameMatch(const QImage& frame, const QString& name)
{
    MedrionSim::Picture named;
    named.channelName = name;
    named.time = QDateTime::currentDateTime();
    MedrionSim::Picture bare = named;
    bare.channelName.clear();
    const QImage withName = MedrionSim::RenderPicture(frame.width(), frame.height(), named);
    const QImage without = MedrionSim::RenderPicture(frame.width(), frame.height(), bare);
    const QRect area(0, 0, frame.width() / 2, frame.height() / 6);
    int letters = 0;
    int shown = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            const QColor expected = withName.pixelColor(x, y);
            if (Near(expected, without.pixelColor(x, y)))
            {
                continue;
            }
            ++letters;
            shown += Near(expected, frame.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return letters > 0 ? static_cast<double>(shown) / letters : 0.0;
}

struct FoundFile
{
    long begin;
    long end;
    int recordType;
    int kind;
    bool operator==(const FoundFile& other) const
    {
        return begin == other.begin && end == other.end && recordType == other.recordType && kind == other.kind;
    }
};

void PrintTo(const FoundFile& file, std::ostream* out)
{
    *out << "{" << file.begin << ", " << file.end << ", type " << file.recordType << ", kind " << file.kind << "}";
}

TEST_F(SimSiteStreams, ACameraNodeOfTheDemoSitePreviewsSnapshotsAndFindsItsRecordings)
{
    Start();
    const auto node = CameraNamed(kCameraName);
    ASSERT_TRUE(node);
    CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    const std::string formerCapture = config->GetCaptureSavedPath();
    CScopeGuard restoreCapture([&] { config->SetCaptureSavedPath(formerCapture); });
    const std::string capture = PathOf("Pictures");
    ASSERT_TRUE(config->SetCaptureSavedPath(capture));

    // As the application start-up hands them over.
    CSystemManagerDelegate systemManager;
    IGroupManager* groupManager = Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager();
    ASSERT_TRUE(Pendra::InitPendra(nullptr, &systemManager, nullptr));
    CScopeGuard uninitPendra([] { Pendra::UninitPendra(); });
    ASSERT_TRUE(Rekmo::InitRekmo(Manager(), &systemManager, groupManager));
    CScopeGuard uninitRekmo([] { Rekmo::UninitRekmo(); });
    ICamera* camera = groupManager->CreateCameraCopy(node->GetID());
    ASSERT_NE(camera, nullptr);
    CScopeGuard destroyCamera([&] { groupManager->DestroyCameraCopy(camera); });

    QWidget display;
    display.resize(320, 240);
    display.show();
    Pendra::CPreviewICamera preview;
    CPreviewHeard states;
    ASSERT_TRUE(preview.SetParam(camera));
    ASSERT_TRUE(preview.RegisterObserver(&states));
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    ASSERT_TRUE(preview.StartPreview(reinterpret_cast<void*>(display.winId()), Pendra::CBasePreview::STREAM_MAIN))
        << DAXO_GetLastError();
    CScopeGuard stop([&] { preview.StopPreview(); });
    ASSERT_TRUE(WaitFor([&] { return !states.Params().empty(); }));
    EXPECT_EQ(states.Params().front().state, 0);
    EXPECT_EQ(states.Params().front().cameraID, node->GetID());
    EXPECT_NE(states.Threads().front(), std::this_thread::get_id());

    QImage frame;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            frame = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return NameMatch(frame, kChannelName) > 0.9;
        }))
        << NameMatch(frame, kChannelName);
    EXPECT_LT(NameMatch(frame, QStringLiteral("Lift Hall")), 0.9) << "the name check tells names apart";
    // The pattern's bars.
    for (const QColor& bar : {QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0), QColor(255, 0, 255)})
    {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
        {
            for (int x = 0; x < frame.width(); ++x)
            {
                count += Near(frame.pixelColor(x, y), bar) ? 1 : 0;
            }
        }
        EXPECT_GT(count, 2000) << bar.name().toStdString();
    }

    ASSERT_TRUE(preview.Snapshot()) << DAXO_GetLastError();
    const QFileInfo snapshot(QString::fromLocal8Bit(preview.GetLastSnapshotPath().c_str()));
    EXPECT_EQ(snapshot.absolutePath(), QDir(QString::fromStdString(capture)).absolutePath());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Reception_Lobby NVR_\\d{14}\\.jpg$")).match(snapshot.fileName()).hasMatch())
        << snapshot.fileName().toStdString();
    QImageReader reader(snapshot.absoluteFilePath());
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.read().size(), display.size());

    // Today: the channel records continuously, so the search answers one file per hour.
    const QDate today = QDate::currentDate();
    const long begin = static_cast<long>(QDateTime(today, QTime(0, 0)).toSecsSinceEpoch());
    const long end = static_cast<long>(QDateTime(today.addDays(1), QTime(0, 0)).toSecsSinceEpoch());
    std::vector<FoundFile> expected;
    for (long from = begin; from < end; from += 3600)
    {
        expected.push_back({from, std::min(from + 3600, end), DaxoSim::kRecordSchedule,
                            Rekmo::CPlaybackFile::FILE_KIND_NVR_CONTINUOUS});
    }
    Rekmo::CSearchFileCamera search;
    CSearchHeard searchStates;
    ASSERT_TRUE(search.RegisterObserver(&searchStates));
    CScopeGuard unregisterSearch(
        [&]
        {
            search.InterruptSearch();
            search.SyncUnregisterObserver(&searchStates);
        });
    Rekmo::SearchCameraRecordFilesParam request;
    request.pCamera = camera;
    request.lBeginTime = begin;
    request.lEndTime = end;
    ASSERT_TRUE(search.SearchRecordFiles(request)) << DAXO_GetLastError();
    ASSERT_TRUE(WaitFor([&] { return searchStates.States().size() >= 2; }));
    EXPECT_THAT(searchStates.States(),
                ElementsAreArray({Rekmo::CSearchObserver::SEARCH_STARTED, Rekmo::CSearchObserver::SEARCH_SUCCEEDED}));
    std::vector<Rekmo::CPlaybackFile*> files;
    ASSERT_TRUE(search.GetFiles(files));
    std::vector<FoundFile> found;
    for (const Rekmo::CPlaybackFile* file : files)
    {
        const auto* nvr = dynamic_cast<const Rekmo::CNVRContinuousFile*>(file);
        found.push_back({static_cast<long>(file->GetBeginTime()), static_cast<long>(file->GetEndTime()),
                         nvr != nullptr ? nvr->GetRecordType() : -1, file->GetFileKind()});
    }
    EXPECT_THAT(found, ElementsAreArray(expected));
}

// The readers are the plug-in's code: once it is unloaded the library must not call into it.
TEST_F(SimSiteStreams, AnUnloadedPlugInLeavesEveryCameraUnknown)
{
    Start();
    Stop();
    ASSERT_TRUE(Pendra::InitPendra(nullptr, nullptr, nullptr));
    CScopeGuard uninitPendra([] { Pendra::UninitPendra(); });
    // Never looked into without a reader.
    int token = 0;
    Pendra::CPreviewICamera preview;
    preview.SetParam(reinterpret_cast<ICamera*>(&token));
    QWidget display;
    EXPECT_FALSE(preview.StartPreview(reinterpret_cast<void*>(display.winId()), Pendra::CBasePreview::STREAM_MAIN));
    EXPECT_EQ(DAXO_GetLastError(), static_cast<unsigned int>(PendraSim::kErrorNotLoggedIn));
}
} // namespace
} // namespace tessel::test
