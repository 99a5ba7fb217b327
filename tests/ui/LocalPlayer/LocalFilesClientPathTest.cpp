// A new operator's path to the local player and the snapshot browser in the running client, on a fresh
// application folder with the demo site and its seeded local files: register, open Tools "Player", type the
// demo clip into the file dialog, watch it play and zoom into it, then open File "Open Snapshot File" and
// search the Lobby NVR from today 00:00. The client runs in a process of its own (this executable with
// --folder), which leaves what it saw and screenshots in the folder.

#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/LocalPlayer/PlayWndFrame.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"
#include "ui_Explorer.h"

#include "tests/support/ClientPath.h"

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicLabelList.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;

constexpr char kPlayerShot[] = "player.png";
constexpr char kBrowserShot[] = "snapshots.png";

QAction* Entry(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

template <class T> T* Shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* found = qobject_cast<T*>(widget); found != nullptr && found->isVisible())
        {
            return found;
        }
    }
    return nullptr;
}

// What the screen shows of the widget, read from its own window: the window manager may not have told the
// client yet where it placed the window, so the widget's place on the screen is not to be trusted.
QImage Grab(QWidget* widget)
{
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage();
}

// Colour changes along the middle row: the colour bars give one per bar edge, fewer once zoomed in.
int Edges(const QImage& image)
{
    int edges = 0;
    const int y = image.height() / 2 + 10;
    for (int x = 1; x < image.width(); ++x)
    {
        const QColor a = image.pixelColor(x - 1, y);
        const QColor b = image.pixelColor(x, y);
        edges += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 120;
    }
    return edges;
}

void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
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
    // The walk's state lives as long as the connection, which goes with the timer and the application.
    auto step = std::make_shared<int>(0);
    auto ticks = std::make_shared<int>(0);
    auto clock = std::make_shared<QElapsedTimer>();
    auto first = std::make_shared<QImage>();
    auto firstTime = std::make_shared<QString>();
    QObject::connect(
        timer, &QTimer::timeout,
        [=]()
        {
            if (++*ticks > 3000)
            {
                Fail(timer, "timed out at step " + std::to_string(*step));
                return;
            }
            Tessel::CMainWindow* window = ShownMainWindow();
            CBasePlayWnd* player = Shown<CBasePlayWnd>();
            switch (*step)
            {
            case 0:
                if (window != nullptr && Entry(*window, "Player") != nullptr)
                {
                    ++*step;
                    QTimer::singleShot(0, Entry(*window, "Player"), &QAction::trigger);
                }
                return;
            case 1:
                if (player != nullptr)
                {
                    Note("player " + player->GetTitle().toStdString());
                    ++*step;
                    // The file dialog runs its own loop; the steps go on inside it.
                    auto* open = player->findChild<QToolButton*>("m_pBtnPath");
                    QTimer::singleShot(0, open, [open] { QTest::mouseClick(open, Qt::LeftButton); });
                }
                return;
            case 2:
                if (auto* dialog = Shown<QFileDialog>())
                {
                    const QStringList clips = QDir(QString::fromStdString(Folder() + "File/video"))
                                                  .entryList({"Entrance_*.mp4"}, QDir::Files, QDir::Name);
                    // The demo writes its record on a thread of its own after the import: it may still be on its
                    // way (the walk's tick limit catches one that never comes).
                    if (clips.isEmpty())
                    {
                        return;
                    }
                    Note("dialog " + dialog->windowTitle().toStdString());
                    // The dialog shows the clip's folder; the operator picks the clip and opens it.
                    dialog->selectFile(QString::fromStdString(Folder() + "File/video/") + clips.first());
                    Note("picked " + std::to_string(dialog->selectedFiles().size()));
                    QTimer::singleShot(0, dialog, &QDialog::accept);
                    ++*step;
                }
                return;
            case 3:
                if (player != nullptr && player->findChild<QToolButton*>("m_pBtnPause")->isVisible())
                {
                    QTest::mouseMove(player, QPoint(100, 100)); // the speed label shows while over the window
                    clock->start();
                    ++*step;
                }
                return;
            case 4:
            {
                // The first picture once the clip's colour bars are drawn and the readout shows its time.
                const QImage picture = Grab(player->findChild<CPlayWndFrame*>("m_pFramePlayWnd"));
                const QString time = player->findChild<QLabel*>("m_pLabelState")->text();
                if (Edges(picture) > 0 && !time.isEmpty())
                {
                    *first = picture;
                    *firstTime = time;
                    clock->restart();
                    ++*step;
                }
                return;
            }
            case 5:
            {
                // A loaded machine plays unevenly: the picture and the readout get some seconds to move on.
                auto* frame = player->findChild<CPlayWndFrame*>("m_pFramePlayWnd");
                const QImage second = Grab(frame);
                const QString secondTime = player->findChild<QLabel*>("m_pLabelState")->text();
                const bool moved = second != *first && secondTime != *firstTime;
                if (moved || clock->elapsed() > 10000)
                {
                    Note(std::string("moving ") + (second != *first ? "picture" : "still") + " " +
                         (secondTime != *firstTime ? "time" : "same time"));
                    Note("speed " + player->findChild<QLabel*>("m_pLabelSpeed")->text().toStdString());
                    *first = second;
                    QTest::mouseClick(player->findChild<QToolButton*>("m_pBtnZoom"), Qt::LeftButton);
                    Send(frame, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
                    Send(frame, QEvent::MouseMove, QPoint(90, 70), Qt::LeftButton);
                    Send(frame, QEvent::MouseMove, QPoint(176, 144), Qt::LeftButton);
                    Send(frame, QEvent::MouseButtonRelease, QPoint(176, 144), Qt::NoButton);
                    clock->restart();
                    ++*step;
                }
                return;
            }
            case 6:
            {
                const QImage zoomed = Grab(player->findChild<CPlayWndFrame*>("m_pFramePlayWnd"));
                const bool larger = Edges(zoomed) < Edges(*first);
                if (clock->elapsed() > 700 && (larger || clock->elapsed() > 6000))
                {
                    Note(std::string("zoom ") + (larger ? "larger" : "not larger"));
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QString::fromStdString(Folder() + kPlayerShot));
                    player->close();
                    ++*step;
                    QTimer::singleShot(0, Entry(*window, "Open Snapshot File"), &QAction::trigger);
                }
                return;
            }
            case 7:
                if (auto* explorer = Shown<CSnapShotExplorer>())
                {
                    Note("browser " + explorer->GetTitle().toStdString());
                    Ui::CExplorer& form = explorer->GetForm();
                    // From today 00:00, or from ten minutes ago just after midnight, when the seed wrote yesterday.
                    form.m_pEditStartDateTime->setDateTime(std::min(QDateTime(QDate::currentDate(), QTime(0, 0)),
                                                                    QDateTime::currentDateTime().addSecs(-600)));
                    QTest::mouseClick(form.m_pSearchBtn, Qt::LeftButton);
                    clock->restart();
                    ++*step;
                }
                return;
            case 8:
                if (auto* explorer = Shown<CSnapShotExplorer>();
                    explorer != nullptr && explorer->GetPage()->GetPicList()->GetPicNum() >= 3)
                {
                    // The thumbnails get some seconds to be painted on a loaded machine.
                    const auto labels = explorer->GetPage()->GetPicList()->GetShownLabels();
                    int colourful = 0;
                    for (OxelGUIToolkit::CPicBaseLabel* label : labels)
                    {
                        const QImage thumb = Grab(label);
                        std::set<QRgb> colours;
                        for (int x = 0; x < thumb.width(); x += 4)
                        {
                            colours.insert(thumb.pixel(x, thumb.height() / 2) & 0xF0F0F0);
                        }
                        colourful += colours.size() >= 6 ? 1 : 0;
                    }
                    if (colourful < labels.size() && clock->elapsed() < 8000)
                    {
                        return;
                    }
                    Note("thumbnails " + std::to_string(colourful) + " of " + std::to_string(labels.size()) + " " +
                         labels.value(0)->toolTip().section('\n', 2, 2).left(9).toStdString());
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QString::fromStdString(Folder() + kBrowserShot));
                    explorer->reject();
                    ++*step;
                }
                return;
            default:
                if (Shown<CSnapShotExplorer>() == nullptr)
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

TEST(LocalFilesClientPathTest, ANewOperatorPlaysTheDemoClipZoomsAndFindsTheDemoSnapshots)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_localfiles_XXXXXX", run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "player Video Player\n"
                          "dialog Select Video File\n"
                          "picked 1\n"
                          "moving picture time\n"
                          "speed 1x\n"
                          "zoom larger\n"
                          "browser Browse Snapshot Files\n"
                          "thumbnails 3 of 3 Size(KB):\n");
    for (const char* name : {kPlayerShot, kBrowserShot})
    {
        const QImage shot(QString::fromStdString((run.folder / name).string()));
        EXPECT_FALSE(shot.isNull()) << name;
        // TESSEL_TEST_SHOTS names a folder that keeps the screenshots for a person to look at.
        if (const char* keep = std::getenv("TESSEL_TEST_SHOTS"); keep != nullptr && !shot.isNull())
        {
            shot.save(QString::fromLocal8Bit(keep) + "/" + name);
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
