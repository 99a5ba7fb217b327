// A real window under a window manager: the big picture frame over the result playback window, as the smart
// picture window holds them. The frame shows a result picture of the office camera, downloaded from its URL,
// with its red target rectangle and the maximise button; "Play" plays that result's recording.

#include "tests/playwindow/controller/Playback/PlaybackControllerWorld.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/Wait.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"

#include <PluginAPI/Entity/LoginParam.h>

#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>
#include <Rekmo/Sim.h>

#include "ui_SmartPicturePlayWnd.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
constexpr const char* kOfficeAddress = "192.0.2.21";
constexpr const char* kOfficeUser = "admin";
constexpr const char* kOfficePassword = "Demo.Office-2031";

bool IsRed(QRgb pixel)
{
    // A tolerance band instead of one exact colour: (230, 30, 20) counts as red, while (230, 70,
    // 20) does not, because green and blue must both stay under 60.
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

class SmartPictureServicesOnScreen : public CPlaybackControllerTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the simulated device is registered before the
        // login below, which looks it up by address, port and user.
        CPlaybackControllerTest::SetUp();
        DaxoSim::Device office;
        office.kind = DaxoSim::DeviceKind::FixedCamera;
        office.name = "Office Camera";
        office.address = kOfficeAddress;
        office.port = 8000;
        office.userName = kOfficeUser;
        office.password = kOfficePassword;
        DaxoSim::Channel channel;
        channel.name = "Open Office";
        // The segment runs from second 0 to 24 * 3600 = 86400, a whole day, so the recording does
        // not hinge on the hour at which the test runs.
        channel.schedule.push_back(DaxoSim::RecordSegment{0x7F, 0, 24 * 3600, 1});
        office.channels.push_back(channel);
        DaxoSim::AddDevice(office);
        tagDAXO_DEVICEINFO_V30 info{};
        m_iOfficeLogin = DAXO_Login_V30(kOfficeAddress, 8000, kOfficeUser, kOfficePassword, &info);
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown(). The
        // camera and host pointers are then null, and resetting them does nothing.
        ASSERT_GE(m_iOfficeLogin, 0);
        CameraStruct record;
        record.uiCameraID = 121;
        record.iUserID = m_iOfficeLogin;
        record.iChannelNo = 1;
        record.strCameraName = "Open Office";
        record.eDeviceCategory = Device::ENCODE_DEVICE;
        m_pOffice = std::make_unique<CPlaybackCamera>(record);
    }

    void TearDown() override
    {
        // The order matters: the host owns the player, and the player was handed a raw pointer to
        // the camera. The widgets therefore go first, then the camera, and the simulated world of
        // the base fixture last.
        m_pHost.reset();
        m_pOffice.reset();
        CPlaybackControllerTest::TearDown();
    }

    int m_iOfficeLogin = -1;
    std::unique_ptr<CPlaybackCamera> m_pOffice;
    std::unique_ptr<QWidget> m_pHost;
};

TEST_F(SmartPictureServicesOnScreen, TheFrameShowsAResultWithItsTargetAndPlayPlaysItsRecording)
{
    m_pHost = std::make_unique<QWidget>();
    m_pHost->setWindowTitle("Smart picture services");
    m_pHost->resize(720, 900);
    auto* layout = new QVBoxLayout(m_pHost.get());
    auto* frame = new CBigPictureFrame(m_pHost.get());
    frame->setMinimumSize(640, 420);
    auto* player = new CSmartPicturePlayWnd(m_pHost.get());
    player->setMinimumSize(640, 420);
    layout->addWidget(frame);
    layout->addWidget(player);
    m_pHost->show();
    // The frame gets its real size when the layout is applied to the shown window. The picture is
    // scaled to frame->size() further down, so the test waits for that size first.
    ASSERT_TRUE(WaitFor([&] { return m_pHost->isVisible() && frame->width() >= 640; }));

    // A face search over the office camera's HTTP interface, and its first result.
    CSmartImageSearchController controller(m_pHost.get());
    Cravel::FCRecognitionSearchDescriptionXML description{std::string()};
    // Both ends lie in the past, from one hour ago to one minute ago.
    description.strStartTime = QDateTime::currentDateTime().addSecs(-3600).toString(Qt::ISODate).toStdString();
    description.strEndTime = QDateTime::currentDateTime().addSecs(-60).toString(Qt::ISODate).toStdString();
    controller.SearchFaceImagesBySubImageByORVIX({m_pOffice.get()}, description);
    const std::vector<Rekmo::FCImageInfo> results = controller.GetAllSubFacesByORVIX(1, 25);
    ASSERT_FALSE(results.empty());
    // This is a reference into the local results vector, which stays unchanged until the test
    // ends, so the record remains valid for the picture and for the playback.
    const Rekmo::FCImageInfo& result = results.front();
    LoginParam login;
    login.strAddress = kOfficeAddress;
    login.usPort = 8000;
    login.strUserName = kOfficeUser;
    login.strPassword = kOfficePassword;
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(CSmartImageSearchController::DownloadPicture(bytes, length, login, result.strPictureUrl));
    QPixmap picture;
    const bool decoded = picture.loadFromData(bytes, length);
    // The download hands over an array that the caller must free with delete[]. It is freed before
    // the decode result is asserted, because a failing ASSERT returns at once and would leak it.
    delete[] bytes;
    ASSERT_TRUE(decoded);
    frame->SetPictureRect(result.fX, result.fY, result.fWidth, result.fHeight);
    // Ignoring the aspect ratio stretches the picture to exactly the frame's size, with no empty
    // bands beside it.
    frame->SetPixmap(picture.scaled(frame->size(), Qt::IgnoreAspectRatio));
    frame->SetMaxBtnVisible(true);
    // The record file pointer is checked before it goes into the list that the player receives.
    ASSERT_NE(result.struHead.pRecordFile, nullptr);
    ASSERT_TRUE(player->SetPlaybackParams(m_pOffice.get(), {result.struHead.pRecordFile}));

    // Red along the target's top edge, in screen pixels.
    CBigPictureLabel* label = frame->GetFirstLabel();
    const QPoint topLeft = label->mapToGlobal(QPoint(static_cast<int>(label->GetX()), static_cast<int>(label->GetY())));
    const int edge = static_cast<int>(label->GetWidth());
    const QImage shown = GrabScreenWhen(
        [&](const QImage& shot)
        {
            int red = 0;
            // Four pixels are skipped at each end of the edge, so edge - 8 pixels are sampled.
            for (int x = 4; x < edge - 4; ++x)
            {
                red += IsRed(shot.pixel(topLeft.x() + x, topLeft.y())) ? 1 : 0;
            }
            // More than nine tenths of the samples must be red. With an edge of 108 pixels, 100
            // are sampled and at least 91 must match, so a few odd pixels do not fail the test.
            return red > (edge - 8) * 9 / 10;
        });
    ASSERT_FALSE(shown.isNull()) << "the red target rectangle is drawn";
    shown.save("/tmp/tessel-smartpicture-frame.png");
    EXPECT_TRUE(frame->GetMaxButton()->isVisible());

    // "Play" plays the recording: the pattern in the play frame changes and the label runs.
    QWidget* video = player->GetUi()->m_pFramePlayWnd;
    player->GetUi()->m_pBtnPlay->click();
    ASSERT_TRUE(player->GetController()->IsPlayback());
    // The grabs cover the screen, so the play frame's rectangle is converted to global coordinates
    // before it is used to cut them.
    const QRect area(video->mapToGlobal(QPoint(0, 0)), video->size());
    // The predicate accepts the first grab, which gives a picture of the start of the playback
    // without waiting for any particular content.
    const QImage before = GrabScreenWhen([](const QImage&) { return true; }).copy(area);
    QImage after;
    // The second picture is taken 1.5 seconds later from the timer, which needs the event loop to
    // run. Until then the image is null, and that is what the wait below tests.
    QTimer::singleShot(1500, [&] { after = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area); });
    ASSERT_TRUE(WaitFor([&] { return !after.isNull(); }));
    after.save("/tmp/tessel-smartpicture-playing.png");
    // Both images are brought to one pixel format, so the comparison is decided by their contents
    // and not by how each grab stores its pixels.
    EXPECT_NE(before.convertToFormat(QImage::Format_RGB32), after.convertToFormat(QImage::Format_RGB32))
        << "the playing pattern changed";
    ASSERT_TRUE(WaitFor([&] { return player->GetUi()->m_pLabelState->text().startsWith("20"); }));
    EXPECT_TRUE(player->GetUi()->m_pLabelState->text().contains('/'));
    // Playback is stopped while the camera still exists; TearDown() destroys the windows and the
    // camera afterwards.
    player->OnStopPlay();
}
} // namespace
} // namespace tessel::test
