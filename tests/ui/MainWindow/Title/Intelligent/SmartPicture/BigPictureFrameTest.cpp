// The big picture frame: where the target rectangle lands in the label, the two-picture mode, the floating
// maximise button and the double click.

#include "tests/support/AppFolderTest.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"

#include <OxelGUIToolkit/Label.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
// A single flat grey, so that a pure red pixel in a grab can only come from the painted box and
// not from the picture itself.
QPixmap Picture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::darkGray);
    return picture;
}

struct Rect
{
    int x, y, w, h;
};

// The casts drop any fraction. That is why the 401 pixel cases expect the same numbers as the 400
// pixel ones: a quarter of 200.5 is 50.125 and reads as 50, a half of it is 100.25 and reads as
// 100.
Rect Drawn(const CBigPictureLabel& label)
{
    return {static_cast<int>(label.GetX()), static_cast<int>(label.GetY()), static_cast<int>(label.GetWidth()),
            static_cast<int>(label.GetHeight())};
}

class CBigPictureFrameTest : public CAppFolderTest
{
protected:
    // The host is shown because isVisible() on a child is false while an ancestor is hidden, which
    // would make the visibility checks below meaningless. The events are processed so that pending
    // show and layout work is done before a test reads geometry.
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        m_host.resize(600, 400);
        m_pFrame = new CBigPictureFrame(&m_host);
        m_pFrame->setGeometry(40, 20, 400, 300);
        m_host.show();
        QApplication::processEvents();
    }

    QWidget m_host;
    CBigPictureFrame* m_pFrame = nullptr;
};

TEST_F(CBigPictureFrameTest, TheRectangleIsConvertedToTheLabelsPixels)
{
    struct Case
    {
        const char* name;
        int width;
        bool second;
        bool resize; // converted by a resize rather than by SetPixmap
        Rect expected;
    };
    // The same rectangle (0.25, 0.5, 0.5, 0.25) is used throughout. In 400 x 300 it gives x 100, y
    // 150, w 200, h 75. With a second picture the horizontal values are taken from half the width,
    // 200, and give x 50 and w 100, while y and h stay.
    const std::vector<Case> cases = {
        {"one picture", 400, false, false, {100, 150, 200, 75}},
        {"two pictures", 400, true, false, {50, 150, 100, 75}},
        {"401 wide, two pictures: half is 200", 401, true, false, {50, 150, 100, 75}},
        {"401 wide, two pictures, resized: half is 200.5", 401, true, true, {50, 150, 100, 75}},
        {"one picture resized", 401, false, true, {100, 150, 200, 75}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The zero rectangle and the null pictures wipe what the case before left in the label, so
        // a conversion that did not happen cannot pass on old numbers.
        m_pFrame->SetPictureRect(0, 0, 0, 0);
        m_pFrame->SetPixmap(QPixmap(), QPixmap());
        m_pFrame->resize(each.width, 300);
        QApplication::processEvents();
        m_pFrame->SetPictureRect(0.25f, 0.5f, 0.5f, 0.25f);
        if (each.resize)
        {
            m_pFrame->SetPixmap(Picture(100, 100), each.second ? Picture(100, 100) : QPixmap());
            // Qt sends no resize event for a size the widget already has, so the height goes to
            // 299 and back. The last step has to end at 300, since half of 299 would be cut to 149
            // instead of 150.
            m_pFrame->resize(each.width, 299);
            m_pFrame->resize(each.width, 300);
            QApplication::processEvents();
        }
        else
        {
            m_pFrame->SetPixmap(Picture(100, 100), each.second ? Picture(100, 100) : QPixmap());
        }
        const Rect drawn = Drawn(*m_pFrame->GetFirstLabel());
        EXPECT_EQ(drawn.x, each.expected.x);
        EXPECT_EQ(drawn.y, each.expected.y);
        EXPECT_EQ(drawn.w, each.expected.w);
        EXPECT_EQ(drawn.h, each.expected.h);
        EXPECT_EQ(m_pFrame->GetSecondLabel()->isVisible(), each.second);
    }
}

// The setter only stores the fractions; the conversion to pixels is done by SetPixmap or by a
// resize. The first check therefore still sees 0.25 of the half width 200, which is 50. After the
// next pictures it is 0.5 of the full 400, which is 200, with w 0.25 * 400 = 100 and h 0.5 * 300 =
// 150.
TEST_F(CBigPictureFrameTest, ARectangleSetAfterThePicturesWaitsForTheNextPicturesOrResize)
{
    m_pFrame->SetPictureRect(0.25f, 0.5f, 0.5f, 0.25f);
    m_pFrame->SetPixmap(Picture(50, 50), Picture(50, 50));
    m_pFrame->SetPictureRect(0.5f, 0.0f, 0.25f, 0.5f);
    EXPECT_EQ(Drawn(*m_pFrame->GetFirstLabel()).x, 50) << "not converted yet";
    m_pFrame->SetPixmap(Picture(50, 50), QPixmap());
    const Rect drawn = Drawn(*m_pFrame->GetFirstLabel());
    EXPECT_EQ(drawn.x, 200) << "a null second picture computes over the full width";
    EXPECT_EQ(drawn.w, 100);
    EXPECT_EQ(drawn.h, 150);
    EXPECT_FALSE(m_pFrame->GetSecondLabel()->isVisible());
}

// The rectangle is converted for half the frame: the first picture must be exactly that wide, or the red box
// misses the target by the gap between the pictures.
TEST_F(CBigPictureFrameTest, TwoPicturesTakeHalfTheFrameEachAndTheRectangleLandsOnTheTarget)
{
    m_pFrame->resize(400, 300);
    QApplication::processEvents();
    m_pFrame->SetPictureRect(0.25f, 0.5f, 0.5f, 0.25f);
    m_pFrame->SetPixmap(Picture(200, 300), Picture(200, 300));
    // The labels get their places from the layout, which runs with the events; geometry read
    // before this could still be that of the single picture mode.
    QApplication::processEvents();
    EXPECT_EQ(m_pFrame->GetFirstLabel()->geometry(), QRect(0, 0, 200, 300));
    EXPECT_EQ(m_pFrame->GetSecondLabel()->geometry(), QRect(200, 0, 200, 300));
    // The box spans x 50 to 150 and y 150 to 225 in the first picture. Row 180 lies between its
    // top and bottom edges, so it meets red at the two sides only, and column 100 shows that the
    // inside is not filled.
    const QImage shot = m_pFrame->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(50, 180)), QColor(Qt::red)) << "left edge of the box, a quarter into the picture";
    EXPECT_EQ(QColor(shot.pixel(150, 180)), QColor(Qt::red)) << "right edge";
    EXPECT_NE(QColor(shot.pixel(100, 180)), QColor(Qt::red));
}

TEST_F(CBigPictureFrameTest, TheMaximiseButtonFloatsInTheParentAtTheFramesRightEdge)
{
    QPushButton* button = m_pFrame->GetMaxButton();
    // As a child of the host the button is placed in the host's coordinates and is not clipped to
    // the frame.
    EXPECT_EQ(button->parentWidget(), &m_host);
    EXPECT_EQ(button->objectName(), "m_pBtnMax");
    EXPECT_FALSE(button->isVisible()) << "hidden until asked";
    EXPECT_EQ(button->toolTip(), "Enlarge");
    EXPECT_TRUE(button->styleSheet().startsWith(
        "QPushButton#m_pBtnMax{border-image:url(:/Tessel/Icon/Images/Public/Icon/expandnor.png);} \n"));
    m_pFrame->SetMaxBtnVisible(true);
    m_pFrame->resize(400, 300);
    // The step to 401 is a real change of size, so the button is placed again for the new width:
    // 401 - 24 = 377.
    m_pFrame->resize(401, 300);
    QApplication::processEvents();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry(), QRect(401 - 24, 34, 24, 24)) << "in the parent's coordinates, as given";
    m_pFrame->SetMaxBtnStyle(true);
    EXPECT_EQ(button->toolTip(), "Restore");
    const QStringList rules = button->styleSheet().split('\n');
    // An ASSERT, since rules[2] and rules[4] are read next and must exist. The icon rules follow
    // the style set last, here the restore icon, and the border rule closes the sheet.
    ASSERT_EQ(rules.size(), 5);
    EXPECT_EQ(rules[2],
              "QPushButton#m_pBtnMax:pressed{border-image:url(:/Tessel/Icon/Images/Public/Icon/recoverysel.png);}");
    EXPECT_EQ(rules[4], "QPushButton#m_pBtnMax{border: none;}");
    int clicks = 0;
    QObject::connect(m_pFrame, &CBigPictureFrame::SignalMaxBtnClicked, [&] { ++clicks; });
    // click() emits at once and the lambda is called directly, so the count can be read without
    // processing events.
    button->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CBigPictureFrameTest, ADoubleClickOnEitherPictureIsReportedOnce)
{
    // Both pictures are set because the second label is visible only with a second picture, and it
    // has to take a double click too.
    m_pFrame->SetPixmap(Picture(50, 50), Picture(50, 50));
    QApplication::processEvents();
    int doubles = 0;
    QObject::connect(m_pFrame, &CBigPictureFrame::SignalDoubleClicked, [&] { ++doubles; });
    QTest::mouseClick(m_pFrame->GetFirstLabel(), Qt::LeftButton);
    EXPECT_EQ(doubles, 0);
    QTest::mouseDClick(m_pFrame->GetFirstLabel(), Qt::LeftButton);
    EXPECT_EQ(doubles, 1);
    QTest::mouseDClick(m_pFrame->GetSecondLabel(), Qt::LeftButton);
    EXPECT_EQ(doubles, 2);
}

TEST_F(CBigPictureFrameTest, TheLabelPaintsARedRectangleOfTwoPixels)
{
    m_pFrame->resize(400, 300);
    QApplication::processEvents();
    m_pFrame->SetPictureRect(0.25f, 0.5f, 0.5f, 0.25f);
    m_pFrame->SetPixmap(Picture(400, 300), QPixmap());
    QApplication::processEvents();
    // The label itself is grabbed here, not the frame, so the points are in label pixels. The box
    // runs from x 100 to 300 with its top at y 150: the three red points are the left, top and
    // right edges, and (200, 180) is inside.
    const QImage shot = m_pFrame->GetFirstLabel()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 180)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(300, 180)), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(200, 180)), QColor(Qt::red));
}
} // namespace
} // namespace tessel::test
