// A new operator's path to the log search in the running client, on a fresh application folder with the demo
// site: register, open "Log Search" from the Tools menu, search the client logs, then the remote log of
// "Lobby NVR", and open the filter panel. A second path waits for the demo's face comparison, clicks its
// picture icon and sees the scene in "Alarm Picture". The client runs in a process of its own (this executable
// with --folder), which leaves what it saw and a screenshot in the folder.

#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"
#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "tests/support/ClientPath.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;

constexpr char kShotFile[] = "log-search.png";
constexpr char kFaceShotFile[] = "face-picture.png";
constexpr char kWalkVariable[] = "TESSEL_LOGSEARCH_WALK";
QAction* LogSearchEntry(Tessel::CMainWindow& window)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->property("Tessel-FrameID").toString() == "LocalLog")
        {
            return action;
        }
    }
    return nullptr;
}

Tessel::CLocalLogWidget* ShownPage(Tessel::CMainWindow* window)
{
    if (window == nullptr)
    {
        return nullptr;
    }
    for (auto* page : window->findChildren<Tessel::CLocalLogWidget*>())
    {
        if (page->isVisible())
        {
            return page;
        }
    }
    return nullptr;
}

template <class T> T* Child(QWidget& page, const char* name)
{
    return page.findChild<T*>(QString::fromLatin1(name));
}

int Rows(QWidget& page, const char* list)
{
    return Child<Tessel::CMutiPageWidgetEx>(page, list)->GetPageWidget()->GetTotalNum();
}

void ClickSearch(QWidget& page)
{
    QTest::mouseClick(Child<QPushButton>(page, "pSearchBtn"), Qt::LeftButton);
}

bool ChooseDevice(QWidget& page, const QString& name)
{
    auto* tree = Child<QTreeView>(page, "m_pServerView");
    QAbstractItemModel* model = tree->model();
    if (model == nullptr || model->rowCount() == 0)
    {
        return false;
    }
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
    {
        return false;
    }
    tree->scrollTo(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(found.first()).center());
    return tree->currentIndex() == found.first();
}

void Fail(QTimer* timer, const std::string& why)
{
    Note(why);
    timer->stop();
    QCoreApplication::exit(3);
}

// The whole screen, a moment after the step's window has been drawn, saved in the folder under `name`.
void ShotOf(const char* name)
{
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(Folder() + name));
}

// The walk is over: the client is closed, its quit question answered.
void Close(QTimer* timer, Tessel::CMainWindow* window)
{
    timer->stop();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    window->close();
}

// The operator's steps, one per tick of the application's own event processing.
void WalkThePath()
{
    EveryTick(
        [](QTimer* timer, int& step, int /*ticks*/)
        {
            Tessel::CMainWindow* window = ShownMainWindow();
            Tessel::CLocalLogWidget* page = ShownPage(window);
            switch (step)
            {
            case 0:
                if (window != nullptr)
                {
                    QAction* entry = LogSearchEntry(*window);
                    if (entry == nullptr)
                    {
                        Fail(timer, "no Log Search entry");
                        return;
                    }
                    Note("entry " + entry->text().toStdString());
                    ++step;
                    QTimer::singleShot(0, entry, &QAction::trigger);
                }
                return;
            case 1:
                if (page != nullptr)
                {
                    ClickSearch(*page);
                    ++step;
                }
                return;
            case 2:
                if (Rows(*page, "pClientLogWidget") > 0)
                {
                    Note("client rows");
                    QTest::mouseClick(Child<QRadioButton>(*page, "m_pServer"), Qt::LeftButton);
                    // Three days back, so that the demo device has logs in the range at any hour.
                    const QDate today = QDate::currentDate();
                    Child<OxelGUIToolkit::CDateTimeEdit>(*page, "pStartTime")
                        ->setDateTime(QDateTime(today.addDays(-3), QTime(0, 0)));
                    ++step;
                }
                return;
            case 3:
                if (ChooseDevice(*page, QStringLiteral("Lobby NVR")))
                {
                    ClickSearch(*page);
                    ++step;
                }
                return;
            case 4:
                if (Rows(*page, "pDeviceLogWidget") > 0)
                {
                    Note("device rows " + Child<QLabel>(*page, "m_pLblInfo")->text().toStdString());
                    QTest::mouseClick(Child<QPushButton>(*page, "pFilterBtn"), Qt::LeftButton);
                    ++step;
                }
                return;
            case 5:
                if (Child<Tessel::CMutiPageWidgetEx>(*page, "pDeviceLogWidget")->GetFilterWidget()->isVisible())
                {
                    Note("filter panel");
                    ShotOf(kShotFile);
                    ++step;
                }
                return;
            default:
                Close(timer, window);
                return;
            }
        });
}

// The row of the client list whose picture URL the demo picture service serves; -1 when none.
int FaceRow(QWidget& page)
{
    QAbstractItemModel* rows = Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget")->GetTreeView()->model();
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
    {
        if (rows->index(row, 10).data(Tessel::LogRole::PictureUrl).toString().startsWith("http://127.0.0.1:"))
        {
            return row;
        }
    }
    return -1;
}

// Colours along the middle line of the alarm picture shown; 0 while nothing is shown.
int PictureColours()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* dialog = qobject_cast<Tessel::CLocalLogAlarmPictureDialog*>(widget);
        if (dialog == nullptr || !dialog->isVisible())
        {
            continue;
        }
        const auto* label = dialog->m_pAlarmPictureWnd->findChild<QLabel*>(QStringLiteral("m_pLabelAlarmPicture"));
        const QPixmap shown = label != nullptr ? label->pixmap(Qt::ReturnByValue) : QPixmap();
        if (shown.isNull())
        {
            return 0;
        }
        const QImage image = shown.toImage();
        std::set<QRgb> colours;
        for (int x = 0; x < image.width(); x += 4)
        {
            colours.insert(image.pixel(x, image.height() / 2) & 0xF0F0F0);
        }
        return static_cast<int>(colours.size());
    }
    return 0;
}

// The face comparison path: search the client logs until a face comparison row is there, click its picture.
void WalkToTheFacePicture()
{
    EveryTick(
        [](QTimer* timer, int& step, int ticks)
        {
            Tessel::CMainWindow* window = ShownMainWindow();
            Tessel::CLocalLogWidget* page = ShownPage(window);
            switch (step)
            {
            case 0:
                if (window != nullptr && LogSearchEntry(*window) != nullptr)
                {
                    ++step;
                    QTimer::singleShot(0, LogSearchEntry(*window), &QAction::trigger);
                }
                return;
            case 1:
                // A new search every second until the alarm is in the list.
                if (page != nullptr && FaceRow(*page) >= 0)
                {
                    Note("face comparison row");
                    auto* view = Child<Tessel::CMutiPageWidgetEx>(*page, "pClientLogWidget")->GetTreeView();
                    const QModelIndex cell = view->model()->index(FaceRow(*page), 10);
                    view->scrollTo(cell);
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      view->visualRect(cell).center());
                    ++step;
                }
                else if (page != nullptr && ticks % 20 == 0)
                {
                    ClickSearch(*page);
                }
                return;
            case 2:
                if (PictureColours() >= 6)
                {
                    Note("scene shown");
                    ShotOf(kFaceShotFile);
                    ++step;
                }
                return;
            default:
                Close(timer, window);
                return;
            }
        });
}

void KeepShot(const QImage& shot, const char* name)
{
    // TESSEL_TEST_SHOTS names a folder that keeps the screenshot for a person to look at.
    if (const char* keep = std::getenv("TESSEL_TEST_SHOTS"); keep != nullptr && !shot.isNull())
    {
        shot.save(QString::fromLocal8Bit(keep) + "/" + name);
    }
}

TEST(LogSearchClientPathTest, ANewOperatorSearchesClientLogsThenTheLobbyNvrAndOpensTheFilter)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_logsearch_XXXXXX", run);
    ASSERT_FALSE(HasFatalFailure());
    const fs::path& folder = run.folder;
    const std::string& result = run.result;
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(result, "entry Log Search\n"
                      "client rows\n"
                      "device rows Device Log Lists\n"
                      "filter panel\n");
    const QImage shot(QString::fromStdString((folder / kShotFile).string()));
    EXPECT_FALSE(shot.isNull());
    KeepShot(shot, kShotFile);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST(LogSearchClientPathTest, TheDemoFaceComparisonRowShowsItsSceneInTheAlarmPicture)
{
    ASSERT_EQ(setenv(kWalkVariable, "face", 1), 0);
    ChildRun run;
    // The demo's face comparison comes every few seconds here, not every three minutes.
    RunInFreshFolder("/tmp/tessel_logsearch_face_XXXXXX", run,
                     [](const fs::path& folder)
                     {
                         std::ifstream in(folder / "SimSite.xml");
                         std::string site((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                         in.close();
                         const std::string slow = "<Alarm Type=\"FaceComparison\" Channel=\"1\" Every=\"180\"/>";
                         const std::size_t at = site.find(slow);
                         ASSERT_NE(at, std::string::npos) << "the laid-out site has the face comparison";
                         site.replace(at, slow.size(), "<Alarm Type=\"FaceComparison\" Channel=\"1\" Every=\"3\"/>");
                         std::ofstream(folder / "SimSite.xml", std::ios::trunc) << site;
                     });
    unsetenv(kWalkVariable);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "face comparison row\nscene shown\n");
    const QImage shot(QString::fromStdString((run.folder / kFaceShotFile).string()));
    EXPECT_FALSE(shot.isNull());
    KeepShot(shot, kFaceShotFile);
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    const char* walk = std::getenv(kWalkVariable);
    return tessel::test::ClientPath::Main(
        argc, argv, walk != nullptr && std::string(walk) == "face" ? WalkToTheFacePicture : WalkThePath);
}
