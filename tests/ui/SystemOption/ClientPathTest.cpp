// A new operator's path to the system options in the running client, on a fresh application folder: register,
// open "System Option" from the Tools menu, look at "Alarm Sound" and come back, choose "Normal" and save; the
// dialog opened again shows "Normal". The client runs in a process of its own (this executable with --folder),
// which leaves what it saw in the folder.

#include "ui/MainWindow/MainWindow.h"
#include "ui/SystemOption/SystemOptionWidget.h"

#include "tests/support/ScreenPixels.h"
#include "tests/support/ClientPath.h"
#include "tests/ui/SystemOption/SystemOptionPath.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/SelfDrawnButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>


#include <filesystem>
#include <string>
#include <vector>


namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using namespace tessel::test::SystemOptionPath;

// Drives the client from inside its own process with a repeating timer, then judges the run from
// outside by the text and the screenshot it left. WalkThePath is a small state machine: each tick
// looks up the main window and the dialog afresh, does at most one step, and returns without
// advancing while what the step needs is not there. Steps report through Note, and the test
// compares the whole text, so both order and wording count. This file name is shared by the two
// sides: the walk saves the picture under it and the test loads it again.
constexpr char kShotFile[] = "system-option.png";
void ClickRow(CSystemOptionWidget& dialog, int row)
{
    // The click goes to the viewport and not to the list itself, because visualItemRect gives its
    // rectangle in viewport coordinates.
    auto* list = dialog.findChild<QListWidget*>("m_pListWidget");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

// The operator's steps, one per tick of the application's own event processing.
void WalkThePath()
{
    // The timer belongs to the application object, so that object has to exist before the walk is
    // started, and it deletes the timer at the end.
    auto* timer = new QTimer(QCoreApplication::instance());
    // One walk per process: the counters live as long as the timer may tick.
    static int stepCount = 0;
    static int tickCount = 0;
    int* step = &stepCount;
    int* ticks = &tickCount;
    QObject::connect(
        timer, &QTimer::timeout,
        [timer, step, ticks]()
        {
            // At 50 ms a tick, 2400 ticks allow at least two minutes for the whole walk, not for
            // one step. A step whose window or dialog never appears ends here, with its number in
            // the result.
            if (++*ticks > 2400)
            {
                Note("timed out at step " + std::to_string(*step));
                timer->stop();
                QCoreApplication::exit(3);
                return;
            }
            Tessel::CMainWindow* window = ShownMainWindow();
            CSystemOptionWidget* dialog = OpenDialog();
            switch (*step)
            {
            // Steps 0 and 3 both open the dialog from the menu, so they share this code. The
            // increment leads from 0 to 1 for the first visit and from 3 to 4 for the second.
            case 0:
            case 3:
                if (window != nullptr && dialog == nullptr)
                {
                    QAction* entry = SystemOptionEntry(*window);
                    if (entry == nullptr)
                    {
                        Note("no System Option entry");
                        timer->stop();
                        QCoreApplication::exit(3);
                        return;
                    }
                    Note("entry " + entry->text().toStdString());
                    // Calling trigger() right here would keep this handler running for the whole
                    // modal run. Qt does not deliver a timer's next timeout while the previous one
                    // is still being handled, so the later steps would never be reached.
                    ++*step;
                    // The modal run starts from the event loop, as a menu click does.
                    QTimer::singleShot(0, entry, &QAction::trigger);
                }
                return;
            case 1:
                if (dialog != nullptr)
                {
                    auto* list = dialog->findChild<QListWidget*>("m_pListWidget");
                    std::string rows;
                    for (int row = 0; row < list->count(); ++row)
                    {
                        rows += (row == 0 ? "" : "|") + list->item(row)->text().toStdString();
                    }
                    Note("rows " + rows);
                    // With the seven rows the test expects, count() - 2 is row 5, "Alarm Sound";
                    // the last row, 6, is "Email".
                    ClickRow(*dialog, list->count() - 2);
                    Note("shown " + dialog->findChild<QStackedWidget*>("m_pStackedWidget")
                                        ->currentWidget()
                                        ->objectName()
                                        .toStdString());
                    ClickRow(*dialog, 0);
                    ++*step;
                }
                return;
            case 2:
            {
                // This step counts on the dialog that step 1 found open and left open.
                auto* level = dialog->findChild<OxelGUIToolkit::CSelfDrawnButton*>("m_pRankBtnNetworkPerformance");
                // A sixth of the width is the middle of the first third of the button, so the
                // click lands on the leftmost choice, which step 4 reads back as index 0.
                QTest::mouseClick(level, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(level->width() / 6, level->height() / 2));
                QTest::mouseClick(dialog->findChild<QPushButton*>("m_pSaveBtn"), Qt::LeftButton);
                for (const VistrelSim::Notice& notice : VistrelSim::Notices())
                {
                    // The demo's alarms may already have said that their mail linkage has no server.
                    if (notice.text.startsWith(QStringLiteral("Email linkage:")))
                    {
                        continue;
                    }
                    Note("notice " + notice.text.toStdString());
                }
                // The wait runs the event loop so that pending painting reaches the screen before
                // the grab. It does not start this step a second time, because the timer stays
                // silent while its own handler is active.
                QTest::qWait(300);
                {
                    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                    shot.save(QString::fromStdString(Folder() + kShotFile));
                    // The image page's row shows its own picture.
                    auto* list = dialog->findChild<QListWidget*>("m_pListWidget");
                    // Row 2 is "Image". Its rectangle is moved to global coordinates because the
                    // shot covers the whole screen and not just the dialog.
                    const QRect row = list->visualItemRect(list->item(2));
                    const double share =
                        tessel::test::PictureShare(shot, QRect(list->viewport()->mapToGlobal(row.topLeft()), row.size()),
                                                   QStringLiteral(":/Tessel/LocalConfig/Images/LocalConfig/Image.png"),
                                                   list->iconSize());
                    Note(share > 0.9 ? "image row shows its picture" : "image row without its picture");
                }
                ++*step;
                // The Save button has already done its work, so closing by reject() loses nothing.
                // It ends the modal run, and step 3 waits until no dialog is found.
                dialog->reject();
                return;
            }
            case 4:
                if (dialog != nullptr)
                {
                    Note("reopened " +
                         std::to_string(
                             dialog->findChild<OxelGUIToolkit::CSelfDrawnButton*>("m_pRankBtnNetworkPerformance")
                                 ->GetCurIndex()));
                    dialog->reject();
                    ++*step;
                }
                return;
            default:
                if (window != nullptr && dialog == nullptr)
                {
                    timer->stop();
                    // The answer is queued before close(), since a question asked while closing is
                    // put inside that call. The timer is stopped first, so this branch runs once.
                    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                    window->close();
                }
                return;
            }
        });
    timer->start(50);
}

TEST(ClientPathTest, ANewOperatorSavesNormalInTheSystemOptionsAndSeesItAgain)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_sysopt_XXXXXX", run);
    // A fatal failure inside a helper function leaves only that helper, so the test has to look
    // for it before it uses the results.
    ASSERT_FALSE(HasFatalFailure());
    const fs::path& folder = run.folder;
    const std::string& result = run.result;
    EXPECT_TRUE(run.ended);
    // The complete text is compared, so a "timed out" or "no System Option entry" line fails here
    // as well, and the lines before it show how far the walk came.
    EXPECT_EQ(result, "entry System Option\n"
                      "rows General|Preview and Playback|Image|File|Toolbar|Alarm Sound|Email\n"
                      "shown pageAlarm\n"
                      "notice Save successful.The network performance modified, please re-preview.\n"
                      "image row shows its picture\n"
                      "entry System Option\n"
                      "reopened 0\n");
    // The list and the green description were on the screen.
    const QImage shot(QString::fromStdString((folder / kShotFile).string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(tessel::test::CountPixels(shot, shot.rect(), tessel::test::NearColour(QColor("#467735"), 30)), 400);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing. A failed ASSERT above returns
    // earlier and leaves the folder in place.
    fs::remove_all(folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
