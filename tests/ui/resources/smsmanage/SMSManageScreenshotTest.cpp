// The stream media server page and its add dialog as real windows on an X server: two servers, the one the
// client does not trust with its warning picture, and the add dialog refusing a host name with the hint at the
// field. Run under xvfb-run on the xcb platform.
#include "ui/resources/AddStreamMediaServerDialog.h"
#include "ui/resources/DeviceLoginParam.h"
#include "ui/resources/SMSManage.h"

#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/resources/smsmanage/SMSWorld.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The orange of the warning picture.
bool Warning(QColor colour)
{
    return colour.red() > 200 && colour.green() > 130 && colour.green() < 190 && colour.blue() < 100;
}

bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

// Pixels of rect that stand out from the background at its top left corner: text or picture, on a selected row
// as well as on a plain one.
int Ink(const QImage& shot, const QRect& rect)
{
    const QColor background = shot.pixelColor(rect.topLeft() + QPoint(1, 1));
    return CountPixels(shot, rect,
                       [background](QColor colour)
                       {
                           return std::abs(colour.red() - background.red()) +
                                      std::abs(colour.green() - background.green()) +
                                      std::abs(colour.blue() - background.blue()) >
                                  150;
                       });
}

void SaveShot(const QImage& shot, const char* name)
{
    if (qEnvironmentVariableIsSet("TESSEL_SHOT_DIR"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT_DIR") + "/" + name);
    }
}

class SMSManageScreenshotTest : public CSMSWorld
{
};

TEST_F(SMSManageScreenshotTest, TheServerPageShowsTheUntrustedServerAndTheAddDialogItsHint)
{
    SMSRef trusted = AddServer("Relay Hall", "10.0.0.9", 554);
    SMSRef untrusted = AddServer("Relay Gate", "10.0.0.10", 554);
    ASSERT_TRUE(trusted && untrusted);
    trusted->SetAuthEnabled(true);
    DrainNotifications();

    QWidget host;
    host.setWindowTitle("Stream media servers");
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new CSMSManage(&host);
    layout->addWidget(page);
    host.resize(640, 360);
    host.move(20, 20);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* table = page->findChild<QAbstractItemView*>("m_pTableViewNVR");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() == 2; }));
    EXPECT_EQ(page->findChild<QLabel*>("label")->text(), "Management device (2)");
    QApplication::processEvents();
    host.repaint();
    QApplication::processEvents();

    QImage shot = Screen();
    SaveShot(shot, "sms-page.png");
    const QPoint origin = table->viewport()->mapToGlobal(QPoint(0, 0));
    auto cell = [&](int row, int column)
    { return table->visualRect(table->model()->index(row, column)).translated(origin); };
    int warnedRow = -1;
    for (int row = 0; row < 2; ++row)
    {
        if (table->model()->index(row, 0).data(441).toBool())
        {
            warnedRow = row;
        }
    }
    ASSERT_GE(warnedRow, 0);
    const int trustedRow = 1 - warnedRow;
    EXPECT_GT(CountPixels(shot, cell(warnedRow, 0), Warning), 20);
    EXPECT_EQ(CountPixels(shot, cell(trustedRow, 0), Warning), 0);
    // The names and addresses are written, beside the warning too.
    for (int row = 0; row < 2; ++row)
    {
        QRect text = cell(row, 0);
        text.setRight(text.right() - 24);
        EXPECT_GT(Ink(shot, text), 15) << row;
        EXPECT_GT(Ink(shot, cell(row, 1)), 15) << row;
        // Every row has its refresh picture.
        EXPECT_GT(Ink(shot, cell(row, 2)), 5) << row;
    }

    Tessel::tagDeviceLoginParam param;
    CAddStreamMediaServerDialog dialog(&host, false, Tessel::AddModeIPDomain, &param);
    dialog.SetTitle("Add");
    dialog.SetConfirmBtnText("Add");
    dialog.move(80, 420);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.findChild<QLineEdit*>("m_pLineEditDevName");
    auto* address = dialog.findChild<QLineEdit*>("m_pIpLEdit");
    ASSERT_TRUE(name && address);
    QTest::keyClicks(name, "Relay Yard");
    QTest::keyClicks(address, "relay.example");
    dialog.OnAddDevice();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(WaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text().contains("IP Address not correct."), true);
    QApplication::processEvents();
    shot = Screen();
    SaveShot(shot, "sms-add.png");
    // The hint stands at the refused field's top left corner.
    const QRect hint(address->mapToGlobal(QPoint(0, 0)), QSize(200, 40));
    EXPECT_GT(CountPixels(shot, hint, Dark), 30);
    EXPECT_EQ(dialog.focusWidget(), address);
    QToolTip::hideText();
}
} // namespace
} // namespace tessel::test
