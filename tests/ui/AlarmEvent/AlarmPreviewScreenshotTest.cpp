// The alarm pop-up in a real window on an X server over the demo recorder: one alarm in one window with its
// information beside it, then four alarms in four windows, each showing the camera's test pattern. Run under
// xvfb-run on the xcb platform; TESSEL_SHOT_DIR keeps the two screenshots.

#include "tests/support/ScreenPixels.h"
#include "tests/ui/AlarmEvent/AlarmPreviewWorld.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using AlarmPreviewScreenshotTest = CAlarmPreviewWorldTest;

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void Keep(const QImage& shot, const char* name)
{
    if (qEnvironmentVariableIsSet("TESSEL_SHOT_DIR"))
    {
        shot.save(QDir(qEnvironmentVariable("TESSEL_SHOT_DIR")).filePath(QLatin1String(name)));
    }
}

// The pattern's yellow bar covers a good share of a window that shows it.
bool ShowsPattern(const QImage& shot, const QWidget* window)
{
    const QRect area = OnScreen(window);
    return CountPixels(shot, area, NearColour(QColor(255, 255, 0), 40)) > area.width() * area.height() / 40;
}

TEST_F(AlarmPreviewScreenshotTest, OneAlarmInOneWindowThenFourAlarmsInFourWindowsWithTheirInformation)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    for (unsigned int serial = 1; serial <= 4; ++serial)
    {
        Row row;
        row.serial = serial;
        row.camera = m_cameras[serial - 1];
        row.time = QDateTime::currentSecsSinceEpoch() - 60 + serial;
        Add(row);
    }
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.move(40, 40);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.size(), QSize(760, 550));
    EXPECT_EQ(dlg.windowTitle().isEmpty(), false);

    // Latest first: each alarm goes to the next free window and plays live.
    dlg.SetAlarmShowCur(true);
    for (unsigned int serial = 1; serial <= 4; ++serial)
    {
        emit m_pModel->SignalUpdateAlarm(serial);
        dlg.OnUpdateAlarmIndex(serial);
    }
    const QVector<CStreamPlayWindow*>& windows = dlg.GetPlayWindows();
    QImage four;
    const bool allFour = WaitFor(
        [&]
        {
            QApplication::processEvents();
            four = Screen();
            return std::all_of(windows.begin(), windows.end(),
                               [&](const CStreamPlayWindow* window) { return ShowsPattern(four, window); });
        },
        std::chrono::seconds(30));
    Keep(four, "AlarmPreviewFour.png");
    EXPECT_TRUE(allFour) << "every window shows its camera's pattern";
    // The alarm centre hands the pushed alarms on one by one: the newest one's information comes last.
    WaitFor(
        [&]
        {
            QApplication::processEvents();
            return Label("m_pInfoLable")->text() == QStringLiteral("Source 4");
        },
        std::chrono::seconds(30));
    EXPECT_EQ(Label("m_pInfoLable")->text(), QStringLiteral("Source 4"));
    EXPECT_EQ(Label("m_pTypeLable")->text(), QStringLiteral("Motion Detection"));
    EXPECT_FALSE(Button("m_pPreBtn")->isEnabled());

    // Page mode: the newest alarm alone, in one window, with its information.
    dlg.SetAlarmShowCur(false);
    dlg.SetAlarmId(1);
    EXPECT_EQ(Division(), static_cast<OxelGUIToolkit::struSplitTypeData::SplitType>(1));
    QImage one;
    const bool shown = WaitFor(
        [&]
        {
            QApplication::processEvents();
            one = Screen();
            return ShowsPattern(one, windows[0]);
        },
        std::chrono::seconds(30));
    Keep(one, "AlarmPreviewOne.png");
    EXPECT_TRUE(shown) << "the single window shows the pattern";
    EXPECT_TRUE(windows[1]->isHidden());
    EXPECT_EQ(Label("m_pInfoLable")->text(), QStringLiteral("Source 1"));
    EXPECT_EQ(Label("m_EditAlarmTime")->text().size(), 19);
    EXPECT_EQ(Label("m_pAddrLable")->text(), QStringLiteral("Alarm Source:"));
    EXPECT_EQ(Label("m_pLabelLinkCamera")->text(), QStringLiteral("Link Camera:"));
    EXPECT_TRUE(Button("m_pNextBtn")->isEnabled());
    dlg.SaveInfo();
    EXPECT_FALSE(dlg.isVisible());
}
} // namespace
} // namespace tessel::test
