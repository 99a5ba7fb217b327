// A new operator's path to the log search in the running client, on a fresh application folder with the demo
// site: register, open "Log Search" from the Tools menu, search the client logs, then the remote log of
// "Lobby NVR", and open the filter panel. The client runs in a process of its own (this executable with
// --folder), which leaves what it saw and a screenshot in the folder.

#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/MainWindow/MainWindow.h"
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
#include <string>
#include <vector>


namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;

constexpr char kShotFile[] = "log-search.png";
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

// The operator's steps, one per tick of the application's own event processing.
void WalkThePath()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    auto* step = new int(0);
    auto* ticks = new int(0);
    QObject::connect(
        timer, &QTimer::timeout,
        [timer, step, ticks]()
        {
            if (++*ticks > 2400)
            {
                Fail(timer, "timed out at step " + std::to_string(*step));
                return;
            }
            Tessel::CMainWindow* window = ShownMainWindow();
            Tessel::CLocalLogWidget* page = ShownPage(window);
            switch (*step)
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
                    ++*step;
                    QTimer::singleShot(0, entry, &QAction::trigger);
                }
                return;
            case 1:
                if (page != nullptr)
                {
                    ClickSearch(*page);
                    ++*step;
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
                    ++*step;
                }
                return;
            case 3:
                if (ChooseDevice(*page, QStringLiteral("Lobby NVR")))
                {
                    ClickSearch(*page);
                    ++*step;
                }
                return;
            case 4:
                if (Rows(*page, "pDeviceLogWidget") > 0)
                {
                    Note("device rows " + Child<QLabel>(*page, "m_pLblInfo")->text().toStdString());
                    QTest::mouseClick(Child<QPushButton>(*page, "pFilterBtn"), Qt::LeftButton);
                    ++*step;
                }
                return;
            case 5:
                if (Child<Tessel::CMutiPageWidgetEx>(*page, "pDeviceLogWidget")->GetFilterWidget()->isVisible())
                {
                    Note("filter panel");
                    QTest::qWait(300);
                    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(Folder() + kShotFile));
                    ++*step;
                }
                return;
            default:
                timer->stop();
                OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                window->close();
                return;
            }
        });
    timer->start(50);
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
    // TESSEL_TEST_SHOTS names a folder that keeps the screenshot for a person to look at.
    if (const char* keep = std::getenv("TESSEL_TEST_SHOTS"); keep != nullptr && !shot.isNull())
    {
        shot.save(QString::fromLocal8Bit(keep) + "/" + kShotFile);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
