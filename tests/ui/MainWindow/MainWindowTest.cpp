// The main window as far as the start-up and shut-down reach it, with its manager, the restore manager and
// the view storage's building of the module pages.
#include "ui/MainWindow/MainWindow.h"
#include "logical/Common/OXELString.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// Hands out the one shared instance, so whatever window is registered there is seen by every test
// that runs later in the same process.
Tessel::CMainWindowManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance();
}

class MainWindowTest : public CAppFolderTest
{
};

TEST_F(MainWindowTest, IsATopLevelWindowTitledByTheClientNameAndKnownToItsManager)
{
    // The manager outlives the single test, so a window left registered by an earlier one would
    // already show here.
    EXPECT_EQ(Manager()->GetMainWidow(), nullptr);
    auto window = std::make_unique<Tessel::CMainWindow>(nullptr);
    EXPECT_TRUE(window->isWindow());
    // The title is compared with the string source instead of a literal; the emptiness check after
    // it keeps two empty strings from passing as equal.
    EXPECT_EQ(window->windowTitle(), Tessel::COXELString().GetWindowTitle());
    EXPECT_FALSE(window->windowTitle().isEmpty());
    EXPECT_EQ(Manager()->GetMainWidow(), window.get());
    window->show();
    // Called after show(), the same order that the restore test of the main window keeps.
    window->InitTabOnceAfterShow();
    EXPECT_TRUE(window->isVisible());
    // Destroyed by hand instead of at the end of the scope, so that the manager can still be asked
    // afterwards.
    window.reset();
    // No dangling parent for later dialogs.
    EXPECT_EQ(Manager()->GetMainWidow(), nullptr);
}

TEST_F(MainWindowTest, NoWindowPlacementIsSavedYet)
{
    auto* restore = OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
    // With nothing saved, the first index, a later one and a negative one must all answer null, so
    // a caller has to check the pointer before using it.
    for (int index : {0, 1, -1})
    {
        EXPECT_EQ(restore->GetAvailableReaderProperty(index), nullptr) << index;
    }
}

// A module entry that records whether its page was built.
class CRecordingEntry : public tessel::IAbstractWidget
{
public:
    // The list is taken by reference and must outlive the entry; the ID is taken by value and
    // moved in.
    CRecordingEntry(QString frameID, std::vector<std::string>& built) : m_frameID(std::move(frameID)), m_built(built) {}
    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return {}; }
    QString GetPanelDescription() const override { return {}; }
    QPixmap GetPanelIcon() const override { return {}; }
    QString GetTabName() const override { return {}; }
    QPixmap GetTabIcon() const override { return {}; }
    QString GetMenuName() const override { return {}; }
    QPixmap GetMenuIcon() const override { return {}; }
    QWidget* GetOperatorView() override { return nullptr; }
    // Appends on each call, so the list shows the order of building, and a page built twice would
    // appear twice.
    void InitUi() override { m_built.push_back(m_frameID.toStdString()); }
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return {}; }
    void Close() override {}

private:
    QString m_frameID;
    std::vector<std::string>& m_built;
};

TEST_F(MainWindowTest, ViewStorageBuildsEveryPageButThoseBuiltWhenFirstShown)
{
    std::vector<std::string> built;
    // The entries are owned here while the storage is handed raw pointers. They are declared
    // before the guard, so UnInit runs first on leaving and the entries are destroyed only after
    // it.
    std::vector<std::unique_ptr<CRecordingEntry>> entries;
    auto* storage = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    CScopeGuard clear([storage] { storage->UnInit(); });
    // "Counting" and "counting" differ in case only. The first is left unbuilt and the second is
    // built, so the IDs are told apart by case.
    for (const char* frameID : {"RoadTraffic", "HeatMap", "PeopleCounting", "Counting", "counting", "FaceCapture",
                                "WaitInLineDetection", "PlayBack"})
    {
        entries.push_back(std::make_unique<CRecordingEntry>(frameID, built));
        storage->AddOperationAbstractWidget(entries.back().get(), "plugin");
    }
    // A null entry may be added, and InitGui has to pass over it without calling InitUi.
    storage->AddOperationAbstractWidget(nullptr, "broken");
    storage->InitGui();
    // Of the eight IDs, five wait for their first showing; the other three are built in the order
    // they were added.
    EXPECT_THAT(built, ElementsAre("RoadTraffic", "counting", "PlayBack"));
}

// A plug-in's entry listed to be built when opened is listed (tile, menu, user switch) from the start, but its page
// is built by its first look-up only, once; the others are built by InitGui as before.
TEST_F(MainWindowTest, ViewStorageBuildsAnEntryListedToBeBuiltWhenOpenedAtItsFirstLookUpOnly)
{
    using BuildUi = Tessel::CViewStoregeManager::BuildUi;
    std::vector<std::string> built;
    // The entries stand on the stack above the guard, so they are still alive when UnInit runs.
    CRecordingEntry atStart("AtStart", built);
    CRecordingEntry whenOpened("WhenOpened", built);
    CRecordingEntry neverOpened("NeverOpened", built);
    auto* storage = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    CScopeGuard clear([storage] { storage->UnInit(); });
    storage->AddOperationAbstractWidget(&atStart, "plugin");
    storage->AddOperationAbstractWidget(&whenOpened, "plugin", BuildUi::WhenOpened);
    storage->AddOperationAbstractWidget(&neverOpened, "plugin", BuildUi::WhenOpened);
    storage->AddOperationAbstractWidget(nullptr, "broken", BuildUi::WhenOpened);

    QVector<tessel::IAbstractWidget*> listed;
    storage->GetAllAbstractWidgets(listed);
    // The null entry keeps its place in the list, so whoever walks the result must expect null
    // pointers in it.
    EXPECT_THAT(listed, ElementsAre(&atStart, &whenOpened, &neverOpened, nullptr));

    storage->InitGui();
    EXPECT_THAT(built, ElementsAre("AtStart"));
    // The look-up does two things: it builds the waiting page and returns the entry. The list is
    // therefore checked again straight after it.
    EXPECT_EQ(storage->GetAbstractWidget("WhenOpened", "plugin"), &whenOpened);
    EXPECT_THAT(built, ElementsAre("AtStart", "WhenOpened"));
    EXPECT_EQ(storage->GetAbstractWidget("WhenOpened", "plugin"), &whenOpened);
    EXPECT_EQ(storage->GetAbstractWidget("AtStart", "plugin"), &atStart);
    // Neither the repeated look-up nor the one for a page InitGui had built adds a second build,
    // and NeverOpened is still absent because nobody asked for it.
    EXPECT_THAT(built, ElementsAre("AtStart", "WhenOpened"));

    // Listed again after a shut-down of the GUI, an entry is built by InitGui unless listed to wait again.
    storage->UnInit();
    built.clear();
    // Added without the third argument this time. The earlier WhenOpened choice for the same entry
    // must not survive UnInit, or InitGui would skip it and the list would stay empty.
    storage->AddOperationAbstractWidget(&neverOpened, "plugin");
    storage->InitGui();
    EXPECT_THAT(built, ElementsAre("NeverOpened"));
}
} // namespace
} // namespace tessel::test
