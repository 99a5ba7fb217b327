// The access-control linkage tabs over fake maker devices: the cross-device tab's editing states over the real rule
// store in the test's own "Entity" database, the cross-device and card link tabs following device reports sent from
// another thread, and the channel controller tab over the simulated gateway.

#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"
#include "ui/EventManagement/ChanCtrlEventConfig.h"
#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"
#include "ui/EventManagement/CrossDeviceEventWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLinkWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "tests/ui/EventManagement/EventFormUi.h"

#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Gantrel/ChanCtrlEventLinkConfig.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <Quarro/SQLite3.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/IACSDeviceManagerModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>

#include <QtCore/QThread>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using Kind = OxelGUIToolkitSim::Kind;
using Answer = OxelGUIToolkitSim::Answer;

// The tabs work on this same instance, so a rule added here is listed by a tab that is built
// afterwards.
TESSEL::CCrossDeviceLinkCfgManager* Store()
{
    return Tamber::CSingleton<TESSEL::CCrossDeviceLinkCfgManager>::Instance();
}

// The connection beneath the rule store. Tests use it to clear the table or to make writes fail
// without going through the store.
CEntityDBConn* Entity()
{
    return Tamber::CSingleton<CEntityDBConn>::Instance();
}

// Returns what the simulator recorded for one kind since its last reset, in the order shown, so a
// comparison also fails on an unexpected extra message.
std::vector<QString> Texts(Kind kind)
{
    std::vector<QString> texts;
    for (const auto& shown : OxelGUIToolkitSim::ShownItems(kind))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// A filler rule from a host the manager does not know to ACS-C, unless named.
TESSEL::CrossDeviceLinkCfgStruct CardRule(int n, const std::string& source = "", const std::string& target = "")
{
    // CardRule(3) gives id "rule-3", source host "x-3", card "1003" and target "acs-c". Id and
    // card depend on n, so the rules stay distinct even when they all name the same source host.
    TESSEL::CrossDeviceLinkCfgStruct rule;
    rule.Id = "rule-" + std::to_string(n);
    rule.Source.IdSourceHost = source.empty() ? "x-" + std::to_string(n) : source;
    rule.Source.iProMode = 1;
    rule.Source.iMainType = -1;
    rule.Source.CardNo = std::to_string(1000 + n);
    rule.Source.iEventSourceID = 1;
    rule.Target.IdTargetHost = target.empty() ? "acs-c" : target;
    rule.Target.LinkAlarmOut = {1};
    return rule;
}

// Gives each test three access hosts and a recorder in a fake device manager, an empty rule table
// and the form in a window. The tabs are not built here, so a test can first prepare the store and
// the devices that a tab reads when it opens.
class AccessLinkageTest : public CAppFolderTest
{
public:
    // Public: the editing table's steps drive the fixture.
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // The table must exist before the first tab or test touches the rule store.
        ASSERT_TRUE(DBSchema::CreateMissingTables(*Entity(), DBSchema::Database::Entity));
        OxelGUIToolkitSim::Reset();
        // A question that no test has prepared for is declined, so it cannot block the run or
        // cause a write. It is still recorded and shows up in Texts.
        OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
        VistrelSim::Reset();
        ZeboSim::Reset();
        // The keywords decide whether a host is offered. ACS-A and ACS-B have a real one, while
        // ACS-C has only ";" and is observed but not listed.
        AddHost("acs-a", "ACS-A", {"DoorBellRing", "LegalCardPass", "hostAntiDismantle"});
        AddHost("acs-b", "ACS-B", {"DoorBellRing", ";"});
        AddHost("acs-c", "ACS-C", {";"});
        // Login 9 keeps the recorder clear of the numbers 1, 2 and so on that AddHost hands out.
        // Not being an access device, it serves to show that the lists leave such devices out.
        auto recorder = m_norv.AddDevice("nvr-1", 9);
        recorder->stRecord.strDeviceGUID = "nvr-1";
        recorder->stRecord.strDeviceName = "Recorder";
        // The tabs reach the manager through the interface set, so it must be registered there
        // before one of them is built.
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        // Created without a parent, so nothing else deletes it: DropFacade does.
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
        m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_window = std::make_unique<QWidget>();
        m_frame = new QFrame(m_window.get());
        tessel::test::SetUpEventForm(m_form, m_frame);
    }

    void TearDown() override
    {
        // The tabs come first because each removes its own observers, then the facade with its
        // listener. Only after both can the counts below be expected to be zero.
        m_cross.reset();
        m_card.reset();
        m_chan.reset();
        DropFacade();
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        // Runs for every test of the fixture: a tab or facade that keeps a device or an observer
        // beyond its life fails the test that used it.
        EXPECT_EQ(m_norv.Outstanding(), 0u);
        EXPECT_EQ(m_norv.ObserverCount(), 0u);
        m_window.reset();
        OxelGUIToolkitSim::Reset();
        CAppFolderTest::TearDown();
    }

    // Undoes the setup in reverse, the listener before the controller. The null check makes a
    // second call harmless.
    void DropFacade()
    {
        if (m_pFacade != nullptr)
        {
            m_pFacade->UninitAlarmListener();
            m_pFacade->UninitController();
            delete m_pFacade;
            m_pFacade = nullptr;
        }
    }

    // Registers an access host with names for its doors, readers, inputs and zones. The returned
    // data is the manager's own entry, so a test can change the record later and the tabs will
    // read the change.
    std::shared_ptr<FakeNorvDeviceData> AddHost(const std::string& guid, const std::string& name,
                                                std::vector<std::string> keywords, int loginId = 0)
    {
        // Without an explicit id the hosts are numbered 1, 2, 3 in the order they are added.
        auto host = m_norv.AddDevice(guid, loginId != 0 ? loginId : ++m_lastLogin);
        AbstractNorvDeviceStruct& record = host->stRecord;
        record.strDeviceGUID = guid;
        record.strDeviceName = name;
        record.eDeviceCategory = Device::ACS_DEVICE;
        record.stACSLink.vecLinkageSource = std::move(keywords);
        record.stACSLink.vecLinkageMode = {"Event", "CardNo"};
        // Gives the editor its two rows, "Alarm Output 1" and "Alarm Output 2".
        record.stDetail.iAlarmOutputCount = 2;
        // Door 1 is listed twice on purpose: the door editor has to show two rows and keep "Front"
        // for number 1.
        host->vecACSDoorNames = {{1, name + " Front"}, {2, name + " Back"}, {1, "repeated"}};
        host->vecACSCardReaderNames = {{1, name + " Reader 1"}, {2, name + " Reader 2"}};
        host->vecACSAlarmInputNames = {{1, name + " Input 1"}};
        host->vecZones = {{1, name + " Zone 1"}};
        host->vecAlarmInputNames = {{1, name + " Case 1"}};
        // The maps by number repeat the names of the lists above: door 1 is "Front" and door 2 is
        // "Back" in both. They have to agree, as the tests compare a shown name without regard to
        // which of the two it was read from.
        for (unsigned int no = 1; no <= 2; ++no)
        {
            host->mapDoors[no].strDoorName = no == 1 ? name + " Front" : name + " Back";
            host->mapCardReaders[no].strCardReaderName = name + " Reader " + std::to_string(no);
        }
        host->mapAlarmInputs[1].strAlarmInputName = name + " Case 1";
        host->mapRegions[1].strRegionName = name + " Zone 1";
        return host;
    }

    // Builds the tab at the first call and returns the same one later. After m_cross.reset() the
    // next call builds a new tab, which reads the store and the devices anew.
    ACC::CCrossDeviceEventWidget& Cross()
    {
        if (!m_cross)
        {
            m_cross = std::make_unique<ACC::CCrossDeviceEventWidget>(m_form, m_frame);
        }
        return *m_cross;
    }

    template <class T = QComboBox> T* Source(const char* name) const
    {
        return m_form.m_pEventSourceWidget->findChild<T*>(name);
    }
    // Needs a tab: Cross must have been called and m_cross not reset since.
    QAbstractItemModel* Rules() const { return m_cross->GetLinkModel(); }
    QStringList RuleNames() const
    {
        QStringList names;
        for (int row = 0; row < Rules()->rowCount(); ++row)
        {
            names << Rules()->index(row, 0).data().toString();
        }
        return names;
    }
    QStringList HostNames() const
    {
        QStringList names;
        QAbstractItemModel* hosts = m_cross->GetHostModel();
        for (int row = 0; row < hosts->rowCount(); ++row)
        {
            names << hosts->index(row, 0).data().toString();
        }
        return names;
    }
    // The row of an invalid index is -1, which is how a list without a selection reads in the
    // tests.
    int SelectedRule() const { return m_form.m_pDevTreeWidget->GetCurrentTreeView()->currentIndex().row(); }
    // Selects through the tree widget, so the tab handles it as a change of row and may first ask
    // about edits.
    void SelectRule(int row) { m_form.m_pDevTreeWidget->SetCurrentIndex(Rules()->index(row, 0)); }
    // The alarm outputs the editor has ticked.
    std::vector<int> Outputs() const
    {
        std::vector<int> outputs;
        // The editor hands its ticks over as text, so "1,2" becomes {1, 2}.
        SplitIntVector(outputs, m_form.m_pLinkAlarmOutWidget->GetCfg(), ',');
        return outputs;
    }
    // Asks the store and not the tab, so a change that only reached the form is not seen here.
    static std::vector<TESSEL::CrossDeviceLinkCfgStruct> Stored()
    {
        std::vector<TESSEL::CrossDeviceLinkCfgStruct> rules;
        Store()->GetAllLink(rules);
        return rules;
    }
    // The source host row and a door bell event at its door 1, or a card at its reader 1.
    void ChooseSource(int hostRow, bool card)
    {
        Source("m_pHostListComboBox")->setCurrentIndex(hostRow);
        // A card rule fills the card number and the reader and is then complete. The event boxes
        // below belong to the other kind, hence the early return.
        if (card)
        {
            Source<QRadioButton>("m_pCardNoRadio")->click();
            m_form.m_pEventSourceWidget->GetCardNoEdit()->setText("10086");
            Source("m_pSourceComboBox")->setCurrentIndex(0);
            return;
        }
        Source<QRadioButton>("m_pEventRadio")->click();
        // Row 2 of the main types is stored as iMainType 2, which the test of a new rule checks.
        Source("m_pEventMainTypeComboBox")->setCurrentIndex(2);
        Source("m_pEventSubTypeComboBox")->setCurrentIndex(0);
        Source("m_pEventLinkTmpCbx")->setCurrentIndex(0);
    }
    // What an operator ticks in the target editors.
    void Tick(const std::string& outputs, const std::string& doorsOpen = "")
    {
        // Puts the ticks straight into the editors in place of clicks. The shown rule in the tab
        // is left alone, so ticks that differ from it count as an edit: with output 1 stored,
        // Tick("2") makes the tab ask before it leaves the row.
        m_form.m_pLinkAlarmOutWidget->SetNamesAndInitCfg({{1, "Alarm Output 1"}, {2, "Alarm Output 2"}}, outputs);
        m_form.m_pLinkDoorWidget->SetNamesAndInitCfg({{1, "Front"}, {2, "Back"}}, doorsOpen, "", "", "");
    }
    // Adds a rule from the first host to the second with output 1 through the form.
    void AddRule(bool card = false, const std::string& doorsOpen = "")
    {
        // Takes the operator's whole way through the form. Rows 0 and 1 are ACS-A and ACS-B with
        // the fixture's hosts, and a second call with the same kind of source meets the rule
        // already there and leads to the overwrite question.
        m_form.m_pAddBtn->click();
        ChooseSource(0, card);
        m_form.m_pLinkHostListComboBox->setCurrentIndex(1);
        Tick("1", doorsOpen);
        m_form.m_pSaveBtn->click();
    }
    // Runs report on a thread of the test and joins it.
    static void OnThread(const std::function<void()>& report)
    {
        // The guard is declared after the vector, so it joins before the vector is destroyed;
        // destroying a thread that can still be joined would end the program. On return the report
        // has been sent, but what it queued for this thread has not run yet, so callers still have
        // to wait.
        std::vector<std::thread> threads;
        CScopeGuard join(JoinAll(threads));
        threads.emplace_back(report);
    }
    void Refuse(const char* operation)
    {
        // A trigger that aborts the statement makes the database refuse one kind of write while
        // reads go on working. Refuse("UPDATE") creates refuse_UPDATE, and the editing test drops
        // it again by that name.
        Entity()->Execute(std::string("CREATE TRIGGER refuse_") + operation + " BEFORE " + operation +
                              " ON CrossDeviceLinkCfg BEGIN SELECT RAISE(ABORT, 'refused'); END",
                          {});
    }

    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
    CFakeNorvDeviceManager m_norv{"norv"};
    int m_lastLogin = 0;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<QWidget> m_window;
    QFrame* m_frame = nullptr;
    Ui::CEventManagement m_form;
    std::unique_ptr<ACC::CCrossDeviceEventWidget> m_cross;
    std::unique_ptr<ACC::CEventCardLinkWidget> m_card;
    std::unique_ptr<ACC::CChanCtrlEventConfig> m_chan;
};

TEST_F(AccessLinkageTest, TheCrossDeviceTabOpensOnTheHostsThatOfferLinkageAndAnEmptyList)
{
    Cross();
    // Checks the host model now and at every later change, and aborts on the first breach of the
    // item model rules. As a local it is gone before TearDown destroys the tab.
    QAbstractItemModelTester hosts(m_cross->GetHostModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(HostNames(), QStringList({"ACS-A", "ACS-B"}));
    // Role 715 carries the host's GUID, which a rule stores, while the row shows only the name.
    EXPECT_EQ(m_cross->GetHostModel()->index(0, 0).data(715).toString(), "acs-a");
    EXPECT_FALSE(m_cross->GetHostModel()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // Every device is observed, listed or not.
    EXPECT_EQ(m_cross->ObservedDevices().size(), 4u);
    EXPECT_EQ(Rules()->rowCount(), 0);
    // With no rule in the list, adding one is the only step open. Delete, Save and the editors
    // stay off until there is something to act on.
    EXPECT_TRUE(m_form.m_pAddBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pDelBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pSaveBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled());
    for (QLabel* label : {m_form.m_pLabelHostList, m_form.m_pLabelAlarmOutput, m_form.m_pLabelDoor})
    {
        EXPECT_FALSE(label->isEnabled()) << label->text().toStdString();
    }
    EXPECT_EQ(m_form.m_pLabelHostList->text(), "Host List:");
    EXPECT_FALSE(Source("m_pHostListComboBox")->isEnabled());

    m_form.m_pAddBtn->click();
    // Add opens the target side on the first host and fills its outputs and doors at once, without
    // a selection by the operator.
    EXPECT_TRUE(m_form.m_pLinkHostListComboBox->isEnabled());
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentIndex(), 0);
    EXPECT_TRUE(Source<QRadioButton>("m_pMacRadio")->isHidden());
    auto* outputs = m_form.m_pLinkAlarmOutWidget->findChild<QTreeView*>();
    ASSERT_NE(outputs, nullptr);
    ASSERT_EQ(outputs->model()->rowCount(), 2);
    EXPECT_EQ(outputs->model()->index(1, 0).data().toString(), "Alarm Output 2");
    auto* doors = m_form.m_pLinkDoorWidget->findChild<QTreeView*>();
    ASSERT_NE(doors, nullptr);
    EXPECT_EQ(doors->model()->headerData(3, Qt::Horizontal).toString(), "Normally Open");
    EXPECT_EQ(doors->model()->rowCount(), 2) << "the first name of a repeated door number wins";
    EXPECT_EQ(doors->model()->index(0, 0).data().toString(), "ACS-A Front");

    // A ladder controller as target shows its own door columns.
    m_norv.Device("acs-b")->stRecord.stACSLink.bLadderDoor = true;
    // The record was changed after the tab was built, so the new column titles show that the
    // target is read when it is chosen and not once at the start.
    m_form.m_pLinkHostListComboBox->setCurrentIndex(1);
    EXPECT_EQ(doors->model()->headerData(2, Qt::Horizontal).toString(), "Controlled");
}

TEST_F(AccessLinkageTest, ANewRuleIsStoredNamedFromItsSourceAndTargetAndOpensAgain)
{
    Cross();
    AddRule();
    EXPECT_EQ(Texts(Kind::Notice), std::vector<QString>({"Save successful."}));
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    // The test gives no id, so saving has to supply one. Deleting and overwriting find the rule by
    // it.
    EXPECT_FALSE(stored[0].Id.empty());
    EXPECT_EQ(stored[0].Source.IdSourceHost, "acs-a");
    EXPECT_EQ(stored[0].Source.iProMode, 0);
    EXPECT_EQ(stored[0].Source.iMainType, 2);
    EXPECT_EQ(stored[0].Target.IdTargetHost, "acs-b");
    EXPECT_EQ(stored[0].Target.LinkAlarmOut, std::vector<int>({1}));
    // The event's text is taken from the box and not written out, so the expected name follows the
    // catalogue.
    const QString eventName = Source("m_pEventSubTypeComboBox")->itemText(0);
    // The pieces are the kind, the event, the source host, its door and the target host, joined by
    // underscores.
    EXPECT_EQ(RuleNames(), QStringList({"Event Linkage_" + eventName + "_ACS-A_ACS-A Front_ACS-B"}));
    // Ties the row to the stored rule: a row with another id would make a later save or delete hit
    // the wrong one.
    EXPECT_EQ(Rules()->index(0, 0).data(1858).value<std::string>(), stored[0].Id);
    EXPECT_EQ(SelectedRule(), 0);
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled());
    EXPECT_TRUE(m_form.m_pDelBtn->isEnabled());
    EXPECT_TRUE(m_form.m_pAddBtn->isEnabled());

    // A card rule names its card and reader.
    OxelGUIToolkitSim::Reset();
    // The standing answer is set again after each reset, so an unexpected question is still
    // declined.
    OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
    AddRule(true);
    ASSERT_EQ(Rules()->rowCount(), 2);
    // Here the card number takes the place of the event's name, and the reader takes that of the
    // door.
    EXPECT_EQ(RuleNames().at(1), "Card Linkage_10086_ACS-A_ACS-A Reader 1_ACS-B");

    // A new tab on the same store lists both rules again and shows the first.
    m_cross.reset();
    Cross();
    EXPECT_EQ(Rules()->rowCount(), 2);
    EXPECT_EQ(SelectedRule(), 0);
    EXPECT_EQ(Outputs(), std::vector<int>({1}));
    // Listing the rules and showing the first fills the editors, and that filling must not be
    // taken for an edit.
    EXPECT_TRUE(Texts(Kind::Question).empty());
}

TEST_F(AccessLinkageTest, RuleNamesJoinTheirPiecesAndLeaveOutWhatIsNotFound)
{
    Cross();
    // Gets the text from the converter, so the cases hold whatever wording the catalogue has.
    const auto event = [](int mainType, int subType)
    { return Tamber::CSingleton<ACC::CACSAlarmDataConvert>::Instance()->GetAlarmName(mainType, subType); };
    const auto rule =
        [](int mode, int mainType, int subType, int number, const std::string& source, const std::string& target)
    {
        TESSEL::CrossDeviceLinkCfgStruct link;
        link.Source.iProMode = mode;
        link.Source.iMainType = mainType;
        link.Source.iSubType = subType;
        link.Source.iEventSourceID = number;
        // Set for event rules too, where it must not turn up in the name.
        link.Source.CardNo = "10086";
        link.Source.IdSourceHost = source;
        link.Target.IdTargetHost = target;
        return link;
    };
    // Two conditions the cases rest on: event 1/4 has a name and 0/9999 has none. Otherwise the
    // case of a missing name would prove nothing.
    ASSERT_FALSE(event(1, 4).isEmpty());
    ASSERT_TRUE(event(0, 9999).isEmpty());
    // The main type selects the list in which the number is looked up: 2 a door, 3 a reader, and 1
    // a zone for subtype 0 but an alarm input for subtype 4. Door 9 does not exist, so that name
    // goes straight from ACS-A to ACS-B. An unknown target ends the name early, and mode 2 gives
    // an empty one.
    const struct
    {
        TESSEL::CrossDeviceLinkCfgStruct link;
        QString name;
    } cases[] = {
        {rule(0, 1, 4, 1, "acs-a", "acs-b"), "Event Linkage_" + event(1, 4) + "_ACS-A_ACS-A Case 1_ACS-B"},
        {rule(0, 1, 0, 1, "acs-a", "acs-b"), "Event Linkage_" + event(1, 0) + "_ACS-A_ACS-A Zone 1_ACS-B"},
        {rule(0, 3, 0, 2, "acs-a", "acs-b"), "Event Linkage_" + event(3, 0) + "_ACS-A_ACS-A Reader 2_ACS-B"},
        {rule(0, 2, 0, 9, "acs-a", "acs-b"), "Event Linkage_" + event(2, 0) + "_ACS-A_ACS-B"},
        {rule(0, 2, 0, 1, "gone", "gone"), "Event Linkage_" + event(2, 0)},
        // No name in the catalogue: the piece goes with its separator.
        {rule(0, 0, 9999, 1, "acs-a", "acs-b"), "Event Linkage_ACS-A_ACS-B"},
        {rule(1, -1, 0, 7, "acs-a", "gone"), "Card Linkage_10086_ACS-A"},
        {rule(2, 0, 0, 1, "acs-a", "acs-b"), ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.toStdString());
        // Works from the rule alone: none of these is stored or listed.
        EXPECT_EQ(m_cross->MakeLinkName(c.link), c.name);
    }
}

// One editing step: the start, the action, the answers queued, and what the tab and the store show after it.
struct EditCase
{
    const char* name;
    // Runs before the tab is opened, so rules seeded here are listed from the start. A start that
    // needs the form calls Cross itself.
    std::function<void(AccessLinkageTest&)> start;
    std::function<void(AccessLinkageTest&)> act;
    // Taken in order before the standing Cancel. Each of them must be used up by the step.
    std::vector<Answer> answers;
    // Compared with both the store and the list, which have to agree after every step.
    int storedRules;
    std::vector<QString> notices;
    std::vector<QString> questions;
    int selected;                                  // the selected row of the list, -1 none
    bool adding;                                   // the target host box is enabled
    std::function<void(AccessLinkageTest&)> check; // more, when needed
};

TEST_F(AccessLinkageTest, EditingStepsFollowTheStoreAndTheOperatorsAnswers)
{
    using T = AccessLinkageTest;
    const auto seed = [](int count, const std::string& source = "", const std::string& target = "")
    {
        // Returns the function that does the seeding, with the count and hosts kept inside by
        // value, because the table is built before any case runs.
        return [=](T&)
        {
            for (int n = 1; n <= count; ++n)
            {
                ASSERT_TRUE(Store()->AddLink(CardRule(n, source, target)));
            }
        };
    };
    const auto nothing = [](T&) {};
    const auto addRule = [](T& t) { t.AddRule(); };
    const auto oneRule = [](T& t)
    {
        t.Cross();
        t.AddRule();
        // Forgets the notice of the rule just added, so the case begins with nothing recorded.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
    };
    const auto twoRules = [](T& t)
    {
        t.Cross();
        t.AddRule();
        // The second rule has a card as its source, so it does not match the first one and no
        // overwrite question comes up.
        t.AddRule(true);
        // Goes back to the first row, from where the cases on switching rows start. Adding had
        // left the new rule selected.
        t.SelectRule(0);
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
    };
    const QString saved = "Save successful.";
    const QString overwrite = "Overwrite the current configuration?";
    const QString saveNew = "Save new settings?";
    const QString limit = "Up to 50 linkages can be added for a device.";
    // One row per case reads as a table.
    // clang-format off
    const EditCase cases[] = {
        {"200 rules: Add only tells", seed(200), [](T& t) { t.m_form.m_pAddBtn->click(); }, {}, 200,
         {"No More ACS Cross Device Linkage can be added."}, {}, 0, false, nullptr},
        {"199 rules: one more", seed(199), addRule, {}, 200, {saved}, {}, 199, false, nullptr},
        {"49 rules of the source host", seed(49, "acs-a"), addRule, {}, 50, {saved}, {}, 49, false, nullptr},
        {"50 rules of the source host", seed(50, "acs-a"), addRule, {}, 50, {limit}, {}, -1, true, nullptr},
        {"50 rules of the target host", seed(50, "", "acs-b"), addRule, {}, 50, {limit}, {}, -1, true, nullptr},
        {"overwrite, yes", oneRule,
         [](T& t)
         {
             // Marks the row with a text no rule would produce. If it is gone afterwards, the tab
             // has renamed the existing row on overwriting.
             t.Rules()->setData(t.Rules()->index(0, 0), "stale");
             t.m_form.m_pAddBtn->click();
             // The same event and the same target host as the rule already stored are what brings
             // up the overwrite question. Only the output differs, 2 in place of 1.
             t.ChooseSource(0, false);
             t.m_form.m_pLinkHostListComboBox->setCurrentIndex(1);
             t.Tick("2");
             t.m_form.m_pSaveBtn->click();
         },
         {Answer::Confirm}, 1, {saved}, {overwrite}, 0, false,
         [](T& t)
         {
             EXPECT_NE(t.RuleNames().at(0), "stale");
             EXPECT_EQ(Stored().at(0).Target.LinkAlarmOut, std::vector<int>({2}));
             // Overwriting may not leave the row pointing at another id than the store has.
             EXPECT_EQ(Stored().at(0).Id, t.Rules()->index(0, 0).data(1858).value<std::string>());
         }},
        {"overwrite, no", oneRule, addRule, {Answer::Cancel}, 1, {}, {overwrite}, -1, true, nullptr},
        {"overwrite refused by the store", oneRule,
         [](T& t)
         {
             // The operator agrees to overwrite, but the database then refuses the update, so the
             // rule keeps its old content and "Save Failed" is the only notice.
             t.Refuse("UPDATE");
             t.Rules()->setData(t.Rules()->index(0, 0), "stale");
             t.AddRule();
         },
         // Selecting the row afterwards leaves the adding state through its own question.
         {Answer::Confirm}, 1, {"Save Failed"}, {overwrite, saveNew}, 0, false,
         [](T& t) { EXPECT_NE(t.RuleNames().at(0), "stale") << "the row is renamed before the store is written"; }},
        {"a new rule refused by the store", [](T& t) { t.Refuse("INSERT"); }, addRule, {}, 0, {"Save Failed"}, {},
         -1, true, nullptr},
        {"a door event with door ticks", nothing, [](T& t) { t.AddRule(false, "1,2"); }, {}, 1, {saved}, {}, 0,
         false, [](T&) { EXPECT_TRUE(Stored().at(0).Target.LinkDoorOpen.empty()); }},
        {"a card rule with door ticks", nothing, [](T& t) { t.AddRule(true, "1"); }, {}, 1, {saved}, {}, 0, false,
         [](T&) { EXPECT_TRUE(Stored().at(0).Target.LinkDoorOpen.empty()); }},
        {"changed outputs, another row, yes", twoRules,
         [](T& t)
         {
             // The edit is only in the form until the change of row asks about it. On yes, row 0
             // is stored first and then row 1 is selected.
             t.Tick("1,2");
             t.SelectRule(1);
         },
         {Answer::Confirm}, 2, {saved}, {saveNew}, 1, false,
         [](T&) { EXPECT_EQ(Stored().at(0).Target.LinkAlarmOut, std::vector<int>({1, 2})); }},
        {"changed outputs, another row, no", twoRules,
         [](T& t)
         {
             // On no, the ticks are dropped: row 1 is selected and the store still has output 1.
             t.Tick("2");
             t.SelectRule(1);
         },
         {Answer::Cancel}, 2, {}, {saveNew}, 1, false,
         [](T&) { EXPECT_EQ(Stored().at(0).Target.LinkAlarmOut, std::vector<int>({1})); }},
        {"unchanged, another row", twoRules, [](T& t) { t.SelectRule(1); }, {}, 2, {}, {}, 1, false, nullptr},
        {"a failing save while switching rows", twoRules,
         [](T& t)
         {
             // The operator wants the edit saved and that fails, so the selection stays on row 0,
             // where the edit belongs, and does not move on to row 1.
             t.Refuse("UPDATE");
             t.Tick("2");
             t.SelectRule(1);
         },
         {Answer::Confirm}, 2, {"Save Failed"}, {saveNew}, 0, false, nullptr},
        {"a new rule left for another row, no", oneRule,
         [](T& t)
         {
             // The unfinished rule counts as an edit. Declining drops it, so the count stays at
             // one and Add can be used again.
             t.m_form.m_pAddBtn->click();
             t.SelectRule(0);
         },
         {Answer::Cancel}, 1, {}, {saveNew}, 0, false,
         [](T& t) { EXPECT_TRUE(t.m_form.m_pAddBtn->isEnabled()); }},
        {"deleting the last row", twoRules,
         [](T& t)
         {
             // With the last of two rows gone there is no row below to move to, so row 0 is
             // selected and its outputs are loaded.
             t.SelectRule(1);
             t.m_form.m_pDelBtn->click();
         },
         {Answer::Confirm}, 1, {"ACS cross device linkage deleted."}, {"Confirm to delete?"}, 0, false,
         [](T& t) { EXPECT_EQ(t.Outputs(), std::vector<int>({1})); }},
        {"deleting the only row", oneRule, [](T& t) { t.m_form.m_pDelBtn->click(); }, {Answer::Confirm}, 0,
         {"ACS cross device linkage deleted."}, {"Confirm to delete?"}, -1, false,
         [](T& t)
         {
             // Back to the state of an empty list, with only Add left to use.
             EXPECT_FALSE(t.m_form.m_pDelBtn->isEnabled());
             EXPECT_FALSE(t.m_form.m_pSaveBtn->isEnabled());
             EXPECT_TRUE(t.m_form.m_pAddBtn->isEnabled());
             EXPECT_FALSE(t.m_form.m_pLabelDoor->isEnabled());
         }},
        {"deleting, no", oneRule, [](T& t) { t.m_form.m_pDelBtn->click(); }, {Answer::Cancel}, 1, {},
         {"Confirm to delete?"}, 0, false, nullptr},
        {"a delete refused by the store", oneRule,
         [](T& t)
         {
             // The store keeps the rule, and the row has to stay in the list and stay selected
             // with it.
             t.Refuse("DELETE");
             t.m_form.m_pDelBtn->click();
         },
         {Answer::Confirm}, 1, {"Delete ACS cross device linkage failed."}, {"Confirm to delete?"}, 0, false,
         nullptr},
    };
    // clang-format on
    for (const EditCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All the triggers go before the table is emptied: a refuse_DELETE left by an earlier case
        // would abort the clearing itself.
        for (const char* trigger : {"INSERT", "UPDATE", "DELETE"})
        {
            Entity()->Execute(std::string("DROP TRIGGER IF EXISTS refuse_") + trigger, {});
        }
        Entity()->Execute("DELETE FROM CrossDeviceLinkCfg", {});
        // The rows were deleted past the store, so it is closed and opened again to start from the
        // empty table.
        Store()->UninitManager();
        Store()->InitManager();
        // Without this, Cross would hand the next case the tab of the previous one, with its rows
        // and editing state.
        m_cross.reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
        c.start(*this);
        // Opens the tab for the starts that only prepared the store and changes nothing for those
        // that have opened it.
        Cross();
        // Whatever the start or the opening of the tab showed is forgotten, so the checks see the
        // messages of the step alone.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
        for (Answer answer : c.answers)
        {
            OxelGUIToolkitSim::PushAnswer(answer);
        }
        c.act(*this);
        // An answer left over means that a question the case expects was not asked.
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
        EXPECT_EQ(static_cast<int>(Stored().size()), c.storedRules);
        EXPECT_EQ(Rules()->rowCount(), c.storedRules);
        EXPECT_EQ(Texts(Kind::Notice), c.notices);
        EXPECT_EQ(Texts(Kind::Question), c.questions);
        EXPECT_EQ(SelectedRule(), c.selected);
        EXPECT_EQ(m_form.m_pLinkHostListComboBox->isEnabled(), c.adding);
        for (const auto& question : OxelGUIToolkitSim::ShownItems(Kind::Question))
        {
            EXPECT_EQ(question.title, "Information");
        }
        // Comes after the common checks, as the table gives null where these are enough.
        if (c.check)
        {
            c.check(*this);
        }
    }
}

TEST_F(AccessLinkageTest, ARuleWhoseTargetHostIsGoneShowsNoHostAndIsNoChange)
{
    TESSEL::CrossDeviceLinkCfgStruct kept;
    kept.Id = "rule-a";
    kept.Source.IdSourceHost = "acs-a";
    kept.Source.iProMode = 0;
    kept.Source.iMainType = 2;
    kept.Source.iSubType = 0;
    kept.Source.iEventSourceID = 1;
    kept.Target.IdTargetHost = "acs-b";
    kept.Target.LinkAlarmOut = {1};
    // Differs from the kept rule only in its id and hosts, so the missing target is what the two
    // rows have to show differently.
    TESSEL::CrossDeviceLinkCfgStruct orphan = kept;
    orphan.Id = "rule-b";
    orphan.Source.IdSourceHost = "acs-b";
    orphan.Target.IdTargetHost = "gone";
    ASSERT_TRUE(Store()->AddLink(kept));
    ASSERT_TRUE(Store()->AddLink(orphan));
    Cross();
    ASSERT_EQ(Rules()->rowCount(), 2);
    // Makes sure that the box stands on a host first; otherwise the -1 below could be a leftover
    // and not the effect of selecting the orphan.
    ASSERT_EQ(m_form.m_pLinkHostListComboBox->currentIndex(), 1) << "the first rule shows ACS-B";
    SelectRule(1);
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentIndex(), -1);
    // Leaving it asks nothing, so nothing is stored for a host it never had.
    OxelGUIToolkitSim::AnswerAllWith(Answer::Confirm);
    // With Confirm as the standing answer, a wrongly asked question would lead to a save and so be
    // visible in the store as well.
    SelectRule(0);
    EXPECT_TRUE(Texts(Kind::Question).empty());
    SelectRule(1);
    // Saving a rule without a target host stops before anything is written and gives no notice,
    // neither of success nor of failure.
    m_form.m_pSaveBtn->click();
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(Texts(Kind::Notice).empty());
}

TEST_F(AccessLinkageTest, WithoutATargetHostSaveDoesNothingAndTellsNothing)
{
    for (const char* guid : {"acs-a", "acs-b"})
    {
        // With ";" alone, no access host qualifies any more, so the target box stays empty
        // although the devices are still there.
        m_norv.Device(guid)->stRecord.stACSLink.vecLinkageSource = {";"};
    }
    Cross();
    EXPECT_TRUE(HostNames().isEmpty());
    EXPECT_TRUE(m_form.m_pAddBtn->isEnabled()) << "the manager knows devices";
    m_form.m_pAddBtn->click();
    // Add has entered the editing state, but there is no host to point the rule at, so Save ends
    // without a write or a message.
    m_form.m_pSaveBtn->click();
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(Texts(Kind::Notice).empty());
    EXPECT_TRUE(Texts(Kind::Question).empty());
}

TEST_F(AccessLinkageTest, AnEmptyRuleIdOnDeleteIsLoggedAndNothingElse)
{
    Cross();
    // Starts after the tab was opened, so the single expected warning can only come from the
    // delete.
    CLogCapture log;
    // With no rule listed the button is off, and Qt ignores a click on a disabled button. It is
    // switched on by force to reach the handler without a selected rule.
    m_form.m_pDelBtn->setEnabled(true);
    m_form.m_pDelBtn->click();
    const auto warnings = log.LinesAt("WARN");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].category, "ACC");
    EXPECT_EQ(warnings[0].message, "[CCrossDeviceEventWidget::OnDelBtnClicked] Device id is empty");
    EXPECT_TRUE(Texts(Kind::Question).empty());
    // The conversion turns the card reader's major type into 3, the number rules use for reader
    // events, and an unknown value such as -1 into 0.
    EXPECT_EQ(ACC::CCrossDeviceEventWidget::Covert2MainType(ACC::AlarmTypeEnumsStruct::MAJOR_CARD_READER), 3);
    EXPECT_EQ(ACC::CCrossDeviceEventWidget::Covert2MainType(static_cast<ACC::AlarmTypeEnumsStruct::Major>(-1)), 0);
}

TEST_F(AccessLinkageTest, WithoutTheRightTheTabWritesNothing)
{
    Cross();
    AddRule();
    ASSERT_EQ(Stored().size(), 1u);
    // The right is taken away only after a rule was stored, so there is something that could be
    // changed. Update makes the tab look at the rights again.
    m_users.Refuse(408);
    m_cross->Update();
    EXPECT_FALSE(m_form.widget_8->isEnabled());
    OxelGUIToolkitSim::Reset();
    // Agrees to whatever might be asked, so a missing check of the right would show as a changed
    // or deleted rule.
    OxelGUIToolkitSim::AnswerAllWith(Answer::Confirm);
    Tick("2");
    // The ticks do differ from the rule, but without the right they do not count as a change, so
    // leaving the page asks nothing.
    EXPECT_FALSE(m_cross->IsChanged());
    // The handlers are called directly, because the disabled area would swallow the clicks: each
    // has to check the right on its own.
    m_cross->OnBtnSave();
    m_cross->OnDelBtnClicked();
    m_cross->OnAddBtnClicked();
    EXPECT_EQ(Stored().at(0).Target.LinkAlarmOut, std::vector<int>({1}));
    EXPECT_TRUE(Texts(Kind::Question).empty());
}

// ---- Device reports from another thread

class DeviceReportsTest : public AccessLinkageTest
{
protected:
    // Sends the report from a thread of the test and waits until the watched tab has handled it on its own thread.
    void FromThread(const std::function<void()>& report)
    {
        // Taken before the report goes out, so the wait ends only for an event that belongs to it.
        const int before = m_handled;
        OnThread(report);
        ASSERT_TRUE(WaitFor([&] { return m_handled > before; }));
        // One report gives exactly one event, and it is handled on the tab's own thread, which is
        // the test's. A handler run directly on the reporting thread would touch widgets from the
        // wrong thread and fail here.
        ASSERT_EQ(m_threads.size(), 1u);
        EXPECT_EQ(m_threads.front(), m_watched->thread());
        EXPECT_EQ(m_threads.front(), QThread::currentThread());
        // Emptied for the next report, which again expects a single entry.
        m_threads.clear();
    }
    void ReportManager(int state, const std::string& guid)
    {
        // Goes to the observers of the manager. In the tests below, state 1 reports a device as
        // added and 2 as deleted.
        FromThread([&] { m_norv.ReportDevice(state, guid); });
    }
    void ReportDevice(const std::string& guid, int state, const std::string& text = "")
    {
        // Goes to the observers of the one device. State 1 is an update and 8 a rename, with the
        // new name in the text.
        IAbstractNorvDeviceObserver::Param param;
        param.strDeviceGUID = guid;
        param.iState = state;
        param.strText = text;
        auto device = m_norv.Device(guid);
        ASSERT_NE(device, nullptr);
        FromThread(
            [&]
            { device->deviceObservers.Notify(&IAbstractNorvDeviceObserver::UpdateAbstractNorvDeviceState, param); });
    }
    template <class Tab> void Watch(Tab* tab)
    {
        // Call it after the tab is built. Slots run in the order they were connected, so those the
        // tab connected in its constructor have run by the time the count goes up.
        m_watched = tab;
        QObject::connect(tab, &Tab::SignalNorvDeviceEvent, tab,
                         [this](const Vistrel::CNorvDeviceEvent&)
                         {
                             m_threads.push_back(QThread::currentThread());
                             ++m_handled;
                         });
        QObject::connect(tab, &Tab::SignalNorvDeviceManagerEvent, tab,
                         [this](const Vistrel::CNorvDeviceManagerEvent&)
                         {
                             m_threads.push_back(QThread::currentThread());
                             ++m_handled;
                         });
    }
    QObject* m_watched = nullptr;
    int m_handled = 0;
    std::vector<QThread*> m_threads;
};

TEST_F(DeviceReportsTest, TheCrossDeviceTabFollowsDevicesAddedUpdatedRenamedAndDeleted)
{
    Cross();
    Watch(m_cross.get());
    AddRule();
    ASSERT_EQ(Stored().size(), 1u);
    // Kept to show further down that renaming the host does not rename the rule.
    const QString ruleName = RuleNames().at(0);

    // Added: observed, not yet listed; its update lists it.
    auto added = AddHost("acs-d", "ACS-D", {"DoorBellRing"});
    ReportManager(1, "acs-d");
    EXPECT_EQ(m_cross->ObservedDevices().count("acs-d"), 1u);
    EXPECT_EQ(HostNames(), QStringList({"ACS-A", "ACS-B"}));
    ReportManager(1, "acs-d");
    // The list takes a host in at its update. Until then the added device is merely observed.
    ReportDevice("acs-d", 1);
    EXPECT_EQ(HostNames(), QStringList({"ACS-A", "ACS-B", "ACS-D"}));
    EXPECT_EQ(added->deviceObservers.Count(), 1u) << "a second added report registers nothing new";
    // ";" only: never listed. Another state, 3 among them, and an empty GUID change nothing.
    ReportDevice("acs-c", 1);
    ReportDevice("acs-c", 3);
    ReportManager(3, "acs-a");
    ReportManager(2, "");
    ReportDevice("acs-a", 2, "Other");
    EXPECT_EQ(HostNames(), QStringList({"ACS-A", "ACS-B", "ACS-D"}));
    // Renamed: the host row shows the new name, the rule keeps the old one.
    ReportDevice("acs-a", 8, "Lobby ACS");
    EXPECT_EQ(HostNames().at(0), "Lobby ACS");
    // The row's text was made when the rule was saved and is not made again for a renamed host.
    EXPECT_EQ(RuleNames().at(0), ruleName);
    // A rename of an unlisted host adds nothing.
    ReportDevice("acs-c", 8, "Renamed C");
    EXPECT_EQ(HostNames().size(), 3);

    // Deleted: its rules leave the list and the store, its row goes.
    ReportManager(2, "acs-b");
    // ACS-B was the target of the one rule. A deleted host takes along the rules that name it at
    // either end.
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Rules()->rowCount(), 0);
    EXPECT_EQ(HostNames(), QStringList({"Lobby ACS", "ACS-D"}));
    EXPECT_EQ(m_cross->ObservedDevices().count("acs-b"), 0u);
    // The fake still has the device after the report, so it can be asked whether the tab took its
    // observer back.
    EXPECT_EQ(m_norv.Device("acs-b")->deviceObservers.Count(), 0u);
    // Deleted while unobserved: no change.
    ReportManager(2, "acs-b");
    EXPECT_EQ(HostNames().size(), 2);
    // The last hosts go: Add is disabled, the editors empty.
    ReportManager(2, "acs-a");
    ReportManager(2, "acs-d");
    // ACS-C and the recorder are still there, but no listed host is left.
    EXPECT_FALSE(m_form.m_pAddBtn->isEnabled());
    EXPECT_FALSE(m_form.m_pLabelAlarmOutput->isEnabled());

    // Destroyed: no observer left on any device.
    m_cross.reset();
    for (const char* guid : {"acs-a", "acs-b", "acs-c", "acs-d", "nvr-1"})
    {
        EXPECT_EQ(m_norv.Device(guid)->deviceObservers.Count(), 0u) << guid;
    }
}

TEST_F(DeviceReportsTest, DeletingAHostMovesTheSelectionToARuleLeft)
{
    Cross();
    Watch(m_cross.get());
    AddRule();
    // A second rule from ACS-B to ACS-A stays when nothing of it is deleted.
    m_form.m_pAddBtn->click();
    // The list box now offers ACS-A and ACS-B, so row 1 as source and row 0 as target turn the
    // first rule round.
    ChooseSource(1, false);
    m_form.m_pLinkHostListComboBox->setCurrentIndex(0);
    Tick("2");
    m_form.m_pSaveBtn->click();
    AddHost("acs-d", "ACS-D", {"DoorBellRing"});
    // The new host needs both reports before it can be chosen as row 2 of the source hosts.
    ReportManager(1, "acs-d");
    ReportDevice("acs-d", 1);
    m_form.m_pAddBtn->click();
    ChooseSource(2, false);
    m_form.m_pLinkHostListComboBox->setCurrentIndex(0);
    Tick("1");
    m_form.m_pSaveBtn->click();
    ASSERT_EQ(Stored().size(), 3u);
    // The rows are 0 from ACS-A with output 1, 1 from ACS-B with output 2 and 2 from ACS-D with
    // output 1. Deleting ACS-D removes the selected row 2, so the selection moves to row 1, and
    // output 2 proves that the editor shows that rule.
    SelectRule(2);
    ReportManager(2, "acs-d");
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_EQ(SelectedRule(), 1);
    EXPECT_EQ(Outputs(), std::vector<int>({2}));
    EXPECT_TRUE(Texts(Kind::Question).empty());
}

TEST_F(DeviceReportsTest, DeletingAHostKeepsTheEditsOfARuleItHadNoPartIn)
{
    Cross();
    Watch(m_cross.get());
    // Both hosts are announced and then updated, which puts them into rows 2 and 3 of the host
    // box.
    for (const char* guid : {"acs-d", "acs-e"})
    {
        AddHost(guid, guid, {"DoorBellRing"});
        ReportManager(1, guid);
        ReportDevice(guid, 1);
    }
    const auto add = [this](int sourceRow, bool card, int targetRow)
    {
        m_form.m_pAddBtn->click();
        ChooseSource(sourceRow, card);
        m_form.m_pLinkHostListComboBox->setCurrentIndex(targetRow);
        Tick("1");
        m_form.m_pSaveBtn->click();
    };
    add(0, false, 1); // 0: ACS-A to ACS-B
    add(2, false, 0); // 1: acs-d to ACS-A
    add(1, false, 0); // 2: ACS-B to ACS-A
    add(0, true, 1);  // 3: ACS-A to ACS-B, a card
    add(3, false, 0); // 4: acs-e to ACS-A
    ASSERT_EQ(Stored().size(), 5u);
    // Ids and not rows are remembered, because the rows move up when a rule above them goes.
    const std::string first = Rules()->index(0, 0).data(1858).value<std::string>();
    const std::string third = Rules()->index(2, 0).data(1858).value<std::string>();
    // Looks the rule up in the store. An id that is not found leaves the default rule, whose
    // outputs are empty.
    const auto outputsOf = [](const std::string& id)
    {
        TESSEL::CrossDeviceLinkCfgStruct rule;
        Store()->FinkLinkByLinkId(id, rule);
        return rule.Target.LinkAlarmOut;
    };

    // The shown rule stays in its row: its edits stay and nothing is asked.
    SelectRule(0);
    // An edit that stays unsaved: the store keeps output 1 for this rule, as the last check of
    // this part confirms.
    Tick("1,2");
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(Answer::Cancel);
    // ACS-E takes part only in row 4, below the shown row 0, so nothing moves where the operator
    // is working.
    ReportManager(2, "acs-e");
    EXPECT_EQ(Stored().size(), 4u);
    EXPECT_EQ(SelectedRule(), 0);
    EXPECT_EQ(Outputs(), std::vector<int>({1, 2})) << "the edits of the shown rule were dropped";
    EXPECT_TRUE(Texts(Kind::Question).empty());
    EXPECT_EQ(outputsOf(first), std::vector<int>({1}));

    // Another rule comes into the shown rule's row: the edits are asked about first, and stored on yes.
    SelectRule(2);
    // Leaving row 0 was answered with the standing Cancel, so its edit is gone and row 2 now has
    // the edit. The rule of acs-d is row 1: when it goes, the card rule from row 3 moves up into
    // row 2 and would take the editor over.
    Tick("2");
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ReportManager(2, "acs-d");
    EXPECT_EQ(Texts(Kind::Question), std::vector<QString>({"Save new settings?"}));
    // The answer was stored in the rule that was being edited, not in the one that came into its
    // row.
    EXPECT_EQ(outputsOf(third), std::vector<int>({2}));
    EXPECT_EQ(Stored().size(), 3u);
    // The row number is the same as before, but the card rule now stands in it.
    EXPECT_EQ(SelectedRule(), 2);
}

TEST_F(DeviceReportsTest, TheCardLinkTabListsAHostFromItsFirstUpdateAndForgetsIt)
{
    // Only the recorder at the start: the hosts come later.
    for (const char* guid : {"acs-a", "acs-b", "acs-c"})
    {
        // Taken away before the tab is built, so its tree can only be filled by the reports that
        // follow.
        m_norv.RemoveDevice(guid);
    }
    m_card = std::make_unique<ACC::CEventCardLinkWidget>(m_form, m_frame);
    Watch(m_card.get());
    QAbstractItemModel* tree = m_card->GetTreeModel();
    ASSERT_EQ(tree->rowCount(), 0);
    const auto rows = [tree]
    {
        QStringList names;
        for (int row = 0; row < tree->rowCount(); ++row)
        {
            names << tree->index(row, 0).data().toString();
        }
        return names;
    };
    auto host = AddHost("acs-e", "ACS-E", {"DoorBellRing"});
    // Several keywords that are all ";" count as none, like a single one.
    auto semicolons = AddHost("acs-f", "ACS-F", {";", ";"});
    ReportManager(1, "acs-e");
    ReportManager(1, "acs-f");
    EXPECT_TRUE(rows().isEmpty()) << "observed, but listed only by an update";
    // A repeated report of the same device must not register a second observer, which the count
    // below checks.
    ReportManager(1, "acs-e");
    ReportDevice("acs-e", 1);
    ReportDevice("acs-f", 1);
    EXPECT_EQ(rows(), QStringList({"ACS-E"}));
    // This tree carries the GUID under role 1857 as a std::string, unlike the host model of the
    // cross-device tab with its role 715.
    EXPECT_EQ(tree->index(0, 0).data(1857).value<std::string>(), "acs-e");
    EXPECT_EQ(tree->index(0, 0).data(1859).toInt(), 0);
    EXPECT_EQ(host->deviceObservers.Count(), 1u);
    // A second update of a listed host may not add a second row.
    ReportDevice("acs-e", 1);
    ReportDevice("acs-e", 8, "ACS-E renamed");
    ReportDevice("acs-f", 8, "Not listed");
    EXPECT_EQ(rows(), QStringList({"ACS-E renamed"}));

    // An update while the facade reports another category ends the observation, rows untouched.
    semicolons->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
    ReportDevice("acs-f", 1);
    EXPECT_EQ(semicolons->deviceObservers.Count(), 0u);

    // Deleted: its row goes and no host stays selected; an unobserved deletion changes nothing.
    m_form.m_pDeviceTreeCardLink->SetCurrentIndex(tree->index(0, 0));
    // ACS-F is no longer observed, so its deletion has to leave the selected ACS-E alone. The next
    // report then removes that one.
    ReportManager(2, "acs-f");
    ReportManager(2, "acs-e");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(m_card->GetCurrengIndex().isValid());
    EXPECT_EQ(host->deviceObservers.Count(), 0u);
    m_card.reset();
}

TEST_F(DeviceReportsTest, WithoutAManagerTheTabsConnectNothingAndUnregisterNothing)
{
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    // The facade registered itself before the manager was taken out of the interface set, so the
    // count to compare with is not zero.
    const std::size_t facadeObservers = m_norv.ObserverCount();
    Cross();
    m_card = std::make_unique<ACC::CEventCardLinkWidget>(m_form, m_frame);
    m_chan = std::make_unique<ACC::CChanCtrlEventConfig>(m_form, m_frame);
    EXPECT_EQ(m_norv.ObserverCount(), facadeObservers);
    EXPECT_EQ(m_cross->GetHostModel()->rowCount(), 0);
    // The device tree gets no model at all in this state, so the calls that follow must cope with
    // a null one.
    EXPECT_EQ(m_chan->GetDeviceModel(), nullptr);
    EXPECT_FALSE(m_chan->IsChanged());
    m_form.m_pAddBtn->click();
    EXPECT_TRUE(Stored().empty());
    m_cross.reset();
    m_card.reset();
    m_chan.reset();
    // A tab that unregistered without having registered, or registered and stayed, would change
    // this count.
    EXPECT_EQ(m_norv.ObserverCount(), facadeObservers);
}

TEST_F(DeviceReportsTest, TheCardLinkSwitchesKeepTheBuzzerOneSidedAndTheAudioFieldsTied)
{
    m_card = std::make_unique<ACC::CEventCardLinkWidget>(m_form, m_frame);
    ACC::CAlarmLinkSwitchButton* open = m_form.m_pHostBeetBtn;
    ACC::CAlarmLinkSwitchButton* close = m_form.m_pHostBeetCloseBtn;
    // SetInitOnorOff only sets the state. The signal that follows stands for the operator's click
    // and makes the tab react to it.
    open->SetInitOnorOff(true);
    emit open->SignalClicked();
    close->SetInitOnorOff(true);
    emit close->SignalClicked();
    // Switching one side on turns the other off. The check is made in both directions, since each
    // button has its own handler.
    EXPECT_FALSE(open->GetOnorOff());
    EXPECT_TRUE(close->GetOnorOff());
    open->SetInitOnorOff(true);
    emit open->SignalClicked();
    EXPECT_FALSE(close->GetOnorOff());

    // Text and mode are set to something other than their defaults first, so that the clearing can
    // be seen.
    m_form.m_pAudioPlayIdEdit->setText("7");
    m_form.m_pAudioPlayModeCmb->addItems({"Single", "Cycle"});
    m_form.m_pAudioPlayModeCmb->setCurrentIndex(1);
    // Switching the audio off empties the id, puts the mode back to row 0 and disables both
    // fields. Switching it on again gives them back.
    m_form.m_pAudioPlayBtn->SetInitOnorOff(false);
    emit m_form.m_pAudioPlayBtn->SignalClicked();
    EXPECT_TRUE(m_form.m_pAudioPlayIdEdit->text().isEmpty());
    EXPECT_EQ(m_form.m_pAudioPlayModeCmb->currentIndex(), 0);
    // Their own state: the page without a host keeps the target area disabled around them.
    EXPECT_TRUE(m_form.m_pAudioPlayIdEdit->testAttribute(Qt::WA_ForceDisabled));
    m_form.m_pAudioPlayBtn->SetInitOnorOff(true);
    emit m_form.m_pAudioPlayBtn->SignalClicked();
    EXPECT_FALSE(m_form.m_pAudioPlayIdEdit->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_FALSE(m_form.m_pAudioPlayModeCmb->testAttribute(Qt::WA_ForceDisabled));
    m_card->Update();
    // With no host in the tree there is nothing to link, so Update leaves both adding and the
    // event source disabled.
    EXPECT_FALSE(m_form.m_pAddBtnCardLink->isEnabled());
    EXPECT_FALSE(m_form.m_pEventSourceCardLink->isEnabled());
}

// ---- Channel controller event linkage

std::vector<ZeboSim::ChanCtrlLink> SixLinks(const std::string& master)
{
    // One link for each event type from 1 to 6. The even types get the slave outputs "1,2" and the
    // odd ones none, so SixLinks("1") starts with {1, "1", ""} and {2, "1", "1,2"}, and a mix-up
    // of rows or columns shows in a comparison.
    std::vector<ZeboSim::ChanCtrlLink> links;
    for (int type = 1; type <= 6; ++type)
    {
        links.push_back({type, master, type % 2 == 0 ? "1,2" : ""});
    }
    return links;
}

gnt::ChanCtrlEventLinkParameters AsParams(const std::vector<ZeboSim::ChanCtrlLink>& links)
{
    // Copies the simulator's records into the type the editor works with, so that both sides can
    // be compared as a whole.
    gnt::ChanCtrlEventLinkParameters params;
    for (const auto& link : links)
    {
        params.links.push_back({link.eventType, link.masterAlarmOut, link.slaveAlarmOut});
    }
    return params;
}

// Adds the gateway side: the hosts of the device manager are also known to a simulated gateway,
// from which the page reads the links and to which it writes them.
class ChanCtrlPageTest : public AccessLinkageTest
{
protected:
    void SetUp() override
    {
        AccessLinkageTest::SetUp();
        // ACS-C is no host of the gateway.
        for (const char* guid : {"acs-a", "acs-b"})
        {
            // The manager fills the device tree and the gateway holds the configuration, so a host
            // has to be entered in both to be readable.
            ZeboSim::AddHost(guid, guid, ZeboSim::HostKind::AccessController, false);
        }
        // The two hosts differ in their master outputs, so the list in the editor tells which of
        // them was read.
        ZeboSim::SetChanCtrlLinks("acs-a", SixLinks("1"));
        ZeboSim::SetChanCtrlLinks("acs-b", SixLinks("2"));
        m_window->resize(1000, 700);
        // The page asks about edits only while it is visible, so the window has to be shown for
        // the tests on questions.
        m_window->show();
    }

    // Builds the page at the first call, after the test has arranged hosts and failures. Building
    // it already reads the first device.
    ACC::CChanCtrlEventConfig& Page()
    {
        if (!m_chan)
        {
            m_chan = std::make_unique<ACC::CChanCtrlEventConfig>(m_form, m_frame);
        }
        return *m_chan;
    }
    // Searches by GUID in role 715 and gives an invalid index when the device is not in the tree.
    QModelIndex Device(const std::string& guid) const
    {
        auto* model = m_chan->GetDeviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->index(row, 0).data(715).toString().toStdString() == guid)
            {
                return model->index(row, 0);
            }
        }
        return QModelIndex();
    }
    // The device the page works on, which a test can compare with the tree's own selection. It is
    // empty when there is none.
    std::string Current() const { return m_chan->GetCurrentIndex().data(715).toString().toStdString(); }
    gnt::ChanCtrlEventLinkParameters Shown() const
    {
        gnt::ChanCtrlEventLinkParameters params;
        m_form.m_pWidgetChanCtrlEventLink->GetCfg(params);
        return params;
    }
    // What an operator's edits leave in the editor.
    void Edit(const std::string& master)
    {
        // Replaces the whole list in the editor and leaves the device alone, so the page reports a
        // change unless the list equals the one it read.
        auto params = AsParams(SixLinks(master));
        m_form.m_pWidgetChanCtrlEventLink->SetCfg(params);
    }
    // Goes through the tree, so the page first deals with open edits and then reads the new
    // device.
    void Pick(const std::string& guid) { m_form.m_pDeviceTreeChanCtrl->SetCurrentIndex(Device(guid)); }
    static std::size_t Writes()
    {
        // Counts the calls recorded in the journal, so a write is noticed even when it stores the
        // same values the device already had.
        const auto names = Journal::Names();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), "Zebo_SetDevConfig"));
    }
};

TEST_F(ChanCtrlPageTest, TheFirstDeviceIsReadAndShownWithItsSixEvents)
{
    Page();
    auto* model = m_chan->GetDeviceModel();
    // ACS-C is in the tree although the gateway does not know it, since the tree follows the
    // manager. The recorder is left out.
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 0).data(657).toInt(), 90);
    EXPECT_EQ(Current(), "acs-a");
    EXPECT_EQ(Shown(), AsParams(SixLinks("1")));
    auto* rows = m_form.m_pWidgetChanCtrlEventLink->findChild<QTreeView*>();
    ASSERT_NE(rows, nullptr);
    QStringList names;
    for (int row = 0; row < rows->model()->rowCount(); ++row)
    {
        names << rows->model()->index(row, 0).data().toString();
    }
    // The names come in the order of the event types 1 to 6.
    EXPECT_EQ(names, QStringList({"Trailing", "Reverse access", "Force access", "Climbing over gate", "Passing timeout",
                                  "Intrusion alarm"}));
    EXPECT_TRUE(m_form.m_pSaveBtnChanCtrlEventLink->isEnabled());
    EXPECT_FALSE(m_chan->IsChanged());
    Edit("1,2");
    EXPECT_TRUE(m_chan->IsChanged());
    EXPECT_TRUE(ACC::IsDataChanged(Shown(), AsParams(SixLinks("1"))));
    // Two empty lists are equal, so a page that shows nothing has no change to ask about.
    EXPECT_FALSE(ACC::IsDataChanged(gnt::ChanCtrlEventLinkParameters(), gnt::ChanCtrlEventLinkParameters()));
}

TEST_F(ChanCtrlPageTest, SaveWritesTheEditorsListAndTellsTheOutcome)
{
    Page();
    Edit("2");
    m_form.m_pSaveBtnChanCtrlEventLink->click();
    EXPECT_EQ(AsParams(ZeboSim::ChanCtrlLinks("acs-a")), AsParams(SixLinks("2")));
    EXPECT_EQ(Texts(Kind::Notice), std::vector<QString>({"Save successful.\n"}));
    // A successful write makes the editor's list the one that later edits are compared with.
    EXPECT_FALSE(m_chan->IsChanged());

    // Makes the write fail. The last two arguments, 1 and 12, are the pair from which the error
    // text of the notice is looked up below.
    ZeboSim::SetSetConfigResult("4041", -1, 1, 12);
    Edit("1");
    m_form.m_pSaveBtnChanCtrlEventLink->click();
    // The device still has the list of the first save, not the refused one.
    EXPECT_EQ(AsParams(ZeboSim::ChanCtrlLinks("acs-a")), AsParams(SixLinks("2")));
    ASSERT_EQ(Texts(Kind::Notice).size(), 2u);
    EXPECT_EQ(Texts(Kind::Notice).back(), "Save failed." + m_pFacade->GetErrorMessageByCode(1, 12));
    EXPECT_TRUE(m_chan->IsChanged()) << "the edits stay";
}

TEST_F(ChanCtrlPageTest, PickingAnotherDeviceWithEditsAsksFirst)
{
    Page();
    // Declined: the edits go and the new device is read.
    Edit("1,2");
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    Pick("acs-b");
    EXPECT_EQ(Texts(Kind::Question), std::vector<QString>({"Save new settings?"}));
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(Kind::Question).at(0).title, "Information");
    EXPECT_EQ(Current(), "acs-b");
    EXPECT_EQ(Shown(), AsParams(SixLinks("2")));
    // Declining must not send anything to the old device, not even the list it already has.
    EXPECT_EQ(Writes(), 0u);

    // Accepted: the old device is written, then the new one read.
    Edit("1");
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    Pick("acs-a");
    // The edit went to acs-b, the device being left, and not to the one just picked.
    EXPECT_EQ(AsParams(ZeboSim::ChanCtrlLinks("acs-b")), AsParams(SixLinks("1")));
    EXPECT_EQ(Current(), "acs-a");
    EXPECT_EQ(Shown(), AsParams(SixLinks("1")));

    // Accepted with a failing write: the page stays on the old device with its edits.
    ZeboSim::SetSetConfigResult("4041", -1, 1, 12);
    Edit("2");
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    Pick("acs-b");
    EXPECT_EQ(Current(), "acs-a");
    // The tree had already moved to acs-b, so the page must set its selection back. Otherwise the
    // tree would point at one device and the editor show another.
    EXPECT_EQ(m_form.m_pDeviceTreeChanCtrl->GetCurrentTreeView()->currentIndex().data(715).toString(), "acs-a");
    EXPECT_EQ(Shown(), AsParams(SixLinks("2")));

    // Hidden: no question.
    const std::size_t questions = Texts(Kind::Question).size();
    // Row change and read still happen on the hidden page. Only the question is left out, and the
    // open edit is dropped.
    m_window->hide();
    Pick("acs-b");
    EXPECT_EQ(Texts(Kind::Question).size(), questions);
    EXPECT_EQ(Current(), "acs-b");
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
}

TEST_F(ChanCtrlPageTest, AFailedReadShowsNothingAndNothingIsWrittenOverTheDevice)
{
    // Set before the page opens. Opening reads acs-a, which works, so the failure shows at the
    // pick of acs-b.
    ZeboSim::FailConfigRead("acs-b", "4040", -1, 1, 9);
    Page();
    CLogCapture log;
    Pick("acs-b");
    EXPECT_TRUE(Shown().links.empty());
    // An empty editor after a failed read says nothing about the device, so Save is switched off
    // and the stored links cannot be replaced by an empty list.
    EXPECT_FALSE(m_form.m_pSaveBtnChanCtrlEventLink->isEnabled());
    EXPECT_TRUE(Texts(Kind::Notice).empty());
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    // The 1 and the 9 are the last two values given to FailConfigRead.
    EXPECT_EQ(errors[0].message, "Failed to Zebo_GetDevConfig. Device [acs-b], ErrorCode [1-9].");
    // Both ways of saving are called directly, past the disabled button, and each has to refuse by
    // itself.
    m_chan->OnSaveBtnClicked();
    m_chan->OnBtnSave();
    EXPECT_EQ(Writes(), 0u);
    EXPECT_EQ(AsParams(ZeboSim::ChanCtrlLinks("acs-b")), AsParams(SixLinks("2")));
    // A host the gateway does not know reads as a failure too.
    Pick("acs-c");
    EXPECT_TRUE(Shown().links.empty());
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 7}));
}

TEST_F(ChanCtrlPageTest, AnUnknownNodeIsLoggedAndRestoreReadsTheDeviceAgain)
{
    Page();
    // A node from a separate model with the roles of a real device, but with a GUID the manager
    // does not know. It stands for a tree that is out of step with the manager.
    QStandardItemModel other;
    auto* ghost = new QStandardItem("ghost");
    ghost->setData(90, 657);
    ghost->setData(QString("ghost"), 715);
    other.appendRow(ghost);
    CLogCapture log;
    m_chan->OnDevTreeIndexChanged(other.index(0, 0));
    const auto warnings = log.LinesAt("WARN");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].category, "EventAlarmInLinkWidget");
    EXPECT_EQ(warnings[0].message, "[void ACC::CChanCtrlEventConfig::OnDevTreeIndexChanged(const QModelIndex &)]"
                                   "Find device error,device guid ghost");
    EXPECT_EQ(Shown(), AsParams(SixLinks("1"))) << "the editor keeps what it showed";

    // Returns the page to a known device first, since the failed lookup came between.
    m_chan->OnDevTreeIndexChanged(Device("acs-a"));
    Edit("2");
    // Reads the device again and drops the edit without a question, unlike a change of device.
    m_chan->Restore();
    EXPECT_EQ(Shown(), AsParams(SixLinks("1")));
    EXPECT_TRUE(Texts(Kind::Question).empty());
    // With nothing changed, Save has nothing to write and counts as successful.
    EXPECT_TRUE(m_chan->Save());
}

TEST_F(ChanCtrlPageTest, DevicesLeavingTheTreeLeaveThePageOnTheDeviceItShows)
{
    // Now the gateway knows ACS-C too. The master outputs alternate over the four devices, "1",
    // "2", "1", "2", so neighbouring rows can be told apart.
    ZeboSim::AddHost("acs-c", "acs-c", ZeboSim::HostKind::AccessController, false);
    ZeboSim::SetChanCtrlLinks("acs-c", SixLinks("1"));
    AddHost("acs-d", "ACS-D", {"DoorBellRing"});
    ZeboSim::AddHost("acs-d", "acs-d", ZeboSim::HostKind::AccessController, false);
    ZeboSim::SetChanCtrlLinks("acs-d", SixLinks("2"));
    Page();
    Pick("acs-b");
    ASSERT_EQ(Current(), "acs-b");
    // The device above goes: the rows below it move up, the page stays with acs-b.
    m_norv.RemoveDevice("acs-a");
    // The manager has already dropped the device when the report arrives, so a tree filled from
    // the manager cannot find it any more.
    OnThread([&] { m_norv.ReportDevice(2, "acs-a"); });
    // The thread has only sent the report. The row goes when this thread handles it, so the test
    // waits for the count to fall from four to three.
    ASSERT_TRUE(WaitFor([&] { return m_chan->GetDeviceModel()->rowCount() == 3; }));
    EXPECT_EQ(Current(), "acs-b");
    EXPECT_FALSE(m_chan->IsChanged());
    // No device has "1,2", so the checks below tell exactly where it was written. acs-b moved from
    // row 1 to row 0 and acs-c now stands in row 1: a page that remembered the row number would
    // save to acs-c.
    Edit("1,2");
    m_form.m_pSaveBtnChanCtrlEventLink->click();
    EXPECT_EQ(AsParams(ZeboSim::ChanCtrlLinks("acs-b")), AsParams(SixLinks("1,2")));
    EXPECT_EQ(AsParams(ZeboSim::ChanCtrlLinks("acs-c")), AsParams(SixLinks("1"))) << "written to the wrong device";
    EXPECT_EQ(Texts(Kind::Notice), std::vector<QString>({"Save successful.\n"}));

    // The selected device itself goes: the page goes on with the device the tree goes on with, and shows it.
    m_norv.RemoveDevice("acs-b");
    OnThread([&] { m_norv.ReportDevice(2, "acs-b"); });
    ASSERT_TRUE(WaitFor([&] { return m_chan->GetDeviceModel()->rowCount() == 2; }));
    // Which device the tree selects next is left to the tree. The page just has to follow, and the
    // expected list is chosen accordingly, "1" for acs-c and "2" for acs-d.
    const QModelIndex inTree = m_form.m_pDeviceTreeChanCtrl->GetCurrentTreeView()->currentIndex();
    EXPECT_EQ(Current(), inTree.data(715).toString().toStdString());
    EXPECT_EQ(Shown(), AsParams(SixLinks(Current() == "acs-c" ? "1" : "2")));
}

TEST_F(ChanCtrlPageTest, TheOnlyDeviceOfTheModelIsSelectedWhenItComes)
{
    for (const char* guid : {"acs-a", "acs-b", "acs-c"})
    {
        // Both the tree and the page start empty, so the selection below can only come from the
        // arriving device.
        m_norv.RemoveDevice(guid);
    }
    Page();
    EXPECT_EQ(m_chan->GetDeviceModel()->rowCount(), 0);
    EXPECT_FALSE(m_chan->IsChanged());
    AddHost("acs-a", "ACS-A", {"DoorBellRing"});
    OnThread([&] { m_norv.ReportDevice(1, "acs-a"); });
    // The device is picked without an operator, and its links are read along with it.
    ASSERT_TRUE(WaitFor([&] { return Current() == "acs-a"; }));
    EXPECT_EQ(Shown(), AsParams(SixLinks("1")));
    AddHost("acs-b", "ACS-B", {"DoorBellRing"});
    OnThread([&] { m_norv.ReportDevice(1, "acs-b"); });
    ASSERT_TRUE(WaitFor([&] { return m_chan->GetDeviceModel()->rowCount() == 2; }));
    // A further device only adds a row. It does not take the page away from the one being shown.
    EXPECT_EQ(Current(), "acs-a");
}
} // namespace
} // namespace tessel::test
