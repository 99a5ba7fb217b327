// The screen lock, the status widgets and the small settings dialogs as real windows on an X server. The
// screenshots are checked by their pixels; with TESSEL_SCREENSHOT_DIR set, the screen is also saved there.
#include "logical/System/AutoBackupManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/AutoBackupDlg.h"
#include "ui/MainWindow/AutoRunDlg.h"
#include "ui/MainWindow/Lock/FullScreenLockWidget.h"
#include "ui/MainWindow/Lock/LockDlg.h"
#include "ui/MainWindow/Lock/LockWnd.h"
#include "ui/MainWindow/Status/CurveLabel.h"
#include "ui/MainWindow/Status/GraphicLabel.h"
#include "ui/MainWindow/Status/PCWatcher.h"
#include "ui/MainWindow/Status/SystemStatusWidget.h"
#include "ui/MainWindow/Status/TimeFrame.h"
#include "ui/MainWindow/Status/UserInfoFrame.h"
#include "ui/OxelApplication/OxelApplicationManager.h"
#include "ui/UserManage/Param.h"
#include "ui/UserManage/TesselUserLogin.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolPushButton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QLibrary>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
Tessel::COxelApplicationManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
}

void SaveScreen(const char* name)
{
    const QByteArray folder = qgetenv("TESSEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QString::fromLocal8Bit(folder) + "/" + name});
    }
}

QImage Screen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool Exposed(const QWidget& widget)
{
    return widget.windowHandle() != nullptr && widget.windowHandle()->isExposed();
}

bool IsGold(QColor c)
{
    return c.red() > 200 && c.green() > 150 && c.green() < 210 && c.blue() < 90;
}
bool IsRed(QColor c)
{
    return c.red() > 200 && c.green() < 70 && c.blue() < 70;
}
bool IsDark(QColor c)
{
    return c.lightness() < 100;
}
bool IsWhite(QColor c)
{
    return c.lightness() > 200;
}

// The whole text is drawn, not the first letters of a squeezed one.
bool RightHalfHasText(const QImage& shot, const QWidget* widget)
{
    const QLabel* pLabel = qobject_cast<const QLabel*>(widget);
    if (pLabel == nullptr)
    {
        pLabel = widget->findChild<QLabel*>();
    }
    const QRect rect = OnScreen(pLabel);
    const int textWidth = pLabel->fontMetrics().horizontalAdvance(pLabel->text());
    const QRect rightHalf(rect.left() + textWidth / 2, rect.top(), textWidth / 2, rect.height());
    return pLabel->width() >= textWidth && CountPixels(shot, rightHalf, IsDark) > 10;
}

class LockStatusScreenshotTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_GE(QGuiApplication::primaryScreen()->depth(), 24);
        m_skin.setFileName(QCoreApplication::applicationDirPath() + "/../bin/plugins/skins/libGreyRedSkin.so");
        ASSERT_TRUE(m_skin.load()) << m_skin.errorString().toStdString();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        std::string digest;
        ASSERT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, "Admin#2024", 100));
        CUserConfig* pUsers = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
        // The first user is the super user.
        ASSERT_NE(pUsers->CreateUser("root", digest + "x", UserRole::SUPER_USER), nullptr);
        ASSERT_NE(pUsers->CreateUser("admin", digest, UserRole::ADMINISTRATOR), nullptr);
        CParam param;
        param.strUserName = QStringLiteral("admin");
        param.strPassword = CUserLogin::PasswordDigest(QStringLiteral("Admin#2024"));
        ASSERT_TRUE(m_login.Login(param));
        Tamber::CSingleton<CAutoBackupManager>::Instance()->InitManager();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void TearDown() override
    {
        if (Manager()->GetLockState() == Tessel::SoftWare::Locked)
        {
            Manager()->SetLockState(Tessel::SoftWare::UnLocked);
        }
        delete OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        Tamber::CSingleton<CAutoBackupManager>::Instance()->UninitManager();
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        CSystemTableTest::TearDown();
    }

    // A stand-in for the main window's title strip, styled as the main window is.
    std::unique_ptr<QWidget> MakeHost(const QRect& geometry) const
    {
        auto pHost = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        pHost->setStyleSheet(
            OxelGUIToolkit::CFile::ReadAll({QStringLiteral("Tessel.qss")}, QStringLiteral(":/Tessel/Qss/Qss/Tessel/")));
        pHost->setAutoFillBackground(true);
        QPalette palette = pHost->palette();
        palette.setColor(QPalette::Window, QColor(230, 231, 233));
        pHost->setPalette(palette);
        pHost->setGeometry(geometry);
        return pHost;
    }

    QLibrary m_skin;
    CTesselUserLogin m_login;
};

TEST_F(LockStatusScreenshotTest, TheLockDialogThenTheUnlockWindowUnlock)
{
    std::unique_ptr<QWidget> pHost = MakeHost(QRect(0, 0, 1280, 600));
    pHost->show();
    auto* pDialog = new CLockDlg(pHost.get());
    // Where the title bar puts it: right-aligned at the top of the strip.
    pDialog->move(1280 - pDialog->width() - 10, 2);
    pDialog->show();
    ASSERT_TRUE(WaitFor([&] { return Exposed(*pHost) && Exposed(*pDialog); }));
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    const QRect dialogRect = pDialog->frameGeometry();
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Screen();
            return CountPixels(shot, dialogRect, IsGold) > 200;
        }))
        << "no lock picture in the lock dialog";
    SaveScreen("lock_1_dialog.png");
    const QLabel* pInfo = pDialog->findChild<QLabel*>(QStringLiteral("pInfoLbl"));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_GT(CountPixels(shot, OnScreen(pInfo), IsDark), 40) << "no message text";
    // The message fits: the dialog is its width plus room for the picture and the button.
    EXPECT_EQ(pDialog->width(), pInfo->sizeHint().width() + 130);
    EXPECT_TRUE(dialogRect.contains(OnScreen(pDialog->findChild<QPushButton*>(QStringLiteral("pBtnUnlock")))));

    bool bWindowSeen = false;
    QRect wndRect;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* pWnd = qobject_cast<CLockWnd*>(QApplication::activeModalWidget());
                           ASSERT_NE(pWnd, nullptr);
                           bWindowSeen = WaitFor(
                               [&]
                               {
                                   const QImage image = Screen();
                                   wndRect = pWnd->frameGeometry();
                                   return Exposed(*pWnd) && CountPixels(image, wndRect, IsWhite) > 2000;
                               });
                           SaveScreen("lock_2_unlockwindow.png");
                           // The captions are not cut.
                           for (const char* caption : {"m_pLabelName", "label_2"})
                           {
                               const QLabel* pCaption = pWnd->findChild<QLabel*>(QString::fromLatin1(caption));
                               EXPECT_GE(pCaption->width(), pCaption->sizeHint().width()) << caption;
                           }
                           pWnd->findChild<QLineEdit*>(QStringLiteral("pPassword"))->setText("Admin#2024");
                           QTest::mouseClick(pWnd->findChild<QPushButton*>(QStringLiteral("pUnLockBtn")),
                                             Qt::LeftButton);
                       });
    QTest::mouseClick(pDialog->findChild<QPushButton*>(QStringLiteral("pBtnUnlock")), Qt::LeftButton);
    EXPECT_TRUE(bWindowSeen) << "the unlock window is not drawn";
    // Centred on the screen the host fills, inside it.
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(wndRect));
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::UnLocked);
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
}

TEST_F(LockStatusScreenshotTest, StatusLabelsClockNameAndPopUps)
{
    CSystemStatusMonitor* pMonitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    VistrelSim::SetSystemUsage(*pMonitor, 30, 70, 95);
    std::unique_ptr<QWidget> pHost = MakeHost(QRect(0, 0, 700, 40));
    auto* pLayout = new QHBoxLayout(pHost.get());
    auto* pStatus = new CSystemStatusWidget(pHost.get(), true);
    auto* pName = new CTimeFrame(pHost.get());
    pName->m_nShowMode = 1;
    auto* pClock = new CTimeFrame(pHost.get());
    auto* pTexts = new CSystemStatusWidget(pHost.get(), false);
    pLayout->addWidget(pStatus);
    pLayout->addWidget(pName);
    pLayout->addWidget(pClock);
    pLayout->addWidget(pTexts);
    pLayout->addStretch();
    pHost->show();
    ASSERT_TRUE(WaitFor([&] { return Exposed(*pHost); }));
    QLabel* pNet = pStatus->findChild<QLabel*>("pNetStatus");
    QLabel* pCpu = pStatus->findChild<QLabel*>("pCPUStatus");
    QLabel* pMem = pStatus->findChild<QLabel*>("pMemStatus");
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Screen();
            // 30 % normal (green), 70 % the middle band (orange), 95 % the top band (red).
            return PictureShare(shot, OnScreen(pNet), ":/Tessel/Status/Images/System/Status/Network.png",
                                QSize(20, 20)) > 0.9 &&
                   PictureShare(shot, OnScreen(pCpu), ":/Tessel/Status/Images/System/Status/CPUAlarm.png",
                                QSize(20, 20)) > 0.9 &&
                   PictureShare(shot, OnScreen(pMem), ":/Tessel/Status/Images/System/Status/MemoryAbnormal.png",
                                QSize(20, 20)) > 0.9 &&
                   pClock->findChild<QLabel*>("m_pTmrLbl")->text().size() == 8 &&
                   pTexts->findChild<QLabel*>("pMemStatus")->text() == "Memory:95%" &&
                   pTexts->findChild<QLabel*>("pMemStatus")->width() >=
                       pTexts->findChild<QLabel*>("pMemStatus")->sizeHint().width() &&
                   RightHalfHasText(shot, pClock) && RightHalfHasText(shot, pName) &&
                   RightHalfHasText(shot, pTexts->findChild<QLabel*>("pMemStatus"));
        }))
        << "the load pictures, the clock or the texts are not shown";
    EXPECT_GT(CountPixels(shot, OnScreen(pClock), IsDark), 30) << "no clock text";
    EXPECT_GT(CountPixels(shot, OnScreen(pName), IsDark), 20) << "no user name";
    SaveScreen("status_1_strip.png");

    // The pointer over the processor label shows its pop-up under it.
    QTest::mouseMove(pCpu, QPoint(pCpu->width() / 2, pCpu->height() / 2));
    QWidget* pPopUp = pCpu->findChild<QWidget*>("DispFrame");
    ASSERT_NE(pPopUp, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pPopUp->isVisible() && Exposed(*pPopUp); }));
    ASSERT_TRUE(WaitFor([&] { return CountPixels(Screen(), pPopUp->frameGeometry(), IsDark) > 30; }))
        << "the pop-up has no text";
    EXPECT_GE(pPopUp->y(), OnScreen(pCpu).bottom() - 1);
    // Near the left edge it moves in rather than being cut off.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(pPopUp->frameGeometry()));
    SaveScreen("status_2_cpu_popup.png");
    // Turned to texts with the pointer still there: the pop-up goes from the screen and the texts show.
    pStatus->OpenGraphicStatus(false);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Screen();
            return !pPopUp->isVisible() && !Exposed(*pPopUp) && pCpu->text().startsWith("CPU:") &&
                   CountPixels(shot, OnScreen(pCpu), IsDark) > 10;
        }))
        << "the pop-up stays up over the texts";
    SaveScreen("status_2b_texts_no_popup.png");
    pStatus->OpenGraphicStatus(true);
    QTest::mouseMove(pHost.get(), QPoint(690, 20));
    QApplication::processEvents();

    // The user pop-up under the name.
    QTest::mouseMove(pName, QPoint(10, 10));
    CUserInfoFrame* pUser = pName->findChild<CUserInfoFrame*>();
    ASSERT_TRUE(WaitFor([&] { return pUser->isVisible() && Exposed(*pUser); }));
    ASSERT_TRUE(WaitFor([&] { return CountPixels(Screen(), pUser->frameGeometry(), IsDark) > 150; }))
        << "the user pop-up has no text";
    EXPECT_EQ(pUser->findChild<QLabel*>("m_pLblType")->text(), "Administrator");
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(pUser->frameGeometry()));
    SaveScreen("status_3_user_popup.png");
}

TEST_F(LockStatusScreenshotTest, PCWatcherAndFullScreenBarWithPageButtons)
{
    CPCWatcher watcher;
    watcher.SetTitle(QStringLiteral("CPU usage"));
    for (int value : {10, 20, 35, 50, 45, 60, 45})
    {
        watcher.SetUsage(value);
    }
    watcher.move(100, 300);
    watcher.show();
    ASSERT_TRUE(WaitFor([&] { return Exposed(watcher); }));
    auto* pBar = watcher.findChild<CGraphicLabel*>();
    auto* pCurve = watcher.findChild<CCurveLabel*>();
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Screen();
            return CountPixels(shot, OnScreen(pBar), IsRed) > 100 && CountPixels(shot, OnScreen(pCurve), IsRed) > 20;
        }))
        << "the bar or the curve is not drawn";
    // Five of ten segments lit: about as much red as green in the bar.
    const int red = CountPixels(shot, OnScreen(pBar), IsRed);
    const int green = CountPixels(shot, OnScreen(pBar), [](QColor c) { return c == QColor(0, 255, 0); });
    EXPECT_NEAR(red, green, red / 4 + 10);

    Tessel::CFullScreenLockWidget bar;
    bar.setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll({QStringLiteral("Tessel.qss")}, QStringLiteral(":/Tessel/Qss/Qss/Tessel/")));
    emit OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->SingalCycleToFullScreen(true);
    QCursor::setPos(640, 20);
    bar.setGeometry(0, 0, 1280, 45);
    bar.show();
    ASSERT_TRUE(WaitFor([&] { return Exposed(bar); }));
    const std::vector<OxelGUIToolkit::CToolPushButton*> buttons = {bar.GetLockButton(), bar.GetExitButton(),
                                                                   bar.GetPrevButton(), bar.GetNextButton()};
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Screen();
            for (OxelGUIToolkit::CToolPushButton* pButton : buttons)
            {
                if (!pButton->isVisible() || CountPixels(shot, OnScreen(pButton), IsWhite) < 20)
                {
                    return false;
                }
            }
            return true;
        }))
        << "a bar button is missing or blank";
    SaveScreen("bar_1_cycle_and_watcher.png");
    EXPECT_LE(std::abs((OnScreen(buttons.front()).left() + OnScreen(buttons.back()).right()) / 2 - 640), 2);
}

TEST_F(LockStatusScreenshotTest, TheSettingsDialogsAreDrawn)
{
    Tessel::CAutoBackupDlg backup;
    backup.InitData();
    backup.move(50, 100);
    backup.show();
    CAutoRunDlg autoRun;
    autoRun.SetTitle(QStringLiteral("AutoRun Configuration"));
    autoRun.SetCloseBtnVisible(true);
    autoRun.setFixedSize(354, 240);
    autoRun.move(600, 100);
    autoRun.show();
    ASSERT_TRUE(WaitFor([&] { return Exposed(backup) && Exposed(autoRun); }));
    QLabel* pPath = backup.findChild<QLabel*>("m_pLabel_Path");
    QWidget* pName = autoRun.findChild<QWidget*>("m_pLineEditUserName");
    ASSERT_TRUE(WaitFor(
        [&]
        {
            const QImage shot = Screen();
            return CountPixels(shot, OnScreen(pPath), IsDark) > 10 && CountPixels(shot, OnScreen(pName), IsWhite) > 200;
        }))
        << "the forms are not drawn";
    // Every row of the backup form lies inside its dialog.
    for (const char* name : {"m_pCheckBox_Sunday", "m_pComboBox_Path", "m_pTimeEdit"})
    {
        EXPECT_TRUE(backup.frameGeometry().contains(OnScreen(backup.findChild<QWidget*>(name)))) << name;
    }
    EXPECT_TRUE(autoRun.frameGeometry().contains(OnScreen(autoRun.findChild<QWidget*>("m_pLineEditPwd"))));
    SaveScreen("dialogs_1_backup_autorun.png");
}
} // namespace
} // namespace tessel::test
