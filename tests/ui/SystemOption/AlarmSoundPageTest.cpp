// The Alarm Sound page: its rows, adding, renaming and deleting custom sounds, saving, and the test plays.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"
#include "ui/SystemOption/AlarmSoundWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include "tests/support/ScopeGuard.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using ::testing::ElementsAre;

// What the page plays, instead of the sound card.
struct Plays
{
    // Entries in call order, each the word "play" or "stop", a space and the path, so one list
    // shows both which file sounded and what interrupted what.
    std::vector<std::string> events;
};

// Each call is written to the shared log and no audio is opened, so a test can compare the whole
// sequence as plain strings. Instances come from the factory that the last test installs.
class CRecordedSound final : public Tessel::CAlarmSound
{
public:
    CRecordedSound(std::shared_ptr<Plays> plays, QString path) : m_plays(std::move(plays)), m_path(std::move(path)) {}
    void Play() override { m_plays->events.push_back("play " + m_path.toStdString()); }
    void Stop() override { m_plays->events.push_back("stop " + m_path.toStdString()); }

private:
    // Ownership is shared between the test, the factory and each sound, so a Stop that arrives
    // while the dialog is being torn down still has a log to write to, and the test can read the
    // log afterwards.
    std::shared_ptr<Plays> m_plays;
    QString m_path;
};

// The helpers fetch widgets from the open dialog by object name on each call and keep nothing
// between calls. The columns they rely on are 0 for the row number, 1 for the sound name, 2 for
// the file path and 3 for the icon that starts a test play.
class AlarmSoundPageTest : public CSystemOptionTest
{
protected:
    static CAlarmSoundWidget* Table(const QWidget& dialog)
    {
        return Find<CAlarmSoundWidget>(dialog, "m_pSoundTableView");
    }
    static QStandardItemModel* Model(const QWidget& dialog) { return Table(dialog)->Model(); }
    static OxelGUIToolkit::CTableView* View(const QWidget& dialog)
    {
        return Find<OxelGUIToolkit::CTableView>(dialog, "m_pAlarmSoundTable");
    }
    // Returns the display texts from top to bottom, so a position in the list is also the row:
    // with the six built-in rows, mid(6) leaves just the custom sounds.
    static QStringList Column(const QWidget& dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < Model(dialog)->rowCount(); ++row)
        {
            texts << Model(dialog)->index(row, column).data().toString();
        }
        return texts;
    }
    // Ends the name editor of the row with the text, as leaving the field does.
    static void Rename(const QWidget& dialog, int row, const QString& name)
    {
        View(dialog)->setCurrentIndex(Model(dialog)->index(row, 1));
        // A row that was just added already has its name editor open. Any other row needs the
        // double click first, and sending it only when no editor exists covers both cases.
        if (View(dialog)->indexWidget(Model(dialog)->index(row, 1)) == nullptr)
        {
            emit View(dialog)->SignalDoubleClicked(Model(dialog)->index(row, 1));
        }
        // Fetched again because the double click above may just have created the editor.
        auto* editor =
            qobject_cast<OxelGUIToolkit::CLineEdit*>(View(dialog)->indexWidget(Model(dialog)->index(row, 1)));
        // A fatal assertion leaves only this helper, which is why it has to return void. The
        // calling test carries on with its next statement.
        ASSERT_NE(editor, nullptr);
        editor->setText(name);
        // QLineEdit does not emit editingFinished when its text is set from code, so the signal is
        // sent by hand to make the page take over the new name.
        emit editor->editingFinished();
    }
    // Gives null when the path cell holds no chooser. Callers use the result unchecked, so the row
    // must exist.
    static OxelGUIToolkit::CPathComboBox* Chooser(const QWidget& dialog, int row)
    {
        return qobject_cast<OxelGUIToolkit::CPathComboBox*>(View(dialog)->indexWidget(Model(dialog)->index(row, 2)));
    }
};

// The order is that of rows 0 to 5. Custom sounds therefore start at row 6, or at row 7 when the
// CID row is shown as well.
const QStringList kBuiltIn = {"Motion Sound",           "Audio | Video Exception Sound", "Alarm Input Sound",
                              "Device Exception Sound", "Intelligent Alarm Sound",       "Other Alarm Sound"};

TEST_F(AlarmSoundPageTest, TheBuiltInRowsComeFirstAndTheCIDRowOnlyWithAlarmHosts)
{
    {
        const auto dialog = Open(SystemOptionType::AlarmSound);
        // Watches the model for as long as it lives and aborts the test at the first inconsistent
        // row count, index or change signal.
        QAbstractItemModelTester tester(Model(*dialog), QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(Column(*dialog, 1), kBuiltIn);
        EXPECT_EQ(Column(*dialog, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
        // The cell shows the full path, while the stored setting can be the bare name
        // "motion.wav".
        EXPECT_EQ(Column(*dialog, 2)[0], OxelGUIToolkit::GetTargetPathFile("motion.wav"));
        EXPECT_EQ(Model(*dialog)->headerData(2, Qt::Horizontal).toString(), "Audio Files");
        EXPECT_FALSE(Model(*dialog)->index(0, 3).data(CAlarmSoundWidget::kIconRole).value<QPixmap>().isNull());
        // The IDs of the built-in rows count from one, so the row at index 5 carries 6.
        EXPECT_EQ(Model(*dialog)->index(5, 0).data(CAlarmSoundWidget::kIDRole).toUInt(), 6u);
    }
    VistrelSim::SupportAnswers answers;
    answers.bAlarmHost = true;
    VistrelSim::SetSupportAnswers(*m_pController, answers);
    // Declared before the dialog, so it is destroyed after it: the simulated answers stay in force
    // for the dialog's whole life and are cleared for the next test.
    const CScopeGuard undo([this] { VistrelSim::ClearSupportAnswers(*m_pController); });
    const auto dialog = Open(SystemOptionType::AlarmSound);
    EXPECT_EQ(Column(*dialog, 1), QStringList(kBuiltIn) << "CID Alarm Sound");
    // The type names are drawn whole, also those of custom sounds numbered past 9; the columns keep the sum of their
    // widths.
    QTest::mouseClick(Find<QPushButton>(*dialog, "m_pAddSound"), Qt::LeftButton);
    const QFontMetrics metrics(View(*dialog)->font());
    QStringList names = Column(*dialog, 1);
    // No row has this name yet. It is measured as well, so that the column is known to be wide
    // enough for a two-digit number before that many sounds exist.
    names << "Self Define Sound31";
    for (const QString& name : names)
    {
        // The 8 is room in pixels beyond the bare text width.
        EXPECT_LE(metrics.horizontalAdvance(name) + 8, View(*dialog)->columnWidth(1)) << name.toStdString();
    }
    int sum = 0;
    for (int column = 0; column < 3; ++column)
    {
        sum += View(*dialog)->columnWidth(column);
    }
    // Whatever the name column gains must come out of the other two, because the three together
    // stay at 530. The check on column 2 below limits how far the path column may shrink.
    EXPECT_EQ(sum, 50 + 120 + 360);
    EXPECT_GE(View(*dialog)->columnWidth(3), 40);
    EXPECT_GE(View(*dialog)->columnWidth(2), 200);
    // The file choosers' paths and the name editor are drawn in the table's size, also under a skin's style sheet
    // that styles line edits.
    qApp->setStyleSheet(QStringLiteral("QLineEdit { padding: 2px 4px; }"));
    // The style sheet belongs to the whole application, so without this reset it would carry over
    // into later tests.
    const CScopeGuard plain([] { qApp->setStyleSheet(QString()); });
    QTest::mouseClick(Find<QPushButton>(*dialog, "m_pAddSound"), Qt::LeftButton);
    for (int row = 0; row < Model(*dialog)->rowCount(); ++row)
    {
        EXPECT_EQ(Chooser(*dialog, row)->lineEdit()->fontInfo().pointSize(), View(*dialog)->fontInfo().pointSize())
            << row;
    }
    // Seven built-in rows with the CID row, plus two clicks on add, make nine, so the newest row
    // and its open editor are at index 8.
    const QWidget* editor = View(*dialog)->indexWidget(Model(*dialog)->index(8, 1));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->fontInfo().pointSize(), View(*dialog)->fontInfo().pointSize());
}

TEST_F(AlarmSoundPageTest, AddNamesTheNextFreeNameAndStopsAtTheMostRows)
{
    unsigned int id = 0;
    // With the plain name and number 1 both taken, the next free name is the one ending in 2. Two
    // stored sounds after six built-in rows also put the added row at index 8.
    ASSERT_TRUE(Config()->NewAlarmSound(id, "Self Define Sound", "a.wav"));
    ASSERT_TRUE(Config()->NewAlarmSound(id, "Self Define Sound1", "b.wav"));
    ASSERT_TRUE(Config()->Save());
    const auto dialog = Open(SystemOptionType::AlarmSound);
    QAbstractItemModelTester tester(Model(*dialog), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QPushButton* add = Find<QPushButton>(*dialog, "m_pAddSound");
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(Model(*dialog)->rowCount(), 9);
    EXPECT_EQ(Column(*dialog, 1)[8], "Self Define Sound2");
    EXPECT_NE(qobject_cast<OxelGUIToolkit::CLineEdit*>(View(*dialog)->indexWidget(Model(*dialog)->index(8, 1))),
              nullptr);
    // A new row starts with a default file, so its path is never blank.
    EXPECT_EQ(Chooser(*dialog, 8)->currentText(), OxelGUIToolkit::GetTargetPathFile("other_alarm.wav"));
    EXPECT_TRUE(Find<QPushButton>(*dialog, "m_pDelSound")->isEnabled());

    while (Model(*dialog)->rowCount() < 36)
    {
        QTest::mouseClick(add, Qt::LeftButton);
    }
    // The loop stops at 36 so that this click reaches the limit itself: the 37th row, six built-in
    // and 31 custom, is still added without a notice. Only the click after it is refused.
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(Model(*dialog)->rowCount(), 37);
    EXPECT_TRUE(NoticeTexts().empty());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(Model(*dialog)->rowCount(), 37);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Reach maximum number"));
}

TEST_F(AlarmSoundPageTest, ABuiltInNameIsRefusedAndBlocksEverySave)
{
    unsigned int id = 0;
    ASSERT_TRUE(Config()->NewAlarmSound(id, "Door", "door.wav"));
    ASSERT_TRUE(Config()->Save());
    const auto dialog = Open(SystemOptionType::AlarmSound);
    Rename(*dialog, 6, "Motion Sound");
    // The refused text stays in the cell and the old name is not put back, which is why saving has
    // to be blocked.
    EXPECT_EQ(Column(*dialog, 1)[6], "Motion Sound");
    EXPECT_THAT(NoticeTexts(), ElementsAre("The sound name has existed."));

    // The exact comparison below expects a single notice, so the one from the rename must be gone
    // first.
    VistrelSim::Reset();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save failed.Alarm sound name is not correct."));
    // The answer is queued before the click because the question about unsaved changes comes up
    // while the click is being handled.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ClickRow(*dialog, 0);
    // Confirming asks for a save, the save fails on the name, and the dialog stays on this page,
    // which is entry 5 in the list.
    EXPECT_EQ(List(*dialog)->currentRow(), 5);
    EXPECT_EQ(LocalParamLogs(), 0);
    SelfAlarmSound stored;
    ASSERT_TRUE(Config()->GetAlarmSound(id, stored));
    EXPECT_EQ(stored.strName, "Door");

    Rename(*dialog, 6, "");
    EXPECT_EQ(NoticeTexts().back(), "The sound name is can not be empty.");
    // A valid name lifts the block without a reload, and the same save button then goes through.
    Rename(*dialog, 6, "Front door");
    ClickButton(*dialog, "m_pSaveBtn");
    ASSERT_TRUE(Config()->GetAlarmSound(id, stored));
    EXPECT_EQ(stored.strName, "Front door");
    EXPECT_EQ(NoticeTexts().back(), "Save successful.");
}

// A refused name blocks saving only while the table holds it: a reload puts the stored names back, and deleting
// the row takes the name along.
TEST_F(AlarmSoundPageTest, ARefusedNameNoLongerBlocksTheSaveOnceTheTableNoLongerHoldsIt)
{
    unsigned int door = 0;
    unsigned int gate = 0;
    // Door lands in row 6 and Gate in row 7; the row numbers below depend on this order.
    ASSERT_TRUE(Config()->NewAlarmSound(door, "Door", "door.wav"));
    ASSERT_TRUE(Config()->NewAlarmSound(gate, "Gate", "gate.wav"));
    ASSERT_TRUE(Config()->Save());
    const auto dialog = Open(SystemOptionType::AlarmSound);
    auto* page = Table(*dialog);

    // Declined when leaving: the page is loaded again, with the stored name.
    Rename(*dialog, 6, "Motion Sound");
    // Proves that the block is in place first, as otherwise the later check that it has gone would
    // mean nothing.
    ASSERT_FALSE(page->CheckParamValid());
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    ClickRow(*dialog, 0);
    ClickRow(*dialog, 5);
    EXPECT_EQ(Column(*dialog, 1).mid(6), QStringList({"Door", "Gate"}));
    EXPECT_TRUE(page->CheckParamValid());
    VistrelSim::Reset();
    // Changes the other custom row, so that the save has something to write and the stored Gate
    // record can show that it was written.
    Chooser(*dialog, 7)->SetPath(QString::fromStdString(PathOf("gate2.wav")));
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful."));
    SelfAlarmSound stored;
    ASSERT_TRUE(Config()->GetAlarmSound(gate, stored));
    EXPECT_EQ(stored.strFile, PathOf("gate2.wav"));

    // The row with the refused name deleted: the rest may be saved.
    Rename(*dialog, 7, "Door");
    ASSERT_FALSE(page->CheckParamValid());
    // Delete works on the current row, so that row is selected explicitly.
    View(*dialog)->setCurrentIndex(Model(*dialog)->index(7, 1));
    QTest::mouseClick(Find<QPushButton>(*dialog, "m_pDelSound"), Qt::LeftButton);
    EXPECT_EQ(Column(*dialog, 1).mid(6), QStringList({"Door"}));
    EXPECT_TRUE(page->CheckParamValid());
    VistrelSim::Reset();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful."));
    // The lookup by ID fails once the save has removed the record.
    EXPECT_FALSE(Config()->GetAlarmSound(gate, stored));

    // A refused name left in another row still blocks the save after a delete.
    QTest::mouseClick(Find<QPushButton>(*dialog, "m_pAddSound"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(*dialog, "m_pAddSound"), Qt::LeftButton);
    ASSERT_EQ(Model(*dialog)->rowCount(), 9);
    // Rows 7 and 8 are the two new ones. Row 7 takes the name already used by row 6, and row 8,
    // whose name is fine, is then deleted. The check must look at the remaining rows and not
    // simply be cleared by a delete.
    Rename(*dialog, 7, "Door");
    View(*dialog)->setCurrentIndex(Model(*dialog)->index(8, 1));
    QTest::mouseClick(Find<QPushButton>(*dialog, "m_pDelSound"), Qt::LeftButton);
    ASSERT_EQ(Model(*dialog)->rowCount(), 8);
    EXPECT_FALSE(page->CheckParamValid());
}

// A chosen file shows in its row, is what a test click plays, and is stored for a custom sound with its new name.
TEST_F(AlarmSoundPageTest, AChosenFileAndANewNameAreStoredForACustomSound)
{
    unsigned int id = 0;
    ASSERT_TRUE(Config()->NewAlarmSound(id, "Door", PathOf("door.wav")));
    ASSERT_TRUE(Config()->Save());
    const auto dialog = Open(SystemOptionType::AlarmSound);
    EXPECT_EQ(Column(*dialog, 2)[6], QString::fromStdString(PathOf("door.wav")));
    // Nothing has been selected yet, so there is no custom row to delete.
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_pDelSound")->isEnabled());
    QSignalSpy plays(Table(*dialog), &CAlarmSoundWidget::SignalPlayAlarmSound);
    QSignalSpy changed(m_pController, &CPublicClientController::SignalSelfAlarmSoundChanged);

    Chooser(*dialog, 6)->SetPath(QString::fromStdString(PathOf("bell.wav")));
    EXPECT_EQ(Column(*dialog, 2)[6], QString::fromStdString(PathOf("bell.wav")));
    // The page tells a play click from an ordinary one by the role sent with the signal, so the
    // icon's role has to be passed along.
    emit View(*dialog)->SignalClicked(Model(*dialog)->index(6, 3), OxelGUIToolkit::RightPixmapRole);
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays[0][0].toString(), QString::fromStdString(PathOf("bell.wav")));
    // Checked before the rename, so the new path alone is what marks the page as changed.
    EXPECT_TRUE(Table(*dialog)->isDataChanged());
    Rename(*dialog, 6, "Bell");
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(NoticeTexts().back(), "Save successful.");
    SelfAlarmSound stored;
    ASSERT_TRUE(Config()->GetAlarmSound(id, stored));
    EXPECT_EQ(stored.strName, "Bell");
    EXPECT_EQ(stored.strFile, PathOf("bell.wav"));
    // Once for the new name, once after the table.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(Table(*dialog)->isDataChanged());
    // Reads the table directly: a single row shows that the existing record was updated and no
    // second one was added next to it.
    const auto rows = StoredRows("SELECT * FROM AlarmSound");
    ASSERT_EQ(rows.size(), 1u);

    // A row whose path cell is empty plays what its chooser holds.
    Model(*dialog)->setData(Model(*dialog)->index(6, 2), QString());
    emit View(*dialog)->SignalClicked(Model(*dialog)->index(6, 3), OxelGUIToolkit::RightPixmapRole);
    ASSERT_EQ(plays.size(), 2);
    EXPECT_EQ(plays[1][0].toString(), QString::fromStdString(PathOf("bell.wav")));
}

TEST_F(AlarmSoundPageTest, DeleteRenumbersTheRowsBelowAndIsOfferedOnlyOnCustomRows)
{
    unsigned int id = 0;
    for (const char* name : {"One", "Two", "Three"})
    {
        ASSERT_TRUE(Config()->NewAlarmSound(id, name, "x.wav"));
    }
    ASSERT_TRUE(Config()->Save());
    const auto dialog = Open(SystemOptionType::AlarmSound);
    QAbstractItemModelTester tester(Model(*dialog), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QPushButton* remove = Find<QPushButton>(*dialog, "m_pDelSound");
    for (int row = 0; row < 6; ++row)
    {
        View(*dialog)->setCurrentIndex(Model(*dialog)->index(row, 1));
        EXPECT_FALSE(remove->isEnabled()) << row;
    }
    // Row 7 is "Two", the middle custom sound, so one row below it has to move up.
    View(*dialog)->setCurrentIndex(Model(*dialog)->index(7, 1));
    ASSERT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    // "Three" was number 9 and becomes 8; the numbers stay without a gap.
    EXPECT_EQ(Column(*dialog, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(Column(*dialog, 1).mid(6), QStringList({"One", "Three"}));
    ClickButton(*dialog, "m_pSaveBtn");
    std::vector<SelfAlarmSound> sounds;
    Config()->GetAllAlarmSound(sounds);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].strName, "Three");
}

TEST_F(AlarmSoundPageTest, ABuiltInPathLongerThanTheRecordTakesFailsTheSave)
{
    const auto dialog = Open(SystemOptionType::AlarmSound);
    // One slash and 260 letters give a path of 261 characters.
    Chooser(*dialog, 0)->SetPath("/" + QString(260, 'a'));
    EXPECT_TRUE(Find<QWidget>(*dialog, "m_pSoundTableView") != nullptr);
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save failed."));
    EXPECT_EQ(Config()->GetMotionSoundFile(), "motion.wav");
    // This failed save still leaves one log entry, unlike the save refused because of a sound
    // name, which leaves none.
    EXPECT_EQ(LocalParamLogs(), 1);
}

TEST_F(AlarmSoundPageTest, AnUnsavedAddedSoundIsGoneAfterTheNextLoadAndAfterTheDialogEnds)
{
    {
        const auto dialog = Open(SystemOptionType::AlarmSound);
        QTest::mouseClick(Find<QPushButton>(*dialog, "m_pAddSound"), Qt::LeftButton);
        ASSERT_EQ(Model(*dialog)->rowCount(), 7);
        // Declined when leaving: the page is loaded again from the stored sounds.
        OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
        ClickRow(*dialog, 0);
        EXPECT_EQ(Model(*dialog)->rowCount(), 6);
        ClickRow(*dialog, 5);
        QTest::mouseClick(Find<QPushButton>(*dialog, "m_pAddSound"), Qt::LeftButton);
        ASSERT_EQ(Model(*dialog)->rowCount(), 7);
    }
    // The dialog ended without saving the page; another screen's save must not store the sound.
    std::vector<SelfAlarmSound> sounds;
    Config()->GetAllAlarmSound(sounds);
    EXPECT_TRUE(sounds.empty());
    const auto dialog = Open(SystemOptionType::General);
    // Gives the General page a change of its own, so that its save really runs. An added sound
    // left behind in the shared configuration would be written along with it.
    Find<QCheckBox>(*dialog, "m_pChkAutoLogin")->setChecked(true);
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_TRUE(StoredRows("SELECT * FROM AlarmSound").empty());
}

TEST_F(AlarmSoundPageTest, ATestClickPlaysTheRowsFileAndASecondPlayStopsTheFirst)
{
    auto plays = std::make_shared<Plays>();
    // Installed before the dialog opens, so that every sound the page creates in this test is a
    // recording one.
    Tessel::CAlarmSound::SetFactory([plays](const QString& path)
                                    { return std::make_unique<CRecordedSound>(plays, path); });
    // Puts an empty factory back, since the setting is static and would otherwise reach later
    // tests.
    const CScopeGuard undo([] { Tessel::CAlarmSound::SetFactory({}); });
    // The files have to exist, because a missing one leads to the notice checked below. Their
    // content does not matter here, as the recording sound never opens them.
    WriteFile("motion.wav", "RIFF");
    WriteFile("alarm_input.wav", "RIFF");
    {
        const auto dialog = Open(SystemOptionType::AlarmSound);
        emit View(*dialog)->SignalClicked(Model(*dialog)->index(0, 3), OxelGUIToolkit::RightPixmapRole);
        // A click on the path cell with the display role must play nothing. If it did, an extra
        // entry would appear between the two plays in the log.
        emit View(*dialog)->SignalClicked(Model(*dialog)->index(2, 2), OxelGUIToolkit::DisplayRole);
        emit View(*dialog)->SignalClicked(Model(*dialog)->index(2, 3), OxelGUIToolkit::RightPixmapRole);
        // A missing file plays nothing.
        emit View(*dialog)->SignalClicked(Model(*dialog)->index(1, 3), OxelGUIToolkit::RightPixmapRole);
        const auto notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back().text, "Local Parameters Settings File does not exist.");
    }
    const std::string motion = PathOf("motion.wav");
    const std::string input = PathOf("alarm_input.wav");
    // Compared after the dialog has gone, so that the last stop is in the log by then. The first
    // stop must come before the second play, so two sounds never overlap.
    EXPECT_THAT(plays->events, ElementsAre("play " + motion, "stop " + motion, "play " + input, "stop " + input));
}
} // namespace
} // namespace tessel::test
