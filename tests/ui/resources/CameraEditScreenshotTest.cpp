// The camera edit dialog of a demo camera as a real window on an X server: its snapshot on the left, the fields
// of the camera on the right. Run under xvfb-run on the xcb platform.
#include "ui/resources/ChanPicFrame.h"
#include "ui/resources/ModifyCameraDlg.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/resources/CameraEditWorld.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool Reddish(QColor colour)
{
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

bool Greenish(QColor colour)
{
    return colour.green() > 150 && colour.red() < 90 && colour.blue() < 90;
}

class CameraEditScreenshotTest : public CCameraEditWorld
{
};

TEST_F(CameraEditScreenshotTest, TheDialogOfADemoCameraShowsItsSnapshotBesideItsFields)
{
    // The channel's last snapshot: red on the left half, green on the right.
    const std::string snapshot = PathOf("ChannelCapture/yard1.png");
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    {
        QPainter painter(&picture);
        painter.fillRect(320, 0, 320, 480, QColor(30, 190, 40));
    }
    ASSERT_TRUE(picture.save(QString::fromStdString(snapshot), "PNG"));
    CameraRef camera = AddCamera(1, [&](FakeChannelData& channel) { channel.strCapturePath = snapshot; });
    ASSERT_TRUE(camera);

    CModifyCameraDlg dialog(camera);
    dialog.SetTitle("Modify Camera");
    dialog.SetName("Yard gate");
    dialog.move(40, 40);
    dialog.show();
    CScopeGuard hide([&] { dialog.hide(); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* frame = dialog.findChild<CChanPicFrame*>("m_pChanPicFrame");
    ASSERT_NE(frame, nullptr);
    // The picture follows the frame's size once the layout has settled.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            frame->ShowChanPic();
            const QLabel* label = frame->findChild<QLabel*>("label");
            return label->pixmap(Qt::ReturnByValue).size() == frame->size();
        }));
    QApplication::processEvents();

    const QImage shot = Screen();
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT"));
    }
    const QRect area = OnScreen(frame);
    const QRect left(area.left() + 10, area.top() + 10, area.width() / 2 - 20, area.height() - 20);
    const QRect right(area.center().x() + 10, area.top() + 10, area.width() / 2 - 20, area.height() - 20);
    EXPECT_GT(CountPixels(shot, left, Reddish), left.width() * left.height() * 9 / 10);
    EXPECT_GT(CountPixels(shot, right, Greenish), right.width() * right.height() * 9 / 10);
    // The name field and its label are drawn right of the picture, inside the dialog.
    const QRect dialogArea = OnScreen(&dialog);
    const QRect name = OnScreen(dialog.findChild<QLineEdit*>("m_pEditName"));
    EXPECT_GT(name.left(), area.right());
    EXPECT_TRUE(dialogArea.contains(name));
    EXPECT_TRUE(dialogArea.contains(OnScreen(dialog.findChild<QWidget*>("m_pRefreshPicBtn"))));
    auto differs = [&](const QRect& rect)
    {
        const QColor first = shot.pixelColor(rect.topLeft());
        return CountPixels(shot, rect, [&](QColor colour) { return colour != first; });
    };
    EXPECT_GT(differs(OnScreen(dialog.findChild<QLabel*>("labelName"))), 20);
    EXPECT_GT(differs(name), 20);
    // Every label is as wide as its text.
    for (QLabel* label : dialog.findChildren<QLabel*>())
    {
        if (!label->isHidden() && !label->text().isEmpty())
        {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        }
    }
}
} // namespace
} // namespace tessel::test
