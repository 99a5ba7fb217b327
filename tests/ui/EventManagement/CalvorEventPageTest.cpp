// The alarm-panel event page over a fake alarm-panel manager (the demo site has none, and the frame offers the
// page nowhere): panels and their zones in the tree, the one event of each kind, the client actions kept by the
// manager's objects and the copy to objects of the same kind.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/CalvorEventConfig.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"

#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/ui/EventManagement/ModelRows.h"

#include <OxelGUIToolkit/Sim.h>

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>

#include <algorithm>
#include <memory>

namespace tessel::test
{
namespace
{
// Panel 5 has zones 1 and 2, panel 6 has zone 3. Zone keys run on across the panels, so the zone
// with key k is m_zones[k - 1].
class CCalvorEventPageTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        CFacePageSiteTest::SetUp();
        // A fatal failure in the base's SetUp leaves only that function, so without this check the
        // page would be built on a half-made site.
        if (HasFatalFailure())
        {
            return;
        }
        m_calvor.AddDevice(5).strDeviceName = "Panel 5";
        m_calvor.AddDevice(6).strDeviceName = "Panel 6";
        const std::pair<unsigned int, const char*> zones[] = {{5, "Lid 1"}, {5, "Lid 2"}, {6, "Lid 3"}};
        unsigned int key = 1;
        for (const auto& [panel, name] : zones)
        {
            auto zone = m_calvor.AddZone(panel, key);
            zone->stRecord.strRegionGUID = "zone-" + std::to_string(key);
            zone->stRecord.strRegionName = name;
            m_zones.push_back(zone);
            ++key;
        }
        // Must come before the page is built: the constructor already lists the panels and loads
        // the first one.
        CInterfaceSet::Instance()->SetIAbstractCalvorDeviceManager(&m_calvor);
        m_pCalvorPage = std::make_unique<CCalvorEventConfig>(m_ui, &m_frame);
        // Last, so that dialogs or notices from building the page are not taken for those of a
        // test.
        OxelGUIToolkitSim::Reset();
    }

    // The page goes while the manager is still registered, then the manager is withdrawn, and only
    // then is its outstanding count read. The base, which owns the form, is taken down at the end.
    void TearDown() override
    {
        m_pCalvorPage.reset();
        CInterfaceSet::Instance()->SetIAbstractCalvorDeviceManager(nullptr);
        EXPECT_EQ(m_calvor.Outstanding(), 0u);
        CFacePageSiteTest::TearDown();
    }

    QAbstractItemModel* Tree() const { return m_ui.m_pCalvorDeviceTreeViewWidget->GetModel(); }

    // Finds the row by its shown text at any depth and calls the page's slot directly, without a
    // selection in the view. The assertion leaves only this helper; the calling test goes on.
    void Choose(const QString& name)
    {
        const QModelIndex index = FindRow(Tree(), QModelIndex(), Qt::DisplayRole, name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        m_pCalvorPage->OnTreeIndexChanged(index);
    }

    // Rows are positions in the table of client actions: row 0 is the alarm sound and row 2 the
    // video, as the saved events show.
    void CheckAction(int row, bool checked)
    {
        m_ui.m_pTableWidgetCalvorLinks->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

    void ChooseCamera(const std::string& name)
    {
        CGroupComboBox* combo = m_ui.m_pComboBox_TriggerCamera_Calvor;
        // The model keeps the camera number under role 676, so the row is found by number and not
        // by its text.
        const QModelIndex index = FindRow(combo->LocationModel(), QModelIndex(), 676, CameraID(name));
        ASSERT_TRUE(index.isValid()) << name;
        combo->SetCurrentIndex(index);
    }

    // Looks for the text among all notices, so others beside it do not disturb.
    bool Noticed(const std::string& text) const
    {
        const std::vector<std::string> notices = Notices();
        return std::find(notices.begin(), notices.end(), text) != notices.end();
    }

    // Chooses a target in the copy dialog but writes nothing to it; that happens in the next
    // OnBtnSave. When offered is given, it receives the names the dialog lists.
    void CopyTo(const QString& target, bool actions, bool camera, QStringList* offered = nullptr)
    {
        // Queued before OnBtnCopy opens the dialog, because the test gets no control back while
        // that call runs. The captures are copies, including the pointer offered, which must stay
        // valid until the call returns.
        OxelGUIToolkitSim::PushAction(
            [=](QDialog& dialog)
            {
                auto* view = dialog.findChild<QAbstractItemView*>();
                ASSERT_NE(view, nullptr);
                QAbstractItemModel* model = view->model();
                if (offered != nullptr)
                {
                    for (int row = 0; row < model->rowCount(); ++row)
                    {
                        *offered << model->index(row, 0).data().toString();
                    }
                }
                const QModelIndex row = FindRow(model, QModelIndex(), Qt::DisplayRole, target);
                ASSERT_TRUE(row.isValid()) << target.toStdString();
                model->setData(row, Qt::Checked, Qt::CheckStateRole);
                const std::pair<const char*, bool> boxes[] = {{"m_pCheckBoxLocalLinkage", actions},
                                                              {"m_pCheckBoxLinkCamera", camera}};
                for (const auto& [name, checked] : boxes)
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    // Both boxes must start ticked; only then are they set as the test wants.
                    EXPECT_TRUE(box->isChecked()) << name;
                    box->setChecked(checked);
                }
            });
        // The answer given to the dialog once the action has made its choices.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        m_pCalvorPage->OnBtnCopy();
    }

    // Returns a copy made under the panel's lock. A panel with no stored device event yields a
    // default one, so a missing write shows up as unset actions.
    TriggerActionStruct PanelEvent(unsigned int panel)
    {
        auto data = m_calvor.Panel(panel);
        std::lock_guard<std::mutex> lock(data->eventMutex);
        const auto found = data->mapEvents.find(CCalvorEventConfig::kDeviceEvent);
        return found != data->mapEvents.end() ? found->second : TriggerActionStruct();
    }

    // Declared before the page, so it outlives the page even if TearDown is not reached.
    CFakeCalvorDeviceManager m_calvor{"calvor"};
    std::vector<std::shared_ptr<FakeRegionData>> m_zones;
    std::unique_ptr<CCalvorEventConfig> m_pCalvorPage;
};

TEST_F(CCalvorEventPageTest, ThePanelsAndTheirZonesAreListedAndTheFirstPanelIsLoadedAtOnce)
{
    ASSERT_EQ(Tree()->rowCount(), 2);
    EXPECT_EQ(Tree()->index(0, 0).data().toString().toStdString(), "Panel 5");
    EXPECT_EQ(Tree()->rowCount(Tree()->index(0, 0)), 2);
    EXPECT_EQ(Tree()->rowCount(Tree()->index(1, 0)), 1);
    EXPECT_EQ(m_pCalvorPage->ObjectID(), 5u);
    EXPECT_EQ(m_pCalvorPage->EventType(), CCalvorEventConfig::kDeviceEvent);
    EXPECT_EQ(m_ui.m_pLabelCalvor->text().toStdString(), "Panel 5 Event Configuration");
    EXPECT_EQ(m_ui.m_pComboBoxCalvorMinorEventType->currentText().toStdString(), "Device Event");
    // Re-shown, not chosen: the e-map row is only hidden.
    EXPECT_EQ(m_ui.m_pTableWidgetCalvorLinks->rowCount(), 4);
    EXPECT_TRUE(m_ui.m_pTableWidgetCalvorLinks->isRowHidden(3));
    const QComboBox* sounds = m_ui.m_pComboxAlarmSound_Calvor;
    // Fatal, as the text at index 2 is read next.
    ASSERT_GE(sounds->count(), 3);
    EXPECT_EQ(sounds->itemText(2).toStdString(), "Other Alarm Sound");
    EXPECT_EQ(sounds->findText(QStringLiteral("Access control Alarm Sound")), -1);
}

TEST_F(CCalvorEventPageTest, EachKindShowsItsOneEventAndSavesItsActions)
{
    const unsigned int gate = CameraID(kGate);
    struct Case
    {
        const char* object;
        int kind;
        unsigned int id;
        int event;
        const char* text;
    };
    // The numbers are written out and not taken from the constants, so a change to a stored event
    // number fails here. Neither row is the panel loaded at the start, so both are real changes of
    // object.
    const Case cases[] = {
        {"Lid 3", CCalvorEventConfig::CALVOR_ZONE, 3, 6500, "Lid Open"},
        {"Panel 6", CCalvorEventConfig::CALVOR_DEVICE, 6, 2613, "Device Event"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.object);
        Choose(test.object);
        EXPECT_EQ(m_pCalvorPage->MajorType(), test.kind);
        EXPECT_EQ(m_pCalvorPage->ObjectID(), test.id);
        EXPECT_EQ(m_pCalvorPage->EventType(), test.event);
        ASSERT_EQ(m_ui.m_pComboBoxCalvorMinorEventType->count(), 1);
        EXPECT_EQ(m_ui.m_pComboBoxCalvorMinorEventType->currentText().toStdString(), test.text);
        // Without the e-map plug-in a chosen object has no e-map row at all.
        EXPECT_EQ(m_ui.m_pTableWidgetCalvorLinks->rowCount(), 3);

        CheckAction(0, true);
        CheckAction(2, true);
        ChooseCamera(kGate);
        m_ui.m_pComboxAlarmSound_Calvor->setCurrentIndex(m_ui.m_pComboxAlarmSound_Calvor->findData(6u));
        ASSERT_TRUE(m_pCalvorPage->IsChanged());
        OxelGUIToolkitSim::Reset();
        m_pCalvorPage->OnBtnSave();
        EXPECT_TRUE(Noticed("Save successful."));
        // After a save the stored values are the new basis for comparison.
        EXPECT_FALSE(m_pCalvorPage->IsChanged());
        if (test.kind == CCalvorEventConfig::CALVOR_ZONE)
        {
            // Index 2 is the zone with key 3. A zone keeps a list of cameras where a panel keeps a
            // single one, hence the two structures.
            const TriggerMultiCameraActionStruct& kept = m_zones[2]->mapEvents.at(test.event);
            EXPECT_TRUE(kept.TriggerAlarmSound);
            EXPECT_TRUE(kept.TriggerVideo);
            EXPECT_EQ(kept.TriggerSoundID, 6u);
            EXPECT_EQ(kept.TriggerCameraIDs, std::vector<unsigned int>{gate});
        }
        else
        {
            const TriggerActionStruct kept = PanelEvent(test.id);
            EXPECT_TRUE(kept.TriggerAlarmSound);
            EXPECT_TRUE(kept.TriggerVideo);
            EXPECT_EQ(kept.TriggerCameraID, gate);
        }
    }
}

TEST_F(CCalvorEventPageTest, AnInvalidChoiceDisablesThePageButKeepsTheObject)
{
    Choose(QStringLiteral("Lid 1"));
    // Losing the choice locks the save button but leaves zone 1 as the object, with nothing
    // counted as changed.
    m_pCalvorPage->OnTreeIndexChanged(QModelIndex());
    EXPECT_FALSE(m_ui.m_pBtnCalvorSave->isEnabled());
    EXPECT_EQ(m_pCalvorPage->ObjectID(), 1u);
    EXPECT_FALSE(m_pCalvorPage->IsChanged());
}

TEST_F(CCalvorEventPageTest, ARefusedWriteOrAnUnreadableCopyTargetIsASaveFailure)
{
    TriggerActionStruct stored;
    stored.TriggerTVWall = true;
    stored.TriggerSendEmail = true;
    stored.TriggerCameraID = CameraID(kEntrance);
    // The target starts with TV wall, e-mail and the entrance camera, so each copied or kept part
    // can be told apart from the source's sound and gate camera.
    m_calvor.Panel(6)->mapEvents[CCalvorEventConfig::kDeviceEvent] = stored;
    struct Case
    {
        const char* name;
        bool panelRefuses;
        bool targetRefuses;
        bool actions;
        bool camera;
    };
    const Case cases[] = {
        {"camera alone", false, false, false, true},
        {"client actions keep the target's TV wall", false, false, true, false},
        {"the target cannot be read", false, true, true, true},
        {"the panel refuses", true, false, true, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_calvor.Panel(5)->bEventAnswer = !test.panelRefuses;
        m_calvor.Panel(6)->bEventAnswer = !test.targetRefuses;
        // The counter runs on through the rows, so the refused row compares with its value before
        // the save.
        const int writesBefore = m_calvor.Panel(6)->iSetEventCount;
        // The detour over a zone makes choosing Panel 5 a change of object in each row, also when
        // it was shown already.
        Choose(QStringLiteral("Lid 1"));
        Choose(QStringLiteral("Panel 5"));
        CheckAction(0, true);
        ChooseCamera(kGate);
        QStringList offered;
        CopyTo(QStringLiteral("Panel 6"), test.actions, test.camera, &offered);
        // Neither the source itself nor any zone is offered, which leaves one panel.
        EXPECT_EQ(offered.join(QLatin1Char('|')).toStdString(), "Panel 6");
        OxelGUIToolkitSim::Reset();
        m_pCalvorPage->OnBtnSave();
        const bool fails = test.panelRefuses || test.targetRefuses;
        EXPECT_TRUE(Noticed(fails ? "Save failed." : "Save successful."));
        m_calvor.Panel(6)->bEventAnswer = true;
        const TriggerActionStruct copied = PanelEvent(6);
        // An unreadable target is not written at all, since its kept parts, such as the TV wall,
        // could not be carried over.
        if (test.targetRefuses)
        {
            EXPECT_EQ(m_calvor.Panel(6)->iSetEventCount, writesBefore);
            continue;
        }
        // With the camera alone the target gets the gate camera and keeps e-mail on and sound off.
        // With the actions alone it keeps the entrance camera, gains the sound and loses the
        // e-mail, which the source has off. The row in which Panel 5 refuses expects the same: its
        // failure does not stop the copy to Panel 6.
        EXPECT_EQ(copied.TriggerCameraID, test.camera ? CameraID(kGate) : CameraID(kEntrance));
        EXPECT_EQ(copied.TriggerAlarmSound, test.actions);
        EXPECT_EQ(copied.TriggerSendEmail, !test.actions);
        EXPECT_TRUE(copied.TriggerTVWall);
        // Puts the target back for the next row; the refused row skips this because nothing was
        // written.
        m_calvor.Panel(6)->mapEvents[CCalvorEventConfig::kDeviceEvent] = stored;
    }
}
TEST_F(CCalvorEventPageTest, AZoneTargetKeepsItsOwnCamerasUnlessTheCameraIsCopied)
{
    const unsigned int gate = CameraID(kGate);
    const unsigned int entrance = CameraID(kEntrance);
    struct Case
    {
        const char* name;
        bool actions;
        bool camera;
        std::vector<unsigned int> cameras;
    };
    // Copying the camera replaces the target's list and does not merge it: {gate, entrance}
    // becomes {entrance}.
    const Case cases[] = {
        {"client actions alone", true, false, {gate, entrance}},
        {"linked camera alone", false, true, {entrance}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        TriggerMultiCameraActionStruct source;
        source.TriggerAlarmSound = true;
        source.TriggerSoundID = 6;
        source.TriggerCameraIDs = {entrance};
        // Written straight into the zone, so it must come before the zone is chosen, which is when
        // the page reads it.
        m_zones[0]->mapEvents[CCalvorEventConfig::kZoneEvent] = source;
        TriggerMultiCameraActionStruct target;
        target.TriggerSendEmail = true;
        target.TriggerTVWall = true;
        target.TriggerCameraIDs = {gate, entrance};
        m_zones[1]->mapEvents[CCalvorEventConfig::kZoneEvent] = target;
        // Going to Lid 2 first makes the page load Lid 1 afresh, also in the second row, where it
        // was already shown.
        Choose(QStringLiteral("Lid 2"));
        Choose(QStringLiteral("Lid 1"));

        CopyTo(QStringLiteral("Lid 2"), test.actions, test.camera);
        OxelGUIToolkitSim::Reset();
        // Nothing was edited on Lid 1 itself, so the pending copy alone has to be enough for a
        // save.
        m_pCalvorPage->OnBtnSave();
        EXPECT_TRUE(Noticed("Save successful."));

        const TriggerMultiCameraActionStruct& copied = m_zones[1]->mapEvents.at(CCalvorEventConfig::kZoneEvent);
        EXPECT_EQ(copied.TriggerCameraIDs, test.cameras);
        EXPECT_EQ(copied.TriggerAlarmSound, test.actions);
        EXPECT_EQ(copied.TriggerSendEmail, !test.actions);
        // The TV wall is on in the target and off in the source, yet it survives both kinds of
        // copy.
        EXPECT_TRUE(copied.TriggerTVWall);
    }
}
} // namespace
} // namespace tessel::test
