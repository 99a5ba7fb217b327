// The automatic backup settings and the start-with-the-system dialog over a fresh application folder.
#include "logical/System/AutoBackupManager.h"
#include "logical/System/DatabaseSession/AutoRunSession.h"
#include "ui/MainWindow/AutoBackupDlg.h"
#include "ui/MainWindow/AutoBackupWidget.h"
#include "ui/MainWindow/AutoRun.h"
#include "ui/MainWindow/AutoRunDlg.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTextCodec>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using namespace tessel;
using tessel::test::CScopeGuard;
using Params = CAutoBackupManager::AutoBackupParams;

// These texts are compared whole with the tool tips shown, down to the missing space after the
// full stop in the two below.
const char kSelectDate[] = "Please select date.";
const char kNoRight[] = "No right to write data into the path.Please reset.";
const char kInvalid[] = "Invalid auto backup path.Please reset.";

CAutoBackupManager* Manager()
{
    return Tamber::CSingleton<CAutoBackupManager>::Instance();
}

// Reads the settings back from the manager, so the tests compare what was stored and not what a
// form displays.
Params Held()
{
    Params params;
    Manager()->GetAutoBackupParams(params);
    return params;
}

std::vector<QString> ToolTips()
{
    std::vector<QString> texts;
    // Asks for tool tips alone; items of other kinds shown meanwhile do not disturb the
    // comparison.
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// Wraps the manager's life inside that of the base fixture: it starts after the base set-up and
// stops before the base tear-down, so it never runs without what the base provides. The simulators
// are reset after the manager has started, which drops anything recorded on the way.
class SettingsDialogsTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        Manager()->InitManager();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }

    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        Manager()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // Stores settings as the manager holds them and rebuilds the form from them.
    void Store(bool enable, int weekdays, const std::string& time, const std::string& folder)
    {
        // Starts from the settings held, so fields not named here, such as the time of the last
        // backup, keep their values.
        Params params = Held();
        params.bEnable = enable;
        params.iWeekdays = weekdays;
        params.strTime = time;
        params.strFolder = folder;
        ASSERT_TRUE(Manager()->SetAutoBackupParams(params));
    }

    template <class T> static T* Child(QWidget& widget, const char* name)
    {
        // findChild searches all descendants by type and object name, so renaming a widget breaks
        // the tests that use it. The name goes into the failure text, and null is returned then.
        T* pChild = widget.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(pChild, nullptr) << name;
        return pChild;
    }
};

TEST_F(SettingsDialogsTest, CheckValidRefusesWhatNoBackupCanUse)
{
    struct Case
    {
        const char* name;
        bool enable;
        int weekdays;
        std::string path;
        const char* message; // empty when accepted
        bool createdAfter;
        // Defaults to false, so only the row that needs a leftover probe has to name it.
        bool probeLeft = false; // an empty probe folder stands in the path beforehand
    };
    // Neither "none" nor the folder below it exists. Compare the "made" row: a last folder that is
    // missing gets created, but a missing parent is refused and nothing is created.
    const std::string missingParent = PathOf("none/backups");
    // Each row holds the settings to store and the outcome. The /proc rows expect the folder to
    // exist afterwards because it is there already, although nothing can be written into it.
    // Missing days matter only while backup is enabled, but the folder is checked in either state.
    const Case cases[] = {
        {"enabled without days", true, 0, PathOf(""), kSelectDate, true},
        {"writable", true, 1, PathOf(""), "", true},
        {"disabled without days", false, 0, PathOf(""), "", true},
        {"disabled needs a usable folder too", false, 0, "/proc", kNoRight, true},
        {"not writable", true, 64, "/proc", kNoRight, true},
        {"missing with its parent", true, 64, PathOf("made"), "", true},
        {"missing parent", true, 64, missingParent, kInvalid, false},
        {"empty path", false, 0, "", kInvalid, false},
        {"a probe left behind", true, 1, PathOf("left"), "", true, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        // Clears the tool tips of the previous row, as the comparison below is with the complete
        // list.
        OxelGUIToolkitSim::Reset();
        if (item.probeLeft)
        {
            // mkpath also creates the "left" folder itself, so this row starts with both the
            // folder and an empty probe in it.
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(item.path) + "/acctesttmp"));
        }
        // Stored before the form is constructed, because the form picks up its values from the
        // manager at that point.
        Store(item.enable, item.weekdays, "01:00:00", item.path);
        Tessel::CAutoBackupWidget form;
        // An empty message marks a row that must pass; the test is on its first character.
        const bool accepted = *item.message == '\0';
        EXPECT_EQ(form.CheckValid(), accepted);
        EXPECT_EQ(ToolTips(), accepted ? std::vector<QString>{} : std::vector<QString>{QString(item.message)});
        if (accepted)
        {
            // What the form shows is what is stored, switched off and without days included.
            Store(!item.enable, 0x7f, "01:00:00", "");
            // The store just above put in the opposite switch, all seven days and an empty folder,
            // so the values read back can have come only from the form.
            ASSERT_TRUE(form.OnApply());
            EXPECT_EQ(Held().bEnable, item.enable);
            EXPECT_EQ(Held().iWeekdays, item.weekdays);
            EXPECT_EQ(Held().strFolder, item.path);
        }
        // With an empty path the probe's name would become "/acctesttmp" in the root folder, which
        // says nothing about the form.
        if (!item.path.empty())
        {
            EXPECT_EQ(QFileInfo(QString::fromStdString(item.path)).isDir(), item.createdAfter);
            // The probe folder must be gone whether the check made it or found it there.
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(item.path) + "/acctesttmp"));
        }
    }
}

TEST_F(SettingsDialogsTest, TheWeekdayMaskAndTheTimeGoRoundTrip)
{
    // One bit for each day, from Monday as bit 0 to Sunday as bit 6, so 64 is Sunday alone.
    Store(true, 64, "02:30:00", PathOf(""));
    Tessel::CAutoBackupWidget form;
    EXPECT_EQ(form.GetWeekday(), 64);
    EXPECT_TRUE(Child<QCheckBox>(form, "m_pCheckBox_Sunday")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(form, "m_pCheckBox_Monday")->isChecked());
    auto* pTime = Child<QTimeEdit>(form, "m_pTimeEdit");
    // The edit shows hours and minutes only; the seconds come back as "00" when the time is
    // stored.
    EXPECT_EQ(pTime->text(), "02:30");
    EXPECT_EQ(Child<QLabel>(form, "m_pLabel_Date")->text(), "Date:");

    // 65 = 64 + 1, Sunday and Monday.
    form.SetWeekday(65);
    EXPECT_TRUE(Child<QCheckBox>(form, "m_pCheckBox_Monday")->isChecked());
    EXPECT_EQ(form.GetWeekday(), 65);
    Child<QCheckBox>(form, "m_pCheckBox_Wednesday")->setChecked(true);
    // Wednesday is bit 2, so ticking it gives 65 + 4 = 69.
    EXPECT_EQ(form.GetWeekday(), 69);
    // 0x7f = 127 has all seven bits set, so every box is covered in both directions.
    form.SetWeekday(0x7f);
    EXPECT_EQ(form.GetWeekday(), 0x7f);
    // Taken back from all days to two: SetWeekday must also clear boxes, and 65 differs from the
    // 64 stored at first.
    form.SetWeekday(65);

    QSignalSpy accepted(&form, &Tessel::CAutoBackupWidget::SignalAccept);
    // Kept for comparison: applying the form must carry over the time of the last backup, which
    // the form does not change.
    const std::int64_t last = Held().llLastBackupTime;
    EXPECT_TRUE(form.OnApply());
    // One successful apply sends the signal exactly once.
    EXPECT_EQ(accepted.count(), 1);
    const Params stored = Held();
    EXPECT_TRUE(stored.bEnable);
    EXPECT_EQ(stored.iWeekdays, 65);
    EXPECT_EQ(stored.strTime, "02:30:00");
    EXPECT_EQ(stored.strFolder, PathOf(""));
    EXPECT_EQ(stored.llLastBackupTime, last);

    // Switching backup off disables the inputs but keeps the labels.
    QTest::mouseClick(Child<QCheckBox>(form, "m_pCheckBox_Enable"), Qt::LeftButton);
    EXPECT_FALSE(Child<QCheckBox>(form, "m_pCheckBox_Friday")->isEnabled());
    EXPECT_FALSE(pTime->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(form, "m_pComboBox_Path")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(form, "m_pLabel_Path")->isEnabled());
}

TEST_F(SettingsDialogsTest, ARefusedStoreIsReportedAndKeepsTheDialogOpen)
{
    // The manager refuses a folder holding its row separator; the folder itself is usable.
    const std::string odd = PathOf("a|b");
    // The folder really exists, so the form's own check passes and the refusal can come only from
    // the manager.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(odd)));
    Store(true, 1, "03:00:00", PathOf(""));
    Tessel::CAutoBackupDlg dialog;
    dialog.InitData();
    dialog.show();
    EXPECT_EQ(dialog.GetTitle(), "Auto Backup");
    auto* pPath = Child<QComboBox>(dialog, "m_pComboBox_Path");
    pPath->setEditText(QString::fromStdString(odd));
    // Answers the error message that the click brings up; it must be queued before the click.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    dialog.GetConfirmBtn()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The refused folder has not replaced the stored one.
    EXPECT_EQ(Held().strFolder, PathOf(""));
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);

    // The same dialog is used again with a good path: after a refusal it can be corrected and
    // confirmed without being reopened.
    pPath->setEditText(QString::fromStdString(PathOf("")));
    dialog.GetConfirmBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SettingsDialogsTest, AutoRunStoresTheBoxOnlyWhenConfirmed)
{
    CAutoRun autoRun;
    EXPECT_FALSE(autoRun.IsSetAutoRun());
    // Both variables start with the opposite of what is expected, so an action that never ran
    // would fail the checks below.
    bool openedChecked = true;
    QString openedName = "x";
    // ShowAutoRun does not return until its dialog is closed, so everything to be done inside it
    // is queued beforehand: the action looks at the dialog and fills it in, then the queued answer
    // closes it.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            openedChecked = Child<QCheckBox>(dialog, "m_pCheckBoxAutoRun")->isChecked();
            auto* pName = Child<QLineEdit>(dialog, "m_pLineEditUserName");
            openedName = pName->text();
            EXPECT_TRUE(pName->isEnabled());
            EXPECT_TRUE(Child<QCheckBox>(dialog, "m_pCheckBoxAutoLoginOS")->isChecked());
            EXPECT_EQ(dialog.size(), QSize(354, 240));
            EXPECT_EQ(dialog.windowTitle(), "AutoRun Configuration");
            Child<QCheckBox>(dialog, "m_pCheckBoxAutoRun")->setChecked(true);
            pName->setText("someone");
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The box was ticked inside the dialog, but cancelling must store nothing.
    autoRun.ShowAutoRun(nullptr);
    EXPECT_FALSE(openedChecked);
    EXPECT_TRUE(openedName.isEmpty());
    EXPECT_FALSE(autoRun.IsSetAutoRun());

    // Return accepts and stores the box; the OS log-in typed before is gone.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            openedName = Child<QLineEdit>(dialog, "m_pLineEditUserName")->text();
            Child<QCheckBox>(dialog, "m_pCheckBoxAutoRun")->setChecked(true);
            // The key press closes the dialog by itself, so no answer is queued for this round.
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
    autoRun.ShowAutoRun(nullptr);
    EXPECT_TRUE(openedName.isEmpty());
    EXPECT_TRUE(autoRun.IsSetAutoRun());

    // Opens the dialog a third time to see that the box starts from the stored choice; closing it
    // afterwards leaves that choice alone.
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog)
                                  { openedChecked = Child<QCheckBox>(dialog, "m_pCheckBoxAutoRun")->isChecked(); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    autoRun.ShowAutoRun(nullptr);
    EXPECT_TRUE(openedChecked);
    EXPECT_TRUE(autoRun.IsSetAutoRun());
    // Takes the stored choice back without a dialog.
    autoRun.CancelAutoRun();
    EXPECT_FALSE(autoRun.IsSetAutoRun());
}

TEST_F(SettingsDialogsTest, AnAutoRunChoiceTheDatabaseRefusesIsReported)
{
    // The trigger aborts only inserts that switch auto-run on. Storing the switched-off state
    // still works, which the second half of the test relies on.
    Execute("CREATE TRIGGER RefuseAutoRun BEFORE INSERT ON AutoRun WHEN NEW.EnableAutoRun = 1 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CAutoRun autoRun;
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog)
                                  { Child<QCheckBox>(dialog, "m_pCheckBoxAutoRun")->setChecked(true); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // The error message that follows.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    autoRun.ShowAutoRun(nullptr);
    EXPECT_FALSE(autoRun.IsSetAutoRun());
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices[0].text, "Failed to save the auto-run setting.");

    // A stored choice tells nothing.
    VistrelSim::Reset();
    // No action is queued, so the box stays unticked and the trigger lets the row through. One
    // answer is enough because no error message follows.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    autoRun.ShowAutoRun(nullptr);
    EXPECT_FALSE(autoRun.IsSetAutoRun());
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

// Nothing of the operating-system log-in is stored: it is never reported as set, and the outputs stay as given.
TEST_F(SettingsDialogsTest, NoOSLogInIsReportedWhileNoneIsStored)
{
    CAutoRun autoRun;
    // Both outputs hold recognisable texts beforehand, so a write to either would be noticed.
    QString userName = QStringLiteral("kept");
    QString password = QStringLiteral("kept too");
    autoRun.SetAutoLoginOS(userName, password);
    EXPECT_FALSE(autoRun.IsSetAutoLoginOS(userName, password));
    EXPECT_EQ(userName, QStringLiteral("kept"));
    EXPECT_EQ(password, QStringLiteral("kept too"));
}

TEST(AutoRunDlgTest, TheOSLogInBoxGovernsItsEditsAndTheirLimits)
{
    CAutoRunDlg dialog;
    dialog.show();
    auto* pBox = dialog.findChild<QCheckBox*>("m_pCheckBoxAutoLoginOS");
    auto* pName = dialog.findChild<QLineEdit*>("m_pLineEditUserName");
    auto* pPassword = dialog.findChild<QLineEdit*>("m_pLineEditPwd");
    // The spaces are there to be trimmed: the getters below return "user" and "pw".
    QString name = "  user  ";
    QString password = " pw ";
    dialog.SetViewAutoLoginOSState(CAutoRunDlg::AutoLoginOSNotSet, name, password);
    EXPECT_FALSE(pName->isEnabled());
    EXPECT_FALSE(pPassword->isEnabled());
    EXPECT_EQ(dialog.GetViewAutoLoginOSState(), CAutoRunDlg::AutoLoginOSNotSet);
    EXPECT_EQ(dialog.GetSysUserName(), "user");
    EXPECT_EQ(dialog.GetSysPassword(), "pw");
    // Ticking the box enables both edits and moves the focus to the user name.
    pBox->setChecked(true);
    EXPECT_TRUE(pName->isEnabled());
    EXPECT_TRUE(pPassword->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), pName);
    // A half-ticked box counts as set, so only the fully unticked state disables the edits.
    pBox->setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(pName->isEnabled());
    EXPECT_EQ(dialog.GetViewAutoLoginOSState(), CAutoRunDlg::AutoLoginOSSet);
    pBox->setChecked(false);
    EXPECT_FALSE(pName->isEnabled());

    pBox->setChecked(true);
    // The edit still holds the padded name, which would use up part of the length limit.
    pName->clear();
    // Typing 25 characters leaves 20, so the limit cuts off the excess and does not reject the
    // whole text.
    QTest::keyClicks(pName, QString(25, 'n'));
    EXPECT_EQ(pName->text().size(), 20);
    EXPECT_EQ(pPassword->maxLength(), 255);
    EXPECT_EQ(pPassword->echoMode(), QLineEdit::Password);

    dialog.SetViewAutoRunState(CAutoRunDlg::AutoRunSet);
    EXPECT_EQ(dialog.GetViewAutoRunState(), CAutoRunDlg::AutoRunSet);
    // 5 is outside the two known states; the setter ignores it and the box keeps its tick.
    dialog.SetViewAutoRunState(static_cast<CAutoRunDlg::AutoRunState>(5));
    EXPECT_EQ(dialog.GetViewAutoRunState(), CAutoRunDlg::AutoRunSet);
    dialog.SetViewAutoRunState(CAutoRunDlg::AutoRunNotSet);
    EXPECT_EQ(dialog.GetViewAutoRunState(), CAutoRunDlg::AutoRunNotSet);
}

TEST(AutoRunConversionTest, TextsCrossTheLocaleEncodingAndStopAtAZeroByte)
{
    // The locale codec is global to the process, so the guard below puts the default back by
    // passing null, even when a check fails.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    CScopeGuard restore([] { QTextCodec::setCodecForLocale(nullptr); });
    // The two bytes c3 a4 are one character in UTF-8, so the text has eight characters but nine
    // bytes.
    const QString text = QString::fromUtf8("Kamera \xc3\xa4");
    EXPECT_EQ(ConvertStringFromUnicodeQString(text), "Kamera \xc3\xa4");
    EXPECT_EQ(ConvertStringToUnicodeQString("Kamera \xc3\xa4"), text);
    EXPECT_EQ(ConvertStringFromUnicodeQString(QString("ab") + QChar(0) + "cd"), "ab");
    // The length 5 is needed: without it the std::string would itself end at the zero byte and the
    // conversion would never meet one.
    EXPECT_EQ(ConvertStringToUnicodeQString(std::string("ab\0cd", 5)), "ab");

    // The same character is the single byte e4 here, so the result must follow the codec set at
    // the time of the call and not a fixed encoding.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    EXPECT_EQ(ConvertStringFromUnicodeQString(text), "Kamera \xe4");
    EXPECT_EQ(ConvertStringToUnicodeQString("Kamera \xe4"), text);
}
} // namespace
