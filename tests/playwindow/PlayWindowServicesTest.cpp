// The play window's companions on their own: the live-view event, the menu's entries and texts, the zero-channel
// zoom record of a simulated device, the manual thermometry requests and the custom snapshot names.

#include "logical/System/SystemConfig.h"
#include "playwindow/controller/LiveView/DeviceInteroperate.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/controller/LiveView/ZeroChannelImpl.h"
#include "playwindow/ui/CustomCaptureDialog.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include <PluginAPI/Plugin/ISystemManager.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoZeroChannel.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMetaType>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using Type = CLiveViewMenuMgr::LiveViewActionType;

// Gathers the argument texts of the journal entries with this name, in journal order, so one
// comparison checks how often a call was made as well as with what. The list is empty if there was
// no such call since the journal was last cleared.
std::vector<std::string> Args(const std::string& name)
{
    std::vector<std::string> args;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            args.push_back(entry.args);
        }
    }
    return args;
}

TEST(LiveViewEventTest, CarriesTheNotificationByValueUnderItsName)
{
    const OxelPlayWindow::CLiveViewEvent empty;
    // 1000 is QEvent::User, the first type number Qt leaves to applications.
    EXPECT_EQ(empty.type(), static_cast<QEvent::Type>(1000));
    EXPECT_EQ(empty.GetState(), 1);
    EXPECT_EQ(empty.GetCameraID(), 0xFFFFFFFFu);
    EXPECT_TRUE(empty.GetText().empty());
    EXPECT_EQ(empty.GetErrorModule(), 0);
    EXPECT_EQ(empty.GetErrorCode(), 0);

    // Each value differs from the default checked above, so a field dropped by a constructor or a
    // copy shows up as its default.
    Pendra::CPreviewObserver::Param param;
    param.state = 4;
    param.cameraID = 7;
    param.text = "/videos/A_S.mp4";
    param.errorModule = 1;
    param.errorCode = 7;
    const OxelPlayWindow::CLiveViewEvent fromParam(param);
    const OxelPlayWindow::CLiveViewEvent fromValues(4, 7, "/videos/A_S.mp4", 1, 7);
    // Both ways of building the event must agree. Each one is copied and then assigned over a
    // default event, so a value has to survive both operations to pass.
    for (const auto* event : {&fromParam, &fromValues})
    {
        const OxelPlayWindow::CLiveViewEvent copy(*event);
        OxelPlayWindow::CLiveViewEvent assigned;
        assigned = copy;
        EXPECT_EQ(assigned.type(), static_cast<QEvent::Type>(1000));
        EXPECT_EQ(assigned.GetState(), 4);
        EXPECT_EQ(assigned.GetCameraID(), 7u);
        EXPECT_EQ(assigned.GetText(), "/videos/A_S.mp4");
        EXPECT_EQ(assigned.GetErrorModule(), 1);
        EXPECT_EQ(assigned.GetErrorCode(), 7);
    }
    // The lookup by name finds the type only if it was registered with Qt under exactly this
    // string, namespace included. Queued signals need such a registration to carry the event.
    EXPECT_NE(QMetaType::type("OxelPlayWindow::CLiveViewEvent"), QMetaType::UnknownType);
}

TEST(LiveViewMenuMgrTest, WindowPtzAndZoomCarryTheirOpenFlag)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    // Before CreateMenu there are no actions to ask, and the state query answers false instead of
    // failing.
    EXPECT_FALSE(menu.GetActionState(CLiveViewMenuMgr::LiveActionWindowPtz)) << "no entry yet";
    menu.SetManualThermoemtryShowState(false);
    EXPECT_TRUE(menu.IsShowManualThermometry()) << "without its entry nothing is recorded";

    // The manual thermometry entry is not in this list; the menu holds just the entries it is
    // asked for.
    menu.CreateMenu({CLiveViewMenuMgr::LiveActionWindowPtz, CLiveViewMenuMgr::LiveActionEZoom,
                     CLiveViewMenuMgr::LiveActionSound, CLiveViewMenuMgr::LiveActionCameraState});
    for (const Type type : {CLiveViewMenuMgr::LiveActionWindowPtz, CLiveViewMenuMgr::LiveActionEZoom})
    {
        EXPECT_FALSE(menu.GetActionState(type));
        EXPECT_FALSE(menu.GetAction(type)->isEnabled()) << "enabled by the start of live view";
    }
    // The two open flags are independent: setting the PTZ one leaves the zoom one off until its
    // own setter runs.
    menu.SetWindowPTZState(true);
    EXPECT_TRUE(menu.GetActionState(CLiveViewMenuMgr::LiveActionWindowPtz));
    EXPECT_FALSE(menu.GetActionState(CLiveViewMenuMgr::LiveActionEZoom));
    menu.SetEZoomState(true);
    EXPECT_TRUE(menu.GetActionState(CLiveViewMenuMgr::LiveActionEZoom));
    menu.SetSoundState(true);
    EXPECT_FALSE(menu.GetActionState(CLiveViewMenuMgr::LiveActionSound)) << "only PTZ and zoom have the flag";

    menu.SetActionEnable(CLiveViewMenuMgr::LiveActionSound, true);
    EXPECT_TRUE(menu.GetAction(CLiveViewMenuMgr::LiveActionSound)->isEnabled());
    menu.SetActionVisiable(CLiveViewMenuMgr::LiveActionCameraState, false);
    EXPECT_FALSE(menu.GetAction(CLiveViewMenuMgr::LiveActionCameraState)->isVisible());
    menu.SetStreamStateActionName(QStringLiteral("Transcoder State"));
    EXPECT_EQ(menu.GetAction(CLiveViewMenuMgr::LiveActionCameraState)->text(), QStringLiteral("Transcoder State"));

    std::vector<int> triggered;
    QObject::connect(&menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered,
                     [&](Type type, int relay, unsigned int channel)
                     {
                         // The type is stored as an int. An entry that belongs to no particular
                         // relay is reported with relay -1 and channel 1.
                         triggered.push_back(type);
                         EXPECT_EQ(relay, -1);
                         EXPECT_EQ(channel, 1u);
                     });
    menu.GetAction(CLiveViewMenuMgr::LiveActionSound)->trigger();
    // The exact list also proves that the handler ran, and ran once; without a call, the checks
    // inside it would pass unnoticed.
    EXPECT_THAT(triggered, ElementsAre(CLiveViewMenuMgr::LiveActionSound));
}

// Gives each test a fresh simulated world with one device and a valid login on it. The device's
// records live in that world, so what one test writes is gone for the next.
class ZeroChannelTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        Journal::Clear();
        // The login below must repeat the address, user name and password registered here.
        DaxoSim::Device device;
        device.address = "10.0.0.30";
        device.userName = "admin";
        device.password = "Zero.Pass-1";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30("10.0.0.30", 8000, "admin", "Zero.Pass-1", &info);
        // Handles from 0 up are valid. A fatal failure in SetUp makes googletest skip the test
        // body, so no test runs on a failed login.
        ASSERT_GE(m_login, 0);
    }

    void TearDown() override
    {
        // The reset also lifts refusals armed by a test, which would otherwise carry over to the
        // next one.
        DaxoSim::Reset();
        CAppFolderTest::TearDown();
    }

    int m_login = -1;
};

TEST_F(ZeroChannelTest, TheZoomRecordIsReadAndWrittenPerLoginAndChannel)
{
    OxelPlayWindow::CZeroChannelImpl zero(m_login, 3);
    // The four outputs start with values other than the expected ones, so an output left unwritten
    // is noticed.
    float x = -1;
    float y = -1;
    bool fullScreen = true;
    bool oneWindow = true;
    ASSERT_TRUE(zero.GetZeroState(x, y, fullScreen, oneWindow));
    // A record nobody has written yet gives the centre of the picture, 0.5 by 0.5, with both flags
    // off.
    EXPECT_FLOAT_EQ(x, 0.5F);
    EXPECT_FLOAT_EQ(y, 0.5F);
    EXPECT_FALSE(fullScreen);
    EXPECT_FALSE(oneWindow);

    Journal::Clear();
    unsigned int error = 99;
    ASSERT_TRUE(zero.SetZeroState(0.25F, 0.75F, true, error));
    // Writing is a read followed by a write of the whole record, because the device takes the
    // record only as one block. The order matters: the bytes that SetZeroState does not change
    // come from the read.
    EXPECT_EQ(Journal::Names(), (std::vector<std::string>{"DAXO_GetDVRConfig", "DAXO_SetDVRConfig"}));
    // The journal text follows the arguments of the call without its pointers: login, command,
    // channel and record size. The read and the write must name the same channel, or one channel's
    // bytes would end up in another's record.
    const std::string key = std::to_string(m_login);
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), ElementsAre(key + ", 1107, 3, 76"));
    EXPECT_THAT(Args("DAXO_SetDVRConfig"), ElementsAre(key + ", 1106, 3, 76"));
    ASSERT_TRUE(zero.GetZeroState(x, y, fullScreen, oneWindow));
    EXPECT_FLOAT_EQ(x, 0.25F);
    EXPECT_FLOAT_EQ(y, 0.75F);
    EXPECT_TRUE(fullScreen) << "zoomed into one channel";
    EXPECT_FALSE(oneWindow);

    // Another channel of the same device keeps its own record.
    OxelPlayWindow::CZeroChannelImpl other(m_login, 4);
    // The variables still hold 0.25 and true from channel 3, so the defaults seen here must come
    // from channel 4's own record.
    ASSERT_TRUE(other.GetZeroState(x, y, fullScreen, oneWindow));
    EXPECT_FLOAT_EQ(x, 0.5F);
    EXPECT_FALSE(fullScreen);
}

TEST_F(ZeroChannelTest, RefusalsGiveTheDeviceErrorAndLeaveTheOutputs)
{
    struct Refusal
    {
        const char* name;
        std::function<void()> arrange;
        int login; // -1: the test's own login
        unsigned int error;
    };
    const Refusal refusals[] = {
        {"an unknown login", [] {}, 77, DaxoSim::kErrorNotLoggedIn},
        {"a refused write", [] { DaxoSim::Fail(DaxoSim::Call::SetDVRConfig, 29); }, -1, 29},
        // Lasts until the simulated world is reset: the last case.
        {"a refused read", [] { DaxoSim::FailConfig(DAXO_GET_ZERO_ZOOMCFG, 23); }, -1, 23},
    };
    for (const Refusal& refusal : refusals)
    {
        // Arranged directly before the call, so that a refusal does not reach the cases listed
        // ahead of it.
        refusal.arrange();
        OxelPlayWindow::CZeroChannelImpl zero(refusal.login < 0 ? m_login : refusal.login, 1);
        // Starts at 0, which no case expects, so the code has to come from the failed call.
        unsigned int error = 0;
        EXPECT_FALSE(zero.SetZeroState(0.1F, 0.2F, true, error)) << refusal.name;
        EXPECT_EQ(error, refusal.error) << refusal.name;
        // Lifts the refused write so that the following case meets its own error. The refused read
        // is not lifted by this, which fixes its place at the end of the table.
        DaxoSim::Succeed(DaxoSim::Call::SetDVRConfig);
    }
    // Reading has no error output: a failure shows in the return value alone, and all four outputs
    // keep what the caller put in.
    OxelPlayWindow::CZeroChannelImpl unknown(77, 1);
    float x = 9;
    float y = 9;
    bool fullScreen = true;
    bool oneWindow = true;
    EXPECT_FALSE(unknown.GetZeroState(x, y, fullScreen, oneWindow));
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 9);
    EXPECT_TRUE(fullScreen);
    EXPECT_TRUE(oneWindow);
}

// One pair of raw record bytes with the two answers expected from it. In the cases below, layout 0
// means one window and also counts as full screen, whatever the zoom byte says; with another
// layout, only zoom 1 is full screen. So zoom 1 with layout 2 gives true and false, while zoom 2
// with layout 1 gives false twice.
struct ZeroRecordCase
{
    // The size and the two floats ahead of it take 4 bytes each, which puts this byte at 12.
    unsigned char zoom;   // byte 12
    unsigned char layout; // byte 13
    bool fullScreen;
    bool oneWindow;
};

TEST_F(ZeroChannelTest, TheZoomAndLayoutBytesGiveFullScreenAndOneWindow)
{
    const ZeroRecordCase cases[] = {
        {1, 2, true, false}, {0, 2, false, false}, {0, 0, true, true}, {1, 0, true, true}, {2, 1, false, false}};
    for (const ZeroRecordCase& test : cases)
    {
        // std::to_string takes the bytes as integers; streamed as unsigned char they would print
        // as characters.
        SCOPED_TRACE(std::to_string(test.zoom) + ", " + std::to_string(test.layout));
        tagDAXO_ZERO_ZOOMCFG record{};
        record.dwSize = sizeof(record);
        record.fX = 0.125F;
        record.fY = 0.875F;
        record.byZoom = test.zoom;
        record.byWindow = test.layout;
        // A marker in the reserved bytes, there to show whether a later write carries them over.
        record.byRes[61] = 0x5A;
        // Written with the library call itself, not with SetZeroState, so the reading is checked
        // against known bytes and not against the class's own idea of the record.
        ASSERT_TRUE(DAXO_SetDVRConfig(m_login, DAXO_SET_ZERO_ZOOMCFG, 2, &record, sizeof(record)));
        OxelPlayWindow::CZeroChannelImpl zero(m_login, 2);
        float x = 0;
        float y = 0;
        // Each flag starts as the opposite of the expected answer, so both must really be
        // assigned.
        bool fullScreen = !test.fullScreen;
        bool oneWindow = !test.oneWindow;
        ASSERT_TRUE(zero.GetZeroState(x, y, fullScreen, oneWindow));
        EXPECT_FLOAT_EQ(x, 0.125F);
        EXPECT_FLOAT_EQ(y, 0.875F);
        EXPECT_EQ(fullScreen, test.fullScreen);
        EXPECT_EQ(oneWindow, test.oneWindow);

        // A write keeps the bytes it does not set.
        unsigned int error = 0;
        ASSERT_TRUE(zero.SetZeroState(0.5F, 0.25F, false, error));
        // Read back raw, since GetZeroState shows neither the single bytes nor the reserved part.
        tagDAXO_ZERO_ZOOMCFG written{};
        unsigned int returned = 0;
        ASSERT_TRUE(DAXO_GetDVRConfig(m_login, DAXO_GET_ZERO_ZOOMCFG, 2, &written, sizeof(written), &returned));
        // Passing false stores 0 even where the byte held 1 or 2 before, while the layout stays: a
        // record with 2 and 1 becomes 0 and 1.
        EXPECT_EQ(written.byZoom, 0);
        EXPECT_EQ(written.byWindow, test.layout);
        EXPECT_EQ(written.byRes[61], 0x5A);
        EXPECT_FLOAT_EQ(written.fX, 0.5F);
        EXPECT_FLOAT_EQ(written.fY, 0.25F);
    }
}

TEST_F(ZeroChannelTest, AFailedReadWritesNothingAndReportsTheReadsCode)
{
    // Refuses the read command alone; the write command would still succeed if it were sent.
    DaxoSim::FailConfig(DAXO_GET_ZERO_ZOOMCFG, 23);
    Journal::Clear();
    OxelPlayWindow::CZeroChannelImpl zero(m_login, 1);
    unsigned int error = 0;
    EXPECT_FALSE(zero.SetZeroState(0.1F, 0.2F, true, error));
    EXPECT_EQ(error, 23u);
    // The missing write is the point: after a failed read there are no bytes to carry over, and
    // writing anyway would replace the device's record with a mostly blank one.
    EXPECT_EQ(Journal::Names(), (std::vector<std::string>{"DAXO_GetDVRConfig"}));
}

// Adds the simulated access layer to the device and login of the base fixture, since the clock can
// be set along either road. Both roads report failures through the last error, which the
// simulators' resets do not cover here, so it is cleared explicitly.
class DeviceTimeTest : public ZeroChannelTest
{
protected:
    void SetUp() override
    {
        ZeroChannelTest::SetUp();
        GantrelSim::Reset();
        Tamber::Error::SetLastError(0, 0);
        // Cleared after the base class has logged in, so that a test can expect an empty journal
        // before its first request.
        Journal::Clear();
    }

    void TearDown() override
    {
        GantrelSim::Reset();
        ZeroChannelTest::TearDown();
    }
};

TEST_F(DeviceTimeTest, TheAccessLayerSetsTheClockAndItsRefusalBecomesTheLastError)
{
    EXPECT_FALSE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTime(""));
    EXPECT_TRUE(Journal::Names().empty()) << "no request for an empty ID";
    // The refusal of an empty ID leaves the last error alone, so a caller sees only the false.
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 0}));

    EXPECT_TRUE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTime("yard-guid"));
    EXPECT_THAT(Args("DeviceSyncTime::RequestSyncTime"), ElementsAre("yard-guid"));

    // The answer is a module and a code, 3 and 17, and both reach the last error in that order.
    GantrelSim::SetSyncTimeAnswer("gate-guid", 3, 17);
    EXPECT_FALSE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTime("gate-guid"));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{3, 17}));
    // Only the code tells: a module without a code is a success.
    GantrelSim::SetSyncTimeAnswer("hall-guid", 4, 0);
    EXPECT_TRUE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTime("hall-guid"));
}

TEST_F(DeviceTimeTest, TheDeviceLibrarySetsTheClockToTheWorkstationsLocalTime)
{
    EXPECT_FALSE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTimeEx(-1));
    EXPECT_TRUE(Journal::Names().empty()) << "no device command without a login";

    // The times before and after the call bracket the one sent. All three are whole seconds, so
    // the inclusive comparison needs no tolerance.
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTimeEx(m_login));
    const std::time_t after = std::time(nullptr);
    // The last number is the size of the time record: six fields of 4 bytes, from year to second,
    // make 24.
    EXPECT_THAT(Args("DAXO_SetDVRConfig"), ElementsAre(std::to_string(m_login) + ", 432, 0, 24"));
    const std::optional<DAXO_TIME> clock = DaxoSim::LastDeviceClock(m_login);
    ASSERT_TRUE(clock.has_value());
    // std::tm counts years from 1900 and months from 0, while the device record holds them as
    // written: year 2026 and month 12 become 126 and 11.
    std::tm set{};
    set.tm_year = static_cast<int>(clock->dwYear) - 1900;
    set.tm_mon = static_cast<int>(clock->dwMonth) - 1;
    set.tm_mday = static_cast<int>(clock->dwDay);
    set.tm_hour = static_cast<int>(clock->dwHour);
    set.tm_min = static_cast<int>(clock->dwMinute);
    set.tm_sec = static_cast<int>(clock->dwSecond);
    // A negative value lets mktime work out daylight saving itself; 0 would put the result an hour
    // off while summer time is in force.
    set.tm_isdst = -1;
    // mktime reads the fields as local time, so a clock sent in UTC would miss the bracket by the
    // zone's offset wherever there is one.
    const std::time_t sent = std::mktime(&set);
    EXPECT_GE(sent, before);
    EXPECT_LE(sent, after);

    struct Refusal
    {
        const char* name;
        std::function<void()> arrange;
        int login;
        unsigned int code;
    };
    const Refusal refusals[] = {
        {"an unknown login", [] {}, 77, DaxoSim::kErrorNotLoggedIn},
        {"a refused command", [] { DaxoSim::FailConfig(DAXO_SET_TIMECFG, 29); }, m_login, 29},
    };
    for (const Refusal& refusal : refusals)
    {
        refusal.arrange();
        // Cleared for each case, so that the code of the previous refusal cannot pass for this
        // one.
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(OxelPlayWindow::DeviceInteroperate::CheckDeviceTimeEx(refusal.login)) << refusal.name;
        // Refusals of the device library come with module 1 and the device's own code.
        EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, static_cast<int>(refusal.code)}))
            << refusal.name;
    }
}

// Keeps the pictures in a subfolder of the test's folder, so that a typed name leading upwards
// would land where a test can look for it. Every file is real, and the tests judge the dialog by
// what is left on disk.
class CustomCaptureDialogTest : public CAppFolderTest
{
protected:
    QString Folder() const { return QString::fromStdString(PathOf("Pictures")); }

    // Creates the folder when needed, saves a small picture and returns its full path. The format
    // is passed explicitly, so it does not depend on the name. The check is an EXPECT because
    // ASSERT macros cannot be used in a function that returns a value.
    QString WritePicture(const QString& name)
    {
        QDir().mkpath(Folder());
        const QString path = Folder() + QLatin1Char('/') + name;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    // Sorted by name, so that a list of several files compares in a fixed order; a missing folder
    // gives an empty list.
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(CustomCaptureDialogTest, TheNameRulesDecideTheNewFileName)
{
    const QString kept = QStringLiteral("Cam_20261217072000.jpg");
    // 64 is the longest name accepted. It is still cut to 60 so that the four characters of ".jpg"
    // fit, giving 64 again; one more character and the name is refused, not cut.
    const std::string sixtyFour(64, 'n');
    struct NameCase
    {
        QString typed;
        bool accepted;
        QString file; // the only file left in the folder
    };
    // Outer blanks are dropped, and the picture's own extension is not added twice, but another
    // one counts as part of the name: "Gate.bmp" becomes "Gate.bmp.jpg". Confirming the unchanged
    // name is accepted although that file exists, as it is the snapshot itself. Separators and
    // control characters are refused, not replaced.
    const NameCase cases[] = {
        {QStringLiteral("Front door"), true, QStringLiteral("Front door.jpg")},
        {QStringLiteral("  Gate.jpg  "), true, QStringLiteral("Gate.jpg")},
        {QStringLiteral("Gate.bmp"), true, QStringLiteral("Gate.bmp.jpg")},
        {kept, true, kept},
        {QString::fromStdString(sixtyFour), true, QString::fromStdString(std::string(60, 'n')) + ".jpg"},
        {QString::fromStdString(sixtyFour + "n"), false, kept},
        {QStringLiteral("   "), false, kept},
        {QStringLiteral("../Elsewhere"), false, kept},
        {QStringLiteral("sub/name"), false, kept},
        {QStringLiteral("sub\\name"), false, kept},
        {QStringLiteral("tab\there"), false, kept},
    };
    for (const NameCase& c : cases)
    {
        // Emptied for each case: a file left by the previous one could collide with the new name
        // and would upset the comparison of the folder's content.
        QDir(Folder()).removeRecursively();
        const QString path = WritePicture(kept);
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(path, kept);
        dialog.SetText(c.typed);
        // The slot is called directly, without exec(), so no event loop is needed and result() can
        // be read at once.
        dialog.OnOKBtnClicked();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed.toStdString();
        // A single file in the list shows that the snapshot was renamed and not copied.
        EXPECT_EQ(Files(), QStringList{c.file}) << c.typed.toStdString();
        // The path follows the rename; after a refusal it is still the one the dialog was given.
        EXPECT_EQ(dialog.GetNewPath(), c.accepted ? Folder() + QLatin1Char('/') + c.file : path)
            << c.typed.toStdString();
        // Taken as a path, "../Elsewhere" would end up above the pictures folder; the wildcard
        // covers whatever extension it got.
        EXPECT_TRUE(QDir(QString::fromStdString(PathOf(""))).entryList({QStringLiteral("Elsewhere*")}).isEmpty());
    }
}

TEST_F(CustomCaptureDialogTest, AnExistingNameIsRefusedAndCancelDeletesThePicture)
{
    const QString path = WritePicture(QStringLiteral("Cam_1.jpg"));
    WritePicture(QStringLiteral("Taken.jpg"));
    {
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(path, QStringLiteral("Cam_1.jpg"));
        // Typed without an extension, so the collision with "Taken.jpg" is found only once the
        // extension has been added.
        dialog.SetText(QStringLiteral("Taken"));
        // Forgets earlier tool tips, so that the count below belongs to this one click.
        OxelGUIToolkitSim::Reset();
        dialog.OnOKBtnClicked();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // Both files are still there: the refusal neither overwrites the other picture nor loses
        // the snapshot, and the same dialog can go on to be cancelled.
        EXPECT_EQ(Files(), (QStringList{QStringLiteral("Cam_1.jpg"), QStringLiteral("Taken.jpg")}));
        const std::vector<OxelGUIToolkitSim::Shown> tips =
            OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].text, QStringLiteral("The file already exists. Please modify your name!"));

        dialog.OnCancelBtnClicked();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Cancelling deletes the snapshot the dialog was given; the neighbour in the folder stays.
        EXPECT_EQ(Files(), QStringList{QStringLiteral("Taken.jpg")});
    }
    // Without a picture, neither confirming nor cancelling touches a file.
    OxelPlayWindow::CCustomCaptureDialog empty(nullptr);
    empty.SetText(QStringLiteral("Anything"));
    empty.OnOKBtnClicked();
    empty.OnCancelBtnClicked();
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Taken.jpg")});
}

// The settings of a client whose snapshots are of one picture type.
class CSnapshotTypeSystemManager final : public ISystemManager
{
public:
    explicit CSnapshotTypeSystemManager(ISystemConfig::SnapshotPicType type) { m_config.SetSnapshotPicType(type); }
    // Hands out a pointer to a member, so this object has to outlive whoever keeps the pointer.
    // The other settings are null, which confines its use to code that reads only the system
    // configuration.
    ISystemConfig* GetSystemConfig() const override { return &m_config; }
    IEmailConfig* GetEmailConfig() const override { return nullptr; }
    IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    IUserConfig* GetUserConfig() const override { return nullptr; }
    IUserConfigKelva* GetUserConfigKelva() const override { return nullptr; }
    IToolbarConfig* GetToolbarConfig() const override { return nullptr; }

private:
    // Mutable because the interface's getter is const and yet returns a pointer through which the
    // settings can be changed.
    mutable CSystemConfig m_config;
};

// Clears the toolkit's record of shown items on both sides of each test, since that record
// outlives a single dialog.
class CustomCaptureNameTest : public CustomCaptureDialogTest
{
protected:
    void SetUp() override
    {
        CustomCaptureDialogTest::SetUp();
        OxelGUIToolkitSim::Reset();
    }

    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        CustomCaptureDialogTest::TearDown();
    }

    // Confirms `typed` on a fresh snapshot "Cam_1.jpg": the file left in the folder, or empty when the dialog
    // stayed open; the tool tips shown go to `tips`.
    QString Confirm(const QString& typed, QStringList* tips = nullptr)
    {
        // Makes every call independent of the one before, so a test can confirm many names in a
        // row.
        QDir(Folder()).removeRecursively();
        const QString path = WritePicture(QStringLiteral("Cam_1.jpg"));
        OxelGUIToolkitSim::Reset();
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(path, QStringLiteral("Cam_1.jpg"));
        dialog.SetText(typed);
        dialog.OnOKBtnClicked();
        if (tips != nullptr)
        {
            for (const OxelGUIToolkitSim::Shown& tip : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
            {
                *tips << tip.text;
            }
        }
        // A refusal must change nothing: file, path and text are compared here, so the callers
        // need to check only the empty result. The text comes back without its outer blanks.
        if (dialog.result() != QDialog::Accepted)
        {
            EXPECT_EQ(Files(), QStringList{QStringLiteral("Cam_1.jpg")}) << typed.toStdString();
            EXPECT_EQ(dialog.GetNewPath(), path);
            EXPECT_EQ(dialog.GetText(), typed.trimmed()) << "the operator's text stays";
            return QString();
        }
        // value(0) gives an empty string for an empty list, where indexing would fail, so a lost
        // file shows up as a failed comparison.
        EXPECT_EQ(dialog.GetNewPath(), Folder() + QLatin1Char('/') + Files().value(0));
        return Files().value(0);
    }
};

TEST_F(CustomCaptureNameTest, LengthsCountLocalBytesAndTheCutKeepsWholeCharacters)
{
    // One QChar but three bytes in UTF-8, which tells a limit in bytes from one in characters.
    const QString euro = QString::fromUtf8("\xE2\x82\xAC"); // three bytes
    const QString a59(59, QLatin1Char('a'));
    struct LengthCase
    {
        const char* name;
        QString typed;
        QString file; // empty: refused
    };
    // In the first case 59 + 3 + 2 bytes make 64, which is accepted; a cut at 60 would leave one
    // byte of the euro sign, so the whole character goes and 59 remain. With 57 + 3 the sign ends
    // exactly at 60 and stays, with 58 + 3 it does not. The 21 signs take 63 bytes, of which 20
    // signs, or 60 bytes, are kept. A name that already ends in ".jpg" is not cut at 64.
    const LengthCase cases[] = {
        {"64 bytes, a character across byte 60", a59 + euro + QStringLiteral("bb"), a59 + QStringLiteral(".jpg")},
        {"65 bytes", a59 + euro + QStringLiteral("bbb"), QString()},
        {"64 bytes with the extension", QString(60, QLatin1Char('c')) + QStringLiteral(".jpg"),
         QString(60, QLatin1Char('c')) + QStringLiteral(".jpg")},
        {"60 bytes ending in a three-byte character", QString(57, QLatin1Char('d')) + euro,
         QString(57, QLatin1Char('d')) + euro + QStringLiteral(".jpg")},
        {"61 bytes, the cut inside the last character", QString(58, QLatin1Char('e')) + euro,
         QString(58, QLatin1Char('e')) + QStringLiteral(".jpg")},
        {"21 three-byte characters, 63 bytes", QString(21, euro.at(0)),
         QString(20, euro.at(0)) + QStringLiteral(".jpg")},
    };
    for (const LengthCase& test : cases)
    {
        EXPECT_EQ(Confirm(test.typed), test.file) << test.name;
        if (!test.file.isEmpty())
        {
            // At most 60 bytes of name and 4 of extension.
            EXPECT_LE(test.file.toUtf8().size(), 64) << test.name;
        }
    }
}

TEST_F(CustomCaptureNameTest, EachRefusalTellsItsReasonAtTheField)
{
    struct RefusalCase
    {
        QString typed;
        const char* tip;
    };
    // Blanks and tabs alone count as empty once trimmed. The separators and the control character
    // get the same text as a name that is taken, so the tip alone does not tell these cases apart.
    const RefusalCase cases[] = {
        {QStringLiteral(" \t "), "Input cannot be empty."},
        {QString(65, QLatin1Char('x')), "Input cannot exceed 64 characters."},
        {QStringLiteral("../x"), "The file already exists. Please modify your name!"},
        {QStringLiteral("..\\x"), "The file already exists. Please modify your name!"},
        {QStringLiteral("bell\x07"), "The file already exists. Please modify your name!"},
    };
    for (const RefusalCase& test : cases)
    {
        QStringList tips;
        EXPECT_EQ(Confirm(test.typed, &tips), QString()) << test.typed.toStdString();
        // The whole list is compared, so each refusal shows one tip and no second one.
        EXPECT_EQ(tips, QStringList{QString::fromLatin1(test.tip)}) << test.typed.toStdString();
    }
    EXPECT_TRUE(QDir(QString::fromStdString(PathOf(""))).entryList({QStringLiteral("x*")}).isEmpty());
}

TEST_F(CustomCaptureNameTest, TheClientsSnapshotTypeGivesTheExtension)
{
    // The controller is shared by the whole process, and the dialog takes the picture type from
    // it. A test that sets it up therefore has to take it down again.
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    CSnapshotTypeSystemManager bitmaps(ISystemConfig::SNAPSHOT_PIC_BMP);
    facade->InitController(&bitmaps, nullptr, nullptr, nullptr);
    // Declared after the settings object and so run before that is destroyed: the controller lets
    // go of the settings while they still exist, also when an assertion leaves the test early.
    CScopeGuard release(
        [facade]
        {
            facade->UninitController();
            delete facade;
        });
    ASSERT_EQ(facade->GetSnapshotPicType(), 1);
    // The extension follows the client's setting and not the snapshot, which is "Cam_1.jpg" here.
    // With bitmaps set, "Gate.jpg" is a plain name that gets ".bmp" added.
    EXPECT_EQ(Confirm(QStringLiteral("Gate")), QStringLiteral("Gate.bmp"));
    EXPECT_EQ(Confirm(QStringLiteral("Gate.jpg")), QStringLiteral("Gate.jpg.bmp"));
    EXPECT_EQ(Confirm(QStringLiteral("Gate.bmp")), QStringLiteral("Gate.bmp"));
    EXPECT_EQ(Confirm(QStringLiteral("Gate.BMP")), QStringLiteral("Gate.BMP.bmp")) << "case counts";
    // The cut leaves the same room for this extension: 60 + 4 is 64.
    EXPECT_EQ(Confirm(QString(64, QLatin1Char('g'))), QString(60, QLatin1Char('g')) + QStringLiteral(".bmp"));
}

TEST_F(CustomCaptureNameTest, ThePictureIsShownAtMostAtItsAreaAndTheFormHasItsSizes)
{
    struct PictureCase
    {
        QSize picture;
        QSize shown;
    };
    // Width and height are limited separately, to 380 and 260, so the proportions are not kept:
    // 100 by 600 is shown as 100 by 260. A picture that fits, such as 320 by 240, is not enlarged.
    const PictureCase cases[] = {
        {{1920, 1080}, {380, 260}}, {{320, 240}, {320, 240}}, {{100, 600}, {100, 260}}, {{640, 100}, {380, 100}}};
    QDir().mkpath(Folder());
    for (const PictureCase& test : cases)
    {
        // Every case saves over the same file, so only the picture's size changes between them.
        const QString path = Folder() + QStringLiteral("/big.jpg");
        QImage image(test.picture, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        ASSERT_TRUE(image.save(path, "JPG"));
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(path, QStringLiteral("big.jpg"));
        // Found by object name, which ties this test to the names of the widgets in the form.
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).size(), test.shown);
        // The label and the dialog keep their sizes whatever the picture measures.
        EXPECT_EQ(picture->size(), QSize(382, 260));
        EXPECT_EQ(dialog.size(), QSize(491, 430));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->size(), QSize(379, 28));
    }
    // A file that is no picture leaves the area empty and can still be renamed.
    QFile text(Folder() + QStringLiteral("/notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing writes the buffered text out and releases the file, which some platforms refuse to
    // rename while it is open.
    text.close();
    OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
    dialog.SetSnapShotFileInfo(text.fileName(), QStringLiteral("notes.jpg"));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelPic"))->pixmap(Qt::ReturnByValue).isNull());
    dialog.SetText(QStringLiteral("kept"));
    dialog.OnOKBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("/kept.jpg")));
}

TEST_F(CustomCaptureNameTest, ReturnConfirmsExitCancelsAndTheValidatorKeepsSeparatorsOut)
{
    const QString path = WritePicture(QStringLiteral("Cam_2.jpg"));
    {
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(path, QStringLiteral("Cam_2.jpg"));
        // The validator has the dialog as its parent but lives on the stack. Being declared after
        // the dialog, it is destroyed first and leaves the parent's list; the other way round, the
        // dialog would delete it.
        OxelGUIToolkit::CRegExpValidator validator(64, &dialog);
        dialog.SetValidator(&validator);
        dialog.SetValidator(nullptr); // ignored
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->validator(), &validator);
        // Starts from an empty field, so that the final text comes from the keys alone.
        edit->clear();
        for (const char* typed : {"a", "b", "/", "\\", "c"})
        {
            // Typed as key events because QLineEdit asks its validator about typed input, but not
            // about text set by setText. The key code can be 0, since the edit inserts the event's
            // text.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(typed));
            QApplication::sendEvent(edit, &key);
        }
        EXPECT_EQ(edit->text(), QStringLiteral("abc"));
        // Sent to the dialog itself, which handles Return as a click on OK.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The file typed as "abc" now carries the snapshot's extension and is the one the second
    // dialog opens.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("abc.jpg")});
    {
        const QString renamed = Folder() + QStringLiteral("/abc.jpg");
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(renamed, QStringLiteral("abc.jpg"));
        // The Exit key takes the same road as the cancel button, including the deletion of the
        // picture checked below.
        QKeyEvent exitKey(QEvent::KeyPress, Qt::Key_Exit, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &exitKey);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(Files().isEmpty()) << "cancelling deletes the picture";
}
} // namespace
} // namespace tessel::test
