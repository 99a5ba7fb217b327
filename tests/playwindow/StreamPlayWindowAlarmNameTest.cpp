// The alarm name that the facade gives each alarm event it publishes, and the alarm mark it brings to the play
// window of the camera in alarm: the state bar marks only an alarm with a name.

#include "tests/playwindow/StreamPlayWindowTest.h"

#include "controller/Plugin/ControllerAlarmListener.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "tests/support/Wait.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include <PluginAPI/Plugin/IAlarmCenter.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Pendra/PreviewICamera.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
// Keeps the listener the facade registers, so that a test hands it alarms as the alarm centre does.
class CHandingAlarmCenter : public IAlarmCenter
{
public:
    // Holds a single listener without owning it; a second registration would replace the first.
    bool RegisterListener(IAlarmListener* listener) override
    {
        m_pListener = listener;
        return true;
    }
    bool UnregisterListener(IAlarmListener* listener) override
    {
        // Clears the slot just for the listener it holds, so a late call for a replaced listener
        // does not drop the current one.
        if (m_pListener == listener)
        {
            m_pListener = nullptr;
        }
        return true;
    }

    // Null until the facade starts listening, which is why the tests assert it before handing over
    // an alarm.
    IAlarmListener* m_pListener = nullptr;
};

// Takes the identifiers from the camera itself, so that the play window showing this camera
// recognizes the alarm as its own.
std::unique_ptr<CChannelAlarm> AlarmOf(Alarm::AlarmType type, const ICamera& camera)
{
    auto alarm = std::make_unique<CChannelAlarm>(type, camera.GetDeviceGUID(), "Yard", Device::ENCODE_DEVICE,
                                                 camera.GetPluginID(), 1000, camera.GetChannelGUID(),
                                                 camera.GetCameraName(), 0, 0);
    // The constructor call above passes the camera's GUID and plug-in but not its ID, so the ID is
    // set separately.
    alarm->SetCameraID(camera.GetCameraID());
    return alarm;
}

// The names of the events the facade publishes, in order.
class CHeardNames
{
public:
    // With the facade as context object the lambda runs in the facade's thread, so events raised
    // elsewhere are queued and reach the vector when that thread processes them.
    explicit CHeardNames(CPublicClientController& facade)
    {
        m_connection =
            QObject::connect(&facade, &CPublicClientController::SignalClientAlarmEvent, &facade,
                             [this](QObject* event)
                             {
                                 const auto* pool = qobject_cast<Vistrel::CClientAlarmEventPool*>(event);
                                 // An object of another type is recorded as "(none)" instead of
                                 // being skipped: the count still rises and the comparison of
                                 // names fails visibly.
                                 names.push_back(pool != nullptr ? pool->GetAlarmName().toStdString() : "(none)");
                             });
    }
    // The lambda captures this object, and the facade outlives it in these tests, so the
    // connection has to end here.
    ~CHeardNames() { QObject::disconnect(m_connection); }

    std::vector<std::string> names;

private:
    QMetaObject::Connection m_connection;
};

struct NameCase
{
    Alarm::AlarmType type;
    // Empty for a type without a text, such as 100105; the event is still published.
    const char* name;
};

TEST(FacadeAlarmName, EachPublishedEventCarriesTheTextOfItsType)
{
    const std::vector<NameCase> cases = {
        {Alarm::AlarmMotionDetection, "Motion Detection Alarm"},
        {static_cast<Alarm::AlarmType>(2), "Video lost Alarm"},
        {static_cast<Alarm::AlarmType>(0), "Sensor Alarm"},
        {static_cast<Alarm::AlarmType>(100110), "Body Thermometry Alarm"},
        {static_cast<Alarm::AlarmType>(100105), ""},
    };
    // Declared before the facade and so destroyed after it, because the facade holds its address.
    CHandingAlarmCenter center;
    CPublicClientController facade;
    // The setup order is kept throughout: attach the listener, set the name source, initialize
    // with the alarm centre, then start listening, which registers the listener the test calls.
    tessel::CControllerAlarmListener::Attach(facade);
    facade.SetAlarmNameSource(&com::AlarmTypeToString);
    facade.InitController(nullptr, nullptr, &center, nullptr);
    facade.StartListenAlarm();
    ASSERT_NE(center.m_pListener, nullptr);
    CHeardNames heard(facade);
    for (const NameCase& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.type));
        // Emptied for each type, so the wait for three names below counts the events of this type
        // alone.
        heard.names.clear();
        CChannelAlarm alarm(test.type, "recorder", "Yard", Device::ENCODE_DEVICE, "norv-plugin", 1000, "gate-channel",
                            "Gate", 0, 0);
        center.m_pListener->BeginAlarm(&alarm);
        center.m_pListener->AlarmPulseCallBack(&alarm);
        center.m_pListener->EndAlarm(&alarm);
        // The events may arrive after the calls return. Waiting here also keeps the local alarm
        // alive until all three have been heard.
        ASSERT_TRUE(WaitFor([&] { return heard.names.size() == 3; }));
        EXPECT_EQ(heard.names, std::vector<std::string>(3, test.name)) << "start, pulse and end";
    }
    // Listening stops before the controller is shut down, and both happen while the alarm centre
    // still exists.
    facade.UninitAlarmListener();
    facade.UninitController();
}

TEST(FacadeAlarmName, WithoutANameSourceTheNameIsEmpty)
{
    CHandingAlarmCenter center;
    CPublicClientController facade;
    // The same setup as above except that no name source is set.
    tessel::CControllerAlarmListener::Attach(facade);
    facade.InitController(nullptr, nullptr, &center, nullptr);
    facade.StartListenAlarm();
    ASSERT_NE(center.m_pListener, nullptr);
    CHeardNames heard(facade);
    CChannelAlarm alarm(Alarm::AlarmMotionDetection, "recorder", "Yard", Device::ENCODE_DEVICE, "norv-plugin", 1000,
                        "gate-channel", "Gate", 0, 0);
    center.m_pListener->BeginAlarm(&alarm);
    // Waits for a real event, so the empty name below belongs to a published alarm and names[0]
    // exists.
    ASSERT_TRUE(WaitFor([&] { return heard.names.size() == 1; }));
    EXPECT_EQ(heard.names[0], "");
    facade.UninitAlarmListener();
    facade.UninitController();
}

// The play window of camera "Gate" with the facade listening at an alarm centre and naming alarm types as the
// client does.
class CPlayWindowAlarmMarkTest : public CStreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        CStreamPlayWindowTest::SetUp();
        tessel::CControllerAlarmListener::Attach(*m_pFacade);
        m_pFacade->SetAlarmNameSource(&com::AlarmTypeToString);
        // Initializes the facade with this fixture's alarm centre, which has to be in place before
        // listening starts.
        m_pFacade->InitController(&m_system, nullptr, &m_center, nullptr);
        m_pFacade->StartListenAlarm();
    }

    void TearDown() override
    {
        // m_center belongs to this class and is destroyed before the base fixture's members, so
        // the facade must stop listening to it first.
        m_pFacade->UninitAlarmListener();
        CStreamPlayWindowTest::TearDown();
    }

    // Finds the label by its Qt object name and yields null if the state bar has no such child.
    QLabel* AlarmMark() const { return StateBar()->findChild<QLabel*>(QStringLiteral("m_pLabAlarmState")); }

    CHandingAlarmCenter m_center;
};
using PlayWindowAlarmMark = CPlayWindowAlarmMarkTest;

TEST_F(PlayWindowAlarmMark, AnAlarmOfTheCameraShownMarksTheWindowWithTheAlarmsName)
{
    ASSERT_NE(m_center.m_pListener, nullptr);
    ICamera* camera = m_plugin.ConverIdToPointer(kCameraID);
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    // The stop action becomes enabled once live view runs; the mark is examined from then on, so
    // that the alarm meets a window already showing the camera.
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    QLabel* mark = AlarmMark();
    ASSERT_NE(mark, nullptr);
    // The mark must start hidden, or its appearance below would prove nothing.
    EXPECT_TRUE(mark->isHidden());

    const auto alarm = AlarmOf(Alarm::AlarmMotionDetection, *camera);
    m_center.m_pListener->BeginAlarm(alarm.get());
    ASSERT_TRUE(WaitFor([&] { return !mark->isHidden(); })) << "the alarm mark shows";
    EXPECT_EQ(mark->toolTip().toStdString(), "Motion Detection Alarm");

    // The same alarm object is passed to the end, so type, channel and plug-in match the start.
    m_center.m_pListener->EndAlarm(alarm.get());
    ASSERT_TRUE(WaitFor([&] { return mark->isHidden(); })) << "the end takes the mark away";
}

TEST_F(PlayWindowAlarmMark, AnAlarmActiveWhenLiveViewStartsMarksTheWindow)
{
    ASSERT_NE(m_center.m_pListener, nullptr);
    ICamera* camera = m_plugin.ConverIdToPointer(kCameraID);
    CHeardNames heard(*m_pFacade);
    const auto alarm = AlarmOf(static_cast<Alarm::AlarmType>(2), *camera);
    m_center.m_pListener->BeginAlarm(alarm.get());
    // The alarm must have been published before live view starts. Otherwise the mark could come
    // from the event itself and not from the window picking up an alarm that was already active.
    ASSERT_TRUE(WaitFor([&] { return heard.names.size() == 1; }));

    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    ASSERT_TRUE(WaitFor([&] { return !AlarmMark()->isHidden(); })) << "the mark is restored at the start";
    EXPECT_EQ(AlarmMark()->toolTip().toStdString(), "Video lost Alarm");
    m_center.m_pListener->EndAlarm(alarm.get());
    // An alarm picked up at the start has to end like one that began during live view: its end
    // event hides the mark.
    ASSERT_TRUE(WaitFor([&] { return AlarmMark()->isHidden(); }));
}
} // namespace
} // namespace tessel::test
