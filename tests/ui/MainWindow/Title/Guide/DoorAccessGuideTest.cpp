// The door access guide over the borrowed device management page and the test access-control plug-in.

#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"

#include "tests/ui/MainWindow/Title/Guide/GuideWorld.h"
#include "ui_DoorAccessGuide.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "ui/MainWindow/AutoBackupWidget.h"
#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"
#include "ui/MainWindow/Title/HelpMenu.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/resources/ResourceMgr.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <climits>
#include <memory>
#include <string>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture that owns one guide and the scene number the guide writes to. The guide takes pages out
// of the main frame when it is constructed and puts them back when it is destroyed, so a test must
// open the frame before building the guide and destroy the guide before the frame goes.
class DoorAccessGuideTest : public CGuideWorld
{
protected:
    // Undoes what outlives a test body: first the scene answer on the application object, then the
    // guide, and last the world of the base class, whose pages the guide may still hold.
    void TearDown() override
    {
        // The property sits on the shared application object, so a scene left here would be
        // answered in the next test. An invalid QVariant removes it.
        qApp->setProperty("GuidePlugin.Scene", QVariant());
        m_pGuide.reset();
        CGuideWorld::TearDown();
    }

    // Loads one plug-in, opens the frame and shows a guide over it. The order matters because the
    // guide borrows its pages in its constructor. The plug-in name picks the variant: the one
    // ending in NoPage opens a frame without an access page, and the one ending in Plain has the
    // page but no embedding calls.
    void Open(const std::string& plugin = "AccessControllerPlugin", bool accessCurrent = false)
    {
        LoadPlugins({plugin});
        OpenMainFrame(plugin != "AccessControllerPluginNoPage", accessCurrent);
        m_iScene = 0;
        // The guide keeps access to m_iScene and writes the plug-in's answer into it on the last
        // step, so the variable must outlive the guide.
        m_pGuide = std::make_unique<Tessel::CDoorAccessGuide>(m_iScene, nullptr);
        m_pGuide->show();
    }

    // Looks a widget up by object name at any depth and gives null when the name or the type does
    // not match. Most callers use the result unchecked, so a renamed widget crashes the test
    // instead of failing it.
    template <class T> T* Child(const char* name) const { return m_pGuide->findChild<T*>(QString::fromLatin1(name)); }
    QStackedWidget* Steps() const { return Child<QStackedWidget>("m_pStackWidget"); }
    QWidget* StepPage() const { return Steps()->currentWidget(); }
    void Next() const { m_pGuide->OnNext(); }
    // From the home page to the step.
    void GoTo(int step) const { GoTo(*m_pGuide, step); }
    // Presses Next until the guide stands on the wanted step. On a fresh guide OnHome lands on
    // step 1, so GoTo(5) presses Next four times, from 1 to 5, and GoTo(1) does not press it at
    // all.
    void GoTo(Tessel::CDoorAccessGuide& guide, int step) const
    {
        guide.OnHome();
        while (guide.GetCurrentStep() < step)
        {
            const int before = guide.GetCurrentStep();
            // Leaving step 4 makes the guide check the backup settings, so a usable folder is set
            // just before that press. GoTo(4) stops earlier and leaves the folder untouched.
            if (before == 4)
            {
                SetBackupFolder(guide);
            }
            guide.OnNext();
            // Ends the loop when the guide refuses to move; otherwise it would spin forever. The
            // assertion returns from this helper alone, so the calling test runs on.
            ASSERT_NE(before, guide.GetCurrentStep()) << "stuck on step " << before;
        }
    }
    // A folder the backup may write to.
    void SetBackupFolder() const { SetBackupFolder(*m_pGuide); }
    void SetBackupFolder(Tessel::CDoorAccessGuide& guide) const
    {
        auto* path = guide.findChild<QComboBox*>("m_pComboBox_Path");
        // In an emptied combo box the first item added becomes the current one, so no explicit
        // selection is needed.
        path->clear();
        path->addItem(QString::fromStdString(AppFolder()));
    }
    QString Link() const { return Child<QLabel>("m_looktext_link")->text(); }
    // The resource page is live in its frame again.
    void ExpectResourcePageBack(int tab) const
    {
        Tessel::CResourceMgr* page = ResourcePage();
        // Stops before the null page is used below. The tab argument is the tab that was current
        // before the guide opened, not the one the guide showed.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetCurrentTabIndex(), tab);
        EXPECT_FALSE(TabHeaderHidden());
        EXPECT_TRUE(AddNodeShown());
        EXPECT_EQ(StackPage(), page);
        EXPECT_TRUE(page->isVisible());
    }

    // Declared before the guide, so it is destroyed after it and the guide's access to it stays
    // valid.
    int m_iScene = 0;
    std::unique_ptr<Tessel::CDoorAccessGuide> m_pGuide;
};

TEST_F(DoorAccessGuideTest, OpensOnItsHomePageAndBorrowsTheDevicePageBehindAStillPicture)
{
    LoadPlugins({"AccessControllerPlugin"});
    OpenMainFrame(true);
    // The guide switches the page to tab 0. Starting from tab 1 makes the return to the earlier
    // tab visible at the end.
    ResourcePage()->SetCurrentTabIndex(1);
    // The guide is not shown here, so the checks below prove that construction alone borrows the
    // pages and enters embedded mode.
    m_pGuide = std::make_unique<Tessel::CDoorAccessGuide>(m_iScene, nullptr);

    EXPECT_EQ(m_pGuide->windowTitle().isEmpty(), false);
    EXPECT_EQ(m_pGuide->size(), QSize(1000, 732));
    EXPECT_EQ(Child<QStackedWidget>("m_stackedWidget")->currentWidget(), Child<QWidget>("m_pHome"));
    EXPECT_EQ(Child<QLabel>("m_HomeText")->text(), "Welcome to use Door Access And Video Intercom Guide");
    EXPECT_THAT(Child<QLabel>("m_HomeIcon")->styleSheet().toStdString(), ::testing::HasSubstr("door_bgEn.png"));
    EXPECT_EQ(Child<QLabel>("m_HomeText")->font().pixelSize(), 24);
    EXPECT_EQ(Child<QLabel>("m_HomeText")->font().family(), "Arial");
    // The frame shows a still picture; the page is the guide's, on its device tab, header hidden.
    EXPECT_NE(qobject_cast<QLabel*>(StackPage()), nullptr);
    // Four stack pages serve five steps: index 0 is step 1, index 1 is both step 2 and step 3,
    // index 2 is step 4 and index 3 is step 5.
    EXPECT_EQ(Steps()->widget(0), ResourcePage());
    EXPECT_EQ(Steps()->widget(1), AccessPage());
    EXPECT_NE(qobject_cast<Tessel::CAutoBackupWidget*>(Steps()->widget(2)), nullptr);
    EXPECT_EQ(Steps()->widget(3), Child<QWidget>("m_finish"));
    EXPECT_EQ(ResourcePage()->GetCurrentTabIndex(), 0);
    EXPECT_TRUE(TabHeaderHidden());
    EXPECT_FALSE(AddNodeShown());
    EXPECT_THAT(Calls("Embed"), ElementsAre("EmbedEnter()"));

    m_pGuide.reset();
    ExpectResourcePageBack(1);
    // The access page was not the frame's current page here, so after the guide it stands without
    // a parent instead of returning to the stack.
    EXPECT_EQ(AccessPage()->parentWidget(), nullptr);
    EXPECT_THAT(Calls("Embed"), ElementsAre("EmbedEnter()", "EmbedExit()"));
}

TEST_F(DoorAccessGuideTest, InChineseTheHomePageTakesTheChinesePictureAndFamily)
{
    // With no module registry there is nothing to borrow, so the home page can be tested without a
    // main frame.
    LoadPlugins({}, false);
    const struct
    {
        int language;
        const char* picture;
        // Language 1 selects the Chinese picture and font. Language 2 stands for a language
        // without its own set and must get the English ones, as 0 does.
        const char* family;
    } cases[] = {{1, "door_bgCh.png", "微软雅黑"}, {0, "door_bgEn.png", "Arial"}, {2, "door_bgEn.png", "Arial"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Set before the guide is built, because each round checks what a new guide took from the
        // language at construction.
        SetLanguage(c.language);
        m_pGuide = std::make_unique<Tessel::CDoorAccessGuide>(m_iScene, nullptr);
        EXPECT_THAT(Child<QLabel>("m_HomeIcon")->styleSheet().toStdString(),
                    ::testing::HasSubstr(std::string("/AlarmGuide/") + c.picture + ");min-width:440px;"));
        for (const char* name : {"m_HomeText", "m_HomeBtn", "m_finishtext", "m_looktext", "m_looktext_link"})
        {
            SCOPED_TRACE(name);
            EXPECT_EQ(Child<QWidget>(name)->font().family().toStdString(), c.family);
        }
        EXPECT_EQ(Child<QWidget>("m_HomeBtn")->font().pixelSize(), 14);
        // Assigning a new guide would build it before the old one is deleted. The explicit reset
        // keeps two guides from being alive together.
        m_pGuide.reset();
    }
}

TEST_F(DoorAccessGuideTest, NextLeadsThroughTheFiveStepsWithTheEmbeddedPagesAndBack)
{
    Open();
    auto* bar = Child<TESSEL::CGuideAnySetpWidget>("m_GuidSetp");
    // OnHome is the way from the home page into the steps. It does not lead back to the home page.
    m_pGuide->OnHome();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 1);
    EXPECT_EQ(bar->GetCurrentSetp(), 1);
    EXPECT_EQ(StepPage(), ResourcePage());
    EXPECT_FALSE(Child<QWidget>("m_PreviousBtn")->isVisible());
    EXPECT_TRUE(Child<QWidget>("m_NextBtn")->isVisible());
    // Entering step 1 always shows the device tab.
    ResourcePage()->SetCurrentTabIndex(1);
    Next();
    m_pGuide->OnPrevious();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 1);
    EXPECT_EQ(ResourcePage()->GetCurrentTabIndex(), 0);
    m_pGuide->OnPrevious();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 1) << "no delta leads back to the home page";

    Next();
    EXPECT_EQ(StepPage(), AccessPage());
    EXPECT_TRUE(Child<QWidget>("m_PreviousBtn")->isVisible());
    Next();
    // Steps 2 and 3 share one widget. What changes between them is the page asked of the plug-in,
    // 0 and then 2, which the journal check at the end shows.
    EXPECT_EQ(StepPage(), AccessPage());
    Next();
    EXPECT_NE(qobject_cast<Tessel::CAutoBackupWidget*>(StepPage()), nullptr);
    SetBackupFolder();
    Next();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 5);
    EXPECT_EQ(StepPage(), Child<QWidget>("m_finish"));
    EXPECT_EQ(Child<QLabel>("m_finishtext")->text(), "Done.");
    EXPECT_EQ(Child<QLabel>("m_looktext")->text(), "Go and have a look at");
    EXPECT_FALSE(Child<QWidget>("m_bottonwidget")->isVisible());
    // Next on the last step must do nothing: the step stays 5 and no second scene query is logged.
    Next();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 5);
    // EmbedShowPage(0) appears twice because step 2 was entered twice, before and after the way
    // back. Step 3 adds EmbedShowPage(2), and step 5 adds the query. EmbedExit is absent while the
    // guide is still alive.
    EXPECT_THAT(Calls("Embed"), ElementsAre("EmbedEnter()", "EmbedShowPage(0)", "EmbedShowPage(0)", "EmbedShowPage(2)",
                                            "EmbedQuery(GetScene)"));
}

TEST_F(DoorAccessGuideTest, InvalidBackupSettingsKeepTheGuideOnStepFour)
{
    Open();
    GoTo(4);
    auto* backup = qobject_cast<Tessel::CAutoBackupWidget*>(StepPage());
    ASSERT_NE(backup, nullptr);
    backup->findChild<QCheckBox*>("m_pCheckBox_Enable")->setChecked(true);
    // With the backup enabled and weekday 0 no day is chosen, which is the state that the tool tip
    // below complains about.
    backup->SetWeekday(0);
    Next();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 4);
    EXPECT_THAT(ToolTips(), ElementsAre("Please select date."));
    // Both settings are now valid, so the same Next that was refused before leads to step 5. This
    // shows that a refusal does not block the guide for good.
    backup->SetWeekday(1);
    SetBackupFolder();
    Next();
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 5);
}

TEST_F(DoorAccessGuideTest, TheSceneAnswerNamesTheLinkAndIsWrittenToTheCaller)
{
    const struct
    {
        const char* answer;
        int scene;
        const char* link;
    } cases[] = {{"1", 1, "video intercom"},
                 {"0", 0, "door monitor"},
                 {"", 0, "door monitor"},
                 {"12abc", 12, "door monitor"},
                 {"99999999999999", 0, "door monitor"},
                 {"abc", 0, "door monitor"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(Tessel::CDoorAccessGuide::ReadScene(c.answer), c.scene);
    }
    Open();
    // Must be set before step 5 is entered, since that is when the guide asks the plug-in for the
    // scene.
    qApp->setProperty("GuidePlugin.Scene", "1");
    GoTo(5);
    EXPECT_EQ(m_iScene, 1);
    EXPECT_EQ(Link(), "video intercom");
    m_pGuide.reset();
    m_pGuide = std::make_unique<Tessel::CDoorAccessGuide>(m_iScene, nullptr);
    // 7 is neither the earlier answer nor the coming one. It is set after construction, so finding
    // 12 later proves that the guide wrote to the caller's variable on the last step.
    m_iScene = 7;
    qApp->setProperty("GuidePlugin.Scene", "12abc");
    GoTo(5);
    EXPECT_EQ(m_iScene, 12);
    EXPECT_EQ(Link(), "door monitor");
}

TEST_F(DoorAccessGuideTest, WithoutTheEmbeddingFaceTheSceneStaysAndNothingIsCalled)
{
    Open("AccessControllerPluginPlain");
    // An answer of 1 is on offer, but this plug-in variant cannot be asked. Scene 0 and the
    // default link text therefore prove that the guide did not take it.
    qApp->setProperty("GuidePlugin.Scene", "1");
    GoTo(5);
    EXPECT_EQ(m_iScene, 0);
    EXPECT_EQ(Link(), "door monitor");
    EXPECT_EQ(Steps()->widget(1), AccessPage());
    m_pGuide.reset();
    EXPECT_THAT(Calls("Embed"), IsEmpty());
}

TEST_F(DoorAccessGuideTest, TheLinkLeavesEmbeddedModeOnceAndAccepts)
{
    Open();
    GoTo(5);
    // -1 is neither Accepted nor Rejected, so it shows whether the finished signal arrived at all.
    int result = -1;
    QObject::connect(m_pGuide.get(), &QDialog::finished, [&result](int r) { result = r; });
    emit Child<OxelGUIToolkit::CLabel>("m_looktext_link")->SignalMouseClicked();
    EXPECT_EQ(result, QDialog::Accepted);
    m_pGuide.reset();
    // Counted after the guide is destroyed, so an exit made by the link and a second one made by
    // the destructor would both show up here.
    EXPECT_EQ(Calls("EmbedExit").size(), 1u);
    ExpectResourcePageBack(0);
}

TEST_F(DoorAccessGuideTest, ClosingOnAnyStepRejectsAndGivesEveryPageBack)
{
    for (int step = 0; step <= 5; ++step)
    {
        SCOPED_TRACE(step);
        // The frame is opened in the first round and reused by the later ones. A page that one
        // guide failed to give back would therefore disturb the next round. Step 0 means closing
        // from the home page.
        if (step == 0)
        {
            Open("AccessControllerPlugin", true);
        }
        else
        {
            m_pGuide = std::make_unique<Tessel::CDoorAccessGuide>(m_iScene, nullptr);
            m_pGuide->show();
        }
        // Drops the entries made while opening, so the count at the end of the round covers this
        // guide's closing and no earlier one.
        Journal::Clear();
        if (step > 0)
        {
            GoTo(step);
        }
        m_pGuide->reject();
        EXPECT_EQ(m_pGuide->result(), QDialog::Rejected);
        m_pGuide.reset();
        // The access-control tab was current: its page is live in the frame again.
        EXPECT_EQ(StackPage(), AccessPage());
        EXPECT_EQ(ResourcePage()->GetCurrentTabIndex(), 0);
        EXPECT_FALSE(TabHeaderHidden());
        EXPECT_TRUE(AddNodeShown());
        EXPECT_EQ(Calls("EmbedExit").size(), 1u);
    }
}

TEST_F(DoorAccessGuideTest, MissingPagesLeaveEmptyPagesSoEveryStepKeepsItsPage)
{
    Open("AccessControllerPluginNoPage");
    GoTo(2);
    EXPECT_NE(StepPage(), nullptr);
    // The missing access page is replaced by a bare widget. Without it the backup page would move
    // up one index and the later steps would show the wrong page.
    EXPECT_EQ(StepPage()->children().size(), 0);
    GoTo(4);
    EXPECT_NE(qobject_cast<Tessel::CAutoBackupWidget*>(StepPage()), nullptr);
    SetBackupFolder();
    Next();
    EXPECT_EQ(StepPage(), Child<QWidget>("m_finish"));
    // The embedding calls are still made although the plug-in has no page. EmbedShowPage(0) is
    // logged once, even though GoTo runs twice.
    EXPECT_THAT(Calls("Embed"),
                ElementsAre("EmbedEnter()", "EmbedShowPage(0)", "EmbedShowPage(2)", "EmbedQuery(GetScene)"));
}

TEST_F(DoorAccessGuideTest, WithoutModulesOrPlugInTheStepsStillHoldTheirPositions)
{
    // No module registry: there is nothing to borrow.
    LoadPlugins({}, false);
    m_pGuide = std::make_unique<Tessel::CDoorAccessGuide>(m_iScene, nullptr);
    GoTo(1);
    // The count stays at four with nothing borrowed: placeholders hold the positions of the device
    // page and the access page.
    EXPECT_EQ(Steps()->count(), 4);
    GoTo(4);
    EXPECT_NE(qobject_cast<Tessel::CAutoBackupWidget*>(StepPage()), nullptr);
    SetBackupFolder();
    Next();
    EXPECT_EQ(StepPage(), Child<QWidget>("m_finish"));
    EXPECT_EQ(Link(), "door monitor");
}

// The Help menu's entry: right 412 first; after the finished guide, the step the operator chose there opens, the
// access-control module when its plug-in is loaded, else the control panel.
TEST_F(DoorAccessGuideTest, TheHelpMenuOpensTheModuleOfTheStepChosenInTheFinishedGuide)
{
    CFakeUserConfig users(2, "operator", UserRole::OPERATOR);
    // Right 412 is left out on purpose, so the first click on the entry must be refused.
    users.m_rights = {202}; // opening a module
    CUsersSystemManager system(&users);
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    facade->InitController(&system, nullptr, nullptr, nullptr);
    // Declared after the users and the system manager, so it runs before they are destroyed and
    // the controller is taken down while what it was given still exists.
    const CScopeGuard undo(
        [facade]
        {
            facade->UninitController();
            delete facade;
        });
    LoadPlugins({"AccessControllerPlugin"});
    OpenMainFrame(false);
    Tessel::CHelpMenu help(Frame());
    QAction* entry = nullptr;
    for (QAction* action : help.actions())
    {
        if (action->text() == "Open Door Access And Video Intercom Guide")
        {
            entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);

    // Clears earlier notices, so the single notice checked below must come from this click.
    VistrelSim::Reset();
    entry->trigger();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    ASSERT_EQ(VistrelSim::Notices().size(), 1U);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "No Door Access And Video Intercom Configuration Permission");

    // The right is added to the same user object the system already holds, so the next click sees
    // it without a new login.
    users.m_rights.insert(412);
    // Plays the operator inside the modal dialog: it walks to step 5 and clicks the link. The cast
    // to a reference throws if the menu opened some other dialog.
    const auto finish = [this](QDialog& dialog)
    {
        auto& guide = dynamic_cast<Tessel::CDoorAccessGuide&>(dialog);
        guide.show();
        GoTo(guide, 5);
        emit guide.findChild<OxelGUIToolkit::CLabel*>("m_looktext_link")->SignalMouseClicked();
    };
    // Closed before its end: nothing opens.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    Journal::Clear();
    entry->trigger();
    EXPECT_TRUE(Calls("EmbedShowPage(4)").empty());
    EXPECT_NE(StackPage(), AccessPage());

    // The video intercom: the plug-in's module, and its start page.
    qApp->setProperty("GuidePlugin.Scene", "1");
    OxelGUIToolkitSim::PushAction(finish);
    Journal::Clear();
    entry->trigger();
    // Zero pending answers proves that the dialog really opened and used the queued action.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    ASSERT_NE(AccessPage(), nullptr);
    EXPECT_EQ(StackPage(), AccessPage());
    // Checks that page 4 is among the calls and not that it is the sole one, since the guide's own
    // steps may log EmbedShowPage too.
    EXPECT_THAT(Calls("EmbedShowPage"), ::testing::Contains("EmbedShowPage(4)"));

    // The door monitor: without its plug-in, the control panel.
    qApp->setProperty("GuidePlugin.Scene", "0");
    OxelGUIToolkitSim::PushAction(finish);
    Journal::Clear();
    entry->trigger();
    // The panel is fetched from the view manager by its name, to compare its widget with the one
    // the frame now shows.
    tessel::IAbstractWidget* panel =
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAbstractWidget(
            QStringLiteral("ControlPanel"), QString());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(StackPage(), panel->GetOperatorView());
    EXPECT_TRUE(Calls("EmbedShowPage(4)").empty());
}
} // namespace
} // namespace tessel::test
