// The face comparison controller against the simulated recorder: the face crops as a table, recognition that
// finds faces, none or is refused, bytes that are no picture, the comparison request and its results, and the
// capability read.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"

#include "tests/support/Wait.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Tamber/Error.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Tessel::test
{
namespace
{
constexpr char kAddress[] = "192.0.2.61";
constexpr unsigned short kPort = 8000;

class FaceImageCompareControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        CravelSim::Reset();
        VistrelSim::Reset();
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::NetworkRecorder;
        device.name = "Comparer";
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(m_login, 0);
    }

    void TearDown() override
    {
        VistrelSim::Reset();
        CravelSim::Reset();
        DaxoSim::Reset();
    }

    static QByteArray Jpeg(int width, int height, QColor colour)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        return bytes;
    }

    int m_login = -1;
    CFaceImageCompareController m_controller;
};

TEST_F(FaceImageCompareControllerTest, TheCropWidensTheFaceByOneSizeEachWayWithinThePicture)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        float x, y, w, h;
        QRect area; // in a 1000 x 500 picture
    };
    const Case cases[] = {
        {"inside", 0.4f, 0.4f, 0.2f, 0.2f, QRect(200, 100, 600, 300)},
        {"near the top left", 0.05f, 0.1f, 0.2f, 0.2f, QRect(0, 0, 450, 250)},
        {"near the bottom right", 0.7f, 0.7f, 0.2f, 0.2f, QRect(500, 250, 500, 250)},
        {"right edge past the picture", 0.85f, 0.2f, 0.2f, 0.2f, QRect(0, 0, 1000, 500)},
        {"bottom edge above the picture", 0.2f, -0.5f, 0.2f, 0.2f, QRect(0, 0, 1000, 500)},
        {"not a number", nan, 0.2f, 0.2f, 0.2f, QRect(0, 0, 1000, 500)},
        {"an endless size", 0.2f, 0.2f, std::numeric_limits<float>::infinity(), 0.2f, QRect(0, 0, 1000, 500)},
        // Edges that cancel out pass the range test; the area they span lies outside the picture.
        {"huge edges that cancel out", 1e30f, 0.2f, -1e30f, 0.2f, QRect()},
    };
    QImage picture(1000, 500, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x)
    {
        for (int y = 0; y < picture.height(); ++y)
        {
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 0));
        }
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QImage crop = m_controller.NewGetSubFaceImage(picture, c.x, c.y, c.w, c.h);
        EXPECT_EQ(crop.size(), c.area.size());
        if (c.area.isEmpty())
        {
            EXPECT_TRUE(crop.isNull());
            continue;
        }
        EXPECT_EQ(crop.format(), picture.format());
        EXPECT_EQ(crop.pixel(0, 0), picture.pixel(c.area.topLeft()));
    }
}

TEST_F(FaceImageCompareControllerTest, RecognitionAppendsTheFacesWithTheirCropsAndARefusalKeepsTheList)
{
    QList<PictureData> faces;
    faces.append(PictureData());
    QByteArray jpeg = Jpeg(50, 50, Qt::darkCyan);
    unsigned int status = 0;
    ASSERT_TRUE(m_controller.GetFaceCaptureData(faces, jpeg.data(), jpeg.size(), status, m_login));
    // The simulated device finds one face in the middle of a square picture.
    ASSERT_EQ(faces.size(), 2);
    const PictureData& face = faces.back();
    EXPECT_FLOAT_EQ(face.fX, 0.25f);
    EXPECT_FLOAT_EQ(face.fY, 0.25f);
    EXPECT_FLOAT_EQ(face.fWidth, 0.5f);
    EXPECT_FLOAT_EQ(face.fHeight, 0.5f);
    EXPECT_FALSE(face.strModelData.empty());
    EXPECT_EQ(face.pixmap.size(), QSize(50, 50));

    // An unknown login is refused with the device library's error.
    unsigned int refused = 0;
    EXPECT_FALSE(m_controller.GetFaceCaptureData(faces, jpeg.data(), jpeg.size(), refused, m_login + 100));
    EXPECT_EQ(faces.size(), 2);
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, static_cast<int>(DAXO_GetLastError()));
    EXPECT_NE(Tamber::Error::GetLastError().code, 0);

    // Bytes that are no picture are refused before any face is cut.
    QByteArray text("no picture at all");
    EXPECT_FALSE(m_controller.GetFaceCaptureData(faces, text.data(), text.size(), status, m_login));
    EXPECT_EQ(faces.size(), 2);
    EXPECT_FALSE(m_controller.GetFaceCaptureData(faces, nullptr, 10, status, m_login));
    EXPECT_EQ(faces.size(), 2);
}

TEST_F(FaceImageCompareControllerTest, TheComparisonKeepsItsLastSimilarityWhenTheDeviceRefuses)
{
    QList<PictureData> faces;
    QByteArray first = Jpeg(50, 50, Qt::darkCyan);
    QByteArray second = Jpeg(50, 50, Qt::yellow);
    unsigned int status = 0;
    ASSERT_TRUE(m_controller.GetFaceCaptureData(faces, first.data(), first.size(), status, m_login));
    ASSERT_TRUE(m_controller.GetFaceCaptureData(faces, second.data(), second.size(), status, m_login));
    ASSERT_EQ(faces.size(), 2);

    m_controller.SetImageModeData(faces[0].strModelData, faces[0].strModelData);
    ASSERT_TRUE(m_controller.ImagesFaceCompare(m_login));
    EXPECT_FLOAT_EQ(m_controller.GetImageCompareResult(), 1.0f);

    m_controller.SetImageModeData(faces[0].strModelData, faces[1].strModelData);
    ASSERT_TRUE(m_controller.ImagesFaceCompare(m_login));
    const float similarity = m_controller.GetImageCompareResult();
    EXPECT_LT(similarity, 1.0f);

    // Without the second face's data the device refuses; the last similarity stays.
    m_controller.SetImageModeData(faces[0].strModelData, std::string());
    EXPECT_FALSE(m_controller.ImagesFaceCompare(m_login));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, static_cast<int>(DaxoSim::kErrorParameter));
    EXPECT_FLOAT_EQ(m_controller.GetImageCompareResult(), similarity);
}

TEST_F(FaceImageCompareControllerTest, TheCapabilityReadGivesTheDevicesComparisonModes)
{
    std::string modes = "unchanged";
    EXPECT_FALSE(m_controller.GetImagesComparisionCapability(modes, m_login + 100));
    EXPECT_EQ(modes, "unchanged");
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, static_cast<int>(DaxoSim::kErrorNotLoggedIn));
    EXPECT_TRUE(m_controller.GetImagesComparisionCapability(modes, m_login));
    EXPECT_NE(modes, "unchanged");
}
} // namespace
} // namespace Tessel::test
