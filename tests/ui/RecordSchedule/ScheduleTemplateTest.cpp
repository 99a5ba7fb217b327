/*
 * Drives the template controller through scripted dialogs and checks three results: what the
 * dialog shows, what lands in the store's custom-schedule cache and what reaches the database. The
 * script has to be queued before ShowScheduleTemplateDlg is called, first an action that works on
 * the open dialog and then the answer that ends it. AnswerNext queues the usual pair and leaves a
 * snapshot in m_opened, while tests that edit or click push an action of their own. The simulator
 * is reset around each test so that no queued step reaches the next one.
 */
#include "ui/RecordSchedule/ScheduleTemplate.h"

#include "tests/ui/RecordSchedule/ScheduleStoreTest.h"

#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/PushButton.h>
#include <OxelGUIToolkit/ScheduleWidget.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace Tessel::test
{
namespace
{
using OxelGUIToolkit::ScheduleWidget;
using OxelGUIToolkit::WeekSchedule;
using OxelGUIToolkitSim::Answer;
using ::testing::ElementsAre;

CScheduleDbMgr* Store()
{
    return CScheduleDbMgr::Instance();
}

// What a scripted dialog showed first.
struct Opened
{
    // The segment kinds its legend offers, and the days it edits.
    QStringList offered;
    int days = 0;
    // Starts at -1, which none of the tests expects, so a template index that was never read
    // cannot pass for a real one.
    int current = -1;
    WeekSchedule shown;
    int maxItems = 0;
    int templates = 0;
};

// Matches the exact caption and returns the first hit, or null when no button carries it; callers
// assert on the result before they click.
QPushButton* ButtonOf(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        if (button->text() == text)
        {
            return button;
        }
    }
    return nullptr;
}

// Holds the page, the controller built on it and the snapshot of the last dialog. The page is the
// only one of these that the fixture frees itself.
class ScheduleTemplateTest : public CScheduleStoreTest
{
protected:
    void SetUp() override
    {
        CScheduleStoreTest::SetUp();
        OxelGUIToolkitSim::Reset();
        m_page = std::make_unique<QWidget>();
        m_controller = new CScheduleTemplate(m_page.get());
    }
    void TearDown() override
    {
        // The page goes first, while the simulator and the template configuration that the base
        // class takes down are still there.
        m_page.reset();
        OxelGUIToolkitSim::Reset();
        CScheduleStoreTest::TearDown();
    }

    // The next dialog records what it shows, then takes `answer`.
    void AnswerNext(Answer answer)
    {
        // The action runs later, inside ShowScheduleTemplateDlg, so it captures only the fixture
        // and no locals of this method.
        OxelGUIToolkitSim::PushAction(
            [this](QDialog& dialog)
            {
                auto* pSchedule = qobject_cast<ScheduleWidget*>(&dialog);
                // A failed assertion here leaves only the lambda, not the test. m_opened then
                // stays empty, which is why tests assert has_value() after the dialog.
                ASSERT_NE(pSchedule, nullptr);
                Opened opened;
                for (QLabel* pLabel : dialog.findChildren<QLabel*>())
                {
                    if (QStringList{"Continuous", "Event", "Command"}.contains(pLabel->text()))
                    {
                        opened.offered.append(pLabel->text());
                    }
                }
                // The day choice is the longest list but the templates' (the segment rows offer their kinds).
                for (QComboBox* pCombo : dialog.findChildren<QComboBox*>())
                {
                    if (pCombo->objectName() != QStringLiteral("m_pTemplateCombo"))
                    {
                        // With segment rows offering three kinds and a day choice of eight
                        // entries, the maximum is 8. The template chooser is left out because its
                        // twelve entries would win.
                        opened.days = std::max(opened.days, pCombo->count());
                    }
                }
                opened.current = pSchedule->GetCurrentTemplate();
                opened.shown = pSchedule->GetRecordParameters();
                opened.maxItems = pSchedule->GetMaxItemNum();
                QList<WeekSchedule> templates;
                QList<bool> modified;
                pSchedule->GetModifiedTempData(templates, modified);
                opened.templates = templates.size();
                // Assigned as the last step, so a snapshot exists only when the whole action ran.
                m_opened = opened;
            });
        OxelGUIToolkitSim::PushAnswer(answer);
    }

    // Counts the dialogs since the last simulator reset, which SetUp does for each test.
    int DialogsShown() const
    {
        return static_cast<int>(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size());
    }

    std::unique_ptr<QWidget> m_page;
    CScheduleTemplate* m_controller = nullptr;
    std::optional<Opened> m_opened;
};

TEST_F(ScheduleTemplateTest, OutOfRangeTypesAndIndexesOpenNothing)
{
    // A dialog opened by mistake would be confirmed and counted, and would not find the script
    // empty.
    OxelGUIToolkitSim::AnswerAllWith(Answer::Confirm);
    Store()->GetAllTemplateNames(CScheduleDbMgr::MotionSchedule);
    // Type 21 is the key of the storage server's custom schedule and opens no dialog. Index 11 is
    // one past the eleven stored templates, 0 to 10, and 999 lies just below 1000, the index of
    // the custom schedule.
    const struct
    {
        int type;
        int index;
    } cases[] = {{21, 0}, {0, 11}, {0, -1}, {-1, 0}, {5, 999}};
    for (const auto& c : cases)
    {
        m_controller->ShowScheduleTemplateDlg(static_cast<CScheduleDbMgr::ScheduleType>(c.type), c.index, false, 8);
    }
    EXPECT_EQ(DialogsShown(), 0);
    // Asking for the motion names above made motion the current type; a refused call must not
    // switch it.
    EXPECT_EQ(Store()->CurrentScheduleType(), CScheduleDbMgr::MotionSchedule);
    EXPECT_TRUE(Store()->m_templateMaps.isEmpty());
}

// Recording offers its three segment kinds, snapshots two and every event schedule the event kind only; the
// holiday flag adds the eighth day.
TEST_F(ScheduleTemplateTest, TheDialogOffersTheSegmentKindsAndDaysOfItsSchedule)
{
    const struct
    {
        CScheduleDbMgr::ScheduleType type;
        bool holiday;
        QStringList offered;
        int days;
    } cases[] = {
        {CScheduleDbMgr::RecordSchedule, true, {"Continuous", "Event", "Command"}, 8},
        {CScheduleDbMgr::SnapshotSchedule, false, {"Continuous", "Event"}, 7},
        {CScheduleDbMgr::MotionSchedule, true, {"Event"}, 8},
        {CScheduleDbMgr::UnattendedBaggageSchedule, false, {"Event"}, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Without this, a case whose dialog never opened would be judged by the snapshot of the
        // case before.
        m_opened.reset();
        AnswerNext(Answer::Cancel);
        m_controller->ShowScheduleTemplateDlg(c.type, 0, c.holiday, 8);
        ASSERT_TRUE(m_opened.has_value());
        EXPECT_EQ(m_opened->offered, c.offered);
        EXPECT_EQ(m_opened->days, c.days);
        // The schedule has an entry for each day, also for days without segments, so its size
        // follows the holiday flag.
        EXPECT_EQ(m_opened->shown.size(), c.days);
    }
}

TEST_F(ScheduleTemplateTest, TheDialogOpensOnTheGivenTemplateWithTheTypesTemplates)
{
    AnswerNext(Answer::Confirm);
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::SnapshotSchedule, 2, true, 4);
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->current, 2);
    EXPECT_EQ(m_opened->maxItems, 4);
    // The eleven stored templates and the custom one.
    EXPECT_EQ(m_opened->templates, 12);
    EXPECT_EQ(m_opened->shown, Store()->GetTemplateDataByType(CScheduleDbMgr::SnapshotSchedule, 2, true));
    EXPECT_EQ(Store()->CurrentScheduleType(), CScheduleDbMgr::SnapshotSchedule);
    // Accepted on a stored template: the custom-schedule cache is left alone.
    EXPECT_TRUE(Store()->m_templateMaps.isEmpty());
    EXPECT_EQ(DialogsShown(), 1);
}

TEST_F(ScheduleTemplateTest, TheCustomIndexShowsTheCachedScheduleOfTheType)
{
    // Only one day is present, so the comparison below also shows that the dialog hands the cached
    // schedule back without filling in the other days.
    const WeekSchedule cached{{0, {Segment(QTime(1, 0), QTime(2, 0), 2)}}};
    Store()->SetTemplateMap(CScheduleDbMgr::MotionSchedule, cached);

    AnswerNext(Answer::Cancel);
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::MotionSchedule, 1000, false, 8);
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->current, 1000);
    EXPECT_EQ(m_opened->shown, cached);

    m_opened.reset();
    AnswerNext(Answer::Cancel);
    // Nothing is cached for this type. The dialog still opens on the custom index, but empty, and
    // must not show the motion schedule cached above.
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::TamperSchedule, 1000, false, 8);
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->current, 1000);
    EXPECT_TRUE(m_opened->shown.isEmpty());
    // Cancelled: nothing cached.
    EXPECT_FALSE(Store()->m_templateMaps.contains(CScheduleDbMgr::TamperSchedule));
}

TEST_F(ScheduleTemplateTest, AnAcceptedCustomScheduleGoesUnderItsTypeOrTheStorageServerKey)
{
    const WeekSchedule edited{{2, {Segment(QTime(3, 0), QTime(4, 0), 1)}}};
    // The operator edits the custom schedule in the dialog, then confirms.
    auto editAndConfirm = [&edited]
    {
        // Passing kCustomTemplate makes the edit count as the custom schedule, the one whose
        // acceptance goes to the cache.
        OxelGUIToolkitSim::PushAction(
            [&edited](QDialog& dialog)
            { static_cast<ScheduleWidget&>(dialog).SetRecordParameters(edited, OxelGUIToolkit::kCustomTemplate); });
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    };

    editAndConfirm();
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::MotionSchedule, 1000, false, 8);
    EXPECT_EQ(Store()->m_templateMaps.value(CScheduleDbMgr::MotionSchedule), edited);

    // The storage server's custom schedule: shown even though another index is asked for, kept under 21.
    const WeekSchedule server{{0, {Segment(QTime(5, 0), QTime(6, 0), 3)}}};
    // This applies to one dialog only: it overrides the index 1 passed below and redirects the
    // accepted schedule to the storage server's key.
    m_controller->UseCustomTemplate(server);
    AnswerNext(Answer::Confirm);
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, 1, false, 8);
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->current, 1000);
    EXPECT_EQ(m_opened->shown, server);
    EXPECT_EQ(Store()->m_templateMaps.value(CScheduleDbMgr::StorageServerRecordSchedule), server);
    EXPECT_FALSE(Store()->m_templateMaps.contains(CScheduleDbMgr::RecordSchedule));

    // The next dialog follows the normal rules again.
    m_opened.reset();
    AnswerNext(Answer::Confirm);
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, 1, false, 8);
    ASSERT_TRUE(m_opened.has_value());
    EXPECT_EQ(m_opened->current, 1);
    EXPECT_FALSE(Store()->m_templateMaps.contains(CScheduleDbMgr::RecordSchedule));
}

TEST_F(ScheduleTemplateTest, RenamingATemplateStoresItAndSignalsTheDialogsType)
{
    // A list, not a flag, so that a second signal for the same rename would also fail the test.
    std::vector<int> signalled;
    QObject::connect(m_controller, &CScheduleTemplate::SignalUpdateTempName,
                     [&signalled](CScheduleDbMgr::ScheduleType type) { signalled.push_back(type); });
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("m_pScheduleName"));
            ASSERT_NE(pName, nullptr);
            pName->setText(QStringLiteral("Night"));
            QPushButton* pSave = ButtonOf(dialog, QStringLiteral("Save Template"));
            ASSERT_NE(pSave, nullptr);
            pSave->click();
        });
    // The click on the save button has already stored the name, so cancelling the dialog does not
    // take it back.
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::MotionSchedule, 3, false, 8);

    EXPECT_THAT(signalled, ElementsAre(CScheduleDbMgr::MotionSchedule));
    // Motion schedules are plan type 2 in the database, and template numbers start at 1, so index
    // 3 is template number 4.
    EXPECT_EQ(StoredName(2, 4), "Night");
    EXPECT_EQ(Store()->GetAllTemplateNames(CScheduleDbMgr::MotionSchedule)[3], "Night");
}

TEST_F(ScheduleTemplateTest, ATemplateSavedInTheDialogIsStoredUnderTheDialogsType)
{
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            // A new segment fills the empty first day; then the template is saved.
            QPushButton* pAdd = ButtonOf(dialog, QStringLiteral("Add"));
            QPushButton* pSave = ButtonOf(dialog, QStringLiteral("Save Template"));
            ASSERT_NE(pAdd, nullptr);
            ASSERT_NE(pSave, nullptr);
            pAdd->click();
            pSave->click();
        });
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    m_controller->ShowScheduleTemplateDlg(CScheduleDbMgr::MotionSchedule, 4, false, 8);

    // Index 4 is template number 5. The stored period type is one above the segment type: the 3
    // here is read back as 2 after the reload.
    EXPECT_THAT(StoredPeriods(2, 5, 0), ElementsAre(ElementsAre("00:00:00", "23:59:59", "3")));
    // Cancelling afterwards keeps what was saved.
    Reload();
    EXPECT_THAT(Store()->GetTemplateDataByType(CScheduleDbMgr::MotionSchedule, 4, false).value(0),
                ElementsAre(Segment(QTime(0, 0), QTime(23, 59, 59), 2)));
}

TEST_F(ScheduleTemplateTest, ASaveSignalFromAnythingButAScheduleDialogIsIgnored)
{
    int signalled = 0;
    QObject::connect(m_controller, &CScheduleTemplate::SignalUpdateTempName,
                     [&signalled](CScheduleDbMgr::ScheduleType) { ++signalled; });
    // The slots are reached in two ways: through a signal of a plain QObject, so that their sender
    // is no dialog, and by direct calls, where Qt reports no sender at all.
    QObject other;
    QObject::connect(&other, SIGNAL(objectNameChanged(QString)), m_controller, SLOT(OnSaveTempNameModified()));
    QObject::connect(&other, SIGNAL(objectNameChanged(QString)), m_controller, SLOT(OnSaveTempModified()));
    other.setObjectName(QStringLiteral("not a dialog"));
    m_controller->OnSaveTempNameModified();
    m_controller->OnSaveTempModified();
    EXPECT_EQ(signalled, 0);
    // The seed templates have empty names in the database, so any non-empty name would come from a
    // slot that stored something.
    EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM PlanTemplate WHERE TemplateName <> ''"),
              (std::vector<std::vector<std::string>>{{"0"}}));
}
} // namespace
} // namespace Tessel::test
