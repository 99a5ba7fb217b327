// The event and card linkage tab over the demo site's access-control hosts: the host tree, the rules read from the
// simulated gateway, the editors filled from a rule, Add and Save, Delete, and the rights check.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLinkWidget.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "tests/ui/EventManagement/EventFormUi.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SwitchButton.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>

#include <QtGui/QPixmap>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
using Kind = OxelGUIToolkitSim::Kind;

// Fixture for the tab over the site's two access-control hosts. SetUp clears the simulators but
// does not build the tab; a test calls Open when its own preparation is done. Tests drive the tab
// through the form's widgets and judge it by three things: the tree, the notices and questions the
// toolkit simulator recorded, and the rules held by the simulated gateway.
class EventCardLinkSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }

    void TearDown() override
    {
        // The tab works on widgets that live in the window's frame, so it is released first, while
        // they still exist. Both go before the recorded items are cleared and the base class takes
        // the site down.
        m_tab.reset();
        m_window.reset();
        OxelGUIToolkitSim::Reset();
        CAlarmSiteTest::TearDown();
    }

    // Kept out of SetUp so that a test can arrange things first, as the rights test does when it
    // refuses a right before the tab exists. The function is void because a fatal gtest assertion
    // returns without a value.
    void Open()
    {
        StartRoad(kSiteGroups, &m_system);
        ASSERT_NE(m_controller, nullptr);
        VistrelSim::AddDemoCards();
        m_window = std::make_unique<QWidget>();
        // The frame is a child of the window, which therefore owns it. The form's widgets are
        // placed on it, and the tab is then built from that filled form.
        auto* frame = new QFrame(m_window.get());
        tessel::test::SetUpEventForm(m_form, frame);
        m_window->resize(1200, 760);
        m_window->show();
        m_tab = std::make_unique<ACC::CEventCardLinkWidget>(m_form, frame);
    }

    QAbstractItemModel* Tree() const { return m_tab->GetTreeModel(); }
    // Looks the host up by its shown text and gives an invalid index when no row matches. Tests
    // call this again after a click rather than keep the result, because a plain QModelIndex may
    // go stale once rows are added or removed.
    QModelIndex HostNamed(const QString& name) const
    {
        for (int row = 0; row < Tree()->rowCount(); ++row)
        {
            if (Tree()->index(row, 0).data().toString() == name)
            {
                return Tree()->index(row, 0);
            }
        }
        return QModelIndex();
    }
    // The texts of the child rows in row order. The host must be valid: an invalid index is the
    // root of a Qt model, so the names of the hosts themselves would come back instead of rules.
    QStringList Rules(const QModelIndex& host) const
    {
        QStringList names;
        for (int row = 0; row < Tree()->rowCount(host); ++row)
        {
            names << Tree()->index(row, 0, host).data().toString();
        }
        return names;
    }
    // Setting the current index does not make a QTreeView report a click, so the signal is emitted
    // by hand after it. The order matters: the view is already on the new item when the tab hears
    // of the click, as with a real mouse.
    void Click(const QModelIndex& index)
    {
        m_form.m_pDeviceTreeCardLink->SetCurrentIndex(index);
        emit m_form.m_pDeviceTreeCardLink->GetCurrentTreeView()->clicked(index);
    }
    // Role 1857 carries the host's GUID, the key under which ZeboSim keeps that host's rules.
    std::string GuidOf(const QModelIndex& index) const { return index.data(1857).value<std::string>(); }
    // The facade's text for this thread's last error, as a failure notice ends with it.
    QString LastErrorText() const
    {
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        return m_controller->GetErrorMessageByCode(error.module, error.code);
    }
    // Texts of the recorded notices, oldest first, so back() is the latest. They pile up until the
    // simulator is reset, which is why a test that compares the whole list resets it first.
    std::vector<QString> Notices() const
    {
        std::vector<QString> texts;
        for (const auto& shown : OxelGUIToolkitSim::ShownItems(Kind::Notice))
        {
            texts.push_back(shown.text);
        }
        return texts;
    }

    // Declaration order counts here: m_system is constructed from the address of m_users, so
    // m_users has to come first.
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
    Ui::CEventManagement m_form;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ACC::CEventCardLinkWidget> m_tab;
};

// The tab's "Save new settings?" and its refusals carry the information sign.
TEST(EventCardLinkImagesTest, TheQuestionsInformationSignIsAPicture)
{
    // The pictures have to be registered before the lookup. QPixmap reports a missing resource
    // path just by being null, so a forgotten image would otherwise show up as a dialog without
    // its sign.
    Tessel::InitEventManagementImages();
    EXPECT_FALSE(QPixmap(QStringLiteral(":/OxelGUIToolkit/Dialog/Images/Dialog/Info.png")).isNull());
}

TEST_F(EventCardLinkSiteTest, TheHostsListTheirGatewayRulesAndTheTargetsTheyOffer)
{
    Open();
    ASSERT_EQ(Tree()->rowCount(), 2);
    const QModelIndex first = HostNamed("ACS Controller 1");
    const QModelIndex second = HostNamed("ACS Controller 2");
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    EXPECT_EQ(first.data(1859).toInt(), 0);
    // No item has been clicked yet, so there is neither a host to add to nor a rule to save or
    // delete.
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pSaveBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pDelBtnCardLink->isEnabled());

    Click(first);
    // A click on the host brings its rules into the tree. A row's text joins the kind of rule with
    // its source: "Card Linkage_10086_Reader 2" is card 10086 presented at reader 2, while a Mac
    // rule has the address alone.
    EXPECT_EQ(Rules(HostNamed("ACS Controller 1")),
              (QStringList{"Event Linkage_Door Bell Ring Alarm_Door 1", "Card Linkage_10086_Reader 2",
                           "Mac Linkage_00:1A:2B:33:44:55"}));
    EXPECT_TRUE(m_form.m_pAddBtnCardLink->isEnabled());
    // The target container itself stays disabled on a host item; the pages follow the host's targets.
    EXPECT_TRUE(m_form.m_pTabWidgetAlarmOut->isEnabledTo(m_form.m_pLinkTagetWidget));

    // A rule and then its host again: the rules are not read again.
    Click(Tree()->index(0, 0, HostNamed("ACS Controller 1")));
    // The buttons swap with the kind of item: on a rule Save and Delete are available and Add is
    // not, while on a host Add is available.
    EXPECT_TRUE(m_form.m_pSaveBtnCardLink->isEnabled());
    EXPECT_TRUE(m_form.m_pDelBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled());
    auto* eventRadio = m_form.m_pEventSourceCardLink->findChild<QRadioButton*>("m_pEventRadio");
    EXPECT_TRUE(eventRadio->isChecked());
    EXPECT_EQ(m_form.m_pEventSourceCardLink->findChild<QComboBox*>("m_pEventMainTypeComboBox")->currentText(),
              "Door Event");
    EXPECT_EQ(m_form.m_pEventSourceCardLink->findChild<QComboBox*>("m_pEventSubTypeComboBox")->currentText(),
              "Door Bell Ring Alarm");
    EXPECT_EQ(m_form.m_pEventSourceCardLink->findChild<QComboBox*>("m_pEventLinkTmpCbx")->currentText(), "Door 1");
    EXPECT_TRUE(m_form.m_pPhotoSnapBtn->GetOnorOff());
    // GetCfg gives one text per switch column, holding the numbers of the doors switched on there.
    // This rule opens door 1, so the first text is "1".
    std::string open, close, normalOpen, normalClose;
    m_form.m_pDoorLinkWidget->GetCfg(open, close, normalOpen, normalClose);
    EXPECT_EQ(open, "1");
    Click(HostNamed("ACS Controller 1"));
    // Three rows, not six: a second read that appended its result would list the rules twice.
    EXPECT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);

    Click(HostNamed("ACS Controller 2"));
    // Going to the other host takes the first host's rows out of the tree. Indexes of those rows
    // must not be used after this point.
    EXPECT_TRUE(Rules(HostNamed("ACS Controller 1")).isEmpty());
    EXPECT_EQ(Rules(HostNamed("ACS Controller 2")).size(), 2);
    EXPECT_TRUE(m_form.m_pTabWidgetDoor->isEnabledTo(m_form.m_pLinkTagetWidget));
    EXPECT_TRUE(m_form.m_pTabWidgetAudio->isEnabledTo(m_form.m_pLinkTagetWidget));
    // isEnabledTo asks whether the page would be enabled if the container were. Plain isEnabled
    // would be false for the whole set of pages here, since their container is disabled on a host,
    // and would not tell offered targets from missing ones.
    for (QWidget* page : {m_form.m_pTabWidgetBuzzer, m_form.m_pTabWidgetVideo, m_form.m_pTabWidgetAlarmOut,
                          m_form.m_pTabWidgetAlarmIn})
    {
        EXPECT_FALSE(page->isEnabledTo(m_form.m_pLinkTagetWidget)) << page->objectName().toStdString();
    }
}

TEST_F(EventCardLinkSiteTest, AddThenSaveWritesACardRuleUnderTheSmallestFreeNumberAndDeleteMovesOn)
{
    Open();
    // Reading, adding and deleting rules keep the tree model consistent.
    QAbstractItemModelTester tester(Tree(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex host = HostNamed("ACS Controller 1");
    const std::string guid = GuidOf(host);
    Click(host);
    m_form.m_pAddBtnCardLink->click();
    EXPECT_TRUE(m_form.m_pSaveBtnCardLink->isEnabled());
    ACC::CEventSourceWidget* source = m_form.m_pEventSourceCardLink;
    source->findChild<QRadioButton*>("m_pCardNoRadio")->click();
    source->GetCardNoEdit()->setText("20001");
    source->findChild<QComboBox*>("m_pSourceComboBox")->setCurrentIndex(0);
    auto* readers = m_form.m_pCardReaderLinkWidget->findChild<QTreeView*>("m_pTreeView");
    // Row 0 is reader 1 and column 1 its buzzer switch. The cell is a widget laid over the view
    // and not model data, so it is fetched with indexWidget, which gives null for a cell without
    // one.
    auto* buzzer = qobject_cast<ACC::CAlarmLinkSwitchButton*>(readers->indexWidget(readers->model()->index(0, 1)));
    ASSERT_NE(buzzer, nullptr);
    // The click goes to the inner switch, as the operator's would, so that the tab learns of the
    // change through its usual signals.
    buzzer->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
    m_form.m_pSaveBtnCardLink->click();
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), "Event /card linkage configuration saved.\n");
    // After a successful save the tab has moved from the host to the new rule's row.
    const QModelIndex saved = m_tab->GetCurrengIndex();
    EXPECT_EQ(saved.data().toString(), "Card Linkage_20001_Reader 1");
    // Role 1858 is the rule's number on the gateway. The host's three rules hold 1 to 3, so the
    // smallest free number is 4.
    EXPECT_EQ(saved.data(1858).toInt(), 4);
    // The saved card rule shows the card row and hides the event type row.
    EXPECT_TRUE(source->findChild<QComboBox*>("m_pEventMainTypeComboBox")->isHidden());
    EXPECT_TRUE(source->findChild<QComboBox*>("m_pEventSubTypeComboBox")->isHidden());
    EXPECT_FALSE(source->findChild<QComboBox*>("m_pSourceComboBox")->isHidden());
    const auto rules = ZeboSim::Rules(guid);
    // Fatal, because at(4) below throws when the rule is absent.
    ASSERT_EQ(rules.count(4), 1u);
    EXPECT_EQ(rules.at(4).at("cardNo"), "20001");
    EXPECT_EQ(rules.at(4).at("readerBuzzers"), "1");

    // Delete of the new last rule selects the rule now last.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_form.m_pDelBtnCardLink->click();
    EXPECT_EQ(Notices().back(), "Event or card linkage deleted.\n");
    EXPECT_EQ(ZeboSim::Rules(guid).count(4), 0u);
    // Rule 4 stood at the end of the list. With it gone the selection falls back to the third
    // rule, the Mac one, instead of being left on a row that no longer exists.
    EXPECT_EQ(m_tab->GetCurrengIndex().data().toString(), "Mac Linkage_00:1A:2B:33:44:55");
}

TEST_F(EventCardLinkSiteTest, ADoorEventMayNotOpenItsOwnDoorAndAChangedRuleAsksBeforeLeaving)
{
    Open();
    Click(HostNamed("ACS Controller 1"));
    // The rule's index can be taken now because its row exists once the click on the host has read
    // the rules.
    const QModelIndex doorRule = Tree()->index(0, 0, HostNamed("ACS Controller 1"));
    Click(doorRule);
    // The door bell rule of door 1 opens door 1: refused for security.
    m_form.m_pSaveBtnCardLink->click();
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(),
              "For security reasons, the event does not allow the open or normal operation of the linkage gate.");

    // Turning on another target is enough to mark the rule as changed, and a changed rule makes
    // the tab ask before it is left.
    m_form.m_pVideoBtn->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
    EXPECT_TRUE(m_tab->IsChanged());
    // Cancel answers "do not save": the tab still goes on to the clicked rule and the edit is
    // dropped. The video switch is off afterwards because the editors now show the card rule, not
    // the edited door rule.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Click(Tree()->index(1, 0, HostNamed("ACS Controller 1")));
    const auto questions = OxelGUIToolkitSim::ShownItems(Kind::Question);
    ASSERT_FALSE(questions.empty());
    EXPECT_EQ(questions.back().text, "Save new settings?");
    EXPECT_EQ(m_tab->GetCurrengIndex().data().toString(), "Card Linkage_10086_Reader 2");
    EXPECT_FALSE(m_form.m_pVideoBtn->GetOnorOff());
}

TEST_F(EventCardLinkSiteTest, TheAudioFieldsFollowTheRulesAudioIdAndTheHostsPlayModes)
{
    Open();
    const QModelIndex host = HostNamed("ACS Controller 2");
    Click(host);
    OxelGUIToolkit::CComboBox* modes = m_form.m_pAudioPlayModeCmb;
    // The list holds the modes this host offers. An item's data is the mode's number, 1 and 2
    // here, while the rows are 0 and 1, so the row must not be taken for the mode.
    ASSERT_EQ(modes->count(), 2);
    EXPECT_EQ(modes->itemText(0), "Single Play");
    EXPECT_EQ(modes->itemData(0).toInt(), 1);
    EXPECT_EQ(modes->itemText(1), "Cycle Play");
    EXPECT_EQ(modes->itemData(1).toInt(), 2);
    EXPECT_EQ(Rules(HostNamed("ACS Controller 2")),
              (QStringList{"Event Linkage_Door Bell Ring Alarm_Door 1", "Card Linkage_10086_Reader 1"}));
    // Nothing was edited on the host, whose play modes start with one other than "Close": going on asks nothing.
    ASSERT_FALSE(m_tab->IsChanged());

    // The first rule plays audio 1 once; the second plays nothing. Going from one to the other
    // shows that the old ID is cleared and both fields are disabled. A null mode means that the
    // shown mode is not compared.
    const struct
    {
        int row;
        bool on;
        const char* id;
        const char* mode;
    } rules[] = {{0, true, "1", "Single Play"}, {1, false, "", nullptr}};
    for (const auto& rule : rules)
    {
        SCOPED_TRACE(rule.row);
        Click(Tree()->index(rule.row, 0, HostNamed("ACS Controller 2")));
        EXPECT_EQ(m_form.m_pAudioPlayBtn->GetOnorOff(), rule.on);
        EXPECT_EQ(m_form.m_pAudioPlayIdEdit->text(), rule.id);
        EXPECT_EQ(m_form.m_pAudioPlayIdEdit->isEnabled(), rule.on);
        EXPECT_EQ(m_form.m_pAudioPlayModeCmb->isEnabled(), rule.on);
        if (rule.mode != nullptr)
        {
            EXPECT_EQ(m_form.m_pAudioPlayModeCmb->currentText(), rule.mode);
        }
        // Filling the editors from a rule must not count as an edit. If it did, the next click
        // would bring up the save question for a rule nobody touched.
        ASSERT_FALSE(m_tab->IsChanged());
    }
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(Kind::Question).empty());
}

TEST_F(EventCardLinkSiteTest, SavingOnTheWayToAnotherItemThatFailsKeepsTheChangedRule)
{
    Open();
    Click(HostNamed("ACS Controller 1"));
    // This index can be kept for the checks at the end, since a failed save adds and removes no
    // rows.
    const QModelIndex cardRule = Tree()->index(1, 0, HostNamed("ACS Controller 1"));
    Click(cardRule);
    m_form.m_pVideoBtn->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
    ASSERT_TRUE(m_tab->IsChanged());
    // Writes to the simulated gateway fail from here on. The good result is put back straight
    // after the click, so the failure is confined to the save that this click sets off.
    ZeboSim::SetSetConfigResult("", -1, 1, 23);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Click(Tree()->index(2, 0, HostNamed("ACS Controller 1")));
    ZeboSim::SetSetConfigResult("", 0);
    ASSERT_FALSE(Notices().empty());
    EXPECT_TRUE(Notices().back().startsWith("Saving configuration failed.")) << Notices().back().toStdString();
    // The click had already moved the view to the third rule. After the failed save both the tab's
    // own index and the view's current index have to be back on the card rule, or the tree would
    // mark one rule while the editors show another.
    EXPECT_EQ(m_tab->GetCurrengIndex(), cardRule);
    EXPECT_EQ(m_form.m_pDeviceTreeCardLink->GetCurrentTreeView()->currentIndex(), cardRule);
    // The edit itself survives, and still counts as unsaved, so the operator can try again.
    EXPECT_TRUE(m_form.m_pVideoBtn->GetOnorOff());
    EXPECT_TRUE(m_tab->IsChanged());
}

TEST_F(EventCardLinkSiteTest, AHostRemovedWhileAnotherHostsRulesAreReadLeavesNoEmptyRowsBehind)
{
    Open();
    QAbstractItemModelTester tester(Tree(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Click(HostNamed("ACS Controller 1"));
    ASSERT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);
    Click(Tree()->index(2, 0, HostNamed("ACS Controller 1")));
    // The manager's report, as its thread delivers it: it arrives while the busy dialog waits for the read.
    tessel::IAbstractNorvDeviceManagerObserver::Param removed;
    removed.iState = tessel::IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED;
    removed.strDeviceGUID = GuidOf(HostNamed("ACS Controller 2"));
    ACC::CEventCardLinkWidget* tab = m_tab.get();
    // A queued call runs when the event loop next turns, which is during the wait inside the click
    // below. The report is captured by value so that the call has its own copy, and Qt drops the
    // call if the tab is destroyed first.
    QMetaObject::invokeMethod(
        tab, [tab, removed]() { tab->UpdateAbstractNorvDeviceManagerState(removed); }, Qt::QueuedConnection);
    Click(HostNamed("ACS Controller 2"));

    // The host being read is the one that vanished, so one host remains and nothing is selected.
    // The first host shows no rules either, because its rows went when the selection left it.
    ASSERT_EQ(Tree()->rowCount(), 1);
    EXPECT_EQ(Tree()->rowCount(HostNamed("ACS Controller 1")), 0);
    EXPECT_FALSE(m_tab->GetCurrengIndex().isValid());
}

TEST_F(EventCardLinkSiteTest, WithoutRight408EverythingIsDisabledButTheTreeStillShows)
{
    // The right is taken away before Open, so the tab is built for a user who lacks it.
    m_users.Refuse(408);
    Open();
    Click(HostNamed("ACS Controller 1"));
    EXPECT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);
    Click(Tree()->index(0, 0, HostNamed("ACS Controller 1")));
    // The casts give the braced list a single element type. The buttons and the target container
    // are declared with different pointer types, and a range-for cannot deduce the list from a
    // mixture.
    for (QWidget* widget : {static_cast<QWidget*>(m_form.m_pAddBtnCardLink), static_cast<QWidget*>(m_form.m_pDelBtnCardLink),
                            static_cast<QWidget*>(m_form.m_pSaveBtnCardLink), m_form.m_pLinkTagetWidget})
    {
        EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    }
    // With no edit made, Save still reports success; false is what the other tests get when a rule
    // was refused or could not be written.
    EXPECT_TRUE(m_tab->Save());
}

// The switch of an editor's cell (row, column), clicked as the operator does.
void ClickSwitch(QWidget* editor, int row, int column)
{
    auto* view = editor->findChild<QTreeView*>("m_pTreeView");
    ASSERT_NE(view, nullptr);
    // indexWidget gives null for a cell without a switch, which the check below turns into a
    // failure naming the row and column. The row picks the door or reader and the column the
    // action.
    auto* cell = qobject_cast<ACC::CAlarmLinkSwitchButton*>(view->indexWidget(view->model()->index(row, column)));
    ASSERT_NE(cell, nullptr) << row << ", " << column;
    cell->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
}

// For the targets that have a single switch on their page, such as the photo, video and audio
// ones, instead of a table of them.
void ClickSwitch(ACC::CAlarmLinkSwitchButton* button)
{
    button->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
}

TEST_F(EventCardLinkSiteTest, AddStartsARuleOnlyOnAHostWithRoomForIt)
{
    Open();
    const QModelIndex host = HostNamed("ACS Controller 2");
    const std::string guid = GuidOf(host);
    // On a rule Add starts nothing.
    Click(host);
    Click(Tree()->index(0, 0, HostNamed("ACS Controller 2")));
    // The slot is called directly because the button is disabled on a rule, and click() on a
    // disabled button does nothing. The slot itself has to hold back.
    m_tab->OnAddBtnClicked();
    EXPECT_FALSE(m_tab->IsChanged());
    EXPECT_TRUE(m_form.m_pDelBtnCardLink->isEnabled());
    EXPECT_TRUE(Notices().empty());

    // Its capacity is 8: eight rules listed, or seven with the eighth number unreadable (it may hold a rule).
    const ZeboSim::Rule seed = ZeboSim::Rules(guid).at(2);
    const struct
    {
        int rules;
        bool eighthUnread;
    } cases[] = {{8, false}, {7, true}};
    for (const auto& full : cases)
    {
        SCOPED_TRACE(full.rules);
        // The host starts with rules 1 and 2. For 8 the loop adds 3 to 8, which fills it. For 7 it
        // adds 3 to 7 and leaves number 8 to the failed read below. The card numbers differ, 30003
        // and up, so no two fillers share a source.
        for (int number = 3; number <= full.rules; ++number)
        {
            ZeboSim::Rule rule = seed;
            rule["id"] = std::to_string(number);
            rule["cardNo"] = std::to_string(30000 + number);
            ZeboSim::SetRule(guid, rule);
        }
        if (full.eighthUnread)
        {
            // Number 8 cannot be read, so seven rules are listed but eight numbers count as taken:
            // using the unreadable one could overwrite a rule.
            ZeboSim::FailRuleRead(guid, 8, -1, 1, 23);
        }
        // A host that is already selected is not read again, so the test goes to the other host
        // and back to bring the new rules into the tree.
        Click(HostNamed("ACS Controller 1"));
        Click(HostNamed("ACS Controller 2"));
        ASSERT_EQ(Rules(HostNamed("ACS Controller 2")).size(), full.rules);
        // Clears earlier notices, so that the list can be compared with exactly one text.
        OxelGUIToolkitSim::Reset();
        m_form.m_pAddBtnCardLink->click();
        EXPECT_EQ(Notices(), (std::vector<QString>{"Up to 8 linkages can be added."}));
        // Refusing has to leave the tab on the host as before: no half-started rule that could be
        // saved and nothing that would raise the save question later.
        EXPECT_FALSE(m_form.m_pSaveBtnCardLink->isEnabled());
        EXPECT_FALSE(m_form.m_pLinkTagetWidget->isEnabled());
        EXPECT_FALSE(m_tab->IsChanged());
        // Back to the host's two seed rules, every number readable.
        ZeboSim::AddHost(guid, "ACS Controller 2", ZeboSim::HostKind::DoorController, true);
    }
}

TEST_F(EventCardLinkSiteTest, ADoorEventMayCloseItsOwnDoorButNeitherOpenNorHoldItOpen)
{
    Open();
    const std::string guid = GuidOf(HostNamed("ACS Controller 1"));
    Click(HostNamed("ACS Controller 1"));
    // The door bell of door 1 (a sub type whose door may not be opened), which opens door 1.
    Click(Tree()->index(0, 0, HostNamed("ACS Controller 1")));
    const QString refused =
        "For security reasons, the event does not allow the open or normal operation of the linkage gate.";
    // Door 1's switch moves from column to column: open, close, normally open, normally closed.
    const struct
    {
        int column;
        const char* key;
        bool accepted;
    } cases[] = {{2, "closeDoors", true}, {3, "normalOpens", false}, {4, "normalCloses", true}};
    // The column that is switched on now. It starts at 1, open, because that is what the stored
    // rule does.
    int on = 1;
    for (const auto& door : cases)
    {
        SCOPED_TRACE(door.key);
        // The old column goes off before the new one goes on, so that just one action is tested at
        // a time. "on" also moves along after a refusal, because the editors keep the refused
        // setting: normally open is refused, and the last turn switches it off again.
        ClickSwitch(m_form.m_pDoorLinkWidget, 0, on);
        ClickSwitch(m_form.m_pDoorLinkWidget, 0, door.column);
        on = door.column;
        // Taken anew on each turn, so a refused save is compared with the state the last accepted
        // one left, not with the original rule.
        const auto before = ZeboSim::Rules(guid).at(1);
        EXPECT_EQ(m_tab->Save(), door.accepted);
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(), door.accepted ? QString("Event /card linkage configuration saved.\n") : refused);
        const auto after = ZeboSim::Rules(guid).at(1);
        if (door.accepted)
        {
            EXPECT_EQ(after.at(door.key), "1");
            EXPECT_EQ(after.at("openDoors"), "");
        }
        else
        {
            EXPECT_EQ(after, before);
        }
    }

    // Any other door event may not link its door in any column.
    QComboBox* subTypes = m_form.m_pEventSourceCardLink->findChild<QComboBox*>("m_pEventSubTypeComboBox");
    // Role 1860 holds the sub type's number, 28 for the door bell. Rewriting it to 1 on the shown
    // item turns the event into a different door event while the text and the door switches stay
    // as they are.
    const QModelIndex shown = subTypes->model()->index(subTypes->currentIndex(), 0);
    ASSERT_EQ(shown.data(1860).toInt(), 28);
    subTypes->model()->setData(shown, 1, 1860);
    const auto before = ZeboSim::Rules(guid).at(1);
    // The switch is still in the normally closed column, which was accepted a moment ago for the
    // door bell. The refusal therefore comes from the sub type alone, and it has its own notice.
    EXPECT_FALSE(m_tab->Save());
    EXPECT_EQ(Notices().back(), "Event Door Source And Link Target cann't not be same");
    EXPECT_EQ(ZeboSim::Rules(guid).at(1), before);
}

TEST_F(EventCardLinkSiteTest, ANewRuleWithTheSourceOfAnotherOverwritesItOnlyWhenTheOperatorAgrees)
{
    Open();
    const QModelIndex host = HostNamed("ACS Controller 1");
    const std::string guid = GuidOf(host);
    Click(host);
    m_form.m_pAddBtnCardLink->click();
    ACC::CEventSourceWidget* source = m_form.m_pEventSourceCardLink;
    source->findChild<QRadioButton*>("m_pCardNoRadio")->click();
    // Rule 2's source: card 10086 at reader 2.
    source->GetCardNoEdit()->setText("10086");
    auto* readers = source->findChild<QComboBox*>("m_pSourceComboBox");
    // The source has to match rule 2 in both the card number and the reader to count as the same.
    readers->setCurrentIndex(readers->findText("Reader 2"));
    // Row 2 is reader 3, a target that shows afterwards whether rule 2 was really replaced.
    ClickSwitch(m_form.m_pCardReaderLinkWidget, 2, 1);
    const auto before = ZeboSim::Rules(guid);

    // Declining makes Save return false and write nothing. The new rule stays open as an unsaved
    // edit, which the second Save below picks up.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(m_tab->Save());
    const auto questions = OxelGUIToolkitSim::ShownItems(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back().text, "Overwrite the current configuration?");
    EXPECT_EQ(questions.back().title, "Information");
    EXPECT_EQ(ZeboSim::Rules(guid), before);
    EXPECT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);
    EXPECT_TRUE(m_tab->IsChanged());

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(m_tab->Save());
    EXPECT_EQ(Notices().back(), "Event /card linkage configuration saved.\n");
    // Overwriting reuses number 2: the count stays the same, the new buzzer is in place and the
    // tree gains no fourth row.
    const auto after = ZeboSim::Rules(guid);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.at(2).at("readerBuzzers"), "3");
    EXPECT_EQ(after.at(2).at("cardNo"), "10086");
    EXPECT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);
    // The rule was being added with the host selected. Once it is written, the tab and the view
    // both move to the row of the rule it replaced.
    const QModelIndex current = m_tab->GetCurrengIndex();
    EXPECT_EQ(current.data(1858).toInt(), 2);
    EXPECT_EQ(current.data().toString(), "Card Linkage_10086_Reader 2");
    EXPECT_EQ(m_form.m_pDeviceTreeCardLink->GetCurrentTreeView()->currentIndex(), current);
    EXPECT_FALSE(m_tab->IsChanged());
}

TEST_F(EventCardLinkSiteTest, TheAudioIdOfARuleThatPlaysIsRequiredAndKeptToTheHostsRange)
{
    Open();
    const std::string guid = GuidOf(HostNamed("ACS Controller 1"));
    Click(HostNamed("ACS Controller 1"));
    Click(Tree()->index(1, 0, HostNamed("ACS Controller 1")));
    // The card rule does not play audio by itself; the switch enables the ID field, and the checks
    // of the ID apply to a rule that plays.
    ClickSwitch(m_form.m_pAudioPlayBtn);
    ASSERT_TRUE(m_form.m_pAudioPlayIdEdit->isEnabled());
    // The values lie around the edges: blanks count as empty, 0 and 33 are just outside the range
    // 1 to 32, and " 32 " is accepted and stored without its blanks. The accepted value comes
    // last, so the refused ones are tried against the untouched rule.
    const struct
    {
        const char* id;
        const char* notice;
    } cases[] = {{"", "Audio ID cannot be empty."},
                 {"  ", "Audio ID cannot be empty."},
                 {"0", "range 1 to 32"},
                 {"33", "range 1 to 32"},
                 {" 32 ", "Event /card linkage configuration saved.\n"}};
    for (const auto& audio : cases)
    {
        SCOPED_TRACE(audio.id);
        const auto before = ZeboSim::Rules(guid).at(2);
        m_form.m_pAudioPlayIdEdit->setText(audio.id);
        const bool written = m_tab->Save();
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(), audio.notice);
        // The return value has to agree with the notice, since a caller that leaves the rule
        // relies on it to know whether the rule was written.
        EXPECT_EQ(written, Notices().back().startsWith("Event /card"));
        if (!written)
        {
            EXPECT_EQ(ZeboSim::Rules(guid).at(2), before);
        }
    }
    EXPECT_EQ(ZeboSim::Rules(guid).at(2).at("audioPlayId"), "32");
}

TEST_F(EventCardLinkSiteTest, ANewRuleWithoutATargetOrThatTheHostRefusesIsNotAdded)
{
    Open();
    // Leaving the refused new rule for the other host: "Save new settings?" answered No.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    ACC::CEventSourceWidget* source = m_form.m_pEventSourceCardLink;
    // The second host's play modes start with "Single Play": a rule that does not play still carries that mode.
    for (const char* name : {"ACS Controller 2", "ACS Controller 1"})
    {
        SCOPED_TRACE(name);
        Click(HostNamed(name));
        m_form.m_pAddBtnCardLink->click();
        source->findChild<QRadioButton*>("m_pCardNoRadio")->click();
        source->GetCardNoEdit()->setText("555");
        source->findChild<QComboBox*>("m_pSourceComboBox")->setCurrentIndex(0);
        const auto before = ZeboSim::Rules(GuidOf(HostNamed(name)));
        EXPECT_FALSE(m_tab->Save());
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(), "Linkage cannot be empty.");
        EXPECT_EQ(ZeboSim::Rules(GuidOf(HostNamed(name))), before);
        // A rule being added has no row of its own until it is written, so the tree still matches
        // the gateway.
        EXPECT_EQ(Rules(HostNamed(name)).size(), before.size());
    }

    const std::string guid = GuidOf(HostNamed("ACS Controller 1"));
    const auto before = ZeboSim::Rules(guid);
    // One target is enough to pass the check for an empty linkage. The next Save therefore reaches
    // the gateway, and its failure is the one tested.
    ClickSwitch(m_form.m_pPhotoSnapBtn);
    ZeboSim::SetSetConfigResult("", -1, 1, 23);
    EXPECT_FALSE(m_tab->Save());
    ZeboSim::SetSetConfigResult("", 0);
    EXPECT_EQ(Notices().back(), "Saving configuration failed." + LastErrorText());
    EXPECT_EQ(ZeboSim::Rules(guid), before);
    EXPECT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);
    // The tab stays on the host, because the failed write produced no rule to move to.
    EXPECT_EQ(m_tab->GetCurrengIndex(), HostNamed("ACS Controller 1"));
    // Still a rule being added: leaving it asks.
    EXPECT_TRUE(m_tab->IsChanged());
}

TEST_F(EventCardLinkSiteTest, DeletingTheLastRulesOfAHostEndsOnTheHostAndARefusedDeleteKeepsTheRule)
{
    Open();
    const std::string guid = GuidOf(HostNamed("ACS Controller 2"));
    Click(HostNamed("ACS Controller 2"));
    Click(Tree()->index(0, 0, HostNamed("ACS Controller 2")));

    // First a delete that the gateway refuses: the row, the stored rule and the selection on rule
    // 1 all have to remain.
    ZeboSim::SetSetConfigResult("", -1, 1, 23);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_form.m_pDelBtnCardLink->click();
    ZeboSim::SetSetConfigResult("", 0);
    EXPECT_EQ(Notices().back(), "Deleting event or card linkage failed." + LastErrorText());
    EXPECT_EQ(Rules(HostNamed("ACS Controller 2")).size(), 2);
    EXPECT_EQ(ZeboSim::Rules(guid).size(), 2u);
    EXPECT_EQ(m_tab->GetCurrengIndex().data(1858).toInt(), 1);

    // The number is how many rules should remain after each delete. The rule is not selected again
    // in between: after the first delete the tab stands on the remaining rule, and the second
    // click removes that one.
    for (int left : {1, 0})
    {
        SCOPED_TRACE(left);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        m_form.m_pDelBtnCardLink->click();
        EXPECT_EQ(Notices().back(), "Event or card linkage deleted.\n");
        EXPECT_EQ(ZeboSim::Rules(guid).size(), static_cast<size_t>(left));
        ASSERT_EQ(Rules(HostNamed("ACS Controller 2")).size(), left);
    }
    // With no rule left the selection goes up to the host, where Add is available and Delete is
    // not.
    EXPECT_EQ(m_tab->GetCurrengIndex(), HostNamed("ACS Controller 2"));
    EXPECT_EQ(m_form.m_pDeviceTreeCardLink->GetCurrentTreeView()->currentIndex(), HostNamed("ACS Controller 2"));
    EXPECT_FALSE(m_form.m_pDelBtnCardLink->isEnabled());
    EXPECT_TRUE(m_form.m_pAddBtnCardLink->isEnabled());
    const auto questions = OxelGUIToolkitSim::ShownItems(Kind::Question);
    // One question for the refused delete and one for each of the two that went through.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions.back().text, "The selected event card linkage will be deleted");
}
} // namespace
} // namespace tessel::test

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/InformationDlg.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace tessel::test
{
namespace
{
// The first top-level widget of the given type that is on screen, or null. Hidden ones are passed
// over because a closed dialog object may still exist. Callers poll this until the dialog appears.
template <typename T> T* VisibleTopLevel()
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

// Pixels of the rect that differ from its most common colour: text and pictures, not an empty panel.
int DrawnPixels(const QImage& shot, const QRect& rect)
{
    // The pixel one step inside the top left corner stands for the background, which keeps clear
    // of a border line. A pixel counts as drawn when it differs from it by more than the tolerance
    // of 24. The rect is in the coordinates of the shot, so callers map widgets to the screen
    // first.
    const QColor background = shot.pixelColor(rect.topLeft() + QPoint(1, 1));
    return CountPixels(shot, rect, [&](QColor colour) { return !NearColour(background, 24)(colour); });
}

void Keep(const QImage& shot, const char* name)
{
    // Pictures are written when the variable names a folder, and otherwise the test runs without
    // leaving files. The folder has to exist already, since saving an image does not create it.
    const QByteArray folder = qgetenv("TESSEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + QString::fromLatin1(name));
    }
}

// Adds nothing to the fixture; the separate name puts the real-window test in its own suite, so a
// test filter can pick it or leave it out.
class EventCardLinkScreenshotTest : public EventCardLinkSiteTest
{
};

TEST_F(EventCardLinkScreenshotTest, TheTabInItsOwnWindowReadsAHostBehindTheBusyDialogAndSavesANewCardRule)
{
    // The test needs a real screen to grab and real pointer input, so it runs on X11 and is
    // reported as skipped on other platforms, such as an offscreen one.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    Open();
    // Only the card linkage page: the page tabs get their titles from the event management page, not built here.
    m_form.m_pTabWidget->setCurrentIndex(5);
    m_form.m_pTabWidget->tabBar()->hide();
    m_window->setWindowTitle(QStringLiteral("Event Card Linkage"));
    m_window->move(0, 0);
    // Positions and grabbed pixels mean something once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeView* tree = m_form.m_pDeviceTreeCardLink->GetCurrentTreeView();

    // The two hosts' rows carry their names and icons.
    const QImage hosts = GrabScreenWhen(
        [&](const QImage& shot)
        {
            const QRect first = tree->visualRect(HostNamed("ACS Controller 1"));
            return first.isValid() && DrawnPixels(shot, QRect(tree->viewport()->mapToGlobal(first.topLeft()),
                                                              first.size())) > 40;
        });
    ASSERT_FALSE(hosts.isNull());
    Keep(hosts, "cardlink-hosts.png");
    const QRect secondRow = tree->visualRect(HostNamed("ACS Controller 2"));
    EXPECT_GT(DrawnPixels(hosts, QRect(tree->viewport()->mapToGlobal(secondRow.topLeft()), secondRow.size())), 40);

    // A slow host: the busy dialog shows "Processing..." while its rules are read.
    ZeboSim::SetReadDelay(120);
    QImage busy;
    QString busyText;
    QTimer probe;
    probe.setInterval(100);
    // The click below does not return until the read is over, so the dialog has to be observed
    // from within. The timer fires in the event loop that runs while the dialog waits. It keeps
    // the first shot in which the dialog has content and ignores later ticks.
    QObject::connect(&probe, &QTimer::timeout,
                     [&]()
                     {
                         auto* chase = VisibleTopLevel<OxelGUIToolkit::CChaseDialog>();
                         if (chase == nullptr || !busy.isNull())
                         {
                             return;
                         }
                         const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                         if (DrawnPixels(shot, OnScreen(chase)) > 40)
                         {
                             busy = shot;
                             for (QLabel* label : chase->findChildren<QLabel*>())
                             {
                                 busyText += label->text();
                             }
                         }
                     });
    probe.start();
    const QRect hostRow = tree->visualRect(HostNamed("ACS Controller 1"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, hostRow.center());
    probe.stop();
    // Back to fast reads, so the remaining steps do not wait.
    ZeboSim::SetReadDelay(0);
    ASSERT_FALSE(busy.isNull()) << "no busy dialog was seen";
    Keep(busy, "cardlink-busy.png");
    EXPECT_TRUE(busyText.contains("Processing...")) << busyText.toStdString();
    ASSERT_EQ(Rules(HostNamed("ACS Controller 1")).size(), 3);

    // Add a card rule at reader 1 with its buzzer; the notice appears near the lower right of the window.
    m_form.m_pAddBtnCardLink->click();
    ACC::CEventSourceWidget* source = m_form.m_pEventSourceCardLink;

    // A case-input event, then the card source and back by the pointer: the object row still lists case inputs.
    auto* eventRadio = source->findChild<QRadioButton*>("m_pEventRadio");
    auto* cardRadio = source->findChild<QRadioButton*>("m_pCardNoRadio");
    // The point is 8 pixels from the left edge, on the button's indicator. The centre of a radio
    // button that is wider than its text can lie outside the area that reacts to a click.
    QTest::mouseClick(eventRadio, Qt::LeftButton, {}, QPoint(8, eventRadio->height() / 2));
    source->findChild<QComboBox*>("m_pEventMainTypeComboBox")->setCurrentIndex(1);
    auto* subTypes = source->findChild<QComboBox*>("m_pEventSubTypeComboBox");
    auto* objects = source->findChild<QComboBox*>("m_pEventLinkTmpCbx");
    auto* objectLabel = source->findChild<QLabel*>("m_pEventLinkTmpLabel");
    subTypes->setCurrentIndex(subTypes->findData(0, 1860));
    // The first object is noted for two sub types. They must differ, or the check after switching
    // back could not tell a kept list from one reset to zones.
    const QString zone = objects->itemText(0);
    subTypes->setCurrentIndex(subTypes->findData(4, 1860));
    const QString caseInput = objects->itemText(0);
    ASSERT_NE(zone, caseInput);
    QTest::mouseClick(cardRadio, Qt::LeftButton, {}, QPoint(8, cardRadio->height() / 2));
    QTest::mouseClick(eventRadio, Qt::LeftButton, {}, QPoint(8, eventRadio->height() / 2));
    EXPECT_EQ(objectLabel->text(), "Alarm Input:");
    EXPECT_EQ(objects->itemText(0), caseInput);
    EXPECT_EQ(objects->currentText(), caseInput);
    const QImage caseShot = GrabScreenWhen(
        [&](const QImage& shot)
        { return DrawnPixels(shot, QRect(objects->mapToGlobal(QPoint(0, 0)), objects->size())) > 20; });
    ASSERT_FALSE(caseShot.isNull());
    Keep(caseShot, "cardlink-caseinput.png");

    QTest::mouseClick(cardRadio, Qt::LeftButton, {}, QPoint(8, cardRadio->height() / 2));
    QLineEdit* card = source->GetCardNoEdit();
    card->setFocus();
    // The letter is not taken, which leaves "12".
    QTest::keyClicks(card, "12a");
    EXPECT_EQ(card->text(), "12");
    card->clear();
    // Not 10086, which a stored rule already uses: with the same reader that would raise the
    // overwrite question.
    QTest::keyClicks(card, "10087");
    source->findChild<QComboBox*>("m_pSourceComboBox")->setCurrentIndex(0);
    auto* readers = m_form.m_pCardReaderLinkWidget->findChild<QTreeView*>("m_pTreeView");
    auto* buzzer = qobject_cast<ACC::CAlarmLinkSwitchButton*>(readers->indexWidget(readers->model()->index(0, 1)));
    ASSERT_NE(buzzer, nullptr);
    buzzer->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
    m_form.m_pSaveBtnCardLink->click();
    EXPECT_EQ(m_tab->GetCurrengIndex().data().toString(), "Card Linkage_10087_Reader 1");
    OxelGUIToolkit::CInformationDlg* notice = nullptr;
    // The notice may come up after the click has returned, so it is awaited, and the pointer found
    // is kept for the checks on its place.
    ASSERT_TRUE(WaitFor([&] { return (notice = VisibleTopLevel<OxelGUIToolkit::CInformationDlg>()) != nullptr; }));
    const QImage saved = GrabScreenWhen([&](const QImage& shot) { return DrawnPixels(shot, OnScreen(notice)) > 40; });
    ASSERT_FALSE(saved.isNull());
    Keep(saved, "cardlink-saved.png");
    EXPECT_TRUE(source->findChild<QComboBox*>("m_pEventSubTypeComboBox")->isHidden());
    int turns = 0;
    // The condition just counts its own calls, so this waits a number of turns and lets the screen
    // settle before the later picture is taken.
    WaitFor([&] { return ++turns > 50; });
    Keep(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "cardlink-later.png");
    // At the lower right of the page's window, smaller than the screen, where the operator looks.
    const QRect placed = notice->frameGeometry();
    const QRect window = m_window->geometry();
    EXPECT_TRUE(window.contains(placed));
    EXPECT_LE(window.right() - placed.right(), 80);
    EXPECT_LE(window.bottom() - placed.bottom(), 80);
    EXPECT_GT(placed.left(), window.center().x());

    // The second host (play modes "Single Play" and "Cycle Play") and then its first rule, by the pointer: nothing
    // was edited, so no question comes between them.
    const size_t questions = OxelGUIToolkitSim::ShownItems(Kind::Question).size();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualRect(HostNamed("ACS Controller 2")).center());
    ASSERT_EQ(Rules(HostNamed("ACS Controller 2")).size(), 2);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualRect(Tree()->index(0, 0, HostNamed("ACS Controller 2"))).center());
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(Kind::Question).size(), questions);
    EXPECT_EQ(m_tab->GetCurrengIndex().data().toString(), "Event Linkage_Door Bell Ring Alarm_Door 1");
    EXPECT_EQ(m_form.m_pAudioPlayIdEdit->text(), "1");
    // Brings the audio page to the front, so that the picture shows the rule's audio fields.
    m_form.m_pTabWidgetTarget->setCurrentWidget(m_form.m_pTabWidgetAudio);
    QTreeView* view = m_form.m_pDeviceTreeCardLink->GetCurrentTreeView();
    const QImage ruleShot = GrabScreenWhen(
        [&](const QImage& shot)
        {
            const QRect row = view->visualRect(m_tab->GetCurrengIndex());
            return row.isValid() &&
                   DrawnPixels(shot, QRect(view->viewport()->mapToGlobal(row.topLeft()), row.size())) > 40;
        });
    ASSERT_FALSE(ruleShot.isNull());
    Keep(ruleShot, "cardlink-second-host-rule.png");

    // A new card rule on the second host without a door: refused, although the host's first play mode is not Close.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualRect(HostNamed("ACS Controller 2")).center());
    QTest::mouseClick(m_form.m_pAddBtnCardLink, Qt::LeftButton);
    QTest::mouseClick(cardRadio, Qt::LeftButton, {}, QPoint(8, cardRadio->height() / 2));
    card->setFocus();
    QTest::keyClicks(card, "555");
    source->findChild<QComboBox*>("m_pSourceComboBox")->setCurrentIndex(0);
    // The count before the click shows that the refusal gives exactly one notice, not merely that
    // the latest text is right.
    const size_t notices = Notices().size();
    QTest::mouseClick(m_form.m_pSaveBtnCardLink, Qt::LeftButton);
    ASSERT_EQ(Notices().size(), notices + 1);
    EXPECT_EQ(Notices().back(), "Linkage cannot be empty.");
    EXPECT_EQ(Rules(HostNamed("ACS Controller 2")).size(), 2);
    OxelGUIToolkit::CInformationDlg* refusal = nullptr;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // More than one notice can be on screen at this point, as the earlier one may not have
            // gone yet. The refusal is therefore picked by its text and not taken as the first
            // visible notice.
            for (OxelGUIToolkit::CInformationDlg* shown : OxelGUIToolkit::CInformationDlg::VisibleNotices())
            {
                if (shown->GetText() == "Linkage cannot be empty.")
                {
                    refusal = shown;
                }
            }
            return refusal != nullptr;
        }));
    const QImage emptyShot =
        GrabScreenWhen([&](const QImage& shot) { return DrawnPixels(shot, OnScreen(refusal)) > 40; });
    ASSERT_FALSE(emptyShot.isNull());
    Keep(emptyShot, "cardlink-empty-rule.png");
    // The counter is used a second time and must start from zero, or the wait would end at once.
    turns = 0;
    WaitFor([&] { return ++turns > 50; });
    Keep(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "cardlink-empty-rule-later.png");
}
} // namespace
} // namespace tessel::test
