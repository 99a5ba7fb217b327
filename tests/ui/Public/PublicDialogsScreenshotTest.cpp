// The registration-protocol port dialog, the update prompt and the main window as real windows on an X server
// with the grey-red skin's style sheet: screenshots show their texts, and real typing and clicks drive them.
// Run under xvfb-run on the xcb platform.
#include "logical/Common/OXELString.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/OxelApplication/OxelApplication.h"
#include "ui/Public/PublicWidget/ObrinPortConfigureDialog.h"
#include "ui/Public/PublicWidget/PromptUpdateDlg.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TextBrowser.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessel::test
{
// Shows the dialogs and the main window on an X server, photographs the whole screen and then
// drives them with mouse, keyboard and timers. The fixture puts the skin plugin into the test's
// folder, loads configuration, skin and style in this order and offers ShowAndGrab, which repeats
// the screenshot until the test's own check holds on it. The dialog tests then count dark pixels
// or compare a picture in the screen area of single widgets. This recorder stands in for the
// browser when the update prompt opens its address.
class CUrlRecorder : public QObject
{
    Q_OBJECT

public:
    std::vector<std::string> opened;

public slots:
    // setUrlHandler is given this name as a string, so it has to stay a slot named Open that takes
    // one QUrl.
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

namespace
{
// Tells text from its background: QColor's lightness runs from 0 to 255, so this takes the darker
// pixels, and a counted area passes once enough of them are there.
bool Dark(QColor c)
{
    return c.lightness() < 110;
}

class PublicDialogsScreenshotTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
        m_pScreen = QGuiApplication::primaryScreen();
        ASSERT_NE(m_pScreen, nullptr);
        // The pixel checks compare colours, which a screen with fewer bits would round.
        ASSERT_GE(m_pScreen->depth(), 24);
        const std::filesystem::path skin(QCoreApplication::applicationDirPath().toStdString() +
                                         "/../bin/plugins/skins/libGreyRedSkin.so");
        ASSERT_TRUE(std::filesystem::exists(skin));
        std::filesystem::create_directories(PathOf("plugins/skins"));
        std::filesystem::copy_file(skin, PathOf("plugins/skins/libGreyRedSkin.so"));
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
            OxelGUIToolkit::GetTargetPathFile("Setup.xml"));
        Tessel::COxelApplication::LoadSkin();
        Tessel::COxelApplication::LoadStyle();
        // Without a style sheet the screenshots would show unstyled widgets and prove nothing
        // about the skin, so the test stops here.
        ASSERT_FALSE(qApp->styleSheet().isEmpty());
    }
    void TearDown() override
    {
        // The style sheet belongs to the application and would restyle the windows of later tests
        // in the process.
        qApp->setStyleSheet(QString());
        CSystemTableTest::TearDown();
    }

    // Shows the window and returns a screenshot once the check holds on it.
    QImage ShowAndGrab(QWidget& window, const std::function<bool(const QImage&)>& drawn, const char* file)
    {
        window.show();
        window.activateWindow();
        // The native window may not exist until the widget is shown, hence the null check. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value, so
        // after a timeout the last screenshot is still saved and returned.
        EXPECT_TRUE(
            WaitFor([&window] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }));
        QImage shot;
        EXPECT_TRUE(WaitFor(
            [&]
            {
                // An exposed window may not be painted yet. Each try handles the pending paint
                // events and takes a new picture, so a slow start only costs more tries.
                QApplication::processEvents();
                // Window id 0 grabs the whole screen, so a widget's global rectangle can be used
                // on the picture directly.
                shot = m_pScreen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                return !shot.isNull() && drawn(shot);
            }))
            << file;
        EXPECT_TRUE(shot.save(QDir::current().filePath(file)));
        return shot;
    }

    QScreen* m_pScreen = nullptr;
};

TEST_F(PublicDialogsScreenshotTest, PortDialogNamesTheHolderRefusesATakenPortAndTakesTwoFreeOnes)
{
    WriteFile("checkport.bat", "#!/bin/sh\nprintf 'java'\n");
    std::filesystem::permissions(PathOf("checkport.bat"), std::filesystem::perms::owner_all);
    QTcpServer held;
    // Port 0 lets the system choose a free port, and the server keeps it occupied until the test
    // ends.
    ASSERT_TRUE(held.listen(QHostAddress::AnyIPv4, 0));
    const QString heldPort = QString::number(held.serverPort());

    Tessel::CObrinPortConfigureDialog dialog("7660", heldPort, "", "java");
    dialog.move(300, 250);
    auto* browser = dialog.findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser");
    auto* cms = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pLineEditCMSPort");
    auto* ams = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pLineEditAMSPort");
    auto* cmsLabel = dialog.findChild<QLabel*>("labelCMS");
    auto* amsLabel = dialog.findChild<QLabel*>("labelAMS");
    ASSERT_TRUE(browser && cms && ams && cmsLabel && amsLabel);
    // More than 200 dark pixels in the text browser mean that the sentence about the taken port is
    // drawn; without the wait the counts below could run on a half-painted dialog.
    const QImage shot = ShowAndGrab(
        dialog, [&](const QImage& image) { return CountPixels(image, OnScreen(browser), Dark) > 200; },
        "ObrinPortConfigureDialog.png");
    EXPECT_GT(CountPixels(shot, OnScreen(cmsLabel), Dark), 30) << "no CMS caption";
    EXPECT_GT(CountPixels(shot, OnScreen(amsLabel), Dark), 30) << "no AMS caption";
    EXPECT_GT(CountPixels(shot, OnScreen(cms), Dark), 20) << "no CMS port";
    EXPECT_GT(CountPixels(shot, OnScreen(ams), Dark), 20) << "no AMS port";
    // The captions are not cut: the whole of "Obrin CMS Port:" fits its label.
    EXPECT_GE(cmsLabel->width(), cmsLabel->sizeHint().width());
    for (QWidget* part : std::initializer_list<QWidget*>{browser, cms, ams, cmsLabel, amsLabel, dialog.GetConfirmBtn(),
                                                         dialog.GetCancelBtn()})
    {
        EXPECT_TRUE(dialog.frameGeometry().contains(OnScreen(part))) << part->objectName().toStdString();
    }

    // The taken port keeps the dialog open and names its holder.
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(browser->toPlainText(), "The " + heldPort + " port is the process of java occupation, please configure.");

    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::AnyIPv4, 0));
    const QString freePort = QString::number(probe.serverPort());
    // The port was borrowed to learn a free number and has to be released, or the dialog would
    // find it taken by this test.
    probe.close();
    QTest::mouseDClick(ams, Qt::LeftButton);
    ams->selectAll();
    QTest::keyClicks(ams, freePort);
    EXPECT_EQ(ams->text(), freePort);
    QTest::keyClick(ams, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetObrinAMSPortString(), freePort);
}

TEST_F(PublicDialogsScreenshotTest, PromptShowsTheVersionStoresTheBoxAndOpensThePackage)
{
    CUrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    // Locals are destroyed in reverse order: the dialog goes first, then the manager is
    // uninitialised, then the handler is unset, and the recorder it points to goes last.
    CScopeGuard unset([] { QDesktopServices::unsetUrlHandler("https"); });
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    system->InitManager();
    CScopeGuard uninit([system] { system->UninitManager(); });

    tessel::PromptUpdateDlg dialog("V2.1.0.3", "https://pkg.example.com/Tessel_V2.1.0.3.zip", nullptr);
    dialog.move(300, 250);
    auto* picture = dialog.findChild<QLabel*>("pLabel_pic");
    auto* version = dialog.findChild<QLabel*>("pLabel_version");
    auto* box = dialog.findChild<OxelGUIToolkit::CCheckBox*>("pCheckBox_NotPrompt");
    ASSERT_TRUE(picture && version && box);
    // The update picture itself, at the size the label shows it.
    const QString updatePicture = QStringLiteral(":/OxelGUIToolkit/Dialog/Images/Dialog/WarnClientUpdate.png");
    ASSERT_EQ(picture->pixmap(Qt::ReturnByValue).size(), QImage(updatePicture).size());
    const QImage shot = ShowAndGrab(
        dialog,
        [&](const QImage& image)
        { return PictureShare(image, OnScreen(picture), updatePicture, picture->pixmap(Qt::ReturnByValue).size()) > 0.9; },
        "PromptUpdateDlg.png");
    EXPECT_GT(CountPixels(shot, OnScreen(version), Dark), 40) << "no version text";
    EXPECT_GT(CountPixels(shot, OnScreen(box), Dark), 40) << "no check box text";
    EXPECT_GE(version->width(), version->sizeHint().width()) << "the version text is cut";
    EXPECT_GE(box->width(), box->sizeHint().width()) << "the check box text is cut";
    for (QWidget* part :
         std::initializer_list<QWidget*>{picture, version, box, dialog.GetConfirmBtn(), dialog.GetCancelBtn()})
    {
        EXPECT_TRUE(dialog.frameGeometry().contains(OnScreen(part))) << part->objectName().toStdString();
    }
    // The picture and the text stand side by side, above the box.
    EXPECT_LT(OnScreen(picture).right(), OnScreen(version).left());
    EXPECT_LT(OnScreen(version).bottom(), OnScreen(box).top());

    // The click lands near the left end at half height, on the box's indicator.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    // The box says not to prompt, so a checked box stores the setting as false.
    EXPECT_FALSE(system->GetSystemConfig()->GetInitiativePromptClientUpdate());
    const auto stored = StoredRows("SELECT InitiativePromptClientUpdate FROM System");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0], "0");

    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened[0], "https://pkg.example.com/Tessel_V2.1.0.3.zip");
}

TEST_F(PublicDialogsScreenshotTest, MainWindowIsShownWithItsTitleAndClosingEndsTheLoop)
{
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    // With this on, closing the last window would end the loop with 0 by itself; off, an exit code
    // of 0 has to come from the window's own close.
    QApplication::setQuitOnLastWindowClosed(false);
    CScopeGuard restore([quitOnLast] { QApplication::setQuitOnLastWindowClosed(quitOnLast); });

    Tessel::CMainWindow window(nullptr);
    ShowAndGrab(
        window, [&](const QImage& image) { return image.rect().contains(window.frameGeometry()); }, "MainWindow.png");
    EXPECT_EQ(window.windowHandle()->title(), Tessel::COXELString().GetWindowTitle());
    // Fits the smallest screen the client starts on without asking.
    EXPECT_LE(window.frameGeometry().width(), 1024);
    EXPECT_LE(window.frameGeometry().height(), 768);

    // The accepted close; the right and the quit question are the main window's own tests.
    QTimer::singleShot(0, &window, &Tessel::CMainWindow::OnCloseWindowImmediately);
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // A close that does not end the loop is turned into exit code 1 after 30 seconds, which fails
    // the check on exec instead of hanging the run.
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}
} // namespace
} // namespace tessel::test

#include "PublicDialogsScreenshotTest.moc"
