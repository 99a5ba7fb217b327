// The access-control event page over the demo site's access controllers: their doors, card readers, alarm inputs
// and zones in the tree, each kind's event codes linked in the plug-in's objects, the client actions and the
// linked camera kept per event type, and the copy to objects of the same kind.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/ACSEventConfig.h"
#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"

#include "logical/InterfaceSet.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/EventManagement/ModelRows.h"
#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabWidget>

#include <QtCore/QRunnable>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <list>
#include <memory>

namespace tessel::test
{
namespace
{
// Choose and GuidOf treat this name as a top-level row of the tree and any other name as a child
// of this controller.
constexpr const char* kController = "ACS Controller 1";
// The model role with the numeric node type of a row. The tree test reads 82 for doors, 84 for
// readers, 33 for alarm inputs and 71 for zones under it, and GuidOf compares it with the nodeType
// of each kind.
constexpr int kNodeTypeRole = 657;
// Stands for "no camera": ShownCamera returns it when the combo has no current row, and the cases
// use it as the stored id of an object without one.
constexpr unsigned int kNone = 0xFFFFFFFF;

// What the plug-in keeps for one object: the client actions of the kind's event type (a zone's cameras too) and
// the linked codes asked for.
struct Stored
{
    // The result of the object's GetEvent. It stays false when the object isn't found, because the
    // reading code doesn't run then.
    bool read = false;
    TriggerActionStruct action;
    // Filled for a zone alone. The other kinds keep one camera in action.TriggerCameraID, which in
    // turn is not filled for a zone, so a test has to look at the field that fits the kind.
    std::vector<unsigned int> cameras;
    // Holds one entry per code in the kind's catalogue, linked or not. It is empty when the object
    // isn't found, and at() throws for a code of another kind.
    std::map<int, bool> linked;
};

IAbstractNorvDeviceManager* Norv()
{
    return CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager();
}

// Runs work on the plug-in's copy of the object, given back afterwards; false when there is none.
bool OnObject(int kind, const std::string& guid, const std::function<void(IAbstractNorvDevice*, IAbstractACSDoor*,
                                                                          IAbstractACSCardReader*,
                                                                          IAbstractAlarmInput*, IAbstractRegion*)>& work)
{
    // Exactly one of the five pointers handed to work is non-null, the one that fits the kind, so
    // callers find their object by testing the pointers in turn.
    IAbstractNorvDeviceManager* norv = Norv();
    switch (kind)
    {
    case CACSEventConfig::ACS_DEVICE:
        // The copy lives just for the call to work, which must not keep the pointer. Each branch
        // gives the object back through the Destroy method of its own kind.
        if (IAbstractNorvDevice* device = norv->CreateDeviceCopy(guid))
        {
            work(device, nullptr, nullptr, nullptr, nullptr);
            norv->DestroyDeviceCopy(device);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_DOOR:
        // Unlike the device's CreateDeviceCopy, this call is named as a plain lookup, yet its
        // result is owned in the same way and has to go back through DestroyDoorCopy. The readers,
        // alarm inputs and zones below follow the same pattern.
        if (IAbstractACSDoor* door = norv->FindDoorByGUID(guid))
        {
            work(nullptr, door, nullptr, nullptr, nullptr);
            norv->DestroyDoorCopy(door);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_CARD_READER:
        if (IAbstractACSCardReader* reader = norv->FindCardReaderByGUID(guid))
        {
            work(nullptr, nullptr, reader, nullptr, nullptr);
            norv->DestroyCardReaderCopy(reader);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_ALARM_INPUT:
        if (IAbstractAlarmInput* input = norv->FindAlarmInputByGUID(guid))
        {
            work(nullptr, nullptr, nullptr, input, nullptr);
            norv->DestroyAlarmInputCopy(input);
            return true;
        }
        return false;
    case CACSEventConfig::ACS_ZONE:
        if (IAbstractRegion* zone = norv->FindRegionByGUID(guid))
        {
            work(nullptr, nullptr, nullptr, nullptr, zone);
            norv->DestroyRegionCopy(zone);
            return true;
        }
        return false;
    // An unknown kind gives the same answer as an object that doesn't exist.
    default:
        return false;
    }
}

// Reads the object afresh through OnObject, so the tests compare what was stored and not what the
// page shows. A missing object gives a default Stored with read false and no codes. The kind must
// be one that Kind() has an entry for, since the entry is dereferenced before OnObject checks the
// kind.
Stored StoredOf(int kind, const std::string& guid)
{
    Stored stored;
    // Store uses the same key for SetEvent, so both functions address the same entry of the
    // object.
    const auto type = Event::EventType(CACSEventConfig::Kind(kind)->eventType);
    OnObject(kind, guid,
             [&](IAbstractNorvDevice* device, IAbstractACSDoor* door, IAbstractACSCardReader* reader,
                 IAbstractAlarmInput* input, IAbstractRegion* zone)
             {
                 // A generic lambda, because the five interfaces are separate types that each
                 // offer IsEventTypeLinked. It is instantiated once for each type it is called
                 // with below.
                 auto codes = [&](auto* object)
                 {
                     for (const auto& entry : CACSEventConfig::EventCatalogue(kind))
                     {
                         stored.linked[entry.first] = object->IsEventTypeLinked(entry.first);
                     }
                 };
                 // A zone has its own struct with a list of cameras. The shared flags are copied
                 // field by field into action, so that a test can check any kind through the same
                 // members; a flag added to the structs has to be added here and in Store.
                 if (zone != nullptr)
                 {
                     TriggerMultiCameraActionStruct multi;
                     stored.read = zone->GetEvent(multi, type);
                     stored.action.TriggerAlarmSound = multi.TriggerAlarmSound;
                     stored.action.TriggerSendEmail = multi.TriggerSendEmail;
                     stored.action.TriggerEMap = multi.TriggerEMap;
                     stored.action.TriggerVideo = multi.TriggerVideo;
                     stored.action.TriggerTVWall = multi.TriggerTVWall;
                     stored.action.TriggerSoundID = multi.TriggerSoundID;
                     stored.cameras = multi.TriggerCameraIDs;
                     codes(zone);
                 }
                 else if (device != nullptr)
                 {
                     stored.read = device->GetEvent(stored.action, type);
                     codes(device);
                 }
                 else if (door != nullptr)
                 {
                     stored.read = door->GetEvent(stored.action, type);
                     codes(door);
                 }
                 else if (reader != nullptr)
                 {
                     stored.read = reader->GetEvent(stored.action, type);
                     codes(reader);
                 }
                 else
                 {
                     // No null test is needed: OnObject passes one object, and the other four have
                     // been ruled out by now.
                     stored.read = input->GetEvent(stored.action, type);
                     codes(input);
                 }
             });
    return stored;
}

// Keeps the actions (a zone the cameras) and the linked codes on the object, the other codes unlinked.
void Store(int kind, const std::string& guid, const TriggerActionStruct& action, const std::vector<int>& linked,
           const std::vector<unsigned int>& cameras = {})
{
    // Like StoredOf, this needs a kind that has an entry, as the pointer is used before anything
    // checks it.
    const auto type = Event::EventType(CACSEventConfig::Kind(kind)->eventType);
    // Every code of the kind, needed to clear the links that an earlier test step or pass has
    // left.
    std::vector<int> all;
    for (const auto& entry : CACSEventConfig::EventCatalogue(kind))
    {
        all.push_back(entry.first);
    }
    // A failed assertion leaves Store but not the test that called it, so the test runs on with
    // the failure recorded.
    ASSERT_TRUE(OnObject(kind, guid,
                         [&](IAbstractNorvDevice* device, IAbstractACSDoor* door, IAbstractACSCardReader* reader,
                             IAbstractAlarmInput* input, IAbstractRegion* zone)
                         {
                             auto codes = [&](auto* object)
                             {
                                 // Unlinking comes first; in the reverse order it would wipe the
                                 // links just made. With linked = {1514} for a door, all 29 codes
                                 // are cleared and then 1514 is set, so it alone remains. An empty
                                 // list leaves no code linked.
                                 object->SetLinkedEventTypes(all, false);
                                 object->SetLinkedEventTypes(linked, true);
                             };
                             if (zone != nullptr)
                             {
                                 // The cameras come from the parameter. The TriggerCameraID of
                                 // action is not used for a zone, so a caller that sets it there
                                 // stores no camera by it.
                                 TriggerMultiCameraActionStruct multi;
                                 multi.TriggerAlarmSound = action.TriggerAlarmSound;
                                 multi.TriggerSendEmail = action.TriggerSendEmail;
                                 multi.TriggerEMap = action.TriggerEMap;
                                 multi.TriggerVideo = action.TriggerVideo;
                                 multi.TriggerTVWall = action.TriggerTVWall;
                                 multi.TriggerSoundID = action.TriggerSoundID;
                                 multi.TriggerCameraIDs = cameras;
                                 // SetEvent takes the type first, while GetEvent takes it last.
                                 zone->SetEvent(type, multi);
                                 codes(zone);
                             }
                             else if (device != nullptr)
                             {
                                 device->SetEvent(type, action);
                                 codes(device);
                             }
                             else if (door != nullptr)
                             {
                                 door->SetEvent(type, action);
                                 codes(door);
                             }
                             else if (reader != nullptr)
                             {
                                 reader->SetEvent(type, action);
                                 codes(reader);
                             }
                             else
                             {
                                 input->SetEvent(type, action);
                                 codes(input);
                             }
                         }));
}

// Runs the page on the base fixture's widgets and window. SetUp returns with the tree filled and a
// first object loaded, and the tests then drive the page through its slots and read results back
// with StoredOf.
class CACSEventPageSiteTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        // The base comes first because m_ui and m_frame, used below, belong to it. A fatal failure
        // in there returns from the base method alone, so it has to be checked before going on.
        CFacePageSiteTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        // The tree answers only while the operator can see it.
        m_ui.m_pTabWidget->setCurrentWidget(m_ui.m_pTabWidgetPage5);
        m_frame.show();
        m_pACSPage = std::make_unique<CACSEventConfig>(m_ui, &m_frame);
        // The rows may arrive after the page is built. Zone 2 is the last name of the last group
        // that the tree test lists, so waiting for it lets Choose and GuidOf find their rows at
        // once.
        ASSERT_TRUE(WaitFor([this] { return Row(kController, QStringLiteral("Zone 2")).isValid(); }));
        // Clears what building the page left in the dialog simulator, so that a test starts with
        // its own notices and answers.
        OxelGUIToolkitSim::Reset();
    }

    void TearDown() override
    {
        // The page was built on m_ui and m_frame, so it has to go before the base takes those
        // down.
        m_pACSPage.reset();
        CFacePageSiteTest::TearDown();
    }

    QAbstractItemModel* Tree() const { return m_ui.m_pACSDeviceTreeViewWidget->GetModel(); }

    // The controller's row, or the named element below it.
    QModelIndex Row(const QString& device, const QString& name = QString()) const
    {
        // An empty name returns the controller's row itself. A controller that isn't found is
        // returned as the invalid index it is: passed on as a parent it would mean the root, and
        // the search would run over the whole tree and could find a same-named element elsewhere.
        const QModelIndex top = FindRow(Tree(), QModelIndex(), Qt::DisplayRole, device);
        return name.isEmpty() || !top.isValid() ? top : FindRow(Tree(), top, Qt::DisplayRole, name);
    }

    // Calls the page's slot directly instead of clicking in the view. A name that isn't found ends
    // Choose but not the test, so tests that depend on the choice check MajorType or ObjectGUID as
    // well.
    void Choose(const QString& name)
    {
        const QModelIndex index = name == QLatin1String(kController) ? Row(kController) : Row(kController, name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        m_pACSPage->OnTreeIndexChanged(index);
    }

    // Reads column 0 of hidden rows too, so the expected lists of client actions name all five
    // whatever the plug-ins and device types hide.
    static QStringList Texts(const QTableWidget* table)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
        {
            texts << table->item(row, 0)->text();
        }
        return texts;
    }

    // Finds the row by the code kept in the item's user data, since the row number depends on the
    // kind shown. A code that the current kind lacks gives -1, for which item() returns null, so
    // callers must ask for a code of the chosen kind.
    int TypeRow(int code) const
    {
        const QTableWidget* table = m_ui.m_pTableWidgetACSEventTypes;
        for (int row = 0; row < table->rowCount(); ++row)
        {
            if (table->item(row, 0)->data(Qt::UserRole).toInt() == code)
            {
                return row;
            }
        }
        return -1;
    }

    // The rows are 0 audio, 1 email, 2 auto preview, 3 e-map and 4 monitor. A change of state
    // emits the table's itemChanged signal as a click does, and that is how the page learns of it.
    void CheckAction(int row, bool checked)
    {
        m_ui.m_pTableWidgetACSLinks->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

    // Looks the camera up by its id, under the same role that ShownCamera reads back, and not by
    // its text.
    void ChooseCamera(const std::string& name)
    {
        CGroupComboBox* combo = m_ui.m_pComboBox_TriggerCamera;
        const QModelIndex index = FindRow(combo->LocationModel(), QModelIndex(), 676, CameraID(name));
        ASSERT_TRUE(index.isValid()) << name;
        combo->SetCurrentIndex(index);
    }

    unsigned int ShownCamera() const
    {
        const QModelIndex current = m_ui.m_pComboBox_TriggerCamera->GetCurrentIndex();
        return current.isValid() ? current.data(676).toUInt() : kNone;
    }

    // Asks for the exact text among all notices kept. Tests that save more than once therefore
    // reset the simulator before a save, or an earlier "Save successful." would satisfy the check.
    bool Noticed(const std::string& text) const
    {
        const std::vector<std::string> notices = Notices();
        return std::find(notices.begin(), notices.end(), text) != notices.end();
    }

    // Accepts the copy dialog with the target ticked and only the given items; the names the tree offers too.
    void CopyTo(const QString& target, bool eventType, bool actions, bool camera, QStringList* offered = nullptr)
    {
        // The action and the answer are queued before OnBtnCopy, because the dialog opens and
        // closes inside that call. The lambda holds a copy of the target but just a pointer to the
        // offered list, which must outlive the call.
        OxelGUIToolkitSim::PushAction(
            [=](QDialog& dialog)
            {
                auto* view = dialog.findChild<QAbstractItemView*>();
                ASSERT_NE(view, nullptr);
                QAbstractItemModel* model = view->model();
                if (offered != nullptr)
                {
                    // The names are gathered below the main controller's row, so the list makes
                    // sense for copies between its elements and not for a copy from one controller
                    // to another.
                    const QModelIndex device = FindRow(model, QModelIndex(), Qt::DisplayRole, QString(kController));
                    for (int row = 0; row < model->rowCount(device); ++row)
                    {
                        *offered << model->index(row, 0, device).data().toString();
                    }
                }
                // The search starts at the root and reaches both levels, so the target can be a
                // controller such as "ACS Controller 2" or an element such as "Door 2".
                const QModelIndex row = FindRow(model, QModelIndex(), Qt::DisplayRole, target);
                ASSERT_TRUE(row.isValid()) << target.toStdString();
                model->setData(row, Qt::Checked, Qt::CheckStateRole);
                const std::pair<const char*, bool> boxes[] = {{"m_pCheckBoxEnable", eventType},
                                                              {"m_pCheckBoxLocalLinkage", actions},
                                                              {"m_pCheckBoxLinkCamera", camera}};
                // The dialog is expected to open with all three boxes ticked. Each is checked for
                // that before it is set to what the case wants.
                for (const auto& [name, checked] : boxes)
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    EXPECT_TRUE(box->isChecked()) << name;
                    box->setChecked(checked);
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        // Confirming the dialog leaves the page changed; the targets are written by the OnBtnSave
        // that the tests call next.
        m_pACSPage->OnBtnCopy();
    }

    // Matches the row's node type against the kinds and reads the GUID under the role of the kind
    // that fits: "Door 1" has node type 82, so the door entry supplies the role. The result is
    // empty when no kind fits.
    std::string GuidOf(const QString& name) const
    {
        const QModelIndex index = name == QLatin1String(kController) ? Row(kController) : Row(kController, name);
        const int kind = int(index.data(kNodeTypeRole).toUInt());
        // Counts from 0 up to and including ACS_ZONE, so the kinds have to stay consecutive with
        // the zone last. A kind added after it would not be looked at.
        for (int each = 0; each <= CACSEventConfig::ACS_ZONE; ++each)
        {
            if (CACSEventConfig::Kind(each)->nodeType == kind)
            {
                return index.data(CACSEventConfig::Kind(each)->guidRole).toString().toStdString();
            }
        }
        return std::string();
    }

    // Made in SetUp after the tab is shown and reset in TearDown before the base cleans up. It is
    // null if the base's SetUp failed.
    std::unique_ptr<CACSEventConfig> m_pACSPage;
};

// No test step chooses anything here: every expectation is about the state that SetUp leaves.
TEST_F(CACSEventPageSiteTest, TheTreeListsTheControllersElementsAndTheFirstDeviceIsLoadedAtOnce)
{
    QStringList devices;
    for (int row = 0; row < Tree()->rowCount(); ++row)
    {
        devices << Tree()->index(row, 0).data().toString();
    }
    EXPECT_EQ(devices.join(QLatin1Char('|')).toStdString(), "ACS Controller 1|ACS Controller 2");
    const QModelIndex controller = Row(kController);
    // Grouping by node type makes the check independent of how the kinds are ordered among
    // themselves, while the order within one kind still counts.
    std::map<int, QStringList> children;
    for (int row = 0; row < Tree()->rowCount(controller); ++row)
    {
        const QModelIndex child = Tree()->index(row, 0, controller);
        children[child.data(kNodeTypeRole).toInt()] << child.data().toString();
    }
    EXPECT_EQ(children[82].join(QLatin1Char('|')).toStdString(), "Door 1|Door 2");
    EXPECT_EQ(children[84].join(QLatin1Char('|')).toStdString(), "Reader 1|Reader 2|Reader 3|Reader 4");
    EXPECT_EQ(children[33].join(QLatin1Char('|')).toStdString(), "Alarm Input 1|Alarm Input 2");
    EXPECT_EQ(children[71].join(QLatin1Char('|')).toStdString(), "Zone 1|Zone 2");

    // Choose has not been called, so this shows that the page took the first controller by itself.
    EXPECT_EQ(m_pACSPage->MajorType(), CACSEventConfig::ACS_DEVICE);
    EXPECT_EQ(m_pACSPage->ObjectGUID(), GuidOf(kController));
    EXPECT_EQ(m_ui.m_pLabelACS->text().toStdString(), "ACS Controller 1 Event Configuration");
    EXPECT_EQ(m_ui.m_pTableWidgetACSEventTypes->rowCount(), 10);
    EXPECT_EQ(Texts(m_ui.m_pTableWidgetACSLinks).join(QLatin1Char('|')).toStdString(),
              "Audio Warning|Email Linkage|Alarm AutoPreview|EMap Alarm|Warning on Monitor");
    // No e-map plug-in in the test host.
    EXPECT_TRUE(m_ui.m_pTableWidgetACSLinks->isRowHidden(3));
    const QComboBox* sounds = m_ui.m_pComboxAlarmSound;
    // Just the first four entries are fixed, and more may follow. The item data is the value
    // stored as TriggerSoundID and differs from the row number: row 3 carries 9.
    ASSERT_GE(sounds->count(), 4);
    const std::pair<const char*, unsigned int> fixed[] = {{"Alarm Input Sound", 3},
                                                          {"Device Exception Sound", 4},
                                                          {"Other Alarm Sound", 6},
                                                          {"Access control Alarm Sound", 9}};
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(sounds->itemText(row).toStdString(), fixed[row].first);
        EXPECT_EQ(sounds->itemData(row).toUInt(), fixed[row].second);
    }
    EXPECT_TRUE(m_ui.m_pBtnACSSave->isEnabled());
    // Loading an object fills the tables and the combos, and none of that may count as an edit by
    // the operator.
    EXPECT_FALSE(m_pACSPage->IsChanged());
}

TEST_F(CACSEventPageSiteTest, EachKindShowsItsCodesAndSavesThemWithTheActionsUnderItsEventType)
{
    struct Case
    {
        const char* object;
        int kind;
        int rows;
        const char* first;
        const char* last;
        // The code that the test ticks. It has to be in the kind's catalogue and must not be its
        // first entry, because that one is linked beforehand and then unticked.
        int code;
    };
    const Case cases[] = {
        {kController, CACSEventConfig::ACS_DEVICE, 10, "Device Force Damage", "Device Linkage Capture Pic", 503},
        {"Door 1", CACSEventConfig::ACS_DOOR, 29, "Door First Open Start", "Door Bell Ringin", 1514},
        {"Reader 2", CACSEventConfig::ACS_CARD_READER, 26, "CR Force Inout", "CR BlackList", 2611},
        {"Alarm Input 1", CACSEventConfig::ACS_ALARM_INPUT, 2, "AI Alarm Comin", "AI Alarm Recov", 1007},
        {"Zone 1", CACSEventConfig::ACS_ZONE, 4, "AI Area Short Circuit", "AI Area Resume", 1004},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.object);
        const std::string guid = GuidOf(test.object);
        // One code linked before: the table shows it.
        const int seeded = CACSEventConfig::EventCatalogue(test.kind).front().first;
        // Stored before the choice, because the page reads the object when it is chosen. The first
        // case chooses the controller that is already loaded, so it also shows that choosing the
        // same row reads it again.
        Store(test.kind, guid, TriggerActionStruct(), {seeded});
        Choose(test.object);
        ASSERT_EQ(m_pACSPage->MajorType(), test.kind);
        ASSERT_EQ(m_pACSPage->ObjectGUID(), guid);
        const QStringList rows = Texts(m_ui.m_pTableWidgetACSEventTypes);
        ASSERT_EQ(rows.size(), test.rows);
        EXPECT_EQ(rows.front().toStdString(), test.first);
        EXPECT_EQ(rows.back().toStdString(), test.last);
        EXPECT_EQ(m_ui.m_pTableWidgetACSEventTypes->item(0, 0)->checkState(), Qt::Checked);
        EXPECT_FALSE(m_pACSPage->IsChanged());

        // Moves the link from one code to another. For Door 1 the first code goes and 1514 comes,
        // so the save has to write both an unlink and a link.
        m_ui.m_pTableWidgetACSEventTypes->item(0, 0)->setCheckState(Qt::Unchecked);
        m_ui.m_pTableWidgetACSEventTypes->item(TypeRow(test.code), 0)->setCheckState(Qt::Checked);
        CheckAction(0, true);
        m_ui.m_pComboxAlarmSound->setCurrentIndex(m_ui.m_pComboxAlarmSound->findData(9u));
        ASSERT_TRUE(m_pACSPage->IsChanged());
        OxelGUIToolkitSim::Reset();
        m_pACSPage->OnBtnSave();

        EXPECT_TRUE(Noticed("Save successful."));
        const Stored stored = StoredOf(test.kind, guid);
        EXPECT_TRUE(stored.read);
        EXPECT_TRUE(stored.action.TriggerAlarmSound);
        EXPECT_EQ(stored.action.TriggerSoundID, 9u);
        EXPECT_TRUE(stored.linked.at(test.code));
        EXPECT_FALSE(stored.linked.at(seeded));
        // Checking the two codes alone would miss a save that linked others as well, so the whole
        // catalogue is counted: for a door, one of 29.
        EXPECT_EQ(std::count_if(stored.linked.begin(), stored.linked.end(), [](const auto& e) { return e.second; }),
                  1);
        EXPECT_FALSE(m_pACSPage->IsChanged());

        // Read again from the object: the access-control sound is the entry that stored it.
        Choose(QStringLiteral("Door 2"));
        Choose(test.object);
        EXPECT_EQ(m_ui.m_pTableWidgetACSEventTypes->item(TypeRow(test.code), 0)->checkState(), Qt::Checked);
        EXPECT_EQ(m_ui.m_pTableWidgetACSLinks->item(0, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(m_ui.m_pComboxAlarmSound->currentText().toStdString(), "Access control Alarm Sound");
        EXPECT_FALSE(m_pACSPage->IsChanged());
    }
}

// Each case stores a state that the page may be unable to show in full, then checks what it shows
// and what the next save makes of it.
TEST_F(CACSEventPageSiteTest, StoredSoundsCamerasAndPlugInFlagsLoadAsThePageCanShowThem)
{
    const unsigned int gate = CameraID(kGate);
    const unsigned int entrance = CameraID(kEntrance);
    struct Case
    {
        const char* name;
        const char* object;
        int kind;
        // The sound list offers no entry for 7, so that case expects an empty selection instead of
        // some other sound.
        unsigned int sound;
        std::vector<unsigned int> cameras;
        // The single camera of a door or reader. The zone case has kNone here because Store takes
        // a zone's cameras from the list.
        unsigned int camera;
        // Sound shown (empty: none), camera shown, what a save then stores.
        const char* shownSound;
        unsigned int shownCamera;
        std::vector<unsigned int> savedCameras;
    };
    // The combo shows one camera, so the zone with {gate, entrance} shows gate, the first, and a
    // save through the page reduces its list to {gate}.
    const Case cases[] = {
        {"a kept sound type", "Door 1", CACSEventConfig::ACS_DOOR, 4, {}, entrance, "Device Exception Sound", entrance,
         {}},
        {"a type the list does not offer", "Reader 1", CACSEventConfig::ACS_CARD_READER, 7, {}, kNone, "", kNone, {}},
        {"a zone's several cameras", "Zone 2", CACSEventConfig::ACS_ZONE, 3, {gate, entrance}, kNone,
         "Alarm Input Sound", gate, {gate}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string guid = GuidOf(test.object);
        TriggerActionStruct action;
        action.TriggerSoundID = test.sound;
        action.TriggerCameraID = test.camera;
        // Neither plug-in is present: both flags go at the load.
        action.TriggerEMap = true;
        // With no wall plug-in the stored flag has to be gone after a save, although the operator
        // doesn't touch its row.
        action.TriggerTVWall = true;
        Store(test.kind, guid, action, {}, test.cameras);
        Choose(test.object);
        EXPECT_EQ(m_ui.m_pComboxAlarmSound->currentText().toStdString(), test.shownSound);
        EXPECT_EQ(ShownCamera(), test.shownCamera);
        // Dropping the flags and reducing the cameras happen while loading and must not mark the
        // page as changed.
        EXPECT_FALSE(m_pACSPage->IsChanged());

        // Gives the page an edit to save, and the email flag then shows that the save reached the
        // object.
        CheckAction(1, true);
        m_pACSPage->OnBtnSave();
        const Stored stored = StoredOf(test.kind, guid);
        EXPECT_TRUE(stored.action.TriggerSendEmail);
        EXPECT_FALSE(stored.action.TriggerEMap);
        EXPECT_FALSE(stored.action.TriggerTVWall);
        if (test.kind == CACSEventConfig::ACS_ZONE)
        {
            EXPECT_EQ(stored.cameras, test.savedCameras);
        }
        else
        {
            // For these kinds the stored id equals the one shown, and for Reader 1 it is kNone
            // both before and after.
            EXPECT_EQ(stored.action.TriggerCameraID, test.shownCamera);
        }
    }
}

// Rows 3 and 4 are hidden and rows 0 to 2 visible, so the hidden pair should change just when all
// three visible ones agree.
TEST_F(CACSEventPageSiteTest, TheHiddenRowsFollowWhenEveryVisibleActionIsCheckedOrNone)
{
    Choose(QStringLiteral("Door 1"));
    QTableWidget* table = m_ui.m_pTableWidgetACSLinks;
    // The monitor row is shown with the test host's device types; hidden, it would follow as the e-map row does.
    table->setRowHidden(4, true);
    ASSERT_TRUE(table->isRowHidden(3));
    CheckAction(0, true);
    CheckAction(1, true);
    // Two of the three visible rows are checked, which is not yet all of them.
    EXPECT_EQ(table->item(3, 0)->checkState(), Qt::Unchecked);
    // The third check completes the set, and both hidden rows follow.
    CheckAction(2, true);
    EXPECT_EQ(table->item(3, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(table->item(4, 0)->checkState(), Qt::Checked);
    // Mixed: left alone.
    CheckAction(1, false);
    EXPECT_EQ(table->item(3, 0)->checkState(), Qt::Checked);
    // Rows 0 and 2 are still checked at this point. The hidden rows go with the last visible
    // check, not with the first.
    CheckAction(0, false);
    CheckAction(2, false);
    EXPECT_EQ(table->item(3, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(table->item(4, 0)->checkState(), Qt::Unchecked);
}

// Door 1 holds audio, the entrance camera and code 1514; Door 2 holds email, the gate camera and
// code 1501. The two differ in every item, so the result shows which door each one came from.
TEST_F(CACSEventPageSiteTest, ACopyCarriesOnlyTheChosenItemsToTheOtherDoor)
{
    const unsigned int gate = CameraID(kGate);
    const unsigned int entrance = CameraID(kEntrance);
    struct Case
    {
        const char* name;
        bool eventType;
        bool actions;
        bool camera;
        bool audio;
        bool email;
        // The camera expected on Door 2 afterwards; the flag without the underscore says whether
        // the camera is ticked in the dialog.
        unsigned int camera_;
        // The one code expected to be linked on Door 2: 1514 if the event type was copied,
        // otherwise its own 1501.
        int linked;
    };
    // In each row one item comes from Door 1 and the rest stay with Door 2. With the camera alone,
    // Door 2 keeps email and 1501 and its camera changes from gate to entrance.
    const Case cases[] = {
        {"event type alone", true, false, false, false, true, gate, 1514},
        {"linked camera alone", false, false, true, false, true, entrance, 1501},
        {"client actions alone", false, true, false, true, false, gate, 1501},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        TriggerActionStruct source;
        source.TriggerAlarmSound = true;
        source.TriggerSoundID = 3;
        source.TriggerCameraID = entrance;
        // Both doors are written again on every pass, because the pass before has changed Door 2.
        Store(CACSEventConfig::ACS_DOOR, GuidOf("Door 1"), source, {1514});
        TriggerActionStruct target;
        target.TriggerSendEmail = true;
        target.TriggerCameraID = gate;
        Store(CACSEventConfig::ACS_DOOR, GuidOf("Door 2"), target, {1501});
        Choose(QStringLiteral("Door 2"));
        // Door 1 is chosen last, since the copy takes the object that is currently loaded as its
        // source.
        Choose(QStringLiteral("Door 1"));

        QStringList offered;
        CopyTo(QStringLiteral("Door 2"), test.eventType, test.actions, test.camera, &offered);
        // The source is never offered, nor other kinds.
        EXPECT_EQ(offered.join(QLatin1Char('|')).toStdString(), "Door 2");
        // The copy counts as an unsaved change even though nothing on the source itself was
        // edited.
        EXPECT_TRUE(m_pACSPage->IsChanged());
        OxelGUIToolkitSim::Reset();
        m_pACSPage->OnBtnSave();
        EXPECT_TRUE(Noticed("Save successful."));
        EXPECT_FALSE(m_pACSPage->IsChanged());

        const Stored copied = StoredOf(CACSEventConfig::ACS_DOOR, GuidOf("Door 2"));
        EXPECT_EQ(copied.action.TriggerAlarmSound, test.audio);
        EXPECT_EQ(copied.action.TriggerSendEmail, test.email);
        EXPECT_EQ(copied.action.TriggerCameraID, test.camera_);
        EXPECT_TRUE(copied.linked.at(test.linked));
        EXPECT_EQ(std::count_if(copied.linked.begin(), copied.linked.end(), [](const auto& e) { return e.second; }),
                  1);
    }
}

TEST_F(CACSEventPageSiteTest, AZoneTargetKeepsItsOwnCamerasUnlessTheCameraIsCopied)
{
    const unsigned int gate = CameraID(kGate);
    const unsigned int entrance = CameraID(kEntrance);
    struct Case
    {
        const char* name;
        bool eventType;
        bool actions;
        bool camera;
        std::vector<unsigned int> cameras;
        // Also gives the email expectation, inverted: the client actions either come over as a
        // set, audio on and email off, or the target keeps its own, with audio off and email on.
        bool audio;
    };
    // Two cameras remain unless the camera is ticked; then {gate, entrance} is replaced as a whole
    // by the source's {entrance}.
    const Case cases[] = {
        {"client actions alone", false, true, false, {gate, entrance}, true},
        {"event type alone", true, false, false, {gate, entrance}, false},
        {"linked camera alone", false, false, true, {entrance}, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        TriggerActionStruct source;
        source.TriggerAlarmSound = true;
        source.TriggerSoundID = 3;
        Store(CACSEventConfig::ACS_ZONE, GuidOf("Zone 1"), source, {1004}, {entrance});
        TriggerActionStruct target;
        target.TriggerSendEmail = true;
        // Two cameras on the target are essential. The page shows one camera per zone, so a copy
        // that went through what the page can show would cut this list to one entry.
        Store(CACSEventConfig::ACS_ZONE, GuidOf("Zone 2"), target, {1002}, {gate, entrance});
        Choose(QStringLiteral("Zone 2"));
        Choose(QStringLiteral("Zone 1"));

        CopyTo(QStringLiteral("Zone 2"), test.eventType, test.actions, test.camera);
        OxelGUIToolkitSim::Reset();
        m_pACSPage->OnBtnSave();
        EXPECT_TRUE(Noticed("Save successful."));

        const Stored copied = StoredOf(CACSEventConfig::ACS_ZONE, GuidOf("Zone 2"));
        EXPECT_EQ(copied.cameras, test.cameras);
        EXPECT_EQ(copied.action.TriggerAlarmSound, test.audio);
        EXPECT_EQ(copied.action.TriggerSendEmail, !test.audio);
        // Zone 2 starts with 1002 linked, so 1004 can appear on it just through a copy of the
        // event type.
        EXPECT_EQ(copied.linked.at(1004), test.eventType);
    }
}

TEST_F(CACSEventPageSiteTest, RestoreShowsTheLinkedCodesTheObjectKeeps)
{
    Store(CACSEventConfig::ACS_DOOR, GuidOf("Door 1"), TriggerActionStruct(), {1514});
    Choose(QStringLiteral("Door 1"));
    QTableWidget* types = m_ui.m_pTableWidgetACSEventTypes;
    // Swaps the two checks on screen without a save, so that Restore has one check to bring back
    // and one to remove.
    types->item(TypeRow(1514), 0)->setCheckState(Qt::Unchecked);
    types->item(TypeRow(1501), 0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(m_pACSPage->IsChanged());

    // Leaving the tab without saving: the unsaved checks go.
    m_pACSPage->Restore();
    EXPECT_EQ(types->item(TypeRow(1514), 0)->checkState(), Qt::Checked);
    EXPECT_EQ(types->item(TypeRow(1501), 0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(m_pACSPage->IsChanged());

    // A later save writes only what the operator kept.
    CheckAction(0, true);
    // If the page still kept the dropped checks somewhere behind the table, this save would write
    // them and the last two expectations would fail.
    OxelGUIToolkitSim::Reset();
    m_pACSPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save successful."));
    const Stored stored = StoredOf(CACSEventConfig::ACS_DOOR, GuidOf("Door 1"));
    EXPECT_TRUE(stored.action.TriggerAlarmSound);
    EXPECT_TRUE(stored.linked.at(1514));
    EXPECT_FALSE(stored.linked.at(1501));
}

TEST_F(CACSEventPageSiteTest, ACopyToAControllerOutlivesTheControllersRefreshWhileTheCopyWaits)
{
    const QString targetName = QStringLiteral("ACS Controller 2");
    // GuidOf can't be used here: it looks for any name but the main controller's below that
    // controller, and this target is a top-level row.
    const std::string target = FindRow(Tree(), QModelIndex(), Qt::DisplayRole, targetName)
                                   .data(CACSEventConfig::Kind(CACSEventConfig::ACS_DEVICE)->guidRole)
                                   .toString()
                                   .toStdString();
    ASSERT_FALSE(target.empty());
    TriggerActionStruct kept;
    kept.TriggerSendEmail = true;
    // The target starts with email on and audio off, the opposite of what the copy will bring.
    Store(CACSEventConfig::ACS_DEVICE, target, kept, {});
    Choose(kController);
    // The tick is not saved before the copy, so this also shows that the copy takes the actions as
    // shown on the page.
    CheckAction(0, true);
    CopyTo(targetName, false, true, false);

    // The copy's worker waits behind a task of the test's own until the target controller has been refreshed, as
    // at each of its logins, while the wait dialog shows.
    QThreadPool* pool = QThreadPool::globalInstance();
    // The global pool is shared by the whole process, so its limit is put back at the end.
    const int threads = pool->maxThreadCount();
    // Starts with no permits, so the task that acquires it blocks until one is released.
    QSemaphore gate;
    // Runs on an early return from a failed assertion too. The release comes first, or waitForDone
    // could wait forever for a blocked task; an extra permit does no harm. Waiting matters because
    // the task refers to gate on the stack: this guard is declared after gate and so finishes
    // before gate is destroyed.
    const CScopeGuard restore(
        [&]
        {
            gate.release(1);
            pool->waitForDone();
            pool->setMaxThreadCount(threads);
        });
    // With a single thread, occupied by the blocking task on the next line, the worker that the
    // save starts has to queue.
    pool->setMaxThreadCount(1);
    pool->start(QRunnable::create([&gate] { gate.acquire(); }));
    auto* model = qobject_cast<Vistrel::CINorvDeviceManagerModel*>(Tree());
    ASSERT_NE(model, nullptr);
    // Opens the gate once the model reports an event for the target controller; events for other
    // devices are passed over, as they would let the worker start too early.
    const QMetaObject::Connection refreshed =
        QObject::connect(model, &Vistrel::CINorvDeviceManagerModel::SignalNorvDeviceManagerEvent, model,
                         [&gate, target](const Vistrel::CNorvDeviceManagerEvent& event)
                         {
                             if (event.GetDeviceGUID() == target)
                             {
                                 gate.release(1);
                             }
                         });
    // Declared last and so run first: the slot refers to gate and must be cut off before the pool
    // is drained and gate goes away.
    const CScopeGuard disconnect([&refreshed] { QObject::disconnect(refreshed); });
    // The zero timer fires when the event loop next runs, which is inside OnBtnSave while it waits
    // for the worker. The refresh thus falls between the start of the save and the worker's turn;
    // called directly here, it would come before the save.
    QTimer::singleShot(0, model,
                       [&gate, target]
                       {
                           IAbstractNorvDevice* device = Norv()->CreateDeviceCopy(target);
                           if (device == nullptr)
                           {
                               // Without a device there will be no refresh event, so the gate is
                               // opened here to keep the save from waiting for good.
                               gate.release(1);
                               return;
                           }
                           device->RefreshDevice();
                           Norv()->DestroyDeviceCopy(device);
                       });
    OxelGUIToolkitSim::Reset();
    m_pACSPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save successful."));
    const Stored copied = StoredOf(CACSEventConfig::ACS_DEVICE, target);
    // Audio has arrived and the target's own email is gone, so the copy replaced the actions as a
    // set and the refresh did not undo or stop it.
    EXPECT_TRUE(copied.action.TriggerAlarmSound);
    EXPECT_FALSE(copied.action.TriggerSendEmail);
}

TEST_F(CACSEventPageSiteTest, TheClientActionTextsReadWholeInTheClientsFont)
{
    QTableWidget* table = m_ui.m_pTableWidgetACSLinks;
    QFont font(QStringLiteral("Arial"), 12);
    font.setKerning(false);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    table->setFont(font);
    table->horizontalHeader()->setFont(font);
    // The column's size hint passes over hidden rows, so all are shown first to have every text
    // measured, the e-map row included.
    for (int row = 0; row < table->rowCount(); ++row)
    {
        table->setRowHidden(row, false);
    }
    // "Alarm AutoPreview" and "Warning on Monitor" ended in an ellipsis, the header in "Client Action Lin".
    EXPECT_GE(table->columnWidth(0), static_cast<QAbstractItemView*>(table)->sizeHintForColumn(0));
    EXPECT_GE(table->columnWidth(0), table->horizontalHeader()->sectionSizeHint(0));
    // The table's minimum width has to hold both columns, or a narrow layout would cut the texts
    // off even with the columns wide enough.
    EXPECT_GE(table->minimumWidth(), table->columnWidth(0) + table->columnWidth(1));
}

TEST_F(CACSEventPageSiteTest, AutoPreviewWithoutACameraIsRefusedAndTheClearItemEmptiesTheCamera)
{
    Choose(QStringLiteral("Door 1"));
    // Row 2 is the auto preview, the action that needs a camera, and the door has none chosen at
    // this point.
    CheckAction(2, true);
    OxelGUIToolkitSim::Reset();
    m_pACSPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save failed. Please select the linkage Camera."));
    // The object is read back to show that the refused save wrote nothing, not just that a message
    // appeared.
    EXPECT_FALSE(StoredOf(CACSEventConfig::ACS_DOOR, GuidOf("Door 1")).action.TriggerVideo);

    // The tick from before still stands after the refusal, so choosing a camera is all that the
    // second save needs.
    ChooseCamera(kEntrance);
    m_pACSPage->OnBtnSave();
    EXPECT_EQ(StoredOf(CACSEventConfig::ACS_DOOR, GuidOf("Door 1")).action.TriggerCameraID, CameraID(kEntrance));

    // The combo's clear row empties it.
    const QModelIndex clear = FindRow(m_ui.m_pComboBox_TriggerCamera->LocationModel(), QModelIndex(),
                                      Qt::UserRole + 1, QStringLiteral("Clear"));
    ASSERT_TRUE(clear.isValid());
    // Hands the row to the page's slot as a press in the combo's list would.
    m_pACSPage->OnComboBoxTriggerCameraPressed(clear);
    EXPECT_EQ(ShownCamera(), kNone);
    // Clearing is an edit like any other and waits for a save; the door still has its camera until
    // then.
    EXPECT_TRUE(m_pACSPage->IsChanged());
}

TEST_F(CACSEventPageSiteTest, AnInvisibleTreeOrAnInvalidChoiceLeavesNoObjectAndSavesNothing)
{
    Choose(QStringLiteral("Door 1"));
    // An invalid index is what the page gets when nothing is selected. Door 1 was loaded just
    // before, so its data has to be let go.
    m_pACSPage->OnTreeIndexChanged(QModelIndex());
    EXPECT_TRUE(m_pACSPage->ObjectGUID().empty());
    EXPECT_FALSE(m_ui.m_pBtnACSSave->isEnabled());
    // The table still accepts the tick although no object is loaded, so the save below has
    // something on screen that it must not write.
    CheckAction(0, true);
    OxelGUIToolkitSim::Reset();
    m_pACSPage->OnBtnSave();
    // Neither a success nor a failure is reported: with no object the save ends silently.
    EXPECT_TRUE(Notices().empty());
    // Door 1 was the last object loaded and would be the one hit if the page had kept hold of it.
    EXPECT_FALSE(StoredOf(CACSEventConfig::ACS_DOOR, GuidOf("Door 1")).action.TriggerAlarmSound);
}
TEST_F(CACSEventPageSiteTest, AModuleOpenedAfterTheControllersWereCountedShowsTheTabAtTheEnd)
{
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    // Waiting for both controllers to be counted before the frame is built makes sure that it
    // can't depend on a count that changes later; it has to ask for the current one.
    ASSERT_TRUE(WaitFor([facade] { return facade->GetACSDeviceCount() == 2; }));
    // A second, complete frame beside the fixture's own, because the tab is decided while the
    // module is being built.
    Tessel::CEventManagement frame;
    auto* tabs = frame.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_GE(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1).toStdString(), "ACS Event");
}

TEST_F(CACSEventPageSiteTest, TheMonitorRowShowsOnlyWhileAWallDeviceIsReported)
{
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    // The answers are set on the shared facade and would reach later tests. The guard clears them
    // even when an assertion ends this one early.
    CScopeGuard restore([facade] { VistrelSim::ClearSupportAnswers(*facade); });
    const auto wall = [](int kind) { return static_cast<Device::DeviceCategory>(kind); };
    struct Step
    {
        std::list<Device::DeviceCategory> types;
        bool shown;
    };
    // One fitting category in the list is enough: {3, 1} shows the row through 1, while {2, 3} and
    // the empty list hide it. The steps alternate between hidden and shown, so the row has to
    // disappear again as well as appear.
    const Step steps[] = {
        {{}, false}, {{wall(4)}, true}, {{wall(2), wall(3)}, false}, {{wall(3), wall(1)}, true}, {{wall(1)}, true}};
    QTableWidget* table = m_ui.m_pTableWidgetACSLinks;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.types.size() << " kinds, shown " << step.shown);
        VistrelSim::SupportAnswers answers;
        answers.bAlarmHost = true;
        answers.bAccessControl = true;
        answers.types = step.types;
        VistrelSim::SetSupportAnswers(*facade, answers);
        // Called after each new set of answers, so that the page asks again and updates the rows.
        m_pACSPage->SetConfigItem();
        // The same five texts after every call show that repeated calls neither add rows nor
        // remove them; the row is just hidden.
        ASSERT_EQ(Texts(table).join(QLatin1Char('|')).toStdString(),
                  "Audio Warning|Email Linkage|Alarm AutoPreview|EMap Alarm|Warning on Monitor");
        EXPECT_EQ(!table->isRowHidden(4), step.shown);
        EXPECT_TRUE(table->isRowHidden(3)) << "no e-map plug-in in the test host";
    }
}
} // namespace
} // namespace tessel::test
