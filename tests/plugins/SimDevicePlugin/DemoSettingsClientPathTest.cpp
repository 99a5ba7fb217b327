// Event settings across a restart of the running client, on a fresh application folder with the demo site: a new
// operator opens Event Management, ticks "Alarm AutoPreview" and "Warning on Monitor" for the Lobby NVR's Reception
// camera with that camera as its linkage and saves, renames the Yard DVR's alarm input "Gate Contact" to "Gate
// Contact East" with "Alarm AutoPreview" and the Gate camera as its linkage and saves, and leaves with File › Exit.
// The client started again in the same folder, logged in, shows both as they were saved. Each start is a process of
// its own (this executable with --folder), which leaves what it saw in the folder.

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventManagement.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"

#include "tests/support/ClientPath.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace
{
namespace fs = std::filesystem;
using namespace tessel::test::ClientPath;
using ::testing::HasSubstr;

constexpr int kCameraIDRole = 676;
constexpr int kAlarmInIDRole = 696;
const QString kReception = QStringLiteral("Reception_Lobby NVR");
const QString kGate = QStringLiteral("Gate_Yard DVR");
const QString kRenamed = QStringLiteral("Gate Contact East");
const QStringList kTicked = {QStringLiteral("Alarm AutoPreview"), QStringLiteral("Warning on Monitor")};

Tessel::CEventManagement* ShownEvents()
{
    for (QWidget* widget : QApplication::allWidgets())
    {
        auto* events = qobject_cast<Tessel::CEventManagement*>(widget);
        if (events != nullptr && events->isVisible())
        {
            return events;
        }
    }
    return nullptr;
}

QAction* ActionOf(QWidget& window, const std::function<bool(const QAction&)>& wanted)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (wanted(*action))
        {
            return action;
        }
    }
    return nullptr;
}

// The first row below `parent` (depth first) for which `wanted` holds.
QModelIndex FindRow(const QAbstractItemModel* model, const QModelIndex& parent,
                    const std::function<bool(const QModelIndex&)>& wanted)
{
    for (int row = 0; model != nullptr && row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        if (wanted(index))
        {
            return index;
        }
        const QModelIndex below = FindRow(model, index, wanted);
        if (below.isValid())
        {
            return below;
        }
    }
    return QModelIndex();
}

// Chooses the row in the tree as a click does; false while the tree does not hold it yet.
bool Choose(CTreeViewWidget* tree, const std::function<bool(const QModelIndex&)>& wanted)
{
    const QModelIndex found = tree != nullptr ? FindRow(tree->GetModel(), QModelIndex(), wanted) : QModelIndex();
    if (!found.isValid())
    {
        return false;
    }
    tree->setFocus();
    tree->SetExpanded(found.parent(), true);
    tree->SetCurrentIndex(found);
    return true;
}

int RowOf(const CCheckTableWidget* table, const QString& text)
{
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (table->item(row, 0) != nullptr && table->item(row, 0)->text() == text)
        {
            return row;
        }
    }
    return -1;
}

// The client-action table and the linked camera of the camera page shown.
CCheckTableWidget* ShownActions(QWidget* page)
{
    for (CCheckTableWidget* table : page->findChildren<CCheckTableWidget*>())
    {
        if (table->objectName().endsWith(QStringLiteral("Other")))
        {
            return table;
        }
    }
    return nullptr;
}

// "<text> <0|1>" for each of the ticked rows of the table, and the linked camera's name.
void NoteActions(const std::string& what, const CCheckTableWidget* actions, const CGroupComboBox* linked)
{
    for (const QString& text : kTicked)
    {
        const int row = RowOf(actions, text);
        Note(what + " " + text.toStdString() + " " +
             (row < 0                          ? std::string("absent")
              : actions->GetCheckState(row, 0) ? "1"
                                               : "0"));
    }
    Note(what + " linkage " + linked->GetCurrentIndex().data().toString().toStdString());
}

// The ID of the camera of that name in the camera tree.
unsigned int CameraID(const Tessel::CEventManagement& events, const QString& name)
{
    const auto* tree = events.findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget"));
    return FindRow(tree->GetModel(), QModelIndex(), [&](const QModelIndex& index) { return index.data() == name; })
        .data(kCameraIDRole)
        .toUInt();
}

std::string LastNotice()
{
    const std::vector<OxelGUIToolkitSim::Shown> notices =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
    return notices.empty() ? std::string("none") : notices.back().text.toStdString();
}

void WalkThePath()
{
    EveryTick(
        [](QTimer* timer, int& step, int /*ticks*/)
        {
            // A save or a load runs its own loop under its wait dialog, and the ticks go on in it.
            static bool busy = false;
            if (busy)
            {
                return;
            }
            busy = true;
            const tessel::test::CScopeGuard idle([] { busy = false; });
            Tessel::CMainWindow* window = ShownMainWindow();
            Tessel::CEventManagement* events = ShownEvents();
            const bool again = Again();
            switch (step)
            {
            case 0:
                // The client may show the page by itself at its start.
                if (window != nullptr && events != nullptr)
                {
                    ++step;
                }
                else if (window != nullptr)
                {
                    QAction* entry = ActionOf(*window, [](const QAction& action)
                                              { return action.property("Tessel-FrameID") == "EventManagement"; });
                    if (entry == nullptr)
                    {
                        Note("no Event Management entry");
                        timer->stop();
                        QCoreApplication::exit(3);
                        break;
                    }
                    ++step;
                    QTimer::singleShot(0, entry, &QAction::trigger);
                }
                break;
            case 1:
                if (events != nullptr &&
                    Choose(events->findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget")),
                           [](const QModelIndex& index)
                           { return index.data(kCameraIDRole).isValid() && index.data() == kReception; }))
                {
                    ++step;
                }
                break;
            case 2:
            {
                const auto* title = events->findChild<QLabel*>(QStringLiteral("m_pLabelCameraEvent"));
                auto* pages = events->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
                CCheckTableWidget* actions = ShownActions(pages->currentWidget());
                auto* linked = pages->currentWidget()->findChild<CGroupComboBox*>();
                if (title->text() != kReception + QStringLiteral(" Event Configuration") || actions == nullptr ||
                    linked == nullptr || !actions->isEnabled())
                {
                    break;
                }
                if (again)
                {
                    NoteActions("camera", actions, linked);
                }
                else
                {
                    for (const QString& text : kTicked)
                    {
                        const int row = RowOf(actions, text);
                        if (row >= 0)
                        {
                            actions->SetCheckState(row, 0, true);
                        }
                    }
                    EventPage::SelectLinkedCamera(linked, CameraID(*events, kReception));
                    events->findChild<QPushButton*>(QStringLiteral("m_pBtnCameraEventSave"))->click();
                    Note("camera saved: " + LastNotice());
                }
                events->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"))->setCurrentIndex(1);
                ++step;
                break;
            }
            case 3:
                if (Choose(events->findChild<CTreeViewWidget*>(QStringLiteral("m_pAlarmInTreeViewWidget")),
                           [](const QModelIndex& index)
                           {
                               const QString input = index.data().toString().section(QLatin1Char('_'), 0, 0);
                               return index.data(kAlarmInIDRole).isValid() &&
                                      index.data().toString().endsWith(QStringLiteral("_Yard DVR")) &&
                                      (input == QStringLiteral("Gate Contact") || input == kRenamed);
                           }))
                {
                    ++step;
                }
                break;
            case 4:
            {
                auto* name = events->findChild<QLineEdit*>(QStringLiteral("m_pEdit_AlarmIn_Name"));
                auto* actions = events->findChild<CCheckTableWidget*>(QStringLiteral("m_pTableWidget_AlarmIn_Other"));
                auto* linked = events->findChild<CGroupComboBox*>(QStringLiteral("m_pComboBox_AlarmIn_TriggerCamera"));
                if (name->text().isEmpty() || !actions->isEnabled())
                {
                    break;
                }
                if (again)
                {
                    Note("input name " + name->text().toStdString());
                    NoteActions("input", actions, linked);
                }
                else
                {
                    name->setText(kRenamed);
                    actions->SetCheckState(RowOf(actions, kTicked.front()), 0, true);
                    EventPage::SelectLinkedCamera(linked, CameraID(*events, kGate));
                    events->findChild<QPushButton*>(QStringLiteral("m_pBtnAlarmInSave"))->click();
                    Note("input saved: " + LastNotice());
                }
                ++step;
                break;
            }
            default:
                // File › Exit, and yes to the question.
                if (window != nullptr)
                {
                    QAction* exit = ActionOf(*window, [](const QAction& action)
                                             { return action.text() == QStringLiteral("Exit"); });
                    timer->stop();
                    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                    Note(exit != nullptr ? "exit" : "no Exit entry");
                    if (exit != nullptr)
                    {
                        QTimer::singleShot(0, exit, &QAction::trigger);
                    }
                    else
                    {
                        window->close();
                    }
                }
                break;
            }
        });
}

// The demo site without its calls and frequent-person alarms, and its periodic alarms once a day: their windows
// would rise over the walk. The alarms' events stay enabled, as the site has them.
void QuietSite(const fs::path& folder)
{
    std::ifstream in(folder / "SimSite.xml");
    QString site = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    in.close();
    for (const char* element : {R"(<HelpCall [^>]*/>)", R"(<FrequentPersonAlarm [^>]*/>)"})
    {
        site.remove(QRegularExpression(QString::fromLatin1(element)));
    }
    site.replace(QRegularExpression(QStringLiteral(R"((<Alarm [^>]*)Every="\d+")")),
                 QStringLiteral(R"(\1Every="86400")"));
    std::ofstream(folder / "SimSite.xml") << site.toStdString();
}

TEST(DemoSettingsClientPathTest, EventSettingsSavedInEventManagementAreThereAfterARestart)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_settings_XXXXXX", run, QuietSite);
    EXPECT_TRUE(run.ended) << run.result;
    EXPECT_THAT(run.result, HasSubstr("camera saved: Save successful.\n"));
    EXPECT_THAT(run.result, HasSubstr("input saved: Save successful.\n"));
    EXPECT_THAT(run.result, HasSubstr("exit\n"));

    RunAgain(run);
    EXPECT_TRUE(run.ended) << run.result;
    for (const char* seen :
         {"camera Alarm AutoPreview 1", "camera Warning on Monitor 1", "camera linkage Reception_Lobby NVR",
          "input name Gate Contact East", "input Alarm AutoPreview 1", "input linkage Gate_Yard DVR"})
    {
        EXPECT_THAT(run.result, HasSubstr(std::string(seen) + "\n"));
    }
    EXPECT_THAT(run.result, HasSubstr("exit\n"));
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    return Main(argc, argv, WalkThePath);
}
