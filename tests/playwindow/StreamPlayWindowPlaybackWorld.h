/*
 * Builds a simulated recorder, logs in to it and wraps its channel as a camera that a play window
 * can look up by ID. SetUp prepares the recorder, the camera and the playback simulation but no
 * window, so a test first calls MakeWindow with its playback plug-in and may then call StartLive.
 * MakeWindow empties the journal last, so Searches and Starts list what was called after the
 * window was built. PlaybackShown instead follows the window's play type signal, collected in
 * m_playTypes.
 */
#pragma once
// A play window over a simulated recorder "Depot" that records all day on channel 1 and whose clock stands at
// 14 December 2026 10:00:00, with camera 5 "Dock" of that channel; the playback plug-in is the test's.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/LiveViewPlaybackPlugin.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include "playwindow/ui/StreamPlayWindow.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Pendra/PreviewICamera.h>
#include <Rekmo/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtWidgets/QLabel>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
// Hands the window whatever times the test last wrote into the fields, so they can be changed
// while one window lives.
class CTimesPlugin : public CLiveViewPlaybackPlugin
{
public:
    std::int64_t m_start = 0;
    std::int64_t m_end = 0;
    std::int64_t m_event = 0;
    std::int64_t GetPlaybackStartTime() override { return m_start; }
    std::int64_t GetPlaybackEndTime() override { return m_end; }
    std::int64_t GetPlaybackEventTime() override { return m_event; }
};

// Takes the moment in the machine's local time zone, as QDateTime does when given none: At(14, 10)
// is 10:00:00 on the recorder's day. A day outside 1 to 31 makes the date invalid and the result
// meaningless.
inline qint64 At(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

class CStreamPlayWindowPlaybackWorld : public CLiveViewWorldTest
{
protected:
    static constexpr const char* kDepotAddress = "192.0.2.41";
    static constexpr unsigned int kDockID = 5;

    void SetUp() override
    {
        // The base comes first, since m_plugin, m_pPlayWindow and PathOf used below belong to it.
        CLiveViewWorldTest::SetUp();
        m_pPlayWindow->hide();
        RekmoSim::Reset();
        RekmoSim::SetFolders(PathOf("capture"), PathOf("video"));
        // The playback simulation learns a camera's login and channel through this reader. A null
        // camera gives no record instead of being dereferenced.
        RekmoSim::SetCameraReader(
            [](const tessel::ICamera* camera) -> std::optional<Rekmo::CameraRecord>
            {
                if (camera == nullptr)
                {
                    return std::nullopt;
                }
                Rekmo::CameraRecord record;
                record.uCameraID = camera->GetCameraID();
                record.strCameraName = camera->GetCameraName();
                record.iUserID = camera->GetUserID();
                record.iChannelNo = camera->GetChannelNo();
                record.anySystemCamera = camera->ToStruct();
                return record;
            });

        DaxoSim::Device depot;
        depot.kind = DaxoSim::DeviceKind::Recorder;
        depot.name = "Depot";
        depot.address = kDepotAddress;
        depot.port = kPort;
        depot.userName = "operator";
        depot.password = "demo-secret";
        DaxoSim::Channel channel;
        channel.number = 1;
        channel.name = "Dock";
        // The segment runs from second 0 to 24 * 3600 = 86400, the whole day, so a test's times
        // need not be fitted to gaps.
        channel.schedule.push_back(DaxoSim::RecordSegment{0x7F, 0, 24 * 3600, 0});
        depot.channels.push_back(channel);
        depot.clock = DAXO_TIME{2026, 12, 14, 10, 0, 0};
        DaxoSim::AddDevice(depot);
        tagDAXO_DEVICEINFO_V30 info{};
        // The login must follow AddDevice and repeat its address, port, user name and password. If
        // it fails, the assertion leaves SetUp here and m_pCamera stays null.
        m_iDepotLogin = DAXO_Login_V30(kDepotAddress, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(m_iDepotLogin, 0);

        CameraStruct record;
        record.uiCameraID = kDockID;
        record.strCameraName = "Dock";
        record.iUserID = m_iDepotLogin;
        record.iChannelNo = 1;
        record.iChannelType = 1;
        record.uiDeviceID = 9;
        record.strDeviceGUID = "depot-guid";
        record.eDeviceCategory = Device::ENCODE_DEVICE;
        record.iDeviceType = 3;
        record.strSN = "DEPOT001";
        m_pCamera = std::make_unique<CLiveViewCamera>(record);
        // The plug-in gets a plain pointer; m_pCamera keeps the ownership, so the camera has to
        // leave the plug-in before it is deleted.
        m_plugin.Add(m_pCamera.get());
    }

    // The order matters: the window goes while its camera can still be looked up, then the plug-in
    // drops its pointer, and only then is the camera deleted.
    void TearDown() override
    {
        m_pWindow.reset();
        m_plugin.Remove(kDockID);
        m_pCamera.reset();
        RekmoSim::Reset();
        CLiveViewWorldTest::TearDown();
    }

    void MakeWindow(CLiveViewPlaybackPlugin* playbackPlugin)
    {
        QList<CLiveViewMenuMgr::LiveViewActionType> live;
        for (const int type : {3, 4, 9, 10, 11, 13, 16, 17, 30, 31})
        {
            live << static_cast<CLiveViewMenuMgr::LiveViewActionType>(type);
        }
        QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
        for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 22, 23, 28})
        {
            playback << static_cast<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>(type);
        }
        // On a second call the new window is built before the old one is destroyed, so both exist
        // for a moment.
        m_pWindow = std::make_unique<CStreamPlayWindow>(live, playback, &m_plugin, playbackPlugin);
        m_pWindow->resize(402, 302);
        m_pWindow->move(0, 0);
        m_pWindow->show();
        QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalPlayTypeChanged, m_pWindow.get(),
                         [this](bool playback) { m_playTypes.push_back(playback); });
        // Drops what building and showing the window logged.
        Journal::Clear();
    }

    void StartLive()
    {
        // The started state comes from the preview's thread after the stream runs; until the window has
        // handled it, it could still take a playback begun meanwhile back to the live picture.
        bool started = false;
        // Connected before the start, so that an early started state is not missed. State 0 is the
        // started state.
        const QMetaObject::Connection watch = QObject::connect(
            m_pWindow.get(), &CStreamPlayWindow::SignalUpdateLiveViewState, m_pWindow.get(),
            [&started](const OxelPlayWindow::CLiveViewEvent& event) { started = started || event.GetState() == 0; });
        const bool running = m_pWindow->StartLiveView(kDockID, static_cast<Pendra::CBasePreview::StreamType>(100)) &&
                             WaitFor([&] { return Previewing() && started; });
        // The lambda refers to the local variable started, so the connection must end before this
        // method returns. The assertion stands after it because a failing one returns at once.
        QObject::disconnect(watch);
        ASSERT_TRUE(running);
    }

    // Reads the controller's own pointer; having no preview counts as not previewing, so this can
    // be polled during a start.
    bool Previewing() const
    {
        const Pendra::CPreviewICamera* preview = m_pWindow->m_pLiveViewController->m_pPreview;
        return preview != nullptr && preview->IsPreview();
    }

    OxelPlayWindow::CInstantPlaybackDisplayWnd* PlaybackWnd() const
    {
        // The search goes by type through the whole child tree and gives null when there is no
        // such widget.
        return m_pWindow->findChild<OxelPlayWindow::CInstantPlaybackDisplayWnd*>();
    }
    OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider* Bar() const
    {
        return m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    }
    QWidget* LiveWindow() const { return m_pWindow->findChild<QWidget*>(QStringLiteral("m_pLiveViewWindow")); }
    QLabel* StateLabel(const char* name) const { return m_pWindow->findChild<QLabel*>(QString::fromLatin1(name)); }

    // The (begin, end) of the searches and the start moments of the playbacks, in order.
    static std::vector<std::pair<long long, long long>> Searches()
    {
        std::vector<std::pair<long long, long long>> found;
        for (const std::string& args : Calls("SearchRecordFiles"))
        {
            long long begin = 0;
            long long end = 0;
            // Skips the first argument up to its comma, then reads two numbers: "7, 100, 200"
            // gives (100, 200). Text that does not fit leaves the zeros.
            std::sscanf(args.c_str(), "%*[^,], %lld, %lld", &begin, &end);
            found.emplace_back(begin, end);
        }
        return found;
    }
    static std::vector<long long> Starts()
    {
        std::vector<long long> found;
        for (const std::string& args : Calls("StartSequencePlayback"))
        {
            long long at = 0;
            std::sscanf(args.c_str(), "%*[^,], %lld", &at);
            found.push_back(at);
        }
        return found;
    }

    bool PlaybackShown() const
    {
        // The last change decides: after true, false the playback is not shown. The empty check
        // must come first, as back() on an empty vector is undefined.
        const bool shown = WaitFor([this] { return !m_playTypes.empty() && m_playTypes.back(); });
        if (!shown)
        {
            // What the stand-ins were asked, for a start that never came.
            std::fprintf(stderr, "playback not shown after %zu play type changes; calls:\n", m_playTypes.size());
            for (const Journal::Entry& entry : Journal::Entries())
            {
                std::fprintf(stderr, "  %s(%s)\n", entry.name.c_str(), entry.args.c_str());
            }
        }
        return shown;
    }

    // Negative until SetUp has logged in.
    int m_iDepotLogin = -1;
    std::unique_ptr<CLiveViewCamera> m_pCamera;
    std::unique_ptr<CStreamPlayWindow> m_pWindow;
    // One entry per SignalPlayTypeChanged, true for playback. MakeWindow does not clear it.
    std::vector<bool> m_playTypes;
};

} // namespace tessel::test
