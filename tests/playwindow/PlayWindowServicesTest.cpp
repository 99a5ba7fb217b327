// The play window's companions on their own: the live-view event, the menu's entries and texts, the zero-channel
// zoom record of a simulated device, the manual thermometry requests and the custom snapshot names.

#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/controller/LiveView/ZeroChannelImpl.h"
#include "playwindow/ui/CustomCaptureDialog.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "tests/support/AppFolderTest.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoZeroChannel.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMetaType>
#include <QtGui/QImage>
#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using Type = CLiveViewMenuMgr::LiveViewActionType;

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
    EXPECT_EQ(empty.type(), static_cast<QEvent::Type>(1000));
    EXPECT_EQ(empty.GetState(), 1);
    EXPECT_EQ(empty.GetCameraID(), 0xFFFFFFFFu);
    EXPECT_TRUE(empty.GetText().empty());
    EXPECT_EQ(empty.GetErrorModule(), 0);
    EXPECT_EQ(empty.GetErrorCode(), 0);

    Pendra::CPreviewObserver::Param param;
    param.state = 4;
    param.cameraID = 7;
    param.text = "/videos/A_S.mp4";
    param.errorModule = 1;
    param.errorCode = 7;
    const OxelPlayWindow::CLiveViewEvent fromParam(param);
    const OxelPlayWindow::CLiveViewEvent fromValues(4, 7, "/videos/A_S.mp4", 1, 7);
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
    EXPECT_NE(QMetaType::type("OxelPlayWindow::CLiveViewEvent"), QMetaType::UnknownType);
}

// What each state operation writes into its entry, on and off.
struct TextCase
{
    Type type;
    std::function<void(CLiveViewMenuMgr&, bool)> set;
    const char* on;
    const char* off;
};

TEST(LiveViewMenuMgrTest, StateOperationsSetTheirEntriesTexts)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    const TextCase cases[] = {
        {CLiveViewMenuMgr::LiveActionSound, [](CLiveViewMenuMgr& m, bool on) { m.SetSoundState(on); }, "Close Sound",
         "Open Sound"},
        {CLiveViewMenuMgr::LiveActionRecord, [](CLiveViewMenuMgr& m, bool on) { m.SetRecordState(on); },
         "Stop Recording", "Start Recording"},
        {CLiveViewMenuMgr::LiveActionVoiceTalk, [](CLiveViewMenuMgr& m, bool on) { m.SetVoiceTalkState(on); },
         "Stop Talking", "Start Talking"},
        {CLiveViewMenuMgr::LiveActionIpVoiceTalk, [](CLiveViewMenuMgr& m, bool on) { m.SetIPVoiceTalkState(on); },
         "Stop IP Talking", "Start IP Talking"},
        {CLiveViewMenuMgr::LiveActionWindowPtz, [](CLiveViewMenuMgr& m, bool on) { m.SetWindowPTZState(on); },
         "Close Window PTZ Control", "Open Window PTZ Control"},
        {CLiveViewMenuMgr::LiveActionEZoom, [](CLiveViewMenuMgr& m, bool on) { m.SetEZoomState(on); }, "Close Zoom",
         "Open Zoom"},
        {CLiveViewMenuMgr::LiveActionTrack, [](CLiveViewMenuMgr& m, bool on) { m.SetTrackState(on); }, "Disable Track",
         "Enable Track"},
        {CLiveViewMenuMgr::LiveActionTemperatureDisplay,
         [](CLiveViewMenuMgr& m, bool on) { m.SetTemperatureState(on); }, "Disable Temperature Display",
         "Enable Temperature Display"},
        {CLiveViewMenuMgr::LiveActionManualTemperatureDisplay,
         [](CLiveViewMenuMgr& m, bool on) { m.SetManualThermoemtryShowState(on); },
         "Disable Manual Temperature Display", "Enable Manual Temperature Display"},
        {CLiveViewMenuMgr::LiveActionBallLinkage, [](CLiveViewMenuMgr& m, bool on) { m.SetManulTraceState(on); },
         "Stop Ball Linkage", "Start Ball Linkage"},
    };
    QList<Type> types;
    for (const TextCase& c : cases)
    {
        types.append(c.type);
    }
    types.append(CLiveViewMenuMgr::LiveActionOtherSnapshot);
    menu.CreateMenu(types);
    for (const TextCase& c : cases)
    {
        QAction* action = menu.GetAction(c.type);
        ASSERT_NE(action, nullptr) << c.on;
        c.set(menu, true);
        EXPECT_EQ(action->text().toStdString(), c.on);
        c.set(menu, false);
        EXPECT_EQ(action->text().toStdString(), c.off);
    }
    EXPECT_EQ(menu.GetAction(CLiveViewMenuMgr::LiveActionOtherSnapshot), nullptr);
    // Entries the menu does not hold are left alone.
    menu.SetActionEnable(CLiveViewMenuMgr::LiveActionOtherSnapshot, true);
    menu.SetActionVisiable(CLiveViewMenuMgr::LiveActionSnapshot, false);
    menu.SetStreamStateActionName(QStringLiteral("Transcoder State"));
    EXPECT_EQ(menu.GetAction(CLiveViewMenuMgr::LiveActionCameraState), nullptr);
}

TEST(LiveViewMenuMgrTest, WindowPtzAndZoomCarryTheirOpenFlag)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    EXPECT_FALSE(menu.GetActionState(CLiveViewMenuMgr::LiveActionWindowPtz)) << "no entry yet";
    menu.SetManualThermoemtryShowState(false);
    EXPECT_TRUE(menu.IsShowManualThermometry()) << "without its entry nothing is recorded";

    menu.CreateMenu({CLiveViewMenuMgr::LiveActionWindowPtz, CLiveViewMenuMgr::LiveActionEZoom,
                     CLiveViewMenuMgr::LiveActionSound, CLiveViewMenuMgr::LiveActionCameraState});
    for (const Type type : {CLiveViewMenuMgr::LiveActionWindowPtz, CLiveViewMenuMgr::LiveActionEZoom})
    {
        EXPECT_FALSE(menu.GetActionState(type));
        EXPECT_FALSE(menu.GetAction(type)->isEnabled()) << "enabled by the start of live view";
    }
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
                         triggered.push_back(type);
                         EXPECT_EQ(relay, -1);
                         EXPECT_EQ(channel, 1u);
                     });
    menu.GetAction(CLiveViewMenuMgr::LiveActionSound)->trigger();
    EXPECT_THAT(triggered, ElementsAre(CLiveViewMenuMgr::LiveActionSound));
}

class ZeroChannelTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        Journal::Clear();
        DaxoSim::Device device;
        device.address = "10.0.0.30";
        device.userName = "admin";
        device.password = "Zero.Pass-1";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30("10.0.0.30", 8000, "admin", "Zero.Pass-1", &info);
        ASSERT_GE(m_login, 0);
    }

    void TearDown() override
    {
        DaxoSim::Reset();
        CAppFolderTest::TearDown();
    }

    int m_login = -1;
};

TEST_F(ZeroChannelTest, TheZoomRecordIsReadAndWrittenPerLoginAndChannel)
{
    OxelPlayWindow::CZeroChannelImpl zero(m_login, 3);
    float x = -1;
    float y = -1;
    bool fullScreen = true;
    bool oneWindow = true;
    ASSERT_TRUE(zero.GetZeroState(x, y, fullScreen, oneWindow));
    EXPECT_FLOAT_EQ(x, 0.5F);
    EXPECT_FLOAT_EQ(y, 0.5F);
    EXPECT_FALSE(fullScreen);
    EXPECT_FALSE(oneWindow);

    Journal::Clear();
    unsigned int error = 99;
    ASSERT_TRUE(zero.SetZeroState(0.25F, 0.75F, true, error));
    EXPECT_EQ(Journal::Names(), (std::vector<std::string>{"DAXO_GetDVRConfig", "DAXO_SetDVRConfig"}));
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
        refusal.arrange();
        OxelPlayWindow::CZeroChannelImpl zero(refusal.login < 0 ? m_login : refusal.login, 1);
        unsigned int error = 0;
        EXPECT_FALSE(zero.SetZeroState(0.1F, 0.2F, true, error)) << refusal.name;
        EXPECT_EQ(error, refusal.error) << refusal.name;
        DaxoSim::Succeed(DaxoSim::Call::SetDVRConfig);
    }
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

class CustomCaptureDialogTest : public CAppFolderTest
{
protected:
    QString Folder() const { return QString::fromStdString(PathOf("Pictures")); }

    QString WritePicture(const QString& name)
    {
        QDir().mkpath(Folder());
        const QString path = Folder() + QLatin1Char('/') + name;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(CustomCaptureDialogTest, TheNameRulesDecideTheNewFileName)
{
    const QString kept = QStringLiteral("Cam_20261217072000.jpg");
    const std::string sixtyFour(64, 'n');
    struct NameCase
    {
        QString typed;
        bool accepted;
        QString file; // the only file left in the folder
    };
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
        QDir(Folder()).removeRecursively();
        const QString path = WritePicture(kept);
        OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
        dialog.SetSnapShotFileInfo(path, kept);
        dialog.SetText(c.typed);
        dialog.OnOKBtnClicked();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed.toStdString();
        EXPECT_EQ(Files(), QStringList{c.file}) << c.typed.toStdString();
        EXPECT_EQ(dialog.GetNewPath(), c.accepted ? Folder() + QLatin1Char('/') + c.file : path)
            << c.typed.toStdString();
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
        dialog.SetText(QStringLiteral("Taken"));
        dialog.OnOKBtnClicked();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Files(), (QStringList{QStringLiteral("Cam_1.jpg"), QStringLiteral("Taken.jpg")}));

        dialog.OnCancelBtnClicked();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(Files(), QStringList{QStringLiteral("Taken.jpg")});
    }
    // Without a picture, neither confirming nor cancelling touches a file.
    OxelPlayWindow::CCustomCaptureDialog empty(nullptr);
    empty.SetText(QStringLiteral("Anything"));
    empty.OnOKBtnClicked();
    empty.OnCancelBtnClicked();
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Taken.jpg")});
}
} // namespace
} // namespace tessel::test
