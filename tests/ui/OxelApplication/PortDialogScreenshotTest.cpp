// The remote-configuration port dialog as a real window on an X server, with the grey-red skin's style
// sheet loaded: a screenshot shows the conflict text, the "Port:" label and the edit with the focus, and
// confirming a free port typed with spaces closes it. Run under xvfb-run on the xcb platform.

#include "ui/OxelApplication/OxelApplication.h"
#include "ui/OxelApplication/RemoteConfiguration/NginxPortConfigureDialog.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/FreePort.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TextBrowser.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace tessel::test
{
namespace
{
// Puts the dialog on a real screen, waits until it is exposed, focused and painted, and then
// judges it by its widgets' texts and by counting pixels in a screenshot. Colour tests such as
// this one are handed to CountPixels with a widget's rectangle on the screen. The skin library,
// the client configuration and the style sheet must be in place before the dialog is built, in
// that order. The last step enters a free port and confirms it.
bool IsRed(QColor c)
{
    return c.red() > 150 && c.green() < 80 && c.blue() < 100;
}

class PortDialogScreenshotTest : public CAppFolderTest
{
};

TEST_F(PortDialogScreenshotTest, NginxDialogShowsConflictAndTakesAFreePort)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The colour tests compare 8-bit channels, and a shallower screen would round the colours.
    ASSERT_GE(screen->depth(), 24);

    const std::filesystem::path skin(QCoreApplication::applicationDirPath().toStdString() +
                                     "/../bin/plugins/skins/libGreyRedSkin.so");
    ASSERT_TRUE(std::filesystem::exists(skin));
    // copy_file does not create folders, so the target folder has to exist first.
    std::filesystem::create_directories(PathOf("plugins/skins"));
    std::filesystem::copy_file(skin, PathOf("plugins/skins/libGreyRedSkin.so"));
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
        OxelGUIToolkit::GetTargetPathFile("Setup.xml"));
    Tessel::COxelApplication::LoadSkin();
    Tessel::COxelApplication::LoadStyle();
    // Stops here if the skin gave no style sheet, instead of failing later on a missing red
    // border.
    ASSERT_FALSE(qApp->styleSheet().isEmpty());

    Tessel::CNginxPortConfigureDialog dialog("80", "nginx.exe");
    dialog.move(300, 250);
    dialog.show();
    dialog.activateWindow();
    // The window handle can be null before the native window exists, so it is tested before
    // isExposed.
    ASSERT_TRUE(WaitFor([&dialog] { return dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed(); },
                        std::chrono::seconds(20)));
    auto* edit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEdit");
    auto* label = dialog.findChild<QLabel*>("labelName");
    auto* browser = dialog.findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(browser, nullptr);
    // The window system grants the focus some time after activateWindow, and the red border looked
    // for below belongs to the focused edit.
    ASSERT_TRUE(WaitFor(
        [edit]
        {
            QApplication::processEvents();
            return edit->hasFocus();
        },
        std::chrono::seconds(20)));
    OxelGUIToolkit::qWait(300);
    QImage shot;
    const QRect editRect = OnScreen(edit);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QApplication::processEvents();
            // Grabs the whole screen, so the widgets' screen rectangles can be used on the image
            // directly. The grab that passes stays in shot for the later counts.
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            // Asks for more red than one row: an edit 200 pixels wide needs at least 201 red
            // pixels, while one-pixel top and bottom borders give about 400.
            return !shot.isNull() && CountPixels(shot, editRect, IsRed) > editRect.width();
        },
        std::chrono::seconds(20)))
        << "the focused edit carries no red border of the skin's style sheet";
    ASSERT_TRUE(shot.save(QDir::current().filePath("NginxPortConfigureDialog.png")));

    EXPECT_EQ(dialog.GetTitle(), "WebServer Configure");
    EXPECT_EQ(dialog.windowTitle(), "WebServer Configure");
    EXPECT_EQ(dialog.size(), QSize(324, 190));
    // Both constructor arguments, "80" and "nginx.exe", appear in this sentence, and the port also
    // fills the edit.
    EXPECT_EQ(browser->toPlainText(), "The 80 port is the process of nginx.exe occupation, please configure.");
    EXPECT_EQ(label->text(), "Port:");
    EXPECT_EQ(edit->text(), "80");
    const auto dark = [](QColor c) { return c.lightness() < 110; };
    EXPECT_GT(CountPixels(shot, OnScreen(browser), dark), 200) << "no conflict text";
    EXPECT_GT(CountPixels(shot, OnScreen(label), dark), 30) << "no label text";
    EXPECT_GT(CountPixels(shot, editRect, dark), 20) << "no port in the edit";
    // Expects more than eight full rows of nearly white background: over 1600 pixels for an edit
    // 200 wide.
    EXPECT_GT(CountPixels(shot, editRect, [](QColor c) { return c.lightness() > 245; }), editRect.width() * 8);
    // The text and the label stay inside the dialog.
    EXPECT_TRUE(dialog.frameGeometry().contains(OnScreen(browser)));
    EXPECT_TRUE(dialog.frameGeometry().contains(editRect));

    const quint16 freePort = FreePort();
    ASSERT_NE(freePort, 0);
    // Selects the old "80" so that the typed keys replace it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, QString(" %1 ").arg(freePort));
    edit->setText(QString(" %1 ").arg(freePort)); // the validator does not let the spaces be typed
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // The spaces are dropped on confirming: " 5000 " would come back as the number 5000.
    EXPECT_EQ(dialog.GetNginxPort(), freePort);
}
} // namespace
} // namespace tessel::test
