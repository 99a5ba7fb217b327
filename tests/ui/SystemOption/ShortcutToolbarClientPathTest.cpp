// An operator's path to the shortcut table and the toolbar in the running client, on a fresh application folder
// with the keyboard-and-joystick switch of its settings on, driven with the real pointer and keyboard under a
// window manager: register, open "System Option", bind "5" to preset 10 with a double click and a key, save; on
// "Toolbar" hide "Record", drag "Config" to the front, save; the dialog opened again and the stored settings show
// both. The client runs in a process of its own (this executable with --folder), which notes what it saw.

#include "ui/MainWindow/MainWindow.h"
#include "ui/SystemOption/SystemOptionWidget.h"

#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"

#include "tests/support/ClientPath.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/SystemOption/RealPointer.h"
#include "tests/ui/SystemOption/SystemOptionPath.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/ToolIconView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using namespace tessel::test::RealPointer;
using namespace tessel::test::SystemOptionPath;

constexpr char kKeyboardShot[] = "shortcuts.png";
constexpr char kToolbarShot[] = "toolbar.png";

// The screen into the run's folder. A grab of a screen busy with many clients can come back empty: it is taken again.
void SaveScreen(const char* name)
{
    tessel::test::WaitFor(
        [&]
        {
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            return !screen.isNull() && screen.save(QString::fromStdString(Folder() + name));
        },
        std::chrono::seconds(30));
}
constexpr int kPreset5Row = 30;
constexpr int kPreset10Row = 35;
constexpr int kKeyboardColumn = 2;

// Through the forked steps the pointer drag takes: a click spawned at once right before the drag left it not
// beginning now and then on a loaded machine.
void ClickAt(const QWidget& widget, const QPoint& point)
{
    ForkedMoveThePointer(widget, point);
    ForkedXdotool("click 1");
}

// A row of the options list, clicked with the real pointer.
bool ClickRow(CSystemOptionWidget& dialog, const QString& text)
{
    auto* list = dialog.findChild<QListWidget*>("m_pListWidget");
    for (int row = 0; row < list->count(); ++row)
    {
        if (list->item(row)->text() == text)
        {
            ClickAt(*list->viewport(), list->visualItemRect(list->item(row)).center());
            return true;
        }
    }
    return false;
}

QString Shown(const CSystemOptionWidget& dialog)
{
    return dialog.findChild<QStackedWidget*>("m_pStackedWidget")->currentWidget()->objectName();
}

QStandardItemModel* Shortcuts(const CSystemOptionWidget& dialog)
{
    return qobject_cast<QStandardItemModel*>(dialog.findChild<OxelGUIToolkit::CTableView*>("m_pTableView")->model());
}

std::string Cells(const CSystemOptionWidget& dialog)
{
    const QStandardItemModel* model = Shortcuts(dialog);
    return "preset 5 '" + model->item(kPreset5Row, kKeyboardColumn)->text().toStdString() + "' preset 10 '" +
           model->item(kPreset10Row, kKeyboardColumn)->text().toStdString() + "'";
}

std::string Tools(const CSystemOptionWidget& dialog)
{
    const auto* list = dialog.findChild<OxelGUIToolkit::CToolIconView*>("m_pListWidgetPreview");
    std::string tools;
    for (int row = 0; row < list->count(); ++row)
    {
        tools += (row == 0 ? "" : "|") + list->item(row)->text().toStdString() +
                 (list->item(row)->data(Qt::UserRole + 2).toBool() ? "*" : "");
    }
    return tools;
}

// The demo's start-up notice (no mail server) may come at any time of the path; it is not the path's.
bool IsStartUpNotice(const VistrelSim::Notice& notice)
{
    return notice.text.startsWith(QStringLiteral("Email linkage:"));
}

bool PathNoticeShown()
{
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (!IsStartUpNotice(notice))
        {
            return true;
        }
    }
    return false;
}

void NoteNotices()
{
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (!IsStartUpNotice(notice))
        {
            Note("notice " + notice.text.toStdString());
        }
    }
    VistrelSim::Reset();
}

void Fail(QTimer* timer, const std::string& why)
{
    Note(why);
    timer->stop();
    QCoreApplication::exit(3);
}

// The operator's steps, one per tick of the application's own event processing; a step that drives the pointer
// waits inside its tick, so a tick that comes meanwhile does nothing.
void WalkThePath()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    // The walk's state lives as long as the connection, which goes with the timer and the application.
    auto step = std::make_shared<int>(0);
    auto ticks = std::make_shared<int>(0);
    auto busy = std::make_shared<bool>(false);
    QObject::connect(
        timer, &QTimer::timeout,
        [timer, step, ticks, busy]()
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
            CSystemOptionWidget* dialog = OpenDialog();
            switch (*step)
            {
            case 0:
            case 6:
                if (window != nullptr && dialog == nullptr)
                {
                    if (*step == 0)
                    {
                        // The folder's settings offer the keyboard-and-joystick page.
                        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
                            Vistrel::CClientConfigManager::NetAndJoystickCheck, "true", false);
                    }
                    QAction* entry = SystemOptionEntry(*window);
                    if (entry == nullptr)
                    {
                        Fail(timer, "no System Option entry");
                        return;
                    }
                    Note("entry " + entry->text().toStdString());
                    ++*step;
                    QTimer::singleShot(0, entry, &QAction::trigger);
                }
                return;
            case 1:
                if (dialog != nullptr)
                {
                    if (!AgreeOnThePlace(*dialog))
                    {
                        Fail(timer, "the dialog's place is not known");
                        return;
                    }
                    if (!ClickRow(*dialog, "Keyboard And Joystick"))
                    {
                        Fail(timer, "no Keyboard And Joystick row");
                        return;
                    }
                    ++*step;
                }
                return;
            case 2:
                if (Shown(*dialog) == "pageKey")
                {
                    Note("shown pageKey, " + Cells(*dialog));
                    auto* table = dialog->findChild<OxelGUIToolkit::CTableView*>("m_pTableView");
                    const QModelIndex cell = Shortcuts(*dialog)->index(kPreset10Row, kKeyboardColumn);
                    table->scrollTo(cell);
                    QTest::qWait(200);
                    MoveThePointer(*table->viewport(), table->visualRect(cell).center());
                    Xdotool("click --repeat 2 --delay 60 1");
                    ++*step;
                }
                return;
            case 3:
            {
                auto* table = dialog->findChild<OxelGUIToolkit::CTableView*>("m_pTableView");
                QComboBox* choice = table->viewport()->findChild<QComboBox*>();
                if (choice != nullptr && choice->isVisible())
                {
                    Xdotool("key 5");
                    tessel::test::WaitFor([&] { return choice->currentText() == "5"; }, std::chrono::seconds(5));
                    Xdotool("key Return");
                    tessel::test::WaitFor(
                        [&] { return Shortcuts(*dialog)->item(kPreset5Row, kKeyboardColumn)->text().isEmpty(); },
                        std::chrono::seconds(5));
                    Note("chosen, " + Cells(*dialog));
                    QTest::qWait(300);
                    SaveScreen(kKeyboardShot);
                    ClickAt(*dialog->findChild<QPushButton*>("m_pSaveBtn"), QPoint(20, 10));
                    tessel::test::WaitFor(PathNoticeShown, std::chrono::seconds(10));
                    NoteNotices();
                    ClickRow(*dialog, "Toolbar");
                    ++*step;
                }
                return;
            }
            case 4:
                if (Shown(*dialog) == "pageToolbar")
                {
                    auto* preview = dialog->findChild<OxelGUIToolkit::CToolIconView*>("m_pListWidgetPreview");
                    Note("toolbar " + Tools(*dialog));
                    ClickAt(*preview->viewport(), preview->visualItemRect(preview->item(2)).center());
                    tessel::test::WaitFor([&] { return !preview->item(2)->data(Qt::UserRole + 2).toBool(); },
                                          std::chrono::seconds(5));
                    // A drag that did not begin (now and then on a loaded machine) leaves the order as it was: the
                    // operator drags again, as a person would.
                    const std::string before = Tools(*dialog);
                    bool dragged = false;
                    for (int attempt = 0; attempt < 3 && !dragged && Tools(*dialog) == before; ++attempt)
                    {
                        QCoreApplication::processEvents();
                        const QRect first = preview->visualItemRect(preview->item(0));
                        dragged = DragWithThePointer(*preview->viewport(),
                                                     preview->visualItemRect(preview->item(7)).center(),
                                                     *preview->viewport(), QPoint(first.left() + 4, first.center().y()));
                    }
                    Note(std::string(dragged ? "dragged " : "not dragged ") + Tools(*dialog));
                    QTest::qWait(300);
                    SaveScreen(kToolbarShot);
                    ClickAt(*dialog->findChild<QPushButton*>("m_pSaveBtn"), QPoint(20, 10));
                    tessel::test::WaitFor(PathNoticeShown, std::chrono::seconds(10));
                    NoteNotices();
                    ++*step;
                    ++*step;
                    dialog->reject();
                }
                return;
            case 7:
                if (dialog != nullptr && AgreeOnThePlace(*dialog) && ClickRow(*dialog, "Keyboard And Joystick"))
                {
                    ++*step;
                }
                return;
            case 8:
                if (Shown(*dialog) == "pageKey" && Shortcuts(*dialog)->item(kPreset10Row, kKeyboardColumn) != nullptr)
                {
                    Note("reopened " + Cells(*dialog));
                    ClickRow(*dialog, "Toolbar");
                    ++*step;
                }
                return;
            case 9:
                if (Shown(*dialog) == "pageToolbar")
                {
                    Note("toolbar " + Tools(*dialog));
                    auto* manager = Tamber::CSingleton<tessel::CSystemManager>::Instance();
                    const tessel::ToolbarStruct& stored = manager->GetToolbarConfig()->GetToolbarStruct();
                    std::string places;
                    for (int place = 0; place < 8; ++place)
                    {
                        places += std::to_string(stored.iButtons[place]) + (stored.bVisible[place] ? "* " : " ");
                    }
                    Note("stored " + places + "key " +
                         std::to_string(
                             manager->GetKeyboardConfig()->GetOperationType(tessel::KeyboardStruct::KeyType(9))));
                    dialog->reject();
                    ++*step;
                }
                return;
            default:
                if (window != nullptr && dialog == nullptr)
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

TEST(ShortcutToolbarClientPathTest, AnOperatorBindsAPresetKeyAndReordersTheToolbarWithThePointer)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_shortcuts_XXXXXX", run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.result, "entry System Option\n"
                          "shown pageKey, preset 5 '5' preset 10 ''\n"
                          "chosen, preset 5 '' preset 10 '5'\n"
                          "notice Save successful.\n"
                          "toolbar Stop Preview|Snapshot*|Record*|PTZ Control|Talking|Digital Zoom|Playback*|Config\n"
                          "dragged Config|Stop Preview|Snapshot*|Record|PTZ Control|Talking|Digital Zoom|Playback*\n"
                          "notice Save successful.\n"
                          "entry System Option\n"
                          "reopened preset 5 '' preset 10 '5'\n"
                          "toolbar Config|Stop Preview|Snapshot*|Record|PTZ Control|Talking|Digital Zoom|Playback*\n"
                          "stored 7 0 1* 2 3 4 5 6* key 110\n");
    // The table with the changed cell in bold blue was on the screen.
    const QImage shot(QString::fromStdString((run.folder / kKeyboardShot).string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(tessel::test::CountPixels(shot, shot.rect(), tessel::test::NearColour(QColor(0, 0, 255), 60)), 20);
    // And the toolbar page with both icon lists.
    const QImage toolbar(QString::fromStdString((run.folder / kToolbarShot).string()));
    ASSERT_FALSE(toolbar.isNull());
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WalkThePath);
}
