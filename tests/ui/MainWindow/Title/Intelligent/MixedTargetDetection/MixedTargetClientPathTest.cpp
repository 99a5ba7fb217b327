// A new administrator's path to the mixed-target alarm page of the running client, on a fresh application folder
// with the demo site, driven with the real pointer under a window manager: the control panel's tile opens the page
// over the whole screen with its counts at 0 and "No Data"; the handle slides the camera list in; double-clicking the
// Yard DVR's Gate camera plays its test pattern, and the demo's multi-target-type alarms bring faces, humans, riders
// and the car, whose panels show their corner triangles while the counts grow. Minimised, the page comes back through
// the tile with its lists; the settings dialog's "Dual Channels" and Save show the second window; Close ends it. The
// client runs in a process of its own (this executable with --folder), which notes what it saw on the screen.

#include "ui/ControlPanel/PageButton.h"
#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetCameraTreeWidget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmDlg.h"
#include "ui_MixTargetSetupWid.h"
#include "ui_MixedTargetDetectionAlarmDlg.h"

#include "playwindow/ui/StreamPlayWindow.h"

#include "tests/support/ClientPath.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Spawn.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/DemoCameraLogin.h"
#include "tests/ui/SystemOption/RealPointer.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TabScene.h>
#include <Vistrel/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using namespace tessel::test::RealPointer;
using tessel::test::RunAndWait;
using tessel::test::SpawnResult;
using Tessel::CMixedTargetDetectionAlarmDlg;

constexpr char kFrameID[] = "MixedTargetDetectionAlarm";
constexpr char kCamera[] = "Gate_Yard DVR";
// The accents of the face, object and vehicle panels' corner triangles.
const QColor kFaceCorner(0xDF, 0x60, 0xFF);
const QColor kObjectCorner(0x60, 0xFF, 0xBA);
const QColor kVehicleCorner(242, 217, 117);

QImage Screen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// A widget's rectangle on the screen, as the X server has its window.
QRect OnScreen(const QWidget& widget)
{
    return QRect(ServerPlace(*widget.window()) + widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

void ClickAt(const QWidget& widget, const QPoint& point)
{
    MoveThePointer(widget, point);
    Xdotool("click 1");
}

void Click(const QWidget& widget)
{
    ClickAt(widget, widget.rect().center());
}

void DoubleClickAt(const QWidget& widget, const QPoint& point)
{
    MoveThePointer(widget, point);
    Xdotool("click --repeat 2 --delay 80 1");
}

// Whether the X server shows the window, as the window manager left it.
bool Mapped(const QWidget& window)
{
    const SpawnResult search =
        RunAndWait(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^" + window.windowTitle() + "$"});
    return QString::fromLatin1(search.out).split('\n').contains(QString::number(window.winId()));
}

CMixedTargetDetectionAlarmDlg* ShownPage()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* page = qobject_cast<CMixedTargetDetectionAlarmDlg*>(widget);
        if (page != nullptr && page->isVisible() && !page->isMinimized() && page->windowHandle() != nullptr &&
            page->windowHandle()->isExposed())
        {
            return page;
        }
    }
    return nullptr;
}

CMixedTargetDetectionAlarmDlg* AnyPage()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* page = qobject_cast<CMixedTargetDetectionAlarmDlg*>(widget))
        {
            return page;
        }
    }
    return nullptr;
}

// The visible tile of the module, or null when it stands on another page of the panel.
Tessel::CPanelItemLabel* Tile(Tessel::CMainWindow& window)
{
    for (auto* tile : window.findChildren<Tessel::CPanelItemLabel*>())
    {
        if (tile->isVisible() && tile->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString() == kFrameID)
        {
            return tile;
        }
    }
    return nullptr;
}

// Clicks the main window's "ControlPanel" tab; false when it shows none.
bool ClickControlPanelTab(Tessel::CMainWindow& window)
{
    for (auto* tabs : window.findChildren<OxelGUIToolkit::CTabScene*>())
    {
        for (int i = 0; i < tabs->GetCount(); ++i)
        {
            QGraphicsView* view = tabs->views().value(0);
            if (tabs->TabText(i) == "ControlPanel" && view != nullptr && view->isVisible())
            {
                ClickAt(*view->viewport(), view->mapFromScene(tabs->TabRect(i).center()));
                return true;
            }
        }
    }
    return false;
}

// Clicks the module's tile, bringing the control panel to the front and paging its operation panel first when
// the tile stands elsewhere.
bool ClickTile(Tessel::CMainWindow& window)
{
    if (Tessel::CPanelItemLabel* tile = Tile(window))
    {
        Click(*tile);
        return true;
    }
    bool panelShown = false;
    for (auto* button : window.findChildren<Tessel::CPageButton*>())
    {
        panelShown = panelShown || button->isVisible();
    }
    if (!panelShown)
    {
        ClickControlPanelTab(window);
        return false;
    }
    for (auto* button : window.findChildren<Tessel::CPageButton*>())
    {
        if (button->isVisible() && !button->isChecked())
        {
            Click(*button);
            QTest::qWait(300);
            if (Tessel::CPanelItemLabel* tile = Tile(window))
            {
                Click(*tile);
                return true;
            }
        }
    }
    return false;
}

std::vector<QWidget*> Panels(const QBoxLayout* layout)
{
    std::vector<QWidget*> panels;
    for (int i = 0; layout != nullptr && i < layout->count(); ++i)
    {
        QWidget* widget = layout->itemAt(i)->widget();
        if (widget != nullptr && qobject_cast<QLabel*>(widget) == nullptr && widget->isVisible())
        {
            panels.push_back(widget);
        }
    }
    return panels;
}

std::string Counts(const CMixedTargetDetectionAlarmDlg& page)
{
    const auto& form = *page.Form();
    std::string counts;
    for (const QLabel* label : {form.labelFace, form.labelHuman, form.labelTwoWheel, form.labelVehicle})
    {
        counts += (counts.empty() ? "" : " ") + label->text().toStdString();
    }
    return counts;
}

// Panels of the list whose top-left corner shows the accent on screen.
int Cornered(const QImage& shot, const QBoxLayout* layout, QColor accent)
{
    int cornered = 0;
    for (const QWidget* panel : Panels(layout))
    {
        const QPoint corner = OnScreen(*panel).topLeft();
        cornered += tessel::test::NearColour(accent, 8)(shot.pixelColor(corner + QPoint(2, 8))) &&
                            !tessel::test::NearColour(accent, 8)(shot.pixelColor(corner + QPoint(12, 12)))
                        ? 1
                        : 0;
    }
    return cornered;
}

// Pixels of the test pattern's colours in a play window: the stand-ins' moving pattern on black.
int PatternPixels(const QImage& shot, const QWidget& window)
{
    return tessel::test::CountPixels(shot, OnScreen(window),
                                     [](QColor c) { return c.saturation() > 150 && c.value() > 150; });
}

int RowOf(const QAbstractItemModel& model, const QModelIndex& parent, const QString& text)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        if (model.index(row, 0, parent).data().toString() == text)
        {
            return row;
        }
    }
    return -1;
}

QTreeView* CameraTree(const CMixedTargetDetectionAlarmDlg& page)
{
    return page.CameraList()->findChild<QTreeView*>(QStringLiteral("treeView"));
}

// The operator's steps, one per tick; a step that drives the pointer waits inside its tick.
void WalkThePath()
{
    auto before = std::make_shared<QImage>();
    EveryTick(
        [before](QTimer* timer, int& step, int /*ticks*/)
        {
            static bool busy = false;
            if (busy)
            {
                return;
            }
            busy = true;
            const tessel::test::CScopeGuard idle([] { busy = false; });
            Tessel::CMainWindow* window = ShownMainWindow();
            CMixedTargetDetectionAlarmDlg* page = ShownPage();
            switch (step)
            {
            case 0:
            case 6:
                // The Yard DVR logs in while the client starts: the Gate camera plays and its alarms come once
                // the DVR is online and armed.
                if (window != nullptr && page == nullptr && tessel::test::DemoCameraLogin::LoggedIn(kCamera) &&
                    AgreeOnThePlace(*window))
                {
                    if (ClickTile(*window))
                    {
                        ++step;
                    }
                }
                return;
            case 1:
            {
                if (page == nullptr || !AgreeOnThePlace(*page))
                {
                    return;
                }
                QTest::qWait(500);
                const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
                Note("page " + page->windowTitle().toStdString() + (page->geometry() == screen ? " fills" : " not") +
                     " the work area");
                Note("counts " + Counts(*page));
                Note(std::string("no data ") + (page->FaceNoData()->isVisible() ? "face " : "") +
                     (page->BottomNoData()->isVisible() ? "bottom" : ""));
                const QWidget* list = page->CameraList();
                Note("list at " + std::to_string(list->x()) + "," + std::to_string(list->y()) + " " +
                     std::to_string(list->width()) + "x" + std::to_string(list->height()));
                *before = Screen();
                Click(*list->findChild<QPushButton*>(QStringLiteral("btnShrink")));
                ++step;
                return;
            }
            case 2:
            {
                if (page == nullptr || page->CameraList()->x() != 1)
                {
                    return;
                }
                QTest::qWait(300);
                // The group of the Yard DVR opens on a double-click of its row.
                QTreeView* tree = CameraTree(*page);
                const int group = RowOf(*tree->model(), QModelIndex(), "Yard DVR");
                if (group < 0)
                {
                    return;
                }
                const QModelIndex groupIndex = tree->model()->index(group, 0);
                if (!tree->isExpanded(groupIndex))
                {
                    DoubleClickAt(*tree->viewport(), tree->visualRect(groupIndex).center());
                    // Not asked again before the double-click has had its time: another would close the group.
                    tessel::test::WaitFor([&] { return tree->isExpanded(groupIndex); }, std::chrono::milliseconds(300));
                    return;
                }
                const int camera = RowOf(*tree->model(), groupIndex, kCamera);
                if (camera < 0)
                {
                    return;
                }
                Note("list in at " + std::to_string(page->CameraList()->x()) + "," +
                     std::to_string(page->CameraList()->y()));
                const QModelIndex cameraIndex = tree->model()->index(camera, 0, groupIndex);
                tree->scrollTo(cameraIndex);
                QTest::qWait(200);
                DoubleClickAt(*tree->viewport(), tree->visualRect(cameraIndex).center());
                ++step;
                return;
            }
            case 3:
            {
                if (page == nullptr || page->WindowCamera(0) < 0)
                {
                    return;
                }
                // The pattern not yet on the screen: the next tick looks again.
                const QImage shot = Screen();
                if (PatternPixels(shot, *page->PlayWindows().front()) < 500)
                {
                    return;
                }
                Note(std::string("left window plays ") + kCamera);
                ++step;
                return;
            }
            case 4:
            {
                // Every kind of target has come: the face column and both rows hold panels.
                if (page == nullptr || Panels(page->FaceLayout()).empty() || Panels(page->HumanLayout()).size() < 2 ||
                    Panels(page->VehicleLayout()).empty())
                {
                    return;
                }
                // Panels not yet painted with their corners: the next tick looks again.
                const QImage shot = Screen();
                const int faces = Cornered(shot, page->FaceLayout(), kFaceCorner);
                const int objects = Cornered(shot, page->HumanLayout(), kObjectCorner);
                const int cars = Cornered(shot, page->VehicleLayout(), kVehicleCorner);
                if (faces == 0 || objects == 0 || cars == 0 || PatternPixels(shot, *page->PlayWindows().front()) < 500)
                {
                    return;
                }
                shot.save(QString::fromStdString(Folder() + "targets.png"));
                Note("cornered panels face " + std::string(faces > 0 ? "yes" : "no") + " object " +
                     (objects > 0 ? "yes" : "no") + " vehicle " + (cars > 0 ? "yes" : "no"));
                const auto& form = *page->Form();
                bool grown = true;
                for (const QLabel* label : {form.labelFace, form.labelHuman, form.labelTwoWheel, form.labelVehicle})
                {
                    grown = grown && label->text().toInt() > 0 &&
                            shot.copy(OnScreen(*label)) != before->copy(OnScreen(*label));
                }
                Note(std::string("counts ") + (grown ? "grown" : Counts(*page)));
                Note(std::string("no data ") + (page->FaceNoData()->isVisible() ? "face " : "") +
                     (page->BottomNoData()->isVisible() ? "bottom" : "gone"));
                Click(*form.btnMin);
                ++step;
                return;
            }
            case 5:
            {
                // The window manager has taken the page off the screen and left the main window on it.
                CMixedTargetDetectionAlarmDlg* minimised = AnyPage();
                if (minimised != nullptr && minimised->isMinimized() && !Mapped(*minimised) && window != nullptr &&
                    Mapped(*window))
                {
                    Note("page minimised");
                    ++step;
                }
                return;
            }
            case 7:
            {
                if (page == nullptr || !AgreeOnThePlace(*page))
                {
                    return;
                }
                QTest::qWait(300);
                Note("page back with " + std::string(Panels(page->FaceLayout()).empty() ? "no" : "its") + " faces, " +
                     (page->WindowCamera(0) >= 0 ? "playing" : "idle"));
                Click(*page->Form()->btnSetup);
                ++step;
                return;
            }
            case 8:
            {
                Tessel::CMixTargetSetupWid* setup = page == nullptr ? nullptr : page->SetupDialog();
                if (setup == nullptr || !setup->isVisible() || !AgreeOnThePlace(*setup))
                {
                    return;
                }
                QTest::qWait(300);
                // Its screen share, or the width its form needs where the share is too narrow for the captions,
                // and as much higher as its layout preview grows with it.
                const int need = std::max(735, setup->minimumSizeHint().width());
                const std::string width = setup->width() == need ? "wide enough" : std::to_string(setup->width());
                const int high = std::max(787 + (need - 735) * 240 / 408, setup->minimumSizeHint().height());
                const std::string height = setup->height() == high ? "high enough" : std::to_string(setup->height());
                Note("settings " + width + ", " + height);
                Click(*setup->Form().radioMultiView);
                QTest::qWait(200);
                Click(*setup->Form().btnSaveBasic);
                ++step;
                return;
            }
            case 9:
            {
                if (page == nullptr || page->PlayWindows().size() < 2 || !page->PlayWindows()[1]->isVisible())
                {
                    return;
                }
                for (const VistrelSim::Notice& notice : VistrelSim::Notices())
                {
                    if (notice.text == "Saving basic settings succeeded.")
                    {
                        Note("notice " + notice.text.toStdString());
                        QTest::qWait(300);
                        Note("two windows");
                        QTabBar* tabs = page->SetupDialog()->Form().tabWidget->tabBar();
                        ClickAt(*tabs, tabs->tabRect(1).center());
                        ++step;
                        return;
                    }
                }
                return;
            }
            case 10:
            {
                // The capture parameters' counters stand whole above their attribute buttons.
                Tessel::CMixTargetSetupWid* setup = page == nullptr ? nullptr : page->SetupDialog();
                if (setup == nullptr || setup->Form().tabWidget->currentIndex() != 1)
                {
                    return;
                }
                QTest::qWait(300);
                const auto& form = setup->Form();
                std::string captions = "captions";
                for (const QLabel* label : {form.labelFace, form.labelHuman, form.labelCar, form.labelTwoWheel})
                {
                    captions += label->width() >= label->sizeHint().width() ? " whole" : " cut";
                }
                Note(captions);
                Click(*form.btnClose);
                ++step;
                return;
            }
            case 11:
                if (page != nullptr && !page->SetupDialog()->isVisible())
                {
                    QTest::qWait(300);
                    Screen().save(QString::fromStdString(Folder() + "dual.png"));
                    Click(*page->Form()->btnClose);
                    ++step;
                }
                return;
            default:
                if (window != nullptr && page == nullptr)
                {
                    CMixedTargetDetectionAlarmDlg* closed = AnyPage();
                    Note(std::string("page closed, counts ") + (closed != nullptr ? Counts(*closed) : "?"));
                    timer->stop();
                    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                    window->close();
                }
                return;
            }
        });
}

TEST(MixedTargetClientPathTest, TheTileOpensThePageWhoseGateCameraBringsEveryTargetKind)
{
    ChildRun run;
    // The help point's calls and the door's remote-open requests open windows of their own over the page.
    RunInFreshFolder("/tmp/tessel_mixedtarget_XXXXXX", run,
                     [](const fs::path& folder)
                     {
                         QFile file(QString::fromStdString((folder / "SimSite.xml").string()));
                         ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                         QString site = QString::fromUtf8(file.readAll());
                         file.close();
                         site.remove(QRegularExpression(R"(<HelpCall Every="\d+"[^>]*/>)"));
                         site.remove(QRegularExpression(R"(<Alarm Type="DoorRequest"[^>]*/>)"));
                         // The Gate's multi-target alarms every second rather than 6: after the camera plays the
                         // walk waits for two, the first one's panels standing under the slid-in camera list.
                         const QString gateAlarms = R"(<Alarm Type="MultiTargetType" Channel="1" Every="6"/>)";
                         ASSERT_EQ(site.count(gateAlarms), 1);
                         site.replace(gateAlarms, R"(<Alarm Type="MultiTargetType" Channel="1" Every="1"/>)");
                         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                         file.write(site.toUtf8());
                     });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "page Multi-Target-Type Alarm fills the work area\n"
                          "counts 0 0 0 0\n"
                          "no data face bottom\n"
                          "list at -207,75 231x948\n"
                          "list in at 1,75\n"
                          "left window plays Gate_Yard DVR\n"
                          "cornered panels face yes object yes vehicle yes\n"
                          "counts grown\n"
                          "no data gone\n"
                          "page minimised\n"
                          "page back with its faces, playing\n"
                          "settings wide enough, high enough\n"
                          "notice Saving basic settings succeeded.\n"
                          "two windows\n"
                          "captions whole whole whole whole\n"
                          "page closed, counts 0 0 0 0\n");
    for (const char* shot : {"targets.png", "dual.png"})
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
