// The alarm picture window fetching a picture from a device over a loopback HTTP server: it paints the picture of
// its URL, shows a hint for a failed one or when asked, marks itself selected by name and may be destroyed while
// a picture is on its way.

#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"

#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include "logical/Entity/LoginParam.h"
#include "tests/support/Wait.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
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

    static QLabel* Picture(CAlarmPictureWnd& window) { return window.findChild<QLabel*>(); }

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

    window.SetAlarmParameter(kDeviceLogin, m_server.Url("/missing"), kNoCloudCamera);
    ASSERT_TRUE(test::WaitFor([&] { return !Picture(window)->text().isEmpty(); }));
    EXPECT_EQ(Picture(window)->text(), QStringLiteral("Failed to get the picture."));
    EXPECT_TRUE(Picture(window)->pixmap(Qt::ReturnByValue).isNull());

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
} // namespace
} // namespace tessel
