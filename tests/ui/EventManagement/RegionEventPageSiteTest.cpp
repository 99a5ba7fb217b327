// The arming region page over the demo site's alarm host: its zones in their group, the zone records read from
// and written to the simulated host, the relays and sirens its capability names, and the zone's client actions
// with its linked cameras kept by the zone.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RegionEventConfig.h"
#include "ui/resources/CheckedRegionModel.h"
#include "ui/resources/TreeViewWidget.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/EventManagement/ModelRows.h"
#include <PluginAPI/Plugin/IRegion.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QAbstractProxyModel>
#include <QtCore/QTextCodec>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>

namespace tessel::test
{
namespace
{
constexpr const char* kHostAddress = "192.0.2.51";
constexpr unsigned short kSitePort = 8000;
// Both commands reach one stored record: the page reads it with this command and writes it with
// the next. Kept() and Keep() go to the simulated host's copy under the read command, so a page's
// write shows up there too.
constexpr unsigned int kZoneRead = 1183;
constexpr unsigned int kZoneWrite = 1182;
// Item data roles under which the region tree and the camera tree hand out their ids. They have to
// match the models, or the lookups below find nothing.
constexpr int kRegionIDRole = 821;
constexpr int kCameraIDRole = 676;

// Walks the tree depth first and appends ids in the order first met. A row without an id is still
// descended into, since a group can hold cameras, and an id already in the list is skipped, so a
// camera that appears under two groups counts once.
void CameraIDs(const QAbstractItemModel* model, const QModelIndex& parent, std::vector<unsigned int>& ids)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        const QVariant id = index.data(kCameraIDRole);
        if (id.isValid() && std::find(ids.begin(), ids.end(), id.toUInt()) == ids.end())
        {
            ids.push_back(id.toUInt());
        }
        CameraIDs(model, index, ids);
    }
}

// Adds a live region page to the inherited site fixture. Cases drive the page through its slots
// and the widgets of m_ui, then check three places: the zone record on the simulated host, the
// event kept by the zone object, and the journal of library calls.
class CRegionEventPageSiteTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        CFacePageSiteTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check a
        // page would be built on a site that is not ready.
        if (HasFatalFailure())
        {
            return;
        }
        m_pRegionPage = std::make_unique<CRegionEventConfig>(m_ui, &m_frame);
        ASSERT_TRUE(WaitForZone("Front Door").isValid());
        // Every zone of the host is logged in and online before a case starts.
        ASSERT_TRUE(
            WaitFor([this] { return Zone("Help Call Point") != nullptr && Zone("Help Call Point")->IsOnline(); }));
        // Building the page and bringing the zones online already made calls; clearing here lets a
        // case count from zero.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
    }

    void TearDown() override
    {
        // The page works on the inherited m_ui and m_frame, so it has to go before the base
        // fixture takes them down.
        m_pRegionPage.reset();
        CFacePageSiteTest::TearDown();
    }

    // Polls the region tree until the name appears and gives back an invalid index if the wait
    // runs out; the wait's own result is dropped, so a caller that depends on the row must check
    // the index. The index belongs to the model as it is now and should not be kept across model
    // changes.
    QModelIndex WaitForZone(const QString& name)
    {
        QModelIndex found;
        WaitFor(
            [&]
            {
                found = FindRow(m_ui.m_pRegionTreeViewWidget->GetModel(), QModelIndex(), Qt::DisplayRole, name, true);
                return found.isValid();
            });
        return found;
    }

    // Looks once, without waiting, and goes from the tree row to the zone object by the region id
    // in the row. Gives nullptr while the row is absent or no client controller exists, which lets
    // SetUp poll it.
    IRegion* Zone(const QString& name)
    {
        const QModelIndex index =
            FindRow(m_ui.m_pRegionTreeViewWidget->GetModel(), QModelIndex(), Qt::DisplayRole, name, true);
        auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        return index.isValid() && facade != nullptr ? facade->GetRegionGroupMgrModel()->FindRegionInputByRegionInputID(
                                                          index.data(kRegionIDRole).toUInt())
                                                    : nullptr;
    }

    // Calls the page's slot directly instead of clicking in the tree. If the zone does not turn up
    // in time, the page receives an invalid index.
    void Choose(const QString& name) { m_pRegionPage->OnTreeIndexChanged(WaitForZone(name)); }

    void ChooseType(const QString& text)
    {
        const int row = m_ui.m_pComboBoxRegionType->findText(text);
        // An unknown text gives -1, which would clear the selection instead of choosing a type.
        // The ASSERT ends only this helper; the calling case runs on with a failure recorded.
        ASSERT_GE(row, 0) << text.toStdString();
        m_ui.m_pComboBoxRegionType->setCurrentIndex(row);
    }

    static QStringList Texts(const QComboBox* combo)
    {
        QStringList texts;
        for (int row = 0; row < combo->count(); ++row)
        {
            texts << combo->itemText(row);
        }
        return texts;
    }

    // Hidden rows are included, so visibility has to be checked separately with isRowHidden().
    // Every row needs an item in its first column, because the item is used without a null check.
    static QStringList Rows(const QTableWidget* table)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
        {
            texts << table->item(row, 0)->text();
        }
        return texts;
    }

    // Ticks the camera through the model's check state role, on the first row that carries its id,
    // so the groups above it need not be known.
    void CheckCamera(const std::string& name, bool checked = true)
    {
        QAbstractItemModel* model = m_ui.m_pTreeViewCameraLinkage->model();
        const QModelIndex index = FindRow(model, QModelIndex(), kCameraIDRole, CameraID(name));
        ASSERT_TRUE(index.isValid()) << name;
        model->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Copies the host's current record out, bypassing the page. A missing record, or one of
    // another size, comes back all zero, so a check on a field expected to be non-zero, such as
    // the name, also shows that a record was found.
    static tagDAXO_ALARMIN_PARAM Kept(int zone)
    {
        tagDAXO_ALARMIN_PARAM record;
        std::memset(&record, 0, sizeof(record));
        const auto bytes = DaxoSim::ChannelConfig(kHostAddress, kSitePort, kZoneRead, zone);
        if (bytes && bytes->size() == sizeof(record))
        {
            std::memcpy(&record, bytes->data(), sizeof(record));
        }
        return record;
    }

    // Stores the whole structure byte for byte, reserved bytes included. A page already showing
    // the zone does not learn of it, so call this before Choose().
    static void Keep(int zone, const tagDAXO_ALARMIN_PARAM& record)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        DaxoSim::SetChannelConfig(kHostAddress, kSitePort, kZoneRead, zone,
                                  std::vector<unsigned char>(bytes, bytes + sizeof(record)));
    }

    // Counts journal entries since the last Journal::Clear(). The command is searched with a
    // separator on both sides, so 1182 is not found inside a longer number such as 11820; it also
    // means that a command standing first or last among the arguments is not counted.
    static int Calls(const char* name, unsigned int command)
    {
        int calls = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == name && entry.args.find(", " + std::to_string(command) + ", ") != std::string::npos)
            {
                ++calls;
            }
        }
        return calls;
    }

    // Compares whole texts and searches every notice returned, not just the latest, so a match may
    // stem from an earlier save in the same case.
    bool Noticed(const std::string& text) const
    {
        const std::vector<std::string> notices = Notices();
        return std::find(notices.begin(), notices.end(), text) != notices.end();
    }

    // Accepts the copy dialog with the named zone ticked and only the given choices.
    void CopyTo(const QString& target, bool type, bool relays, bool sirens, bool actions, bool cameras)
    {
        // The action and the answer are queued before OnCopyto() opens the dialog, since they are
        // used while that call is still running. Values are captured by copy because the action
        // runs later. Accepting the dialog writes nothing to the host; the targets are written by
        // the next OnBtnSave().
        OxelGUIToolkitSim::PushAction(
            [=](QDialog& dialog)
            {
                auto* view = dialog.findChild<QAbstractItemView*>();
                ASSERT_NE(view, nullptr);
                QAbstractItemModel* model = view->model();
                // The view may show the regions through one or more proxies. Unwrapping them gives
                // the model whose indexes FindRow() and setData() use below; an index of a proxy
                // would not be valid there.
                while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
                {
                    model = proxy->sourceModel();
                }
                auto* regions = dynamic_cast<CCheckedRegionModel*>(model);
                ASSERT_NE(regions, nullptr);
                const QModelIndex row = FindRow(regions, QModelIndex(), Qt::DisplayRole, target, true);
                ASSERT_TRUE(row.isValid());
                regions->setData(row, Qt::Checked, Qt::CheckStateRole);
                // The object names do not tell what the boxes copy on this page, so this table is
                // the key: Enable carries the type, ArmSchedule the relays and ArmRegions the
                // sirens. All five are set explicitly, so no default tick can widen the copy.
                const std::pair<const char*, bool> boxes[] = {{"m_pCheckBoxEnable", type},
                                                              {"m_pCheckBoxArmSchedule", relays},
                                                              {"m_pCheckBoxArmRegions", sirens},
                                                              {"m_pCheckBoxLocalLinkage", actions},
                                                              {"m_pCheckBoxLinkCamera", cameras}};
                for (const auto& [name, checked] : boxes)
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    box->setChecked(checked);
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        m_pRegionPage->OnCopyto();
    }

    // Cases that need the host's capability read afresh destroy this page and build another on the
    // same m_ui.
    std::unique_ptr<CRegionEventConfig> m_pRegionPage;
};

TEST_F(CRegionEventPageSiteTest, AZoneShowsItsNameTypesRelaysSirensAndClientActions)
{
    Choose(QStringLiteral("Front Door"));

    EXPECT_TRUE(m_ui.m_pLabelRegion->text().endsWith(QStringLiteral(" Event Configuration")));
    EXPECT_EQ(m_ui.m_pEditRegionName->text().toStdString(), "Front Door");
    EXPECT_EQ(Texts(m_ui.m_pComboBoxRegionType).join(QLatin1Char('|')).toStdString(),
              "Instant Defence|Time Delay Control Defence|24 Hour No Sound Defence|No Defence");
    EXPECT_EQ(m_ui.m_pComboBoxRegionType->currentText().toStdString(), "Time Delay Control Defence");
    // Two relay ranges of 4 and 8 are numbered on: Relay1 ... Relay12, the last one relay byte 11.
    const QStringList relays = Rows(m_ui.m_pTableWidgetRegionLinkTrigger);
    // Has to stop the case on a mismatch, as front(), back() and item(11, 0) below rely on the
    // rows being there.
    ASSERT_EQ(relays.size(), 12);
    EXPECT_EQ(relays.front().toStdString(), "Relay1");
    EXPECT_EQ(relays.back().toStdString(), "Relay12");
    // The row's user data is the zero-based index into the record's relay bytes, one less than the
    // number in its label.
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkTrigger->item(11, 0)->data(Qt::UserRole).toInt(), 11);
    EXPECT_EQ(Rows(m_ui.m_pTableWidgetRegionLinkSiren).join(QLatin1Char('|')).toStdString(), "Siren1|Siren2");
    EXPECT_EQ(Rows(m_ui.m_pTableWidgetRegionLinkClient).mid(0, 4).join(QLatin1Char('|')).toStdString(),
              "Audio Warning|Email Linkage|Alarm AutoPreview|EMap Alarm");
    // No e-map plug-in in the test host.
    EXPECT_TRUE(m_ui.m_pTableWidgetRegionLinkClient->isRowHidden(3));
    ASSERT_GE(m_ui.m_pComboxRegionSound->count(), 1);
    EXPECT_EQ(m_ui.m_pComboxRegionSound->itemText(0).toStdString(), "CID Alarm Sound");
    EXPECT_EQ(m_ui.m_pComboxRegionSound->itemData(0).toInt(), 7);
    EXPECT_TRUE(m_ui.m_pBtnRegionSave->isEnabled());
    // Filling the widgets from the record must not count as an edit.
    EXPECT_FALSE(m_pRegionPage->IsChanged());
}

TEST_F(CRegionEventPageSiteTest, TheSilentTypeWithARelayAndTwoCamerasIsWrittenThenLinkedAndLogged)
{
    // Starts from the host's record and changes three fields, each for a different check after the
    // save: a siren link that the silent type must drop, a flag that must be cleared, and a
    // reserved byte that must survive.
    tagDAXO_ALARMIN_PARAM seeded = Kept(1);
    seeded.byAssociateSirenOut[1] = 1;
    seeded.byTypeFlag = 1;
    seeded.byRes4[0] = 0x5A; // carried through
    Keep(1, seeded);
    Choose(QStringLiteral("Front Door"));
    // Shows that the siren was ticked to begin with; otherwise the unticked state after the type
    // change would prove nothing.
    ASSERT_EQ(m_ui.m_pTableWidgetRegionLinkSiren->item(1, 0)->checkState(), Qt::Checked);

    ChooseType(QStringLiteral("24 Hour No Sound Defence"));
    EXPECT_FALSE(m_ui.m_pTableWidgetRegionLinkSiren->isEnabled());
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkSiren->item(1, 0)->checkState(), Qt::Unchecked);
    // Row 1 becomes byte 1 and row 11 becomes byte 11, the last relay of this host. Byte 0 is
    // checked later to catch a shift by one.
    m_ui.m_pTableWidgetRegionLinkTrigger->item(1, 0)->setCheckState(Qt::Checked);
    m_ui.m_pTableWidgetRegionLinkTrigger->item(11, 0)->setCheckState(Qt::Checked);
    CheckCamera(kEntrance);
    CheckCamera(kGate);
    m_ui.m_pTableWidgetRegionLinkClient->item(0, 0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(m_pRegionPage->IsChanged());
    Journal::Clear();

    m_pRegionPage->OnBtnSave();

    EXPECT_TRUE(Noticed("Save successful."));
    EXPECT_EQ(Calls("DAXO_SetDVRConfig", kZoneWrite), 1);
    // One record write carries type, name, relays and sirens. The cameras and client actions are
    // not looked for here but in the zone's event below.
    const tagDAXO_ALARMIN_PARAM kept = Kept(1);
    EXPECT_EQ(kept.byType, 7);
    EXPECT_EQ(kept.byTypeFlag, 0);
    EXPECT_EQ(kept.byRes4[0], 0x5A);
    EXPECT_EQ(kept.byAssociateAlarmOut[1], 1);
    EXPECT_EQ(kept.byAssociateAlarmOut[11], 1);
    EXPECT_EQ(kept.byAssociateAlarmOut[0], 0);
    EXPECT_EQ(kept.byAssociateSirenOut[1], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept.byName)), "Front Door");
    IRegion* zone = Zone("Front Door");
    ASSERT_NE(zone, nullptr);
    TriggerMultiCameraActionStruct actions;
    ASSERT_TRUE(zone->GetEvent(actions, Event::EventType(400)));
    EXPECT_TRUE(actions.TriggerAlarmSound);
    // The order in which the page collects the cameras is not part of the contract, so both lists
    // are sorted before they are compared.
    std::vector<unsigned int> cameras = actions.TriggerCameraIDs;
    std::sort(cameras.begin(), cameras.end());
    std::vector<unsigned int> expected = {CameraID(kEntrance), CameraID(kGate)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cameras, expected);
    // For this page the log entry carries the region id where the inherited helper's name speaks
    // of cameras.
    EXPECT_EQ(LoggedCameras(), std::vector<unsigned int>{zone->GetRegionID()});
    EXPECT_FALSE(m_pRegionPage->IsChanged());

    // Read again from the host and the zone.
    Choose(QStringLiteral("Back Door"));
    // Back Door comes in between so that the widgets take on another zone's values; what is
    // checked below then cannot be left over from the edits above.
    Choose(QStringLiteral("Front Door"));
    EXPECT_EQ(m_ui.m_pComboBoxRegionType->currentText().toStdString(), "24 Hour No Sound Defence");
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkTrigger->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(m_ui.m_pTableWidgetRegionLinkClient->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_FALSE(m_pRegionPage->IsChanged());
}

TEST_F(CRegionEventPageSiteTest, ASecondZoneOfTheHostReadsOnlyItsZoneRecord)
{
    Choose(QStringLiteral("Front Door"));
    // The first zone of the host may cause reads that serve the whole host. They are dropped here,
    // so the counts below belong to the second zone alone.
    Journal::Clear();
    Choose(QStringLiteral("Back Door"));
    EXPECT_EQ(Calls("DAXO_GetDVRConfig", kZoneRead), 1);
    EXPECT_EQ(Calls("DAXO_GetDVRConfig", 1100), 0);
}

// The zone's type is shown but locked, leaving the name as the part to edit. The save must then
// write the name and leave the type byte at 0.
TEST_F(CRegionEventPageSiteTest, TheHelpCallZoneKeepsItsTypeAndOnlyItsNameCounts)
{
    Choose(QStringLiteral("Help Call Point"));
    EXPECT_EQ(Texts(m_ui.m_pComboBoxRegionType).back().toStdString(), "Emergency Help Call Zone");
    EXPECT_EQ(m_ui.m_pComboBoxRegionType->currentText().toStdString(), "Emergency Help Call Zone");
    EXPECT_FALSE(m_ui.m_pComboBoxRegionType->isEnabled());
    EXPECT_FALSE(m_pRegionPage->IsChanged());

    // Twenty two-byte characters: cut at sixteen, the whole 32 bytes without a terminator.
    const QString longName(20, QChar(0x95E8));
    // Twenty characters of two bytes make 40, but the name field holds 32, so sixteen characters
    // fit exactly and none is split.
    m_ui.m_pEditRegionName->setText(longName);
    m_pRegionPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save successful."));
    const tagDAXO_ALARMIN_PARAM kept = Kept(8);
    EXPECT_EQ(kept.byType, 0);
    const QByteArray expected = QTextCodec::codecForName("GBK")->fromUnicode(longName.left(16));
    // Guards the byte comparison: it holds only if the codec turned each of the sixteen characters
    // into two bytes.
    ASSERT_EQ(expected.size(), 32);
    // Compared by length, not as a string, because a name that fills the field has no terminating
    // zero to stop at.
    EXPECT_EQ(std::memcmp(kept.byName, expected.constData(), 32), 0);
}

// One case walks both refusals and then the largest allowed choice: five cameras, none with the
// preview ticked, and finally four.
TEST_F(CRegionEventPageSiteTest, FiveCamerasOrAPreviewWithoutACameraAreRefusedAndNothingIsWritten)
{
    Choose(QStringLiteral("Hall Window"));
    QAbstractItemModel* model = m_ui.m_pTreeViewCameraLinkage->model();
    std::vector<unsigned int> all;
    CameraIDs(model, QModelIndex(), all);
    ASSERT_GE(all.size(), 5u);
    // Five distinct ids are one more than the limit of four. CameraIDs() drops repeats, so the
    // same camera cannot be counted twice here.
    all.resize(5);
    for (unsigned int id : all)
    {
        model->setData(FindRow(model, QModelIndex(), kCameraIDRole, id), Qt::Checked, Qt::CheckStateRole);
    }
    Journal::Clear();
    m_pRegionPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save failed! Maximum 4 cameras can be triggered."));
    EXPECT_EQ(Calls("DAXO_SetDVRConfig", kZoneWrite), 0);

    for (unsigned int id : all)
    {
        // Back to no camera at all, so that the preview ticked next, row 2 of the client table,
        // has nothing to show.
        model->setData(FindRow(model, QModelIndex(), kCameraIDRole, id), Qt::Unchecked, Qt::CheckStateRole);
    }
    m_ui.m_pTableWidgetRegionLinkClient->item(2, 0)->setCheckState(Qt::Checked);
    m_pRegionPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save failed. Please select the linkage Camera."));
    // The journal was not cleared between the two saves, so this zero covers both refusals.
    EXPECT_EQ(Calls("DAXO_SetDVRConfig", kZoneWrite), 0);

    // Exactly four is accepted, which fixes the limit as inclusive. The preview stays ticked and
    // now has cameras to go with it.
    for (const char* camera : {kEntrance, kReception, kGate, kOffice})
    {
        CheckCamera(camera);
    }
    m_pRegionPage->OnBtnSave();
    EXPECT_TRUE(Noticed("Save successful."));
    TriggerMultiCameraActionStruct actions;
    ASSERT_TRUE(Zone("Hall Window")->GetEvent(actions, Event::EventType(400)));
    EXPECT_EQ(actions.TriggerCameraIDs.size(), 4u);
}

TEST_F(CRegionEventPageSiteTest, AZoneWhoseRecordIsRefusedStaysDisabledAndIsNeverWritten)
{
    // Only the record of channel 3, Hall Window, is refused; reads of other zones still succeed.
    DaxoSim::FailConfigChannel(kZoneRead, 3, DaxoSim::kErrorRefused);
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kZoneRead); });
    // The device library's error is shown once the wait has ended.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Choose(QStringLiteral("Hall Window"));
    // The queued answer has been used up, which shows that the error dialog really appeared.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    // Reads work again from here on, so the save below is held back by the page's own state after
    // the failed load and not by a host that still refuses.
    DaxoSim::SucceedConfig(kZoneRead);
    EXPECT_FALSE(m_ui.m_pBtnRegionSave->isEnabled());
    EXPECT_FALSE(m_ui.m_pFrameContainerRegion->isEnabled());

    // Gives the save something to write. The slot is then called directly, so the page itself has
    // to refuse; the disabled button alone would not stop it.
    m_ui.m_pEditRegionName->setText(QStringLiteral("Renamed"));
    Journal::Clear();
    m_pRegionPage->OnBtnSave();
    EXPECT_EQ(Calls("DAXO_SetDVRConfig", kZoneWrite), 0);
    EXPECT_FALSE(Noticed("Save successful."));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Kept(3).byName)), "Hall Window");
}

TEST_F(CRegionEventPageSiteTest, ACopyOfTheRelaysAloneReplacesOnlyTheTargetsRelayBytes)
{
    Choose(QStringLiteral("Front Door"));
    m_ui.m_pTableWidgetRegionLinkTrigger->item(3, 0)->setCheckState(Qt::Checked);
    // The camera is ticked on the source but its box stays off in the copy, so it must not reach
    // the target.
    CheckCamera(kEntrance);
    m_ui.m_pTableWidgetRegionLinkClient->item(1, 0)->setCheckState(Qt::Checked);
    IRegion* target = Zone("Store Room");
    ASSERT_NE(target, nullptr);
    TriggerMultiCameraActionStruct own;
    own.TriggerCameraIDs = {CameraID(kOffice)};
    // The target gets a camera of its own first. That tells three outcomes apart afterwards: kept,
    // replaced by the source's Entrance camera, or emptied.
    ASSERT_TRUE(target->SetEvent(Event::EventType(400), own));

    // In the order of the parameters: relays and client actions are copied; type, sirens and
    // cameras are not.
    CopyTo(QStringLiteral("Store Room"), false, true, false, true, false);
    ASSERT_TRUE(m_pRegionPage->IsChanged());
    Journal::Clear();
    m_pRegionPage->OnBtnSave();

    EXPECT_TRUE(Noticed("Save successful."));
    const tagDAXO_ALARMIN_PARAM copied = Kept(5);
    EXPECT_EQ(copied.byAssociateAlarmOut[3], 1);
    EXPECT_EQ(copied.byType, 0); // the target's own type stays
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copied.byName)), "Store Room");
    // One write for Front Door itself and one for Store Room. Both zones are logged as well, hence
    // the two entries below.
    EXPECT_EQ(Calls("DAXO_SetDVRConfig", kZoneWrite), 2);
    TriggerMultiCameraActionStruct actions;
    ASSERT_TRUE(target->GetEvent(actions, Event::EventType(400)));
    // The actions and the cameras live in the same event structure, so copying the actions alone
    // has to merge: the e-mail flag comes from the source while the camera list stays the
    // target's.
    EXPECT_TRUE(actions.TriggerSendEmail);
    EXPECT_EQ(actions.TriggerCameraIDs, std::vector<unsigned int>{CameraID(kOffice)});
    EXPECT_EQ(LoggedCameras().size(), 2u);
}

TEST_F(CRegionEventPageSiteTest, ATargetWhoseRecordCannotBeReadIsNamedAndNotWritten)
{
    Choose(QStringLiteral("Front Door"));
    m_ui.m_pTableWidgetRegionLinkTrigger->item(0, 0)->setCheckState(Qt::Checked);
    CopyTo(QStringLiteral("Store Room"), true, true, true, false, false);
    // Set after the dialog was accepted, so the refusal meets the read of the target's record that
    // the save makes before it would write it.
    DaxoSim::FailConfigChannel(kZoneRead, 5, DaxoSim::kErrorRefused);
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kZoneRead); });
    Journal::Clear();
    m_pRegionPage->OnBtnSave();

    // The one write is the chosen zone's own: a target that fails does not hold back the source.
    EXPECT_EQ(Calls("DAXO_SetDVRConfig", kZoneWrite), 1);
    const std::vector<std::string> notices = Notices();
    ASSERT_FALSE(notices.empty());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix;
    // the name of the failed zone follows after the line break.
    EXPECT_EQ(notices.back().rfind("Arming Region Event Configuration Save failed! Error item:\n", 0), 0u);
    EXPECT_NE(notices.back().find("Store Room"), std::string::npos);
    EXPECT_EQ(LoggedCameras().size(), 1u);
}

// Each case pairs a host capability with a stored type for zone 3, then checks the list, the
// selection and whether a save of the name leaves the type alone.
TEST_F(CRegionEventPageSiteTest, TheTypeListFollowsTheHostsCapabilityAndTheZonesOwnType)
{
    struct Case
    {
        const char* entry; // the host's own capability entry; null keeps the table's
        int zoneType;      // the zone record's type
        const char* types; // the list as shown
        const char* current;
        bool listEnabled;
    };
    const Case cases[] = {
        // A type the host does not offer: no selection, the sirens stay usable.
        {nullptr, 5, "Instant Defence|Time Delay Control Defence|24 Hour No Sound Defence|No Defence", "", true},
        // No zone-type options: the list stays empty.
        {R"({"outputs": {"relayRanges": [[1, 4]], "siren": [1, 2]}, "alarmHost": {}})", 0, "", "", true},
        // The consult list names this zone (its number plus one).
        {R"({"outputs": {"siren": [1, 2]}, "alarmHost": {"zoneTypes": ["instantZone"], "consultZones": [4]}})", 0,
         "Instant Defence|Consult Zone", "Consult Zone", false},
    };
    const tagDAXO_ALARMIN_PARAM seeded = Kept(3);
    // Puts back both the capability entry and the record, even when an ASSERT ends the case in the
    // middle of the loop.
    CScopeGuard restore(
        [seeded]
        {
            CravelSim::ClearDeviceEntry(kHostAddress, kSitePort);
            Keep(3, seeded);
        });
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.types);
        if (each.entry != nullptr)
        {
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kHostAddress, kSitePort, each.entry));
        }
        // Built from the untouched copy on each pass, so the name "Hall" and the type written by
        // the previous pass do not carry over.
        tagDAXO_ALARMIN_PARAM record = seeded;
        record.byType = static_cast<std::uint8_t>(each.zoneType);
        Keep(3, record);
        // The page reads the capability once per login: a page of its own per case.
        m_pRegionPage.reset();
        // The old page is destroyed first. Assigning alone would construct the new one while the
        // old was still attached to the same widgets.
        m_pRegionPage = std::make_unique<CRegionEventConfig>(m_ui, &m_frame);
        Choose(QStringLiteral("Hall Window"));
        EXPECT_EQ(Texts(m_ui.m_pComboBoxRegionType).join(QLatin1Char('|')).toStdString(), each.types);
        EXPECT_EQ(m_ui.m_pComboBoxRegionType->currentText().toStdString(), each.current);
        EXPECT_EQ(m_ui.m_pComboBoxRegionType->isEnabled(), each.listEnabled);
        EXPECT_TRUE(m_ui.m_pTableWidgetRegionLinkSiren->isEnabled());
        // A zone that shows no type of its own keeps the one it has.
        m_ui.m_pEditRegionName->setText(QStringLiteral("Hall"));
        m_pRegionPage->OnBtnSave();
        // In the first case, type 5 has no entry in the list and the selection is empty, yet 5
        // must come back from the save; an index of -1 or a default of 0 must not replace it.
        EXPECT_EQ(Kept(3).byType, each.zoneType);
        // A later case with a null entry relies on the host being back on its table capability.
        CravelSim::ClearDeviceEntry(kHostAddress, kSitePort);
    }
}

// The siren table is disabled by a silent zone and belongs to m_ui, so that state could leak into
// the next zone. Each case shows the silent Server Room first and then a zone that must get its
// sirens back, with a listed, a consult or an empty type.
TEST_F(CRegionEventPageSiteTest, TheSirensOfAZoneFollowItsOwnTypeAfterASilentZone)
{
    struct Case
    {
        const char* entry; // the host's capability entry for the second zone; null keeps the table's
        const char* zone;
        const char* type; // the type the second zone shows
    };
    const Case cases[] = {
        {nullptr, "Help Call Point", "Emergency Help Call Zone"},
        {R"({"outputs": {"siren": [1, 2]}, "alarmHost": {"zoneTypes": ["instantZone", "24hourSlientZone"],
             "consultZones": [4]}})",
         "Hall Window", "Consult Zone"},
        // No zone-type options: nothing to select, nothing silent.
        {R"({"outputs": {"siren": [1, 2]}, "alarmHost": {}})", "Hall Window", ""},
        {nullptr, "Front Door", "Time Delay Control Defence"},
    };
    CScopeGuard restore([] { CravelSim::ClearDeviceEntry(kHostAddress, kSitePort); });
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.zone);
        // Server Room must load under the table's capability, which offers the silent type; an
        // entry left from the previous case could lack it.
        CravelSim::ClearDeviceEntry(kHostAddress, kSitePort);
        m_pRegionPage.reset();
        m_pRegionPage = std::make_unique<CRegionEventConfig>(m_ui, &m_frame);
        // The server room's record is of the silent type: its sirens cannot be linked.
        Choose(QStringLiteral("Server Room"));
        // These two establish the starting state. If the sirens were still enabled here, finding
        // them enabled later would say nothing.
        ASSERT_EQ(m_ui.m_pComboBoxRegionType->currentText().toStdString(), "24 Hour No Sound Defence");
        ASSERT_FALSE(m_ui.m_pTableWidgetRegionLinkSiren->isEnabled());

        if (each.entry != nullptr)
        {
            // Another host's capability: the page reads it once per login, so a page of its own.
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kHostAddress, kSitePort, each.entry));
            m_pRegionPage.reset();
            // The new page takes over widgets that the old one left disabled, so it has to enable
            // the siren table itself.
            m_pRegionPage = std::make_unique<CRegionEventConfig>(m_ui, &m_frame);
        }
        Choose(QString::fromLatin1(each.zone));
        EXPECT_EQ(m_ui.m_pComboBoxRegionType->currentText().toStdString(), each.type);
        EXPECT_TRUE(m_ui.m_pBtnRegionSave->isEnabled());
        EXPECT_TRUE(m_ui.m_pTableWidgetRegionLinkSiren->isEnabled());
        // An enabled table without rows would still leave nothing to link.
        EXPECT_GT(m_ui.m_pTableWidgetRegionLinkSiren->rowCount(), 0);
    }
}

// Each range is a flag saying whether it applies, followed by its lower and upper bound. The two
// counts are the rows expected from them.
struct RangeCase
{
    Cravel::NumberRange first;
    Cravel::NumberRange second;
    Cravel::NumberRange sirens;
    int relays;
    int sirenRows;
};

TEST(CRegionEventConfigCounts, RelayAndSirenRowsFollowTheRangesAndStopAtTheRecord)
{
    // The first row adds 4 and 8 to 12 relays. In the second, the ranges switched off add nothing,
    // leaving 4 and 0. In the third, 5 to 4 and 3 to 1 run backwards and count as empty, leaving 8
    // and 0. In the last, 800 relays and 20 sirens are cut to 512 and 8.
    const RangeCase cases[] = {
        {{true, 1, 4}, {true, 1, 8}, {true, 1, 2}, 12, 2},
        {{true, 1, 4}, {false, 1, 8}, {false, 1, 2}, 4, 0},
        {{true, 5, 4}, {true, 1, 8}, {true, 3, 1}, 8, 0},
        {{true, 1, 400}, {true, 1, 400}, {true, 1, 20}, 512, 8},
    };
    for (const RangeCase& each : cases)
    {
        Cravel::BasicCapability capability;
        capability.bRelayOutputs = true;
        capability.stRelayRange = each.first;
        capability.stRelayRange2 = each.second;
        capability.stSirenOutputs = each.sirens;
        EXPECT_EQ(CRegionEventConfig::RelayCount(capability), each.relays);
        EXPECT_EQ(CRegionEventConfig::SirenCount(capability), each.sirenRows);
    }
    // A valid range is given but the relay flag is left at its default, so the range must not
    // count.
    Cravel::BasicCapability none;
    none.stRelayRange = {true, 1, 4};
    EXPECT_EQ(CRegionEventConfig::RelayCount(none), 0);
}
TEST_F(CRegionEventPageSiteTest, TheMonitorRowIsAddedOnceForAWallDeviceAndShownOnlyWhileOneIsReported)
{
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    CScopeGuard restore([facade] { VistrelSim::ClearSupportAnswers(*facade); });
    // Replaces the controller's whole answer. The alarm host and access control flags stay on in
    // every report, so the device kinds are the only thing that varies between steps.
    const auto report = [facade](std::list<Device::DeviceCategory> types)
    {
        VistrelSim::SupportAnswers answers;
        answers.bAlarmHost = true;
        answers.bAccessControl = true;
        answers.types = std::move(types);
        VistrelSim::SetSupportAnswers(*facade, answers);
    };
    const auto wall = [](int kind) { return static_cast<Device::DeviceCategory>(kind); };

    // A page made before any wall device was reported.
    report({});
    m_pRegionPage.reset();
    CCheckTableWidgetEx* table = m_ui.m_pTableWidgetRegionLinkClient;
    // The table outlives the page and still holds the rows added by the fixture's page. Emptying
    // it makes the new page fill it from scratch.
    table->setRowCount(0);
    m_pRegionPage = std::make_unique<CRegionEventConfig>(m_ui, &m_frame);
    ASSERT_EQ(Rows(table).join(QLatin1Char('|')).toStdString(),
              "Audio Warning|Email Linkage|Alarm AutoPreview|EMap Alarm");
    // A repeated call without a wall device must neither double the four rows nor add the fifth.
    m_pRegionPage->SetConfigItem();
    EXPECT_EQ(table->rowCount(), 4);

    struct Step
    {
        std::list<Device::DeviceCategory> types;
        bool shown;
    };
    // Kinds 1 and 4 bring the row out, while 2 and 3 do not, even together. The repeated first
    // step checks that the row is not added twice, and the empty last step that it is hidden
    // again.
    const Step steps[] = {
        {{wall(1)}, true}, {{wall(1)}, true}, {{wall(2), wall(3)}, false}, {{wall(4)}, true}, {{}, false}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.types.size() << " kinds, shown " << step.shown);
        report(step.types);
        // Reporting alone does not touch the table; the page asks for the device kinds when this
        // is called.
        m_pRegionPage->SetConfigItem();
        // The text list has five rows in every step, including those where the last is hidden:
        // once added, the row is hidden and shown, not removed, so row index 4 stays valid for the
        // checks below.
        ASSERT_EQ(Rows(table).join(QLatin1Char('|')).toStdString(),
                  "Audio Warning|Email Linkage|Alarm AutoPreview|EMap Alarm|Warning on Monitor");
        EXPECT_FALSE(table->GetCheckState(4, 0));
        EXPECT_EQ(!table->isRowHidden(4), step.shown);
        // No e-map plug-in in the test host.
        EXPECT_TRUE(table->isRowHidden(3));
    }
}
} // namespace
} // namespace tessel::test
