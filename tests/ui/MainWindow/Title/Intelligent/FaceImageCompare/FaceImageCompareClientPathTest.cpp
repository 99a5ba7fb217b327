// A new administrator's path to the face picture comparison of the running client, on a fresh application folder
// with the demo site, driven with the real pointer under a window manager: the control panel's tile (found by
// paging the operation panel) opens the window over the main window; "Lobby NVR" is chosen as the device; in
// "Local Picture" two pictures are added through the panes' file chooser and compared, and the badge shows the
// device's similarity in place of "VS"; in "Collected by Device" the "Entrance_Lobby NVR" camera plays its test
// pattern, and "Snapshot" in its menu brings the picture, its chosen face framed in red, into the snapshot pane.
// The client runs in a process of its own (this executable with --folder), which notes what it saw on the screen.

#include "ui/ControlPanel/PageButton.h"
#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_FaceImageCompare.h"
#include "ui_ImagesCompareWnd.h"

#include "playwindow/ui/StreamPlayWindow.h"

#include "tests/support/ClientPath.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/MainWindow/Title/Intelligent/DemoCameraLogin.h"
#include "tests/ui/SystemOption/RealPointer.h"

#include <Cravel/Sim.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TabScene.h>
#include <Vistrel/ExpandTreeView.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using namespace tessel::test::RealPointer;

constexpr char kFrameID[] = "FaceImageCompare";
constexpr char kCamera[] = "Entrance_Lobby NVR";
const QColor kFaceFrame(Qt::red);
const QColor kBadge(164, 14, 14);

QImage Screen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The screen once `shown` holds for it; the screen as it is when that does not come, for the note to tell.
QImage ScreenWhen(const std::function<bool(const QImage&)>& shown)
{
    // A minute: when the run starts beside the longest entries, the client can take twenty seconds to paint.
    const QImage shot = tessel::test::GrabScreenWhen(shown, std::chrono::seconds(60));
    return shot.isNull() ? Screen() : shot;
}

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

CFaceImageCompare* ShownCompare()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* compare = qobject_cast<CFaceImageCompare*>(widget);
        if (compare != nullptr && compare->isVisible() && compare->windowHandle() != nullptr &&
            compare->windowHandle()->isExposed())
        {
            return compare;
        }
    }
    return nullptr;
}

QFileDialog* ShownChooser()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* chooser = qobject_cast<QFileDialog*>(widget);
        if (chooser != nullptr && chooser->isVisible())
        {
            return chooser;
        }
    }
    return nullptr;
}

QMenu* ShownMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu != nullptr && menu->isVisible())
        {
            return menu;
        }
    }
    return nullptr;
}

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

// Clicks the module's tile, paging the operation panel until it shows.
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
            // The page changes as the click reaches the button; a click that went astray is tried again.
            const QPointer<Tessel::CPageButton> clicked(button);
            Click(*button);
            if (!tessel::test::WaitFor([&] { return clicked.isNull() || clicked->isChecked(); },
                                       std::chrono::seconds(10)))
            {
                return false;
            }
            if (Tessel::CPanelItemLabel* tile = Tile(window))
            {
                Click(*tile);
                return true;
            }
        }
    }
    return false;
}

// The first row under `parent`, at any depth, whose text is `text`.
QModelIndex Find(const QAbstractItemModel& model, const QModelIndex& parent, const QString& text)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString() == text)
        {
            return index;
        }
        const QModelIndex below = Find(model, index, text);
        if (below.isValid())
        {
            return below;
        }
    }
    return QModelIndex();
}

// The next device dialog takes the recorder's row and confirms.
void AnswerDevice()
{
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            auto* select = qobject_cast<CSelectDevice*>(&dialog);
            QTreeView* tree = select != nullptr ? select->GetServerView() : nullptr;
            const QModelIndex row = tree != nullptr ? Find(*tree->model(), QModelIndex(), "Lobby NVR") : QModelIndex();
            Note(std::string("device dialog ") + (row.isValid() ? "lists Lobby NVR" : "without Lobby NVR"));
            if (row.isValid())
            {
                tree->setCurrentIndex(row);
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
}

void AnswerCamera()
{
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            auto* select = qobject_cast<CCameraSelect*>(&dialog);
            CTreeViewWidget* tree = select != nullptr ? select->GetTreeViewWidget() : nullptr;
            const QModelIndex row =
                tree != nullptr && tree->GetModel() != nullptr ? Find(*tree->GetModel(), QModelIndex(), kCamera)
                                                               : QModelIndex();
            Note(std::string("camera dialog ") + (row.isValid() ? "lists " : "without ") + kCamera);
            if (row.isValid())
            {
                tree->SetCurrentIndex(row);
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
}

// The face picker, should the picture hold several faces, ticks the first.
void AnswerPicker()
{
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            if (auto* picker = qobject_cast<CMultiFacePictureDlg*>(&dialog))
            {
                Note("picker " + picker->GetCountText().toStdString());
                picker->GetPictureGrid()->SetPicChecked(1, true);
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
}

QString TestPicture(const char* name, QColor colour)
{
    // Taller than wide: the demo recorder finds one face in it.
    QImage picture(300, 400, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = QString::fromStdString(Folder()) + name;
    picture.save(path, "JPEG");
    return path;
}

int PatternPixels(const QImage& shot, const QWidget& window)
{
    return tessel::test::CountPixels(shot, OnScreen(window),
                                     [](QColor c) { return c.saturation() > 150 && c.value() > 150; });
}

int BadgePixels(const QImage& shot, const QWidget& badge)
{
    return tessel::test::CountPixels(shot, OnScreen(badge), tessel::test::NearColour(kBadge, 50));
}

// Red pixels along the top edge of the face the frame marks, (x, y, w) in fractions of the frame: the test
// pattern has no red there.
int FaceEdgePixels(const QImage& shot, const QWidget& frame, double x, double y, double width)
{
    const QRect place = OnScreen(frame);
    const QRect edge(place.x() + int(x * place.width()), place.y() + int(y * place.height()) - 3,
                     int(width * place.width()), 7);
    return tessel::test::CountPixels(shot, edge, tessel::test::NearColour(kFaceFrame, 60));
}

// Types the path into the shown file chooser, whose name field has the keyboard, and takes it once the chooser
// holds it; true when taken.
bool ChooseFile(const QString& path)
{
    QFileDialog* chooser = ShownChooser();
    auto* name = chooser != nullptr ? chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (name == nullptr || !chooser->isActiveWindow() || !name->hasFocus())
    {
        return false;
    }
    if (name->text() != path)
    {
        name->clear();
        // A key lost on the way shows as another text: the next tick types the path again.
        Xdotool("type --delay 5 \"" + path + "\"");
        return false;
    }
    Xdotool("key Return");
    return true;
}

void WalkThePath()
{
    EveryTick(
        [](QTimer* timer, int& step, int /*ticks*/)
        {
            static bool busy = false;
            if (busy)
            {
                return;
            }
            busy = true;
            const tessel::test::CScopeGuard idle([] { busy = false; });
            Tessel::CMainWindow* window = ShownMainWindow();
            CFaceImageCompare* compare = ShownCompare();
            Ui::CFaceImageCompare* form = compare != nullptr ? compare->GetUi() : nullptr;
            switch (step)
            {
            case 0:
                // The Lobby NVR logs in while the client starts; its comparison and live view need its login.
                if (window != nullptr && compare == nullptr && tessel::test::DemoCameraLogin::LoggedIn(kCamera) &&
                    AgreeOnThePlace(*window) && ClickTile(*window))
                {
                    ++step;
                }
                return;
            case 1:
            {
                if (compare == nullptr || !AgreeOnThePlace(*compare))
                {
                    return;
                }
                const QImage shot = ScreenWhen([&](const QImage& image)
                                               { return BadgePixels(image, *form->m_FrameSim) > 50; });
                Note("window " + compare->GetTitle().toStdString() + " " + std::to_string(compare->width()) + "x" +
                     std::to_string(compare->height()) + (compare->isModal() ? " modal" : " modeless"));
                Note("mode " + std::string(form->m_pBnByDevice->isChecked() ? "Collected by Device" : "?") + ", " +
                     form->m_pLabelSim->text().toStdString() + ", " + form->m_pLabelDevice->text().toStdString());
                shot.save(QString::fromStdString(Folder() + "opened.png"));
                AnswerDevice();
                Click(*form->m_pPBtDeviceConfig);
                ++step;
                return;
            }
            case 2:
                if (form == nullptr || compare->GetSelectedDevice() == nullptr)
                {
                    return;
                }
                Note(form->m_pLabelDevice->text().toStdString());
                Click(*form->m_pBnByLocal);
                ++step;
                return;
            case 3:
                if (form == nullptr || form->m_pCameraStackedWgt->currentWidget() != form->m_pLocalWgt2 ||
                    !form->m_pFrameLocal1->ui->m_pPBtAdd->isVisible())
                {
                    return;
                }
                Note("local panes " + form->m_pFrameLocal1->GetTipLabel()->text().split('\n').first().toStdString());
                Click(*form->m_pFrameLocal1->ui->m_pPBtAdd);
                ++step;
                return;
            case 4:
                if (ChooseFile(TestPicture("left.jpg", QColor(200, 120, 90))))
                {
                    ++step;
                }
                return;
            case 5:
                // The chooser gone and the comparison in front again: the click reaches the comparison.
                if (form == nullptr || form->m_pFrameLocal1->GetSelectIndex() != 0 || ShownChooser() != nullptr ||
                    !compare->isActiveWindow())
                {
                    return;
                }
                Click(*form->m_pFrameLocal2->ui->m_pPBtAdd);
                ++step;
                return;
            case 6:
                if (ChooseFile(TestPicture("right.jpg", QColor(90, 140, 200))))
                {
                    ++step;
                }
                return;
            case 7:
                if (form == nullptr || form->m_pFrameLocal2->GetSelectIndex() != 0 || ShownChooser() != nullptr ||
                    !compare->isActiveWindow())
                {
                    return;
                }
                Click(*form->m_pPbnStart);
                ++step;
                return;
            case 8:
            {
                if (form == nullptr || form->m_pLocalResultWgt->isHidden())
                {
                    return;
                }
                // The badge paints after it shows: a loaded machine takes its time.
                const QImage shot = ScreenWhen([&](const QImage& image)
                                               { return BadgePixels(image, *form->m_pLocalResultWgt) > 50; });
                shot.save(QString::fromStdString(Folder() + "compared.png"));
                Note("badge " + form->m_pLocalResultWgt->m_TitleLabel.text().toStdString() + " " +
                     form->m_pLocalResultWgt->m_ValueLabel.text().toStdString() +
                     (form->m_FrameSim->isVisible() ? " beside VS" : " in place of VS"));
                const bool red = BadgePixels(shot, *form->m_pLocalResultWgt) > 50;
                Note(std::string("badge circle ") + (red ? "red" : "missing"));
                if (!red)
                {
                    // What the failure looked at: where the badge stood and what else was up.
                    const QRect place = OnScreen(*form->m_pLocalResultWgt);
                    std::string shown = "badge at " + std::to_string(place.x()) + "," + std::to_string(place.y()) +
                                        " " + std::to_string(place.width()) + "x" + std::to_string(place.height()) +
                                        (form->m_pLocalResultWgt->isVisible() ? "" : " hidden") + "; windows:";
                    for (QWidget* top : QApplication::topLevelWidgets())
                    {
                        if (top->isVisible())
                        {
                            shown += std::string(" ") + top->metaObject()->className() + " \"" +
                                     top->windowTitle().toStdString() + "\"";
                        }
                    }
                    std::cerr << shown << "\n";
                    shot.save(QStringLiteral("FaceImageCompare-badge-missing.png"));
                }
                Click(*form->m_pBnByDevice);
                ++step;
                return;
            }
            case 9:
                if (form == nullptr || form->m_pCameraStackedWgt->currentWidget() != form->m_pCameraWgt ||
                    !form->m_pPbtSelectCamera->isVisible())
                {
                    return;
                }
                Note("device mode " + form->m_pLabelSim->text().toStdString());
                AnswerCamera();
                Click(*form->m_pPbtSelectCamera);
                ++step;
                return;
            case 10:
            {
                if (form == nullptr || compare->GetSelectedCamera() == nullptr || compare->GetPlayWindow() == nullptr)
                {
                    return;
                }
                const QImage shot = Screen();
                if (PatternPixels(shot, *compare->GetPlayWindow()) < 500 || form->m_pLabelCamera->text().isEmpty())
                {
                    return;
                }
                shot.save(QString::fromStdString(Folder() + "live.png"));
                Note("live " + form->m_pLabelCamera->text().toStdString());
                MoveThePointer(*compare->GetPlayWindow(), compare->GetPlayWindow()->rect().center());
                Xdotool("click 3");
                ++step;
                return;
            }
            case 11:
            {
                // A click before the server shows the menu falls on the picture under it and closes the menu.
                QMenu* menu = ShownMenu();
                if (menu == nullptr || menu->windowHandle() == nullptr || !menu->windowHandle()->isExposed())
                {
                    return;
                }
                for (QAction* action : menu->actions())
                {
                    if (action->text() == "Snapshot")
                    {
                        // Two faces in the snapshot: the operator picks the first.
                        CravelSim::SetFaceCount(2);
                        AnswerPicker();
                        ClickAt(*menu, menu->actionGeometry(action).center());
                        ++step;
                        return;
                    }
                }
                return;
            }
            case 12:
            {
                if (form == nullptr || compare->IsLivePage() ||
                    form->m_pCameraStackedWgt->currentWidget() != form->m_pCameraWgt2)
                {
                    return;
                }
                CCmpPictureFrame* picture = form->m_pCameraInnerWgt->ui->m_pFramePicture;
                const QImage shot = ScreenWhen([&](const QImage& image)
                                               { return FaceEdgePixels(image, *picture, 0.125, 0.25, 0.25) > 60; });
                shot.save(QString::fromStdString(Folder() + "snapshot.png"));
                Note(std::string("snapshot face ") +
                     (form->m_pCameraInnerWgt->GetSelectIndex() >= 0 ? "chosen" : "none") +
                     (FaceEdgePixels(shot, *picture, 0.125, 0.25, 0.25) > 60 ? ", framed in red" : ", no red frame") +
                     (form->m_pCameraInnerWgt->ui->m_pMulPicWidgetLocal->isVisible() ? ", strip" : ", no strip"));
                compare->close();
                ++step;
                return;
            }
            default:
                if (window != nullptr && compare == nullptr)
                {
                    Note("window closed");
                    timer->stop();
                    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                    window->close();
                }
                return;
            }
        });
}

TEST(FaceImageCompareClientPathTest, TheTileOpensTheComparisonThatComparesTwoPicturesAndTakesASnapshot)
{
    ChildRun run;
    // The help point's calls and the door's remote-open requests open windows of their own over the comparison.
    RunInFreshFolder("/tmp/tessel_facecompare_XXXXXX", run,
                     [](const fs::path& folder)
                     {
                         QFile file(QString::fromStdString((folder / "SimSite.xml").string()));
                         ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                         QString site = QString::fromUtf8(file.readAll());
                         file.close();
                         site.remove(QRegularExpression(R"(<HelpCall Every="\d+"[^>]*/>)"));
                         site.remove(QRegularExpression(R"(<Alarm Type="DoorRequest"[^>]*/>)"));
                         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                         file.write(site.toUtf8());
                     });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "window One VS One Face Compare 784x690 modal\n"
                          "mode Collected by Device, VS, Select a device\n"
                          "device dialog lists Lobby NVR\n"
                          "Selected Device: Lobby NVR\n"
                          "local panes Drag the picture to the frame below,\n"
                          "badge Similarity 87.65% in place of VS\n"
                          "badge circle red\n"
                          "device mode VS\n"
                          "camera dialog lists Entrance_Lobby NVR\n"
                          "live Entrance_Lobby NVR\n"
                          "picker 2 target(s) found. Select a target to Compare.\n"
                          "snapshot face chosen, framed in red, no strip\n"
                          "window closed\n");
    const QString keep = qEnvironmentVariable("TESSEL_SCREENSHOTS");
    for (const char* shot : {"opened.png", "compared.png", "live.png", "snapshot.png"})
    {
        const QString path = QString::fromStdString((run.folder / shot).string());
        EXPECT_FALSE(QImage(path).isNull()) << shot;
        if (!keep.isEmpty())
        {
            QFile::copy(path, keep + "/facecompare-" + shot);
        }
    }
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
