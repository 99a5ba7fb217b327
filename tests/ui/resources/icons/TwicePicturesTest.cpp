// On a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set by CTest), Qt takes the 2x picture that the
// modules' .qrc files list beside each 1x picture, for icons and for style sheets' url(), under the 1x path.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct Picture
{
    const char* resource;
    QSize size;  // of the 1x picture
};

// A player button drawn by a style sheet, one not square with odd sides, and a path without an extension.
const Picture kPictures[] = {
    {":/Tessel/Player/Images/Public/Component/Player/Play.png", {35, 24}},
    {":/Tessel/Alarm/Images/Alarm/Ding.png", {24, 23}},
    {":/Tessel/Guide/Images/Guide/AlarmGuide/Guidebg_zh", {372, 361}},
};

QString Twice(const QString& resource)
{
    const int dot = resource.lastIndexOf(QLatin1Char('.'));
    return QString(resource).insert(dot < 0 ? resource.size() : dot, QLatin1String("@2x"));
}

// Largest difference of one channel between two images of one size.
int Difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            worst = std::max({worst, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
                          qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return worst;
}

class TwicePicturesTest : public ::testing::TestWithParam<Picture>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        // As the client sets it: icons draw their 2x pixmaps on such screens.
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
        const Picture picture = GetParam();
        m_once = QImage(QString::fromLatin1(picture.resource));
        m_twice = QImage(Twice(QString::fromLatin1(picture.resource)));
        ASSERT_EQ(m_once.size(), picture.size);
        ASSERT_EQ(m_twice.size(), picture.size * 2) << "no 2x picture beside " << picture.resource;
    }

    void TearDown() override { QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false); }

    QImage m_once;
    QImage m_twice;
};

TEST_P(TwicePicturesTest, AnIconOfThe1xPathDrawsThe2xPicture)
{
    const QIcon icon(QString::fromLatin1(GetParam().resource));
    const QPixmap pixmap = icon.pixmap(GetParam().size);
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    ASSERT_EQ(pixmap.size(), m_twice.size());
    EXPECT_EQ(Difference(pixmap.toImage(), m_twice), 0);
}

TEST_P(TwicePicturesTest, AStyleSheetBorderImageOfThe1xPathDrawsThe2xPicture)
{
    QLabel label;
    label.setFixedSize(GetParam().size);
    label.setStyleSheet(QStringLiteral("QLabel { background-color: #00ff00; border-image: url(%1); }")
                            .arg(QString::fromLatin1(GetParam().resource)));
    const QImage grabbed = label.grab().toImage();
    ASSERT_EQ(grabbed.size(), m_twice.size());
    // The 2x picture over the label's own background, pixel for pixel (an enlarged 1x picture is blurred).
    QImage expected(m_twice.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(0x00, 0xff, 0x00));
    QImage picture = m_twice;
    picture.setDevicePixelRatio(1);  // pixel for pixel, not at the ratio the "@2x" name gives it
    QPainter painter(&expected);
    painter.drawImage(0, 0, picture);
    painter.end();
    EXPECT_LE(Difference(grabbed, expected), 2);
}

INSTANTIATE_TEST_SUITE_P(QrcPictures, TwicePicturesTest, ::testing::ValuesIn(kPictures));
}  // namespace
