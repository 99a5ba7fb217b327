// The alarm input page over the demo site: the recorders' inputs read from and written to the simulated devices,
// the reboot a changed alarm status needs, copies to other inputs, and what a refused read leaves.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/AlarmInEventConfig.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Plugin/IAlarmInput.h>

#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QTextCodec>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cstring>

namespace tessel::test
{
namespace
{
// Drives the alarm input page through its widgets and checks three things: what the page shows,
// what the simulated device keeps afterwards, and which library calls the journal holds. A case
// picks an input by name, changes widgets, calls OnBtnSave and compares. Dialogs open inside the
// call under test, so their answers are queued before that call. The simulators' state is shared
// and not held by the fixture: set-up clears its own traces at the end, and cases that make a
// command fail lift the refusal through a scope guard.
constexpr const char* kYard = "192.0.2.12";
constexpr const char* kLobbyAddress = "192.0.2.11";
constexpr const char* kOfficeAddress = "192.0.2.21";
constexpr unsigned int kAuxAlarmRead = 3209;
constexpr unsigned int kAuxAlarmWrite = 3210;
// The camera keeps its wireless alarms in the second entry of its auxiliary alarms, the call for help in the third.
constexpr std::size_t kWirelessAt = 8 + 1 * 1908;
// 8 + 2 * 1908 = 3824. The record opens with a four-byte length and each entry with four bytes for
// its type, so the payload of entry n, counted from 0, begins at 8 + n * 1908.
constexpr std::size_t kCallHelpAt = 8 + 2 * 1908;
constexpr unsigned short kSitePort = 8000;
// The simulator files a record under its read command, so KeptInput looks under 6181 even for what
// the page wrote with 6182.
constexpr unsigned int kAlarmInRead = 6181;
constexpr unsigned int kAlarmInWrite = 6182;
// Item role under which the tree carries an input's ID. FindInput takes a row for an input only if
// this role holds a valid value.
constexpr int kAlarmInIDRole = 696;

// The page works on the base fixture's m_ui and m_frame, so it is built after the base SetUp and
// destroyed before the base TearDown.
class CAlarmInPageSiteTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        CFacePageSiteTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function. Without this check the code
        // below would run on a site that is not there.
        if (HasFatalFailure())
        {
            return;
        }
        // The rows for the client's own actions, in place before the page is built. Their order
        // matters: TheClientActionsAreKeptWithTheInput ticks row 1, Email Linkage, by its number.
        for (const char* text : {"Audio Warning", "Email Linkage", "EMap Alarm", "Alarm AutoPreview"})
        {
            const int row = m_ui.m_pTableWidget_AlarmIn_Other->AddBottomLevelItem();
            m_ui.m_pTableWidget_AlarmIn_Other->SetText(row, 0, QString::fromLatin1(text));
            m_ui.m_pTableWidget_AlarmIn_Other->SetCheckState(row, 0, false);
        }
        m_pAlarmIn = std::make_unique<CAlarmInEventConfig>(m_ui, &m_frame);
        // Both inputs have to be in the tree before a case starts; a missing one fails here and
        // not later as an unexplained empty page.
        ASSERT_TRUE(WaitForInput("Gate Contact").isValid());
        ASSERT_TRUE(WaitForInput("Front Door").isValid());
        // Done last, so that a case counts only its own dialogs and calls and none from set-up.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
    }

    void TearDown() override
    {
        // The page goes first, before the base fixture takes down what it was built on.
        m_pAlarmIn.reset();
        CFacePageSiteTest::TearDown();
    }

    // Searches depth first: a row is tested before the rows below it, and the first match in tree
    // order is returned, or an invalid index if there is none. Only the text before the first
    // underscore is compared, so "Gate Contact_Yard DVR" is found as "Gate Contact", while a name
    // with an underscore of its own cannot match.
    QModelIndex FindInput(const QAbstractItemModel* model, const QModelIndex& parent, const QString& name) const
    {
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            const QModelIndex index = model->index(row, 0, parent);
            // The tree names an input "<input>_<device>".
            if (index.data(kAlarmInIDRole).isValid() && index.data().toString().section(QLatin1Char('_'), 0, 0) == name)
            {
                return index;
            }
            const QModelIndex below = FindInput(model, index, name);
            if (below.isValid())
            {
                return below;
            }
        }
        return QModelIndex();
    }

    // Searches afresh on each try, because a plain model index may not be kept while the model
    // changes. If the wait runs out the result is an invalid index, which SetUp asserts against.
    QModelIndex WaitForInput(const QString& name)
    {
        QModelIndex found;
        WaitFor(
            [&]
            {
                found = FindInput(m_controller->GetAlarmInputGroupMgrModel(), QModelIndex(), name);
                return found.isValid();
            });
        return found;
    }

    // Calls the page's handler directly, without a tree view. The load and the dialogs it raises
    // are over when this returns, so their answers must be pushed beforehand.
    void Choose(const QString& name) { m_pAlarmIn->OnTreeIndexChanged(WaitForInput(name)); }

    // Copies the kept bytes only if their number fits the struct exactly. A record that is absent
    // or of another size comes back as zeroes, not as a failure.
    static tagDAXO_ALARMINCFG_V40 KeptInput(const char* address, int number)
    {
        tagDAXO_ALARMINCFG_V40 record;
        std::memset(&record, 0, sizeof(record));
        const auto kept = DaxoSim::ChannelConfig(address, kSitePort, kAlarmInRead, number);
        if (kept && kept->size() == sizeof(record))
        {
            std::memcpy(&record, kept->data(), sizeof(record));
        }
        return record;
    }

    // The auxiliary alarms of the office camera's channel as the camera keeps them.
    static std::vector<unsigned char> KeptAux()
    {
        const auto kept = DaxoSim::ChannelConfig(kOfficeAddress, kSitePort, kAuxAlarmRead, 1);
        // No record gives an empty vector, which a caller can tell from a real one by its size.
        return kept ? *kept : std::vector<unsigned char>();
    }

    // Counts the notices that carry a device library error and passes over the other kinds.
    // Earlier notices count too, so a case calls VistrelSim::Reset before the load it measures.
    static std::size_t LastErrorsTold()
    {
        const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
        return std::size_t(std::count_if(notices.begin(), notices.end(),
                                         [](const VistrelSim::Notice& notice)
                                         { return notice.kind == VistrelSim::NoticeKind::LastError; }));
    }

    static int Calls(const char* name)
    {
        const std::vector<Journal::Entry> entries = Journal::Entries();
        return int(std::count_if(entries.begin(), entries.end(),
                                 [name](const Journal::Entry& entry) { return entry.name == name; }));
    }

    // The command is looked for between two separators, ", 6182, ", so it is not found inside a
    // longer number nor in the login, which stands first in the arguments with no separator before
    // it.
    static int Writes(unsigned int command)
    {
        int writes = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_SetDVRConfig" &&
                entry.args.find(", " + std::to_string(command) + ", ") != std::string::npos)
            {
                ++writes;
            }
        }
        return writes;
    }

    // Held by pointer so that a case can replace the page halfway and TearDown can destroy it
    // ahead of the base fixture.
    std::unique_ptr<CAlarmInEventConfig> m_pAlarmIn;
};

// The demo keeps this input enabled, normally open and linked to output A->1. Loading it has to
// leave Save enabled and must not count as a change.
TEST_F(CAlarmInPageSiteTest, ARecorderInputShowsWhatTheDeviceKeeps)
{
    Choose(QStringLiteral("Gate Contact"));

    EXPECT_EQ(m_ui.m_pLabelTitle_AlarmIn->text().toStdString(), "Gate Contact_Yard DVR Event Configuration");
    EXPECT_TRUE(m_ui.m_pcheckBox_AlarmIn->isChecked());
    EXPECT_EQ(m_ui.m_pEdit_AlarmIn_Name->text().toStdString(), "Gate Contact");
    EXPECT_TRUE(m_ui.m_pRadioButtonNO->isChecked());
    // isHidden tells whether the widget itself was hidden, so the check does not depend on the
    // window being shown.
    EXPECT_FALSE(m_ui.m_pRadioButtonNO->isHidden());
    EXPECT_GE(m_ui.m_pTableWidget_AlarmIn_Alarmout->rowCount(), 1);
    EXPECT_EQ(m_ui.m_pTableWidget_AlarmIn_Alarmout->item(0, 0)->text().toStdString(), "A->1");
    EXPECT_EQ(m_ui.m_pTableWidget_AlarmIn_Alarmout->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(m_ui.m_pBtnAlarmInSave->isEnabled());
    EXPECT_FALSE(m_pAlarmIn->IsChanged());
}

// The status byte is 0 for normally open and 1 for normally closed. The edit has to give one
// write, one question and, once confirmed, one reboot.
TEST_F(CAlarmInPageSiteTest, NormallyClosedIsWrittenAndTheRecorderRebootsOnceAfterTheQuestion)
{
    Choose(QStringLiteral("Gate Contact"));
    m_ui.m_pRadioButtonNC->setChecked(true);
    Journal::Clear();
    // The question opens inside OnBtnSave, which takes this answer from the queue.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    m_pAlarmIn->OnBtnSave();

    EXPECT_EQ(Writes(kAlarmInWrite), 1);
    EXPECT_EQ(KeptInput(kYard, 1).byData[DaxoAlarmIn::kStatus], 1);
    EXPECT_EQ(Calls("DAXO_RebootDVR"), 1);
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text.toStdString(),
              "Modify the parameter of Alarm Status will take effect after rebooting device, do you want to reboot?");
    const std::vector<std::string> notices = Notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Save successful."), notices.end());
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Reboot successful."), notices.end());
    // After a successful save the written state is the page's new reference. Choosing Front Door
    // below therefore needs no queued answer.
    EXPECT_FALSE(m_pAlarmIn->IsChanged());

    // Read again from the device.
    Choose(QStringLiteral("Front Door"));
    Choose(QStringLiteral("Gate Contact"));
    EXPECT_TRUE(m_ui.m_pRadioButtonNC->isChecked());
}

// The answer decides about the reboot alone: after Cancel the device still keeps status 1.
TEST_F(CAlarmInPageSiteTest, DecliningTheRebootKeepsTheWriteAndRebootsNothing)
{
    Choose(QStringLiteral("Gate Contact"));
    m_ui.m_pRadioButtonNC->setChecked(true);
    Journal::Clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);

    m_pAlarmIn->OnBtnSave();

    EXPECT_EQ(KeptInput(kYard, 1).byData[DaxoAlarmIn::kStatus], 1);
    EXPECT_EQ(Calls("DAXO_RebootDVR"), 0);
}

// The same edit as on Gate Contact, but on an input of the lobby recorder. No answer is queued,
// since no question may come.
TEST_F(CAlarmInPageSiteTest, ARecorderThatNeedsNoRebootAsksNothing)
{
    Choose(QStringLiteral("Front Door"));
    m_ui.m_pRadioButtonNC->setChecked(true);

    m_pAlarmIn->OnBtnSave();

    EXPECT_EQ(KeptInput(kLobbyAddress, 1).byData[DaxoAlarmIn::kStatus], 1);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_EQ(Calls("DAXO_RebootDVR"), 0);
}

TEST_F(CAlarmInPageSiteTest, SavingWithoutAChangeWritesNothing)
{
    Choose(QStringLiteral("Gate Contact"));
    // Cleared after the load, so that the count below covers the save alone.
    Journal::Clear();

    m_pAlarmIn->OnBtnSave();

    EXPECT_EQ(Writes(kAlarmInWrite), 0);
    const std::vector<std::string> notices = Notices();
    // Success is reported although nothing was sent, and it is the one notice shown.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Save successful.");
}

TEST_F(CAlarmInPageSiteTest, ANameIsCutAtAWholeCharacterOf32Bytes)
{
    Choose(QStringLiteral("Gate Contact"));
    // 16 two-byte characters fill the field; the 17th does not fit and is dropped whole.
    const QString name = QString(17, QChar(0x4E2D));
    // Taken off so that the validator has no say in the text; the cut under test is the one made
    // when saving.
    m_ui.m_pEdit_AlarmIn_Name->setValidator(nullptr);
    m_ui.m_pEdit_AlarmIn_Name->setText(name);

    m_pAlarmIn->OnBtnSave();

    const tagDAXO_ALARMINCFG_V40 kept = KeptInput(kYard, 1);
    const QByteArray expected = QTextCodec::codecForName("GBK")->fromUnicode(QString(16, QChar(0x4E2D)));
    // Guards the comparison below: 17 characters would need 34 bytes, 16 come to exactly 32.
    ASSERT_EQ(expected.size(), 32);
    // The length is given because a full field leaves no room for a terminating zero.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(kept.byData + DaxoAlarmIn::kName), 32), expected);
}

TEST_F(CAlarmInPageSiteTest, UncheckingEnableClearsOnlyTheEnableByte)
{
    Choose(QStringLiteral("Gate Contact"));
    m_ui.m_pcheckBox_AlarmIn->setChecked(false);

    m_pAlarmIn->OnBtnSave();

    const tagDAXO_ALARMINCFG_V40 kept = KeptInput(kYard, 1);
    EXPECT_EQ(kept.byData[DaxoAlarmIn::kEnable], 0);
    // Bit 0x04, the upload bit, stays set: for a recorder's input the box governs the enable byte.
    // The camera's call for help is the reverse, as
    // ACameraInputIsWrittenInPlaceInTheCamerasAuxiliaryAlarms shows.
    EXPECT_NE(DaxoRecord::Word(kept.byData, DaxoAlarmIn::kHandleType) & 0x04u, 0u);
}

TEST_F(CAlarmInPageSiteTest, UncheckingTheLinkedOutputClearsTheOutputBitAndTheList)
{
    Choose(QStringLiteral("Gate Contact"));
    // Row 0 is A->1, the one output linked in the demo record, so nothing stays linked afterwards.
    m_ui.m_pTableWidget_AlarmIn_Alarmout->item(0, 0)->setCheckState(Qt::Unchecked);

    m_pAlarmIn->OnBtnSave();

    const tagDAXO_ALARMINCFG_V40 kept = KeptInput(kYard, 1);
    // Three places have to agree when no output is linked: bit 0x08 of the handle type is cleared,
    // the first list entry is all ones, and the count is 0. Zero in the list would not do, as it
    // could be taken for an output number.
    EXPECT_EQ(DaxoRecord::Word(kept.byData, DaxoAlarmIn::kHandleType) & 0x08u, 0u);
    EXPECT_EQ(DaxoRecord::Word(kept.byData, DaxoAlarmIn::kOutputs), 0xFFFFFFFFu);
    EXPECT_EQ(DaxoRecord::Word(kept.byData, DaxoAlarmIn::kOutputCount), 0u);
}

TEST_F(CAlarmInPageSiteTest, ARefusedReadLeavesThePageDisabledAndWritesNothing)
{
    DaxoSim::FailConfig(kAlarmInRead, DaxoSim::kErrorRefused);
    // Runs also when an assertion ends the test early, so the refusal does not outlive it.
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kAlarmInRead); });
    // The device library's error is shown once the wait has ended.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Choose(QStringLiteral("Gate Contact"));
    // The queue is empty only if the error dialog came up and took the answer.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);

    EXPECT_FALSE(m_ui.m_pBtnAlarmInSave->isEnabled());
    // setChecked works on a disabled widget as well, so there is an edit for the save to refuse.
    m_ui.m_pRadioButtonNC->setChecked(true);
    Journal::Clear();
    // Calling the slot goes past the disabled button: the page itself has to hold the write back.
    m_pAlarmIn->OnBtnSave();
    EXPECT_EQ(Writes(kAlarmInWrite), 0);
}

TEST_F(CAlarmInPageSiteTest, EveryRefusedReadOfALoadIsTold)
{
    struct Case
    {
        unsigned int command;
        unsigned int error;
        // The refused reads the operator is told of, each with the device library's error.
        std::size_t told;
    };
    // The device record (1100) also holds back the outputs and the input's own record; 6181 is the record alone.
    for (const Case& test : {Case{1100, DaxoSim::kErrorNotLoggedIn, 3}, Case{kAlarmInRead, DaxoSim::kErrorRefused, 1}})
    {
        SCOPED_TRACE(test.command);
        // A fresh page reads the device again.
        m_pAlarmIn.reset();
        // The old page was destroyed first. Assigning alone would build the new one while the old
        // still worked on the same widgets.
        m_pAlarmIn = std::make_unique<CAlarmInEventConfig>(m_ui, &m_frame);
        DaxoSim::FailConfig(test.command, test.error);
        // The guard ends with each round, so the next case meets its own refusal and not this one
        // too.
        CScopeGuard restore([&] { DaxoSim::SucceedConfig(test.command); });
        VistrelSim::Reset();
        // One answer for each error dialog expected, so none of them is left waiting during the
        // load.
        for (std::size_t answer = 0; answer < test.told; ++answer)
        {
            OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        }

        Choose(QStringLiteral("Gate Contact"));

        std::vector<VistrelSim::Notice> errors = VistrelSim::Notices();
        // Notices of other kinds are dropped, so the count covers the told device errors alone.
        errors.erase(std::remove_if(errors.begin(), errors.end(),
                                    [](const VistrelSim::Notice& notice)
                                    { return notice.kind != VistrelSim::NoticeKind::LastError; }),
                     errors.end());
        ASSERT_EQ(errors.size(), test.told);
        for (const VistrelSim::Notice& error : errors)
        {
            EXPECT_EQ(error.detail, m_controller->GetErrorInfoByCode(1, int(test.error)));
        }
        EXPECT_FALSE(m_ui.m_pBtnAlarmInSave->isEnabled());
    }
}

TEST_F(CAlarmInPageSiteTest, AnInputWhoseRecordWasNotReadAsksNothingWhenLeft)
{
    DaxoSim::FailConfig(kAlarmInRead, DaxoSim::kErrorRefused);
    CScopeGuard restore([] { DaxoSim::SucceedConfig(kAlarmInRead); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // the device library's error
    Choose(QStringLiteral("Gate Contact"));
    // Makes sure the error took the first answer. The one pushed next can then only be meant for a
    // question.
    ASSERT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    // Front Door must load normally, so the refusal ends here; the guard matters if an assertion
    // fails before this point.
    DaxoSim::SucceedConfig(kAlarmInRead);
    // Taken by a question about changes, should one come.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);

    EXPECT_FALSE(m_pAlarmIn->IsChanged());
    Choose(QStringLiteral("Front Door"));

    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_EQ(m_ui.m_pEdit_AlarmIn_Name->text().toStdString(), "Front Door");
}

TEST_F(CAlarmInPageSiteTest, TheCameraInputsShowTheirOwnRecordWithoutStatusOrSchedule)
{
    struct Case
    {
        const char* input;
        // Whether the page shows a name for the input. The call for help has none, so there the
        // field has to be hidden.
        bool named;
    };
    for (const Case& test : {Case{"Wireless Door", true}, Case{"Call for Help", false}})
    {
        SCOPED_TRACE(test.input);
        Choose(QString::fromLatin1(test.input));

        EXPECT_EQ(m_ui.m_pLabelTitle_AlarmIn->text().toStdString(),
                  std::string(test.input) + "_Office Camera Event Configuration");
        EXPECT_EQ(m_ui.m_pEdit_AlarmIn_Name->isHidden(), !test.named);
        if (test.named)
        {
            EXPECT_EQ(m_ui.m_pEdit_AlarmIn_Name->text().toStdString(), test.input);
        }
        // The widgets are of different classes and the list needs one element type, hence the
        // casts.
        for (QWidget* hidden :
             {static_cast<QWidget*>(m_ui.m_pRadioButtonNC), static_cast<QWidget*>(m_ui.m_pRadioButtonNO),
              static_cast<QWidget*>(m_ui.m_pcomboBox_AlarmInSchedule),
              static_cast<QWidget*>(m_ui.m_pBtnTemplate_AlarmIn)})
        {
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        }
        EXPECT_TRUE(m_ui.m_pcheckBox_AlarmIn->isChecked());
        EXPECT_TRUE(m_ui.m_pBtnAlarmInSave->isEnabled());
        EXPECT_FALSE(m_pAlarmIn->IsChanged());
    }
    // The wireless alarm links the camera's output.
    Choose(QStringLiteral("Wireless Door"));
    // Fatal, because item(0, 0) is null in an empty table and the next line reads through it.
    ASSERT_GE(m_ui.m_pTableWidget_AlarmIn_Alarmout->rowCount(), 1);
    EXPECT_EQ(m_ui.m_pTableWidget_AlarmIn_Alarmout->item(0, 0)->checkState(), Qt::Checked);
}

TEST_F(CAlarmInPageSiteTest, ACameraInputIsWrittenInPlaceInTheCamerasAuxiliaryAlarms)
{
    // The whole record is kept for comparison, so a stray change in any entry shows and not just
    // one in the edited field.
    const std::vector<unsigned char> before = KeptAux();
    ASSERT_EQ(before.size(), sizeof(tagDAXO_IPC_AUX_ALARMCFG));

    // The wireless alarm: Enable clears its enable byte only, and the name is stored; its neighbour stays.
    Choose(QStringLiteral("Wireless Door"));
    m_ui.m_pcheckBox_AlarmIn->setChecked(false);
    m_ui.m_pEdit_AlarmIn_Name->setText(QStringLiteral("Side Door"));
    Journal::Clear();
    m_pAlarmIn->OnBtnSave();

    EXPECT_EQ(Writes(kAuxAlarmWrite), 1);
    std::vector<unsigned char> expected = before;
    unsigned char* door = expected.data() + kWirelessAt;
    door[DaxoWirelessAlarm::kEnable] = 0;
    // The field is zeroed in full before the nine letters go in: the name stored before, "Wireless
    // Door", is longer, and its tail must not remain.
    std::memset(door + DaxoWirelessAlarm::kName, 0, DaxoWirelessAlarm::kNameBytes);
    std::memcpy(door + DaxoWirelessAlarm::kName, "Side Door", 9);
    EXPECT_EQ(KeptAux(), expected);

    // The call for help keeps its enable byte: only its upload bit follows the box.
    Choose(QStringLiteral("Call for Help"));
    m_ui.m_pcheckBox_AlarmIn->setChecked(false);
    m_pAlarmIn->OnBtnSave();

    // Continues from the bytes expected after the first save, so the comparison also proves that
    // the second save kept the wireless alarm's changes.
    unsigned char* help = expected.data() + kCallHelpAt;
    DaxoRecord::SetWord(help, DaxoCallHelpAlarm::kHandleType,
                        DaxoRecord::Word(help, DaxoCallHelpAlarm::kHandleType) & ~0x04u);
    EXPECT_EQ(KeptAux(), expected);
    EXPECT_EQ(help[DaxoCallHelpAlarm::kEnable], 1);
}

TEST_F(CAlarmInPageSiteTest, ACameraInputWithoutALoginTellsItsRefusedRead)
{
    // A fatal failure in the helper would end only the helper; the macro ends this test as well.
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kOffice));
    VistrelSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // the device library's error
    // Drops the queued answer if no dialog came to take it.
    CScopeGuard answers([] { OxelGUIToolkitSim::Reset(); });

    Choose(QStringLiteral("Wireless Door"));

    EXPECT_EQ(LastErrorsTold(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    const std::vector<std::string> notices = Notices();
    EXPECT_NE(
        std::find(notices.begin(), notices.end(), "Wireless Door_Office Camera: Failed to connect to the device."),
        notices.end());
    EXPECT_FALSE(m_ui.m_pBtnAlarmInSave->isEnabled());
}

TEST_F(CAlarmInPageSiteTest, TheClientActionsAreKeptWithTheInput)
{
    Choose(QStringLiteral("Gate Contact"));
    // Row 1 is Email Linkage and row 0, Audio Warning, stays unticked. Below, the mail flag has to
    // be set and the sound flag clear.
    m_ui.m_pTableWidget_AlarmIn_Other->item(1, 0)->setCheckState(Qt::Checked);

    m_pAlarmIn->OnBtnSave();

    Vistrel::CLogicModel* model = m_controller->GetAlarmInputGroupMgrModel();
    // The actions are looked up in the client's own model, by input ID, and not in the device's
    // record.
    const unsigned int id = WaitForInput(QStringLiteral("Gate Contact")).data(kAlarmInIDRole).toUInt();
    IAlarmInput* input = model->FindAlarmInputByAlarmInputID(id);
    ASSERT_NE(input, nullptr);
    TriggerActionStruct action;
    ASSERT_TRUE(input->GetEvent(action, Event::EventType(0)));
    EXPECT_TRUE(action.TriggerSendEmail);
    EXPECT_FALSE(action.TriggerAlarmSound);
}

TEST_F(CAlarmInPageSiteTest, LeavingAnEditedInputAsksToSave)
{
    Choose(QStringLiteral("Gate Contact"));
    m_ui.m_pRadioButtonNC->setChecked(true);
    // Cancel declines the save, so Front Door is loaded and the edit is dropped.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);

    Choose(QStringLiteral("Front Door"));

    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text.toStdString(), "Event config parameters have been modified, do you want to save?");
    // The status byte still reads normally open: the declined edit did not reach the device.
    EXPECT_EQ(KeptInput(kYard, 1).byData[DaxoAlarmIn::kStatus], 0);
}
} // namespace
} // namespace tessel::test
