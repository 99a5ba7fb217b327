// The frequent-person task dialog and tiles as real windows under a window manager: the create-task dialog over
// the fake plug-ins' devices with the notice of a refused threshold, and three tiles (running, succeeded, stopped).
// Run under xvfb-run on the xcb platform; the screenshots go to the test's folder.

#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/FrequentPerson/TaskDevicesTest.h"

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDConflictTaskWidget.h"

#include "ui_HFPDConflictTaskWidget.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

namespace tessel::test
{
namespace
{
QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the label's text in about that colour (antialiased edges aside).
int TextPixels(const QImage& screen, const QWidget* label, QColor colour)
{
    return CountPixels(screen, OnScreen(label), NearColour(colour, 40));
}

using FrequentPersonScreenshotTest = CTaskDevicesTest;

TEST_F(FrequentPersonScreenshotTest, TheCreateTaskDialogRefusesAThresholdAndTheTilesShowTheirStates)
{
    QWidget list;
    auto* layout = new QVBoxLayout(&list);
    Tessel::CHFPDConflictTaskWidget running;
    Tessel::CHFPDConflictTaskWidget succeeded;
    Tessel::CHFPDConflictTaskWidget stopped;
    for (Tessel::CHFPDConflictTaskWidget* tile : {&running, &succeeded, &stopped})
    {
        tile->SetDeviceName("Lobby NVR");
        tile->setFixedWidth(236); // the narrowest a task list makes them
        layout->addWidget(tile);
    }
    running.SetTaskProgress(30);
    succeeded.SetCompleteStatus(0, 12, 0);
    stopped.SetCompleteStatus(2, 12, 40);
    list.move(40, 40);
    list.resize(260, 240);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    m_pDialog->SetTitle("Create Frequently Appeared Person Comparison Task");
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    Form().m_pServerView->setCurrentIndex(Row("host"));
    Form().m_pLineEditthreshold->setText("4");
    m_pDialog->OnApplyBtn();
    ASSERT_TRUE(WaitFor(
        []
        {
            QCoreApplication::processEvents();
            return VistrelSim::NoticeWindowsOnScreen() > 0;
        }));
    // The window manager places and paints the windows in its own time: grab until the tiles' texts are drawn.
    QImage screen;
    WaitForEvery(std::chrono::milliseconds(100),
                 [&]
                 {
                     screen = Screen();
                     return TextPixels(screen, succeeded.GetUi()->m_pLabelResult, QColor(0x6e, 0xbe, 0x56)) > 10 &&
                            TextPixels(screen, stopped.GetUi()->m_pLabelResult, QColor(0xc1, 0xc1, 0xc1)) > 10 &&
                            TextPixels(screen, running.GetUi()->m_pLabelDeviceName, Qt::black) > 10;
                 });
    screen.save(QString::fromStdString(AppFolder() + "/frequent-person-tasks.png"));
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        screen.save(qEnvironmentVariable("TESSEL_SHOT"));
    }

    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"The threshold should be between 5 and 100."});
    EXPECT_TRUE(m_pDialog->isVisible()) << "the dialog stays open";
    const QRect available = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(available.contains(m_pDialog->frameGeometry())) << "the whole dialog is on screen";
    EXPECT_GT(Form().m_pServerView->model()->rowCount(), 3);
    EXPECT_GT(TextPixels(screen, succeeded.GetUi()->m_pLabelResult, QColor(0x6e, 0xbe, 0x56)), 10) << "green Success";
    EXPECT_GT(TextPixels(screen, stopped.GetUi()->m_pLabelResult, QColor(0xc1, 0xc1, 0xc1)), 10) << "grey Stopped";
    EXPECT_GT(TextPixels(screen, running.GetUi()->m_pLabelDeviceName, Qt::black), 10) << "the device name in black";
    for (Tessel::CHFPDConflictTaskWidget* tile : {&succeeded, &stopped})
    {
        for (const QLabel* label : {tile->GetUi()->label_2, tile->GetUi()->m_pLabelResult,
                                    tile->GetUi()->m_pLabelSearchResult, tile->GetUi()->m_pLabelDeviceName})
        {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString() << " is cut";
        }
    }
    EXPECT_TRUE(running.GetUi()->m_pProgressBar->isVisible());
    EXPECT_FALSE(succeeded.GetUi()->m_pProgressBar->isVisible());
}
} // namespace
} // namespace tessel::test
