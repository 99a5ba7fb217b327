// The demo device page in the device management module as a real window under a window manager: a device is
// chosen in the list, "Modify" opens the form with its values, a new name is typed and confirmed, and the list
// shows the device under its new name. Run under xvfb-run on the xcb platform.
#include "tests/plugins/SimDevicePlugin/SimSiteFacadeTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "ui/resources/DeviceResourceMgr.h"
#include "ui/resources/ResourceMgr.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
// The selected row is drawn light on the highlight.
bool Light(QColor colour)
{
    // QColor::lightness() runs from 0 to 255. White text gives 255 and passes, while a saturated
    // blue such as (0, 120, 215) gives about 107 and does not, so the highlight itself is not
    // counted.
    return colour.lightness() > 200;
}

QImage Screen()
{
    // Window id 0 grabs the whole screen, not one widget, so positions in the image are global
    // positions and the pixel check at the end can use mapToGlobal(). The fixed format gives that
    // check one pixel layout whatever the platform delivers.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void Save(const QImage& shot, const char* suffix)
{
    // The variable holds a path prefix, not a directory: "/tmp/shot" with "-form.png" becomes
    // "/tmp/shot-form.png". When it is unset nothing is written and the test still checks its own
    // grab.
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT") + suffix);
    }
}

// Searches column 0 in the order of the table's own model, so the result fits visualRect() and
// index() on that same table. Gives -1 when no row has the name, which the test also uses to show
// that the old name is gone.
int RowOf(const QTableView& table, const QString& name)
{
    for (int row = 0; row < table.model()->rowCount(); ++row)
    {
        if (table.model()->index(row, 0).data().toString() == name)
        {
            return row;
        }
    }
    return -1;
}

using DeviceModifyScreenshotTest = CSimSiteFacadeTest;

TEST_F(DeviceModifyScreenshotTest, ModifyingADeviceShowsItsNewNameInTheList)
{
    auto page = std::make_unique<Tessel::CResourceMgr>(nullptr);
    // A failing ASSERT_ returns from the body early. The guard closes the window on that way out
    // too, before the fixture's TearDown runs.
    const CScopeGuard closePage([&page] { page.reset(); });
    page->setWindowTitle(page->GetTabName());
    page->resize(1180, 640);
    page->move(20, 20);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    page->findChild<CDeviceResourceMgr*>("m_pFrameDeviceResource")->SelectRootNode();
    QApplication::processEvents();
    IPluginManagerWidget* demo = Plugin()->GetManagerWidget();
    ASSERT_NE(demo, nullptr);
    ASSERT_EQ(page->findChild<QStackedWidget*>("m_pStackedWidget")->currentWidget(), demo->GetPageWidget());
    auto* table = demo->GetPageWidget()->findChild<QTableView*>("m_pTable");
    auto* modify = demo->GetPageWidget()->findChild<QPushButton*>("m_pModifyBtn");
    ASSERT_TRUE(table && modify);
    const int row = RowOf(*table, "Yard DVR");
    ASSERT_GE(row, 0);
    // visualRect() answers in viewport coordinates and the view gets its mouse events through the
    // viewport, so the click goes there and not to the table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    ASSERT_TRUE(modify->isEnabled());

    // The form: its values shown, a new name typed, confirmed with the mouse.
    QPointer<OxelGUIToolkit::CBaseDialogWithBottom> form;
    QString shownAddress;
    bool typed = false;
    QTimer driver;
    driver.setInterval(50);
    // The click on "Modify" is expected to return only once the modal form has closed, so nothing
    // after it could fill the form. This timer runs inside the form's event loop and does the
    // typing there, and it must be started before the click.
    QObject::connect(&driver, &QTimer::timeout,
                     [&]
                     {
                         auto* dialog =
                             qobject_cast<OxelGUIToolkit::CBaseDialogWithBottom*>(QApplication::activeModalWidget());
                         auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>("m_pNameEdit") : nullptr;
                         if (name == nullptr || !dialog->isVisible() || typed)
                         {
                             return;
                         }
                         // Set before any typing, so later ticks that find the form still open
                         // return at the check above instead of typing a second time.
                         typed = true;
                         form = dialog;
                         shownAddress = dialog->findChild<QLineEdit*>("m_pAddressEdit")->text();
                         // With the old name selected, the first key replaces it; otherwise the
                         // new name would be added to "Yard DVR".
                         name->selectAll();
                         QTest::keyClicks(name, QStringLiteral("Yard Recorder"));
                         dialog->repaint();
                         QApplication::processEvents();
                         Save(Screen(), "-form.png");
                         QPushButton* confirm = dialog->GetConfirmBtn();
                         QTest::mouseClick(confirm, Qt::LeftButton, {}, confirm->rect().center());
                     });
    driver.start();
    QTest::mouseClick(modify, Qt::LeftButton, {}, modify->rect().center());
    driver.stop();
    ASSERT_TRUE(typed) << "the form came up";
    EXPECT_EQ(shownAddress, "192.0.2.12");

    // Polled, because the list may be brought up to date only after the form has closed.
    ASSERT_TRUE(WaitFor([&] { return RowOf(*table, "Yard Recorder") >= 0; }));
    EXPECT_EQ(RowOf(*table, "Yard DVR"), -1);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    EXPECT_TRUE(std::any_of(devices.begin(), devices.end(),
                            [](const AbstractNorvDeviceStruct& device)
                            { return device.strDeviceName == "Yard Recorder" && device.iUserID >= 0; }));
    page->repaint();
    QApplication::processEvents();
    const QImage shot = Screen();
    Save(shot, "-list.png");
    // Looked up again, as the new name can move the row in the list.
    const QRect renamed = table->visualRect(table->model()->index(RowOf(*table, "Yard Recorder"), 0));
    // The text is light only while the row is selected, so this also fails if the rename loses the
    // selection.
    EXPECT_GT(CountPixels(shot, QRect(table->viewport()->mapToGlobal(renamed.topLeft()), renamed.size()), Light), 20)
        << "the new name is drawn on its selected row";
}
} // namespace
} // namespace tessel::test
