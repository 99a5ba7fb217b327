// A new administrator's path through the device tools of the running client, on a fresh application folder with the
// demo site, driven with the real pointer under a window manager: the Tools menu opens "Device Setalarm", every
// logged-in device shows the on-guard picture, clearing the Yard DVR's box turns its picture off guard; the menu then
// opens "I/O Control" and a click on an Operation cell changes its picture; in "Broadcast" ticking the Lobby NVR and
// confirming tells its success; "Video Synopsis" opens the synopsis window, whose time labels stand whole, whose
// search asks for a camera and which tells an error code the synopsis library raises on its own thread. The client
// runs in a process of its own (this executable with --folder), which notes what it saw on the screen.

#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/Title/AbstractPlayBack.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmControlModel.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmIOControlDialog.h"
#include "ui/MainWindow/Title/BroadcastDlg.h"
#include "ui/MainWindow/Title/DeviceRecord.h"
#include "ui/MainWindow/Title/DeviceSetalarm.h"
#include "ui/MainWindow/Title/ToolMenu.h"
#include "ui/resources/DeviceManager.h"

#include "tests/support/ClientPath.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/SystemOption/RealPointer.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using namespace tessel::test::RealPointer;

constexpr char kArmedPicture[] = ":/Tessel/Alarm/Images/Alarm/Alarm.png";
// The Yard DVR has one output of its own, its floodlight.
constexpr char kYardAddress[] = "192.0.2.12";
constexpr char kAlarmShot[] = "setalarm.png";
constexpr char kOutputShot[] = "iocontrol.png";

template <typename T> T* Shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* shown = qobject_cast<T*>(widget);
        if (shown != nullptr && shown->isVisible() && shown->windowHandle() != nullptr &&
            shown->windowHandle()->isExposed())
        {
            return shown;
        }
    }
    return nullptr;
}

// The colour of a picture's middle, as it is drawn.
QColor MiddleOf(const char* picture)
{
    const QImage image(QString::fromLatin1(picture));
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

QImage Screen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// A cell of a table view as a screen rectangle, its window standing at `origin` as the X server has it.
QRect OnScreen(const OxelGUIToolkit::CTableView& view, const QModelIndex& index, QPoint origin)
{
    const QRect cell = view.visualRect(index);
    const QPoint inWindow = view.viewport()->mapTo(view.window(), cell.topLeft());
    return QRect(origin + inWindow, cell.size());
}

QRect OnScreen(const OxelGUIToolkit::CTableView& view, const QModelIndex& index)
{
    return OnScreen(view, index, ServerPlace(*view.window()));
}

// Whether the demo devices of these names have logged in: the device layer has given each its login.
bool LoggedIn(const QStringList& names)
{
    std::vector<tessel::IAbstractDevice*> devices;
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllNorvDevice(devices);
    int found = 0;
    for (const tessel::IAbstractDevice* device : devices)
    {
        const tessel::AbstractNorvDeviceStruct record = TitleTools::RecordOf(device);
        found += names.contains(QString::fromStdString(record.strDeviceName)) && record.iUserID >= 0;
    }
    return found == names.size();
}

int PixelsLike(const QImage& shot, const QRect& rect, QColor colour)
{
    return tessel::test::CountPixels(shot, rect, tessel::test::NearColour(colour, 24));
}

void ClickAt(const QWidget& widget, const QPoint& point)
{
    MoveThePointer(widget, point);
    Xdotool("click 1");
}

// Opens the Tools menu of the menu bar with the pointer, then its entry of that text.
bool ChooseTool(Tessel::CMainWindow& window, const QString& text)
{
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
    {
        for (QAction* action : bar->actions())
        {
            if (qobject_cast<Tessel::CToolMenu*>(action->menu()) == nullptr || !bar->isVisible())
            {
                continue;
            }
            ClickAt(*bar, bar->actionGeometry(action).center());
            Tessel::CToolMenu* menu = nullptr;
            if (!tessel::test::WaitFor([&] { return (menu = Shown<Tessel::CToolMenu>()) != nullptr; },
                                       std::chrono::seconds(10)))
            {
                return false;
            }
            QTest::qWait(200);
            for (QAction* entry : menu->actions())
            {
                if (entry->text() == text)
                {
                    ClickAt(*menu, menu->actionGeometry(entry).center());
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

int RowOf(const QAbstractItemModel& model, int column, const QString& text)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        if (model.index(row, column).data().toString() == text)
        {
            return row;
        }
    }
    return -1;
}

void Fail(QTimer* timer, const std::string& why)
{
    Note(why);
    timer->stop();
    QCoreApplication::exit(3);
}

// Rows of the arming table whose status cell shows the on-guard picture.
std::string ArmedRows(const QImage& shot, const OxelGUIToolkit::CTableView& view)
{
    const QAbstractItemModel& model = *view.model();
    // One look-up of the window's place for all rows: each asks the X server through a process of its own.
    const QPoint origin = ServerPlace(*view.window());
    std::string rows;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        if (PixelsLike(shot, OnScreen(view, model.index(row, 1), origin), MiddleOf(kArmedPicture)) > 20)
        {
            rows += (rows.empty() ? "" : "|") + model.index(row, 0).data().toString().toStdString();
        }
    }
    return rows;
}

// The operator's steps, one per tick of the application's event processing; a step that drives the pointer waits
// inside its tick, so a tick that comes meanwhile does nothing.
void WalkThePath()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    // The walk's state lives as long as the connection, which goes with the timer and the application.
    auto step = std::make_shared<int>(0);
    auto ticks = std::make_shared<int>(0);
    auto busy = std::make_shared<bool>(false);
    auto onPixels = std::make_shared<int>(0);
    QObject::connect(
        timer, &QTimer::timeout,
        [timer, step, ticks, busy, onPixels]()
        {
            if (*busy)
            {
                return;
            }
            if (++*ticks > 3000)
            {
                Fail(timer, "timed out at step " + std::to_string(*step));
                return;
            }
            *busy = true;
            const tessel::test::CScopeGuard idle([busy] { *busy = false; });
            Tessel::CMainWindow* window = ShownMainWindow();
            auto* arming = Shown<CDeviceSetalarm>();
            auto* outputs = Shown<CAlarmIOControlDialog>();
            auto* broadcast = Shown<CBroadcastDlg>();
            switch (*step)
            {
            case 0:
            case 4:
            case 8:
                // The demo's devices log in after the window shows: the tools list the Yard DVR's output and the
                // Lobby NVR's broadcast once they have.
                if (window != nullptr && arming == nullptr && outputs == nullptr && broadcast == nullptr &&
                    LoggedIn({"Yard DVR", "Lobby NVR"}))
                {
                    const QString entry = *step == 0 ? "Device Setalarm" : (*step == 4 ? "I/O Control" : "Broadcast");
                    if (!ChooseTool(*window, entry))
                    {
                        Fail(timer, "no Tools entry " + entry.toStdString());
                        return;
                    }
                    ++*step;
                }
                return;
            case 1:
            {
                if (arming == nullptr || !AgreeOnThePlace(*arming))
                {
                    return;
                }
                auto* view = arming->findChild<OxelGUIToolkit::CTableView*>("m_pViewEncoderSetalarm");
                const int yard = RowOf(*view->model(), 0, "Yard DVR");
                QTest::qWait(500);
                const QImage shot = Screen();
                if (yard < 0 || ArmedRows(shot, *view).find("Yard DVR") == std::string::npos)
                {
                    return;
                }
                Note("armed " + ArmedRows(shot, *view));
                // The box stands at the left of the name cell.
                const QRect name = view->visualRect(view->model()->index(yard, 0));
                const auto cleared = [&]
                { return view->model()->index(yard, 0).data(Qt::CheckStateRole).toInt() == 0; };
                for (int x = 4; x < 40 && !cleared(); x += 6)
                {
                    ClickAt(*view->viewport(), QPoint(name.left() + x, name.center().y()));
                    tessel::test::WaitFor(cleared, std::chrono::milliseconds(300));
                }
                Note(std::string("yard box ") +
                     (view->model()->index(yard, 0).data(Qt::CheckStateRole).toInt() == 0 ? "cleared" : "still set"));
                ++*step;
                return;
            }
            case 2:
            {
                if (arming == nullptr)
                {
                    return;
                }
                auto* view = arming->findChild<OxelGUIToolkit::CTableView*>("m_pViewEncoderSetalarm");
                // The Yard DVR's row still drawn armed: the next tick looks again.
                const QImage shot = Screen();
                if (ArmedRows(shot, *view).find("Yard DVR") != std::string::npos)
                {
                    return;
                }
                Note("armed " + ArmedRows(shot, *view));
                shot.save(QString::fromStdString(Folder() + kAlarmShot));
                ClickAt(*arming->GetCloseBtn(), arming->GetCloseBtn()->rect().center());
                ++*step;
                return;
            }
            case 3:
                if (arming == nullptr)
                {
                    Note("arming closed");
                    ++*step;
                }
                return;
            case 5:
            {
                if (outputs == nullptr || !AgreeOnThePlace(*outputs))
                {
                    return;
                }
                auto* view = outputs->findChild<OxelGUIToolkit::CTableView*>("m_pTreeView");
                const QAbstractItemModel& rows = *view->model();
                const int floodlight = RowOf(rows, 2, kYardAddress);
                if (floodlight < 0)
                {
                    return;
                }
                QTest::qWait(500);
                const QModelIndex cell = rows.index(floodlight, 3);
                const QImage shot = Screen();
                *onPixels = PixelsLike(shot, OnScreen(*view, cell), MiddleOf(CAlarmControlModel::kOnPicture));
                Note("floodlight " + cell.data(Qt::ToolTipRole).toString().toStdString() +
                     (*onPixels > 20 ? " lit" : " dark"));
                ClickAt(*view->viewport(), view->visualRect(cell).center());
                ++*step;
                return;
            }
            case 6:
            {
                if (outputs == nullptr)
                {
                    return;
                }
                auto* view = outputs->findChild<OxelGUIToolkit::CTableView*>("m_pTreeView");
                const QModelIndex cell = view->model()->index(RowOf(*view->model(), 2, kYardAddress), 3);
                // The floodlight not yet drawn lit: the next tick looks again.
                const QImage shot = Screen();
                const int lit = PixelsLike(shot, OnScreen(*view, cell), MiddleOf(CAlarmControlModel::kOnPicture));
                if (lit <= *onPixels + 20)
                {
                    return;
                }
                Note("floodlight " + cell.data(Qt::ToolTipRole).toString().toStdString() + " lit");
                shot.save(QString::fromStdString(Folder() + kOutputShot));
                ClickAt(*outputs->GetCloseBtn(), outputs->GetCloseBtn()->rect().center());
                ++*step;
                return;
            }
            case 7:
                if (outputs == nullptr)
                {
                    VistrelSim::Reset();
                    ++*step;
                }
                return;
            case 9:
            {
                if (broadcast == nullptr || !AgreeOnThePlace(*broadcast))
                {
                    return;
                }
                auto* view = broadcast->findChild<OxelGUIToolkit::CTableView*>("pEncodeView");
                const int lobby = RowOf(*view->model(), 0, "Lobby NVR");
                if (lobby < 0)
                {
                    return;
                }
                QTest::qWait(300);
                const QRect name = view->visualRect(view->model()->index(lobby, 0));
                const auto ticked = [&]
                { return view->model()->index(lobby, 0).data(Qt::CheckStateRole).toInt() != 0; };
                for (int x = 4; x < 40 && !ticked(); x += 6)
                {
                    ClickAt(*view->viewport(), QPoint(name.left() + x, name.center().y()));
                    tessel::test::WaitFor(ticked, std::chrono::milliseconds(300));
                }
                Note(std::string("lobby box ") +
                     (view->model()->index(lobby, 0).data(Qt::CheckStateRole).toInt() == 2 ? "ticked" : "clear"));
                ClickAt(*broadcast->GetConfirmBtn(), broadcast->GetConfirmBtn()->rect().center());
                ++*step;
                return;
            }
            case 10:
                for (const VistrelSim::Notice& notice : VistrelSim::Notices())
                {
                    if (broadcast == nullptr && notice.text.contains("Broadcast"))
                    {
                        Note("notice " + notice.text.toStdString());
                        VistrelSim::Reset();
                        ++*step;
                        return;
                    }
                }
                return;
            case 11:
                if (window != nullptr && broadcast == nullptr)
                {
                    if (!ChooseTool(*window, "Video Synopsis"))
                    {
                        Fail(timer, "no Tools entry Video Synopsis");
                        return;
                    }
                    ++*step;
                }
                return;
            case 12:
            {
                // Right after opening, the tree's first row, a group, is current: the search asks for a camera.
                auto* synopsis = Shown<CAbstractPlayBack>();
                if (synopsis == nullptr || !AgreeOnThePlace(*synopsis))
                {
                    return;
                }
                Note("synopsis " + synopsis->GetTitle().toStdString());
                // The time labels and the two times in the skin's font stand whole in their column.
                std::string labels = "synopsis labels";
                for (const char* name : {"m_pLabelStartTime", "m_pLabelStopTime"})
                {
                    const auto* label = synopsis->findChild<QLabel*>(name);
                    labels += " " + label->text().toStdString() +
                              (label->width() >= label->sizeHint().width() ? " whole" : " cut");
                }
                for (const char* name : {"m_pEditStartDateTime", "m_pEditStopDateTime"})
                {
                    const auto* edit = synopsis->findChild<QAbstractSpinBox*>(name);
                    labels += edit->width() >= edit->sizeHint().width() ? " time whole" : " time cut";
                }
                Note(labels);
                auto* search = synopsis->findChild<QPushButton*>("m_pSearchBtn");
                ClickAt(*search, search->rect().center());
                ++*step;
                return;
            }
            case 13:
                for (const VistrelSim::Notice& notice : VistrelSim::Notices())
                {
                    if (notice.text == "Please select a camera.")
                    {
                        Note("notice " + notice.text.toStdString());
                        VistrelSim::Reset();
                        // The synopsis library reports its codes on a thread of its own.
                        auto* synopsis = Shown<CAbstractPlayBack>();
                        std::thread library([synopsis] { CAbstractPlayBack::ErrorCodeCallback(synopsis, 23); });
                        library.join();
                        ++*step;
                        return;
                    }
                }
                return;
            case 14:
                for (const VistrelSim::Notice& notice : VistrelSim::Notices())
                {
                    if (notice.text.startsWith("Failed to seach"))
                    {
                        Note("notice " + notice.text.toStdString());
                        auto* synopsis = Shown<CAbstractPlayBack>();
                        if (synopsis != nullptr)
                        {
                            ClickAt(*synopsis->GetCloseBtn(), synopsis->GetCloseBtn()->rect().center());
                        }
                        ++*step;
                        return;
                    }
                }
                return;
            default:
                if (window != nullptr && outputs == nullptr && broadcast == nullptr &&
                    Shown<CAbstractPlayBack>() == nullptr)
                {
                    timer->stop();
                    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                    window->close();
                }
                return;
            }
        });
    timer->start(50);
}

TEST(ToolsClientPathTest, AnAdministratorDisarmsTheYardDvrSwitchesItsFloodlightAndBroadcastsWithThePointer)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_tools_XXXXXX", run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_THAT(run.result, ::testing::MatchesRegex("armed [^\n]*Yard DVR[^\n]*\n"
                                                    "yard box cleared\n"
                                                    "armed [^\n]*\n"
                                                    "arming closed\n"
                                                    "floodlight Off dark\n"
                                                    "floodlight On lit\n"
                                                    "lobby box ticked\n"
                                                    "notice Lobby NVR Broadcast succeed.\n"
                                                    "synopsis Abstract Video Player\n"
                                                    "synopsis labels Start Time: whole Stop Time: whole time whole time whole\n"
                                                    "notice Please select a camera.\n"
                                                    "notice Failed to seach abstract playback.Error code is "
                                                    "Tarnix.dll\\[23\\]\n"));
    EXPECT_EQ(run.result.find("Yard DVR", run.result.find("yard box")), std::string::npos) << run.result;
    for (const char* shot : {kAlarmShot, kOutputShot})
    {
        EXPECT_FALSE(QImage(QString::fromStdString((run.folder / shot).string())).isNull()) << shot;
    }
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
