// The alarm picture window fetching a picture from a device over a loopback HTTP server: it paints the picture of
// its URL, clears a failed one or shows a hint when asked, marks itself selected by name and may be destroyed
// while a picture is on its way. Its picture controller's answers are also played to it directly (stale, failed
// and failed-to-start downloads), and pictures handed in as bytes are cropped and scaled by its rules.

#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"

#include "ui/AlarmEvent/AlarmPictureController.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Entity/LoginParam.h>

#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <string>

namespace tessel
{
namespace
{
constexpr int kDeviceLogin = 77;
constexpr unsigned int kNoCloudCamera = 0xFFFFFFFF;

std::string Png(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class AlarmPictureWndTest : public test::CPictureWorld
{
protected:
    void SetUp() override
    {
        CPictureWorld::SetUp();
        auto device = m_norv.AddDevice("pic-dev", kDeviceLogin);
        LoginParam& login = device->stRecord.stDetail.stLoginParam;
        login.strAddress = "127.0.0.1";
        login.usPort = m_server.Port();
        login.strUserName = "admin";
        login.strPassword = "secret";
    }

    static QLabel* Picture(CAlarmPictureWnd& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("m_pLabelAlarmPicture"));
    }
    static Tessel::CAlarmPictureController* Controller(CAlarmPictureWnd& window)
    {
        return window.findChild<Tessel::CAlarmPictureController*>();
    }
    static QByteArray Buffer(const CAlarmPictureWnd& window)
    {
        unsigned int length = 0;
        const unsigned char* data = window.GetPicBuffer(length);
        return data == nullptr ? QByteArray()
                               : QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(length));
    }
    int RequestsOf(const std::string& path) const
    {
        int count = 0;
        for (const test::CLoopbackHttpServer::Request& request : m_server.Requests())
        {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    static std::vector<VistrelSim::Notice> NoticesOf(VistrelSim::NoticeKind kind)
    {
        std::vector<VistrelSim::Notice> found;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            if (notice.kind == kind)
            {
                found.push_back(notice);
            }
        }
        return found;
    }

    test::CLoopbackHttpServer m_server;
};

TEST_F(AlarmPictureWndTest, ItPaintsThePictureOfItsUrlAndAHintForAFailedOne)
{
    m_server.SetRoute("/red", {200, Png(Qt::red), "admin:secret"});
    CAlarmPictureWnd window;
    window.resize(200, 150);
    window.m_eUrlType = AlarmPictureUrlType::ALARM_PICTURE_BY_URL;
    EXPECT_EQ(window.objectName(), QStringLiteral("m_pAlarmPictureWndNonSelectd"));
    window.SetAlarmParameter(kDeviceLogin, m_server.Url("/red"), kNoCloudCamera);
    EXPECT_EQ(window.GetAlarmImageUrl(), m_server.Url("/red"));
    EXPECT_EQ(window.GetId(), kDeviceLogin);
    ASSERT_TRUE(test::WaitFor([&] { return !Picture(window)->pixmap(Qt::ReturnByValue).isNull(); }));
    const QImage shown = Picture(window)->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));

    VistrelSim::Reset();
    window.SetAlarmParameter(kDeviceLogin, m_server.Url("/missing"), kNoCloudCamera);
    EXPECT_TRUE(Picture(window)->pixmap(Qt::ReturnByValue).isNull()) << "cleared while fetched";
    ASSERT_TRUE(test::WaitFor([&] { return window.GetAlarmImageUrl().empty(); }));
    EXPECT_TRUE(Picture(window)->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(Buffer(window), QByteArray());
    const std::vector<VistrelSim::Notice> notices = NoticesOf(VistrelSim::NoticeKind::Notice);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_TRUE(notices.front().text.startsWith(QStringLiteral("Download alarm images failed.")))
        << notices.front().text.toStdString();
    EXPECT_EQ(window.GetId(), kDeviceLogin);

    window.SetShowConfig();
    EXPECT_EQ(Picture(window)->text(), QStringLiteral("Please config the storage server"));
    EXPECT_EQ(window.GetId(), -1);
    EXPECT_EQ(window.GetAlarmImageUrl(), std::string());
    window.SetWindowSelected(true);
    EXPECT_EQ(window.objectName(), QStringLiteral("m_pAlarmPictureWndSelectd"));
    EXPECT_FALSE(window.IsSupportAlarmImage(nullptr, kDeviceLogin));
}

TEST_F(AlarmPictureWndTest, TheSameUrlFetchesNothingAndAWindowMayGoMidDownload)
{
    m_server.SetRoute("/blue", {200, Png(Qt::blue), "admin:secret"});
    {
        CAlarmPictureWnd window;
        window.m_eUrlType = AlarmPictureUrlType::ALARM_PICTURE_BY_URL;
        window.SetAlarmParameter(kDeviceLogin, m_server.Url("/blue"), kNoCloudCamera);
        ASSERT_TRUE(test::WaitFor([&] { return !Picture(window)->pixmap(Qt::ReturnByValue).isNull(); }));
        window.SetAlarmParameter(kDeviceLogin, m_server.Url("/blue"), kNoCloudCamera);
        EXPECT_FALSE(Picture(window)->pixmap(Qt::ReturnByValue).isNull()) << "kept, not fetched again";
    }
    for (int i = 0; i < 5; ++i)
    {
        CAlarmPictureWnd window;
        window.m_eUrlType = AlarmPictureUrlType::ALARM_PICTURE_BY_URL;
        window.SetAlarmParameter(kDeviceLogin, m_server.Url("/blue"), kNoCloudCamera);
    }
}

// 400 x 300: red, with a green block over the part that the crop 0.25, 0.25, 0.5, 0.5 keeps.
QByteArray Framed()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(QRect(100, 75, 200, 150), Qt::green);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

TEST_F(AlarmPictureWndTest, ABufferIsCutReencodedAndScaledByTheWindowsRules)
{
    QWidget host;
    host.resize(400, 400);
    auto* window = new CAlarmPictureWnd(&host);
    window->setGeometry(0, 0, 200, 200);
    host.show();
    ASSERT_TRUE(test::WaitFor([&] { return Picture(*window)->size() == QSize(200, 200); }));
    const QByteArray picture = Framed();

    struct Cut
    {
        tessel::AlarmPictureRect rect;
        QSize kept;
        bool allGreen;
    };
    for (const Cut& c :
         {Cut{{0.0F, 0.0F, 1.0F, 1.0F}, QSize(400, 300), false}, Cut{{0.25F, 0.25F, 0.5F, 0.5F}, QSize(200, 150), true},
          Cut{{0.0F, 0.0F, 0.0F, 0.0F}, QSize(400, 300), false}})
    {
        window->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.constData()),
                                    static_cast<unsigned int>(picture.size()), c.rect);
        const QByteArray stored = Buffer(*window);
        ASSERT_TRUE(stored.startsWith("\xFF\xD8")) << "stored as JPEG";
        const QImage kept = QImage::fromData(stored);
        EXPECT_EQ(kept.size(), c.kept);
        EXPECT_EQ(Near(kept.pixelColor(2, 2), Qt::green), c.allGreen);
        EXPECT_TRUE(Near(kept.pixelColor(kept.width() / 2, kept.height() / 2), Qt::green));
    }

    struct Scale
    {
        bool scaleWindow;
        bool keepAspect;
        QSize shown;
    };
    for (const Scale& c : {Scale{false, true, QSize(200, 150)}, Scale{false, false, QSize(200, 200)},
                           Scale{true, false, QSize(200, 200)}})
    {
        window->setGeometry(0, 0, 200, 200);
        ASSERT_TRUE(test::WaitFor([&] { return Picture(*window)->size() == QSize(200, 200); }));
        window->SetPictureSizeScaleWindow(c.scaleWindow);
        window->SetPictureScaleOrigin(c.keepAspect);
        window->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.constData()),
                                    static_cast<unsigned int>(picture.size()), {0.0F, 0.0F, 1.0F, 1.0F});
        EXPECT_EQ(Picture(*window)->pixmap(Qt::ReturnByValue).size(), c.shown) << c.scaleWindow << " " << c.keepAspect;

        window->setGeometry(0, 0, 0, 0);
        ASSERT_TRUE(test::WaitFor([&] { return Picture(*window)->size().isEmpty(); }));
        window->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.constData()),
                                    static_cast<unsigned int>(picture.size()), {0.0F, 0.0F, 1.0F, 1.0F});
        EXPECT_TRUE(Picture(*window)->pixmap(Qt::ReturnByValue).isNull()) << c.scaleWindow << " " << c.keepAspect;

        // Given room again, the stored picture shows.
        window->setGeometry(0, 0, 200, 200);
        ASSERT_TRUE(test::WaitFor([&] { return Picture(*window)->size() == QSize(200, 200); }));
        EXPECT_EQ(Picture(*window)->pixmap(Qt::ReturnByValue).size(), c.shown) << c.scaleWindow << " " << c.keepAspect;
    }

    // Bytes that are no picture change nothing.
    const QByteArray before = Buffer(*window);
    window->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>("not a picture"), 13, {0.0F, 0.0F, 1.0F, 1.0F});
    EXPECT_EQ(Buffer(*window), before);

    window->setGeometry(0, 0, 200, 200);
    window->SetEmpityPicture();
    EXPECT_TRUE(Buffer(*window).startsWith("\xFF\xD8"));
    EXPECT_FALSE(Picture(*window)->pixmap(Qt::ReturnByValue).isNull());

    EXPECT_EQ(window->findChildren<QLabel*>().size(), 1);
    window->SetAddIconShowTopLeft(false);
    EXPECT_EQ(window->findChildren<QLabel*>().size(), 1) << "no icon before the first true";
    window->SetAddIconShowTopLeft(true);
    ASSERT_EQ(window->findChildren<QLabel*>().size(), 2);
    for (QLabel* icon : window->findChildren<QLabel*>())
    {
        if (icon != Picture(*window))
        {
            EXPECT_EQ(icon->geometry(), QRect(0, 0, 16, 16));
            EXPECT_TRUE(icon->styleSheet().contains("Add.png"));
        }
    }
}

TEST_F(AlarmPictureWndTest, OnlyTheLatestRequestCountsAndAFailureForgetsItsUrl)
{
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    const test::CScopeGuard reset([] { OxelGUIToolkitSim::Reset(); });
    VistrelSim::Reset();
    m_server.SetRoute("/a", {200, Png(Qt::red), "admin:secret"});
    m_server.SetRoute("/b", {200, Png(Qt::blue), "admin:secret"});
    const std::string a = m_server.Url("/a");
    const std::string b = m_server.Url("/b");
    CAlarmPictureWnd window;
    window.resize(200, 150);
    window.m_eUrlType = AlarmPictureUrlType::ALARM_PICTURE_BY_URL;
    window.SetAlarmParameter(kDeviceLogin, a, kNoCloudCamera);
    window.SetAlarmParameter(kDeviceLogin, b, 5);
    ASSERT_TRUE(test::WaitFor([&] { return !Buffer(window).isEmpty(); }));
    EXPECT_EQ(Buffer(window).toStdString(), Png(Qt::blue)) << "the bytes as received";

    // The same URL again neither fetches nor clears.
    const int requests = RequestsOf("/b");
    window.SetAlarmParameter(kDeviceLogin, b, kNoCloudCamera);
    EXPECT_FALSE(Picture(window)->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(RequestsOf("/b"), requests);

    // Answers for the earlier URL are stale.
    emit Controller(window)->SignalAlarmImageDownloadSucceed(QByteArray::fromStdString(a));
    emit Controller(window)->SignalAlarmImageDownloadFailed(QByteArray::fromStdString(a), QStringLiteral("late"));
    EXPECT_EQ(Buffer(window).toStdString(), Png(Qt::blue));
    EXPECT_EQ(window.GetAlarmImageUrl(), b);
    EXPECT_TRUE(NoticesOf(VistrelSim::NoticeKind::Notice).empty());

    emit Controller(window)->SignalAlarmImageDownloadFailed(QByteArray::fromStdString(b), QStringLiteral(" (timeout)"));
    EXPECT_EQ(window.GetAlarmImageUrl(), std::string());
    EXPECT_TRUE(Picture(window)->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(Buffer(window), QByteArray());
    const std::vector<VistrelSim::Notice> notices = NoticesOf(VistrelSim::NoticeKind::Notice);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.front().text, QStringLiteral("Download alarm images failed. (timeout)"));

    // Forgotten, the same URL is fetched again.
    window.SetAlarmParameter(kDeviceLogin, b, kNoCloudCamera);
    ASSERT_TRUE(test::WaitFor([&] { return !Buffer(window).isEmpty(); }));
    EXPECT_GT(RequestsOf("/b"), requests);

    // A new URL being fetched hands out no bytes of the previous picture, nor does a tip.
    window.SetAlarmParameter(kDeviceLogin, a, kNoCloudCamera);
    EXPECT_EQ(Buffer(window), QByteArray());
    ASSERT_TRUE(test::WaitFor([&] { return !Buffer(window).isEmpty(); }));
    window.SetShowTip(QStringLiteral("No picture"));
    unsigned int length = 7;
    EXPECT_EQ(window.GetPicBuffer(length), nullptr);
    EXPECT_EQ(length, 0U);
    EXPECT_EQ(Picture(window)->text(), QStringLiteral("No picture"));
    EXPECT_EQ(window.GetId(), -1);

    // A download that did not start tells its error with the caption text.
    emit Controller(window)->SignalAlarmImageDownloadFinished(QString());
    EXPECT_TRUE(NoticesOf(VistrelSim::NoticeKind::LastError).empty());
    emit Controller(window)->SignalAlarmImageDownloadFinished(QStringLiteral("No storage server."));
    const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors.front().text, QStringLiteral("Download alarm images failed."));
    EXPECT_EQ(errors.front().detail, QStringLiteral("No storage server."));
}
} // namespace
} // namespace tessel
