// The System, System Switching, Tools and View menus of the main title, the resources overview and the
// other-client login.
#include "tests/fakes/FakeUserConfig.h"
#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/AutoBackupDlg.h"
#include "ui/MainWindow/OtherClientUserLoginWidget.h"
#include "ui/MainWindow/ResourceManagementStatusDialog.h"
#include "ui/MainWindow/Title/AbstractPlayBack.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmIOControlDialog.h"
#include "ui/MainWindow/Title/DeviceSetalarm.h"
#include "ui/MainWindow/Title/FileMenu.h"
#include "ui/MainWindow/Title/KeyPasswordDialog.h"
#include "ui/MainWindow/Title/ResolutionMenu.h"
#include "ui/MainWindow/Title/SystemMenu.h"
#include "ui/MainWindow/Title/SystemSwitchingMenu.h"
#include "ui/MainWindow/Title/ToolMenu.h"
#include "ui/MainWindow/Title/ViewMenu.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include "controller/DBOperation/DBExportImpl.h"
#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/PluginAppParam.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/NetworkComm/BroadcastCtrl.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Spawn.h"
#include "tests/ui/MainWindow/AppPluginStub.h"
#include <PluginAPI/System/IUserConfig.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/EmailMgrDialog.h>
#include <Vistrel/ErrorTable.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShellSim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// An operator, not an administrator, so what the menus allow depends on the numbers a test puts
// into m_rights: 404 for the config file entries, 204 for the batch time check.
class CRightsUsers : public CFakeUserConfig
{
public:
    CRightsUsers() : CFakeUserConfig(2, "operator", UserRole::OPERATOR) {}
};

// The entry texts, "-" for a separator.
std::vector<std::string> Entries(const QWidget& menu)
{
    // Keeps the order of the actions, so a test can compare a whole menu, separators included, in
    // one expectation.
    std::vector<std::string> texts;
    for (const QAction* action : menu.actions())
    {
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
}

// Needs the exact text and gives the first match. A miss is recorded as a failure naming the text,
// and null is returned; ADD_FAILURE by itself does not end the test.
QAction* Entry(const QWidget& menu, const QString& text)
{
    for (QAction* action : menu.actions())
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

// Keeps only what stands before the first comma of each WriteLog row, so "1102, ..." becomes
// "1102". A row without a comma is kept whole. Rows count from the last Journal::Clear.
std::vector<std::string> LogTypes()
{
    std::vector<std::string> types;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            types.push_back(entry.args.substr(0, entry.args.find(',')));
        }
    }
    return types;
}

// Notices of every kind since the last VistrelSim::Reset, without their kind or detail; tests that
// need those read VistrelSim::Notices themselves.
std::vector<std::string> NoticeTexts()
{
    std::vector<std::string> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text.toStdString());
    }
    return texts;
}

// Each test runs in its own application folder with empty simulators and a new facade that knows
// only the users system. Dialogs are not answered by hand: a test queues answers and actions with
// OxelGUIToolkitSim, calls the menu's slot, then reads the shown items, the notices and the log
// rows.
class TitleMenusTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // The import and export work on files below the target path, so it has to point into the
        // test's folder before a menu acts; TearDown empties it again.
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        Journal::Clear();
        // The singleton is made here and deleted by TearDown, so no rights or managers pass from
        // one test to the next.
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
        m_window.resize(800, 600);
    }

    void TearDown() override
    {
        // The hook can hold a lambda that captures this fixture, so it must be gone before the
        // fixture is.
        Tessel::CSystemMenu::SetFileDialogHook({});
        // Runs for every test, including those that bound no device manager and those whose own
        // guard has already unbound theirs.
        m_pFacade->UninitAlarmListener();
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }

    // Answers the next file dialog with the path, recording what was asked.
    void AnswerFileDialog(const QString& path)
    {
        // The hook stays until it is replaced, so one call serves several imports or exports. An
        // empty path stands for a file dialog that was cancelled.
        Tessel::CSystemMenu::SetFileDialogHook(
            [this, path](bool save, const QString& caption, const QString& filter)
            {
                // For example "save:Export Database File:Config Files(*.zip)". The list only
                // grows, so a test that expects no question clears it first.
                m_asked.push_back((save ? "save:" : "open:") + caption.toStdString() + ":" + filter.toStdString());
                return path;
            });
    }

    // Exports the client's files as "out/<name>" without a key file password; the path, empty when it failed.
    std::string ExportWithoutPassword(const std::string& name) const
    {
        const std::string target = AppFolder() + "out/" + name;
        auto* impl = new tessel::CDBExportImpl();
        Vistrel::CDBExportOperation exporter(impl);
        exporter.SetExportedFile(QString::fromStdString(target));
        // The folder is made before the export runs, and a failure of either gives the empty
        // string, which callers assert against.
        return QDir().mkpath(QString::fromStdString(AppFolder() + "out")) && exporter.Exec() == 0 ? target
                                                                                                  : std::string();
    }

    // Must stay before m_system, which keeps a pointer to it and so has to be destroyed first.
    CRightsUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CPublicClientController* m_pFacade = nullptr;
    // Parent of the menus and dialogs. Those on a test's stack are destroyed before it and leave
    // its list of children; what a tool leaves behind in it lives until the fixture is destroyed,
    // after TearDown has deleted the facade.
    QMainWindow m_window;
    std::vector<std::string> m_asked;
};

TEST_F(TitleMenusTest, SystemMenuListsLockSwitchUserAndTheConfigFileEntries)
{
    // Belongs to the test, not to the menu. The menu has to show this very action, as the pointer
    // comparison at the end checks, so that its state is shared with its other users.
    QAction lock("Lock", nullptr);
    Tessel::CSystemMenu menu(&lock, &m_window);
    EXPECT_EQ(menu.title(), "&System");
    EXPECT_THAT(Entries(menu),
                ElementsAre("Lock", "Switch User", "-", "Import Client Config File", "Export Client Config File"));
    EXPECT_EQ(menu.actions().front(), &lock);
}

// Fills the key password form; an empty confirmation is left alone (the import's form has none).
void FillKeyPassword(QDialog& dialog, const char* password, const char* confirmation)
{
    QLineEdit* edit = dialog.findChild<QLineEdit*>("m_pEditPassword");
    // In a helper the assertion leaves only the helper; the calling test goes on with the form
    // unfilled.
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(password));
    // The confirmation edit is looked up only when there is text for it, because the lookup would
    // give null in the import's form.
    if (*confirmation != '\0')
    {
        dialog.findChild<QLineEdit*>("m_pEditConfirm")->setText(QString::fromUtf8(confirmation));
    }
}

// The marker text tells a form without a tip label from one whose tip is empty, which is what the
// tests expect on the first showing.
QString TipOf(QDialog& dialog)
{
    const QLabel* tip = dialog.findChild<QLabel*>("m_pLabelTip");
    return tip != nullptr ? tip->text() : QStringLiteral("<no tip>");
}

struct ExportCase
{
    // What the operator picks in the file dialog, relative to the "out" folder; written is the
    // path checked afterwards, which must exist exactly when ok is true.
    std::string chosen;
    std::string written; // empty: nothing is exported
    bool ok;
};

TEST_F(TitleMenusTest, ExportNeedsTheImportExportRightAppendsZipAndLogsEitherWay)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    const std::string folder = AppFolder() + "out/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // The suffix check minds the case: "y.ZIP" does not count as ending in ".zip" and becomes
    // "y.ZIP.zip", while "z.zip" stays as it is. The last case fails because the folder "missing"
    // is never made.
    const std::vector<ExportCase> cases = {
        {"x", "x.zip", true},
        {"y.ZIP", "y.ZIP.zip", true},
        {"z.zip", "z.zip", true},
        {"missing/w", "missing/w.zip", false},
    };
    m_users.m_rights = {404};
    for (const ExportCase& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        // Journal and notices are emptied for each case, so the expected single log row and single
        // notice belong to this export alone.
        Journal::Clear();
        VistrelSim::Reset();
        // The failure's message is confirmed.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        // The queue is worked off in order: the action types into the form, then the answer
        // presses its button. The password has 11 characters, above the minimum of 8, and both
        // entries are equal.
        OxelGUIToolkitSim::PushAction([](QDialog& dialog) { FillKeyPassword(dialog, "s3cret pass", "s3cret pass"); });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        AnswerFileDialog(QString::fromStdString(folder + c.chosen));
        menu.OnExportConfigFile();
        EXPECT_EQ(QFile::exists(QString::fromStdString(folder + c.written)), c.ok);
        // One row of the same type whether the export worked or not.
        EXPECT_THAT(LogTypes(), ElementsAre("1102"));
        const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
        ASSERT_EQ(notices.size(), 1U);
        EXPECT_EQ(notices[0].kind, c.ok ? VistrelSim::NoticeKind::Notice : VistrelSim::NoticeKind::LastError);
        EXPECT_EQ(notices[0].text, c.ok ? "Export databases successful." : "Failed to export configuration file!");
        // The export's own reason, not what an earlier call left in the thread's last error.
        EXPECT_EQ(notices[0].detail, c.ok ? QString() : Vistrel::CErrorTable::Text(0, 52));
    }
    // The four cases asked the same question, so the first record stands for them all.
    EXPECT_EQ(m_asked.front(), "save:Export Database File:Config Files(*.zip)");

    // Without the right nothing is asked, written or logged.
    m_users.m_rights.clear();
    // The hook of the last case is still set, so a file dialog opened without the right would
    // leave a record here.
    m_asked.clear();
    Journal::Clear();
    menu.OnExportConfigFile();
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(LogTypes().empty());
}

TEST_F(TitleMenusTest, TheExportSealsTheKeyFileWithAPasswordTypedTwiceAndTheImportAsksForIt)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    m_users.m_rights = {404};
    // A message that comes is confirmed, so a failure ends the test instead of waiting for an operator.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // The import must bring back exactly this text, so it is kept to compare with the unpacked
    // file at the end.
    const std::string key = "<DESetup><AESKey>S2V5IG9mIHRoZSBkYXRhYmFzZXMgaGVyZQ==</AESKey></DESetup>";
    WriteFile("DESetup.xml", key);
    WriteFile("Setup.xml", "<Setup/>");
    const std::string target = AppFolder() + "out/key.zip";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(AppFolder() + "out")));
    AnswerFileDialog(QString::fromStdString(target));

    // Cancelled: nothing written, nothing logged.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The cancel goes to the password form, whose title is checked below; the hook has already
    // supplied a path, so the missing file is due to the cancel.
    menu.OnExportConfigFile();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    EXPECT_TRUE(LogTypes().empty());
    const std::vector<OxelGUIToolkitSim::Shown> asked = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().title, "Protect Key File");

    // A short password and two that differ are refused in the form; the third entry is taken. Each entry notes
    // the tip the form shows before it is typed.
    std::vector<QString> tips;
    // Queues one round of the form: note the tip, type, confirm. The pointers are captured as they
    // are and used later, so pass string literals or other text that outlives the queue.
    const auto enter = [&tips](const char* password, const char* confirmation)
    {
        OxelGUIToolkitSim::PushAction(
            [&tips, password, confirmation](QDialog& dialog)
            {
                // Read before typing, so each round notes the answer to the round before it:
                // nothing first, then the refusal of "short", then that of the unequal pair.
                tips.push_back(TipOf(dialog));
                FillKeyPassword(dialog, password, confirmation);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    };
    // "short" has 5 characters, below the 8 needed. "s3cret pas" differs from the other entry by
    // one letter, and its partner is long enough, so the second refusal is about the difference
    // and not the length.
    enter("short", "short");
    enter("s3cret pass", "s3cret pas");
    enter("s3cret pass", "s3cret pass");
    // One call works through all three rounds, since a refused entry brings the form back instead
    // of ending the export.
    menu.OnExportConfigFile();
    EXPECT_EQ(tips, (std::vector<QString>{"", "The password must have at least 8 characters.",
                                          "The two passwords do not match."}));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(target)));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export databases successful."));
    QFile archive(QString::fromStdString(target));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    const QByteArray zipped = archive.readAll();
    // A zip archive holds its entry names uncompressed, so they can be found by searching the raw
    // bytes.
    EXPECT_GT(zipped.count("DESetup.xml.sealed"), 0);
    // The clear name is the start of the sealed one, so each sealed entry counts in both searches.
    // Equal counts mean that no entry bears the clear name alone; one clear entry would make the
    // left side larger.
    EXPECT_EQ(zipped.count("DESetup.xml"), zipped.count("DESetup.xml.sealed")) << "no clear key file entry";

    // The import asks for the password until it opens the key file; a wrong one is said so in the form.
    VistrelSim::Reset();
    Journal::Clear();
    // Also forgets the dialogs shown by the export, so the titles collected below are those of the
    // import only.
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    AnswerFileDialog(QString::fromStdString(target));
    // The enter lambda goes on writing to this same vector, so the export's tips have to go first.
    tips.clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // what the import replaces
    // The empty second text leaves the confirmation alone. This password opens nothing, so the
    // form must come back with its tip for the next queued entry.
    enter("wrong password", "");
    enter("s3cret pass", "");
    menu.OnImportConfigFile();
    EXPECT_EQ(tips, (std::vector<QString>{"", "The password does not open the key file. Try again."}));
    std::vector<std::string> titles;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog))
    {
        titles.push_back(shown.title.toStdString());
    }
    // Twice the same title: the form was shown once for each password tried.
    EXPECT_THAT(titles, ElementsAre("Key File Password", "Key File Password"));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import databases successful. Please restart the software."));
    // The import puts its files under "maintain", not over the ones in use, and the key file there
    // is the unsealed text.
    EXPECT_EQ(ReadFile("maintain/DESetup.xml"), key);
    EXPECT_THAT(LogTypes(), ElementsAre("1103"));

    // Cancelling the password takes nothing over and says why.
    VistrelSim::Reset();
    Journal::Clear();
    OxelGUIToolkitSim::Reset();
    // The successful import above left this file, so without removing it the last check could not
    // tell whether the cancelled import wrote one.
    QFile::remove(QString::fromStdString(AppFolder() + "maintain/DESetup.xml"));
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // Confirms the question about what is replaced; the cancel queued after it meets the password
    // form. The failure message then gets the standing Confirm.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    menu.OnImportConfigFile();
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices[0].text, "Failed to import configuration file!");
    EXPECT_EQ(notices[0].detail, "No password was given for the key file of the archive, so nothing was imported.");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(AppFolder() + "maintain/DESetup.xml")));
    // A cancelled password still counts as an import that was tried and is logged, unlike a
    // refused question or a cancelled file dialog.
    EXPECT_THAT(LogTypes(), ElementsAre("1103"));
}

// Works on a real visible form with key events rather than queued answers, since the point is what
// the Return key does in an edit.
TEST_F(TitleMenusTest, ReturnInTheKeyPasswordFormConfirmsOnlyAnEntryItAccepts)
{
    Tessel::CKeyPasswordDialog dialog(Tessel::CKeyPasswordDialog::EXPORT_MODE, &m_window);
    dialog.show();
    FillKeyPassword(dialog, "short", "short");
    QLineEdit* edit = dialog.findChild<QLineEdit*>("m_pEditConfirm");
    QTest::keyClick(edit, Qt::Key_Return);
    // Both checks are needed: a form that Return had closed by rejecting it would also have a
    // result other than Accepted.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    FillKeyPassword(dialog, "s3cret pass", "s3cret pass");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Hands the password over and empties the edit, so it can be taken only once; the next line
    // checks that nothing stays in the form.
    EXPECT_EQ(dialog.TakePassword(), "s3cret pass");
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("m_pEditPassword")->text().isEmpty()) << "taken, not kept";
}

TEST_F(TitleMenusTest, AnArchiveWithoutAKeyFileIsImportedWithWordOfWhatThatMeans)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    m_users.m_rights = {404};
    // The standing answer is Cancel, so a password form that should not come would break off the
    // import and fail the test. Only the question gets a Confirm, queued below.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    WriteFile("Setup.xml", "<Setup/>");
    // As the automatic backup writes it: without a password the key file stays out.
    const std::string target = ExportWithoutPassword("nokey.zip");
    ASSERT_FALSE(target.empty());
    AnswerFileDialog(QString::fromStdString(target));
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // what the import replaces
    menu.OnImportConfigFile();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty()) << "no password asked";
    // One notice carries both parts, the restart and the warning about the encrypted data,
    // separated by a line break.
    EXPECT_THAT(NoticeTexts(),
                ElementsAre("Import databases successful. Please restart the software.\nThe file carries no key "
                            "file, so its encrypted data (user names, device passwords, e-mail account) can be read "
                            "only by the installation that exported it."));
}

TEST_F(TitleMenusTest, ImportNeedsItsRightAndLogsEvenWhenItFails)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    m_users.m_rights = {404};
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // The path is never created, so the import fails on reading it, after the file dialog but
    // before the question of what is replaced.
    AnswerFileDialog(QString::fromStdString(AppFolder() + "absent.zip"));
    menu.OnImportConfigFile();
    EXPECT_THAT(m_asked, ElementsAre("open:Please Select A Database File:Database Files(*.zip *.db *.mdb)"));
    EXPECT_THAT(LogTypes(), ElementsAre("1103"));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices[0].text, "Failed to import configuration file!");
    EXPECT_EQ(notices[0].detail, "The file cannot be read as a zip archive.");
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty())
        << "a file that is not there replaces nothing";

    // No file chosen: nothing logged; no right: nothing asked.
    Journal::Clear();
    // An empty path is a cancelled file dialog. It was still asked for, which is why m_asked is
    // cleared before the check without the right.
    AnswerFileDialog(QString());
    menu.OnImportConfigFile();
    EXPECT_TRUE(LogTypes().empty());
    m_users.m_rights.clear();
    m_asked.clear();
    menu.OnImportConfigFile();
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(LogTypes().empty());
}

// Before anything is taken over the operator reads what the import replaces; once it is, the word of the
// restart stays until the operator confirms it.
TEST_F(TitleMenusTest, AnImportSaysWhatItReplacesAndItsRestartWordStaysUntilConfirmed)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    m_users.m_rights = {404};
    WriteFile("Setup.xml", "<Setup Exported=\"1\"/>");
    // Exported without a password, so no password form comes between the question and the restart
    // message.
    const std::string target = ExportWithoutPassword("saved.zip");
    ASSERT_FALSE(target.empty());
    AnswerFileDialog(QString::fromStdString(target));
    // The date reads as every other date of the client does, whatever the locale's short form.
    const QString saved =
        QFileInfo(QString::fromStdString(target)).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));

    // Refused: nothing is taken over, said or logged.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The single queued Cancel answers the question.
    menu.OnImportConfigFile();
    const std::vector<OxelGUIToolkitSim::Shown> questions =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].title, "Import Client Config File");
    // The text names the file without its folder and gives the time it was last changed.
    EXPECT_EQ(questions[0].text,
              "The import replaces this client's user accounts, devices, groups and settings with those in "
              "\"saved.zip\" (saved " +
                  saved +
                  "). What was added or changed since then is lost when the software restarts.\n\nImport "
                  "the file?");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(AppFolder() + "maintain/Setup.xml")));
    EXPECT_TRUE(VistrelSim::Notices().empty());
    EXPECT_TRUE(LogTypes().empty());

    // Confirmed: taken over, and the restart is asked for in a message the operator confirms.
    OxelGUIToolkitSim::Reset();
    // Two answers, one for the question and one for the restart message. That none is pending at
    // the end shows that the message did wait for its own.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    menu.OnImportConfigFile();
    EXPECT_EQ(ReadFile("maintain/Setup.xml"), "<Setup Exported=\"1\"/>");
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1U);
    // A message that waits for its button, where the export's success uses the kind Notice.
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::Message);
    // Only the start is compared, because this archive has no key file and the text goes on with
    // the warning about encrypted data.
    EXPECT_TRUE(notices[0].text.startsWith("Import databases successful. Please restart the software."));
    const std::vector<OxelGUIToolkitSim::Shown> messages =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].text, notices[0].text);
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_THAT(LogTypes(), ElementsAre("1103"));
}

// A refused import says why in words, below its failure message.
TEST_F(TitleMenusTest, ARefusedImportSaysWhy)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    m_users.m_rights = {404};
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    const std::string out = AppFolder() + "out";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(out + "/src")));
    WriteFile("out/broken.zip", "no archive");
    // A symbolic link to the test's folder, made alone in "src" so that the archive's one entry is
    // called "lnk".
    ASSERT_TRUE(QFile::link(QString::fromStdString(AppFolder()), QString::fromStdString(out + "/src/lnk")));
    const SpawnResult zip =
        RunAndWait("zip", {"-q", "-y", "../linked.zip", "lnk"}, std::chrono::seconds(30), out + "/src");
    // The case needs the zip program on the machine. Its option -y stores the link itself; without
    // it zip would follow the link and the archive would hold no link to refuse.
    ASSERT_TRUE(zip.ended && zip.exitCode == 0) << zip.err.toStdString();
    const std::pair<const char*, const char*> cases[] = {
        {"broken.zip", "The file cannot be read as a zip archive."},
        {"linked.zip", "The archive was refused: its entry \"lnk\" is a link."},
    };
    for (const auto& [file, reason] : cases)
    {
        SCOPED_TRACE(file);
        // Each case expects exactly one notice, so the one before has to be forgotten.
        VistrelSim::Reset();
        AnswerFileDialog(QString::fromStdString(out + "/" + file));
        menu.OnImportConfigFile();
        const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
        ASSERT_EQ(notices.size(), 1U);
        EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);
        EXPECT_EQ(notices[0].text, "Failed to import configuration file!");
        EXPECT_EQ(notices[0].detail, reason);
    }
}

TEST_F(TitleMenusTest, SwitchUserAsksOnlyWhileAVoiceTalkOrBroadcastRuns)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    // Nothing running: straight to the switch-user window, cancelled here.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The queued Cancel is for the login window, so no question may come first to take it.
    menu.OnSwitchUser();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    const std::vector<OxelGUIToolkitSim::Shown> dialogs =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0].title, "Login");

    // A broadcast runs: refusing the question leaves it running and opens no window.
    tessel::CBroadcastCtrl* broadcast = Tamber::CSingleton<tessel::CBroadcastCtrl>::Instance();
    ASSERT_TRUE(broadcast->StartBroadcast());
    // Ends the broadcast even when an assertion leaves the test early, so it does not run on into
    // later tests; the singleton outlives this one. On the normal path it runs after the consent
    // below has already stopped the broadcast.
    const CScopeGuard stop([broadcast] { broadcast->StopBroadcast(); });
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    menu.OnSwitchUser();
    const std::vector<OxelGUIToolkitSim::Shown> questions =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].title, "Switch User");
    EXPECT_EQ(questions[0].text, "Some device is proceeding broadcast or voice talk, Stop it now?");
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    EXPECT_TRUE(broadcast->IsBroadcasting());

    // Consent stops the broadcast before the switch-user window.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // The first answer agrees to stop the broadcast, this one cancels the login window. The
    // broadcast is stopped all the same: consent acts at once and does not wait for a new user.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    menu.OnSwitchUser();
    EXPECT_FALSE(broadcast->IsBroadcasting());
    // Counted since the reset above, so the refused attempt adds nothing and this is the window of
    // the second one.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 1U);
}

// The previous operator's viewers stand over the main window (the log viewer under its File menu): an accepted
// switch closes the first of each, a cancelled one none.
TEST_F(TitleMenusTest, AnAcceptedSwitchOfUserClosesTheOpenLogViewerPlayerAndSnapshotDialog)
{
    Tessel::CFileMenu fileMenu(&m_window);
    Tessel::CSystemMenu menu(nullptr, &m_window);
    Entry(fileMenu, "Open Log File")->trigger();
    // A guarded pointer, because the test reads the viewer after it was closed and must notice if
    // closing had deleted it.
    QPointer<Tessel::LoadLogFile> viewer = fileMenu.findChild<Tessel::LoadLogFile*>();
    ASSERT_FALSE(viewer.isNull());
    // The player and the snapshot dialog belong to m_window. They are found there by the switch,
    // and both must still exist after being closed.
    auto* player = new CBasePlayWnd(&m_window, true);
    auto* snapshot = new OxelGUIToolkit::CSnapShotDialog(&m_window);
    player->show();
    snapshot->show();
    ASSERT_TRUE(viewer->isVisible());

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    menu.OnSwitchUser();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(snapshot->isVisible());

    // Accepts the login window directly, with no name or password typed, so the test depends on
    // the result of the window and not on its checks.
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) { dialog.accept(); });
    menu.OnSwitchUser();
    // Proves that the window really came up and took the action; otherwise the viewers would stand
    // open for another reason.
    ASSERT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    ASSERT_FALSE(viewer.isNull());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(player->isVisible());
    EXPECT_FALSE(snapshot->isVisible());
}

TEST_F(TitleMenusTest, TheVideoWallExportEndsWithARefusedRegistrationWithoutAChannel)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    // Types a name and a password that pass the form's own checks ("Abcdef12" has 8 characters of
    // three kinds), so the failure told afterwards comes from the registration.
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            dialog.findChild<QLineEdit*>("m_pLineEditUserName")->setText("wall");
            dialog.findChild<QLineEdit*>("m_pLineEditPassword")->setText("Abcdef12");
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    menu.OnExportDataToVideoWallClient();
    // A single notice: the export ends at the refused registration and tells nothing more.
    EXPECT_THAT(NoticeTexts(), ElementsAre("Register User failed"));

    // A cancelled login stops before any request.
    VistrelSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    menu.OnExportDataToVideoWallClient();
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(TitleMenusTest, TheBackupPathWarningAsksAndOpensNothingWhenRefused)
{
    Tessel::CSystemMenu menu(nullptr, &m_window);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    menu.OnAutoBackupPathInvalid("Invalid path");
    const std::vector<OxelGUIToolkitSim::Shown> questions =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "Invalid path");
    // The settings dialog is made only on consent, so after a refusal the menu has no such child
    // at all.
    EXPECT_TRUE(menu.findChildren<Tessel::CAutoBackupDlg*>().isEmpty());

    // Confirmed: the settings dialog opens without blocking, and the same one on the next warning.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    menu.OnAutoBackupPathInvalid("Invalid path");
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    menu.OnAutoBackupPathInvalid("Invalid path");
    const QList<Tessel::CAutoBackupDlg*> dialogs = menu.findChildren<Tessel::CAutoBackupDlg*>();
    // Two confirmed warnings but one dialog: the second warning finds the child made by the first
    // and shows it again.
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0]->isVisible());
    dialogs[0]->hide();
}

TEST_F(TitleMenusTest, SwitchingEmitsOnlyWhenTheSystemChanges)
{
    Tessel::CSystemSwitchingMenu menu(&m_window);
    EXPECT_EQ(menu.title(), "&System Switching");
    EXPECT_THAT(Entries(menu), ElementsAre("Video Management System", "Access Control System"));
    QAction* video = Entry(menu, "Video Management System");
    QAction* access = Entry(menu, "Access Control System");
    EXPECT_TRUE(video->isChecked());
    EXPECT_FALSE(access->isChecked());
    QSignalSpy changes(&menu, &Tessel::CSystemSwitchingMenu::SignalChangeSystem);
    // Video is the system already in use, so choosing it again must not emit.
    video->trigger();
    EXPECT_EQ(changes.count(), 0);
    // Access is chosen twice, but only the first choice changes anything: one signal, with 1 for
    // access control. Going back to video below adds the second, with 0.
    access->trigger();
    access->trigger();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 1);
    EXPECT_TRUE(access->isChecked());
    video->trigger();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[1][0].toInt(), 0);

    // The guide's end shows the tip under the menu's entry of the title's menu bar, built once.
    VistrelShellSim::EmitStartWorkAfterGuide(*m_pFacade);
    // The second signal must find the tip already made; one tip in the window is expected after
    // both.
    VistrelShellSim::EmitStartWorkAfterGuide(*m_pFacade);
    const QList<QWidget*> tips = m_window.findChildren<QWidget*>("m_pGuideTip");
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips[0]->size(), QPixmap(":/Tessel/TvwallSence/Images/TvwallSence/TipLeft.png").size());
    auto* text = tips[0]->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Click here to switch system.");
    // The test never shows m_window, and a Qt child is visible only when its parents are, so the
    // tip has to be a window of its own.
    EXPECT_TRUE(tips[0]->isVisible());
}

TEST_F(TitleMenusTest, ToolMenuListsItsToolsAndKeepsTheDialogsItShouldReuse)
{
    Tessel::CToolMenu menu(&m_window);
    EXPECT_EQ(menu.title(), "&Tools");
    // The menu begins with a separator because no management modules are registered here; with
    // modules they stand before it, as the next test shows.
    EXPECT_THAT(Entries(menu), ElementsAre("-", "Device Setalarm", "I/O Control", "Batch Wiper Control",
                                           "Batch SyncTime", "-", "Player", "Broadcast", "Video Synopsis", "-",
                                           "Search Alarm Log", "Open Alarm Log", "-", "Message Queue"));
    QSignalSpy player(&menu, &Tessel::CToolMenu::SignalOpenPlayer);
    Entry(menu, "Player")->trigger();
    EXPECT_EQ(player.count(), 1);

    // A fresh batch arming dialog every time, the same I/O control dialog every time.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    Entry(menu, "Device Setalarm")->trigger();
    Entry(menu, "Device Setalarm")->trigger();
    // Two openings showed two dialogs, and the next line finds none left in the window: each is
    // destroyed once it has closed.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 2U);
    EXPECT_EQ(m_window.findChildren<CDeviceSetalarm*>().size(), 0);
    Entry(menu, "I/O Control")->trigger();
    Entry(menu, "I/O Control")->trigger();
    // One dialog after two openings, because this one is kept and shown again.
    EXPECT_EQ(m_window.findChildren<CAlarmIOControlDialog*>().size(), 1);

    // Batch time check needs right 204.
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    Journal::Clear();
    // The rights are still as the fixture made them, so the entry must open nothing; the same
    // click after 204 is given opens the dialog.
    Entry(menu, "Batch SyncTime")->trigger();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    m_users.m_rights = {204};
    Entry(menu, "Batch SyncTime")->trigger();
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 1U);

    // The message queue is made with the menu and shown on demand.
    auto* queue = m_window.findChild<CEmailMgrDialog*>();
    // Found before its entry is triggered, which shows that the menu's constructor makes it.
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->GetTitle(), "Message Queue");
    Entry(menu, "Message Queue")->trigger();
    EXPECT_TRUE(queue->isVisible());
    queue->hide();

    // The alarm log pages: two different windows, each the same one on later openings.
    const auto pages = []
    {
        // The pages are windows of their own, so they are looked for among the top-level widgets.
        // Hidden ones are left out; the set holds what the operator could see now.
        std::set<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (qobject_cast<Tessel::CLogImportAndExportWidget*>(widget) != nullptr && widget->isVisible())
            {
                shown.insert(widget);
            }
        }
        return shown;
    };
    Entry(menu, "Search Alarm Log")->trigger();
    const std::set<QWidget*> exportPage = pages();
    ASSERT_EQ(exportPage.size(), 1U);
    Entry(menu, "Open Alarm Log")->trigger();
    Entry(menu, "Search Alarm Log")->trigger();
    Entry(menu, "Open Alarm Log")->trigger();
    const std::set<QWidget*> both = pages();
    // Four openings of two entries leave two windows, one of them the page opened first, so each
    // entry has its own page and reuses it.
    EXPECT_EQ(both.size(), 2U);
    EXPECT_EQ(both.count(*exportPage.begin()), 1U);
    for (QWidget* page : both)
    {
        page->hide();
    }
    // A closed tool goes with all it held; the next opening makes a new one.
    Entry(menu, "Search Alarm Log")->trigger();
    // Hiding is not closing: the page hidden above comes back as the same object.
    ASSERT_EQ(pages(), exportPage);
    // Becomes null when the page is deleted, which a plain pointer would not show.
    QPointer<Tessel::CLogImportAndExportWidget> closed =
        qobject_cast<Tessel::CLogImportAndExportWidget*>(*exportPage.begin());
    closed->GetCloseBtn()->click();
    // The close button deletes the page later, through the event loop. No loop runs here, so the
    // pending deletions are carried out by hand; without this the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    Entry(menu, "Search Alarm Log")->trigger();
    const std::set<QWidget*> reopened = pages();
    // Only the number is checked. A new page may get the address of the deleted one, so comparing
    // pointers would prove nothing; the null pointer above already shows that the old page is
    // gone.
    ASSERT_EQ(reopened.size(), 1U);
    (*reopened.begin())->hide();

    // The synopsis window: one for the process, shown again after it was closed.
    const auto synopses = []
    {
        // Unlike the log pages, hidden windows count too, so a second window made after closing
        // the first would be seen.
        std::vector<CAbstractPlayBack*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (auto* window = qobject_cast<CAbstractPlayBack*>(widget))
            {
                found.push_back(window);
            }
        }
        return found;
    };
    Entry(menu, "Video Synopsis")->trigger();
    ASSERT_EQ(synopses().size(), 1U);
    CAbstractPlayBack* synopsis = synopses().front();
    EXPECT_TRUE(synopsis->isVisible());
    EXPECT_EQ(synopsis->GetTitle(), "Abstract Video Player");
    synopsis->close();
    EXPECT_FALSE(synopsis->isVisible());
    Entry(menu, "Video Synopsis")->trigger();
    // The same object as before the close, so close() only hid it; the log pages above are deleted
    // instead.
    EXPECT_EQ(synopses(), std::vector<CAbstractPlayBack*>({synopsis}));
    EXPECT_TRUE(synopsis->isVisible());
    synopsis->hide();
}

// An application plug-in with one operation module and, when named, an auxiliary screen.
class CModulePlugin : public CAppPluginStub, public IAbstractAppUI
{
public:
    // The widget is only borrowed. CModuleCatalogue owns both and keeps it alive as long as the
    // plug-in.
    CModulePlugin(std::string id, IAbstractWidget* widget, QString auxiliary)
        : m_id(std::move(id)), m_widget(widget), m_auxiliary(std::move(auxiliary))
    {
    }
    std::string GetPluginID() const override { return m_id; }
    // The plug-in is its own module provider, so one object answers for both interfaces and must
    // not be deleted through the second.
    IAbstractAppUI* GetModuleProvider() override { return this; }
    IAbstractWidget* GetWidget() override { return m_widget; }
    IAbstractWidget* CreateWidget(const std::string&) override { return nullptr; }
    // An empty name means no auxiliary screen: the View menu then has no entry for it.
    QString GetAuxiliaryName() override { return m_auxiliary; }
    QPixmap GetAuxiliaryIcon() override { return QPixmap(4, 4); }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

private:
    std::string m_id;
    IAbstractWidget* m_widget;
    QString m_auxiliary;
};

// Each getter adds its own word to the frame ID, so "ModuleA" gives "ModuleA tab", "ModuleA menu"
// and "ModuleA panel". An entry's text then shows which getter the menu has read.
class CModuleEntry : public IAbstractWidget
{
public:
    explicit CModuleEntry(QString frameID) : m_frameID(std::move(frameID)) {}
    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return m_frameID + " panel"; }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return m_frameID + " tab"; }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return m_frameID + " menu"; }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return {}; }
    void Close() override {}

private:
    QString m_frameID;
};

// The catalogue of modules: two management modules built in, and plug-ins with one module each.
class CModuleCatalogue
{
public:
    // Fills the lists side by side, one element of each per call, so that plug-in, parameters and
    // widget stay at the same index. Returns the catalogue so that calls can be chained.
    CModuleCatalogue& AddPlugin(const std::string& id, const QString& frameID, const QString& auxiliary)
    {
        // Held by unique_ptr, so the raw pointers given to the plug-in and the lists stay valid
        // when the vector grows.
        m_entries.push_back(std::make_unique<CModuleEntry>(frameID));
        m_plugins.push_back(std::make_unique<CModulePlugin>(id, m_entries.back().get(), auxiliary));
        m_pluginList.push_back(m_plugins.back().get());
        m_params.emplace_back();
        m_widgets.append({m_entries.back().get(), QString::fromStdString(id)});
        return *this;
    }

    void Init()
    {
        // Works on a copy, so the two built-in modules go to the manager without entering the
        // catalogue's own list of plug-in widgets.
        QVector<Tessel::AbstractWidgetParam> widgets = m_widgets;
        for (const char* frameID : {"ResourceManagement", "LocalLog"})
        {
            m_entries.push_back(std::make_unique<CModuleEntry>(frameID));
            // The empty plug-in ID marks a built-in module; the View menu tests expect no entry
            // for these two.
            widgets.append({m_entries.back().get(), QString()});
        }
        OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance()->Init(widgets, m_pluginList, m_params);
    }

    // The manager is a singleton that keeps pointers into this catalogue. It is emptied in the
    // destructor's body, which runs before the members are destroyed, so it never holds a dangling
    // one.
    ~CModuleCatalogue() { OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance()->Init({}, {}, {}); }

private:
    std::vector<std::unique_ptr<CModuleEntry>> m_entries;
    std::vector<std::unique_ptr<CModulePlugin>> m_plugins;
    // Borrowed from m_plugins, in the form the manager's Init takes.
    std::vector<IClientAppPluginAPI*> m_pluginList;
    std::vector<PluginAppParam> m_params;
    QVector<Tessel::AbstractWidgetParam> m_widgets;
};

TEST_F(TitleMenusTest, ToolMenuStartsWithTheManagementModules)
{
    Tessel::CViewStoregeManager* registry = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    // The registry is filled before the element manager, whose Init without arguments relies on
    // it. The guard below takes them down in the opposite order.
    registry->Init();
    Tessel::CViewElementManager* elements = OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance();
    elements->Init();
    const CScopeGuard undo(
        [registry, elements]
        {
            elements->Init({}, {}, {});
            registry->UnInit();
        });
    // Declared after the guard, so the menu is gone before the modules it shows are taken away.
    Tessel::CToolMenu menu(&m_window);
    std::vector<std::string> frames;
    for (const QAction* action : menu.actions())
    {
        // The modules end at the first separator; the tools after it are checked by the test
        // before.
        if (action->isSeparator())
        {
            break;
        }
        frames.push_back(action->property("Tessel-FrameID").toString().toStdString());
        EXPECT_FALSE(action->text().isEmpty());
        // Built-in modules carry the plug-in property with an empty text.
        EXPECT_EQ(action->property("Tessel-PluginPID").toString(), "");
    }
    EXPECT_THAT(frames, ::testing::UnorderedElementsAre("ResourceManagement", "EventManagement", "RecordSchedule",
                                                        "AccountManagement", "LocalLog", "SystemOption"));
}

TEST_F(TitleMenusTest, ViewMenuSharesTheSizeEntriesAndListsModulesThenAuxiliaryScreens)
{
    // Outlives each View menu below, because they show this menu's own actions and not copies.
    Tessel::CResolutionMenu sizes(&m_window);
    {
        // In a block of its own, so that its destructor empties the manager before the second
        // catalogue fills it.
        CModuleCatalogue catalogue;
        catalogue.AddPlugin("PluginA", "ModuleA", "Screen A").AddPlugin("PluginB", "ModuleB", "");
        catalogue.Init();
        Tessel::CViewMenu menu(&sizes, &m_window);
        EXPECT_EQ(menu.title(), "&View");
        // The size entries are not spelled out but read from the menu they come from. The first
        // five and the last five entries are then compared separately.
        std::vector<std::string> expected = Entries(sizes);
        expected.insert(expected.end(), {"-", "ModuleA tab", "ModuleB tab", "-", "Screen A"});
        const std::vector<std::string> entries = Entries(menu);
        EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 5),
                  std::vector<std::string>(expected.begin(), expected.begin() + 5));
        EXPECT_THAT(std::vector<std::string>(entries.end() - 5, entries.end()),
                    ElementsAre("-", "ModuleA tab", "ModuleB tab", "-", "Screen A"));
        // Compares pointers: the size entries are the same action objects in both menus, so a tick
        // in one shows in the other.
        for (int i = 0; i < sizes.actions().size(); ++i)
        {
            EXPECT_EQ(menu.actions()[i], sizes.actions()[i]);
        }
        // A module's action carries its frame and its plug-in, which together say what to open.
        QAction* module = Entry(menu, "ModuleB tab");
        EXPECT_EQ(module->property("Tessel-FrameID").toString(), "ModuleB");
        EXPECT_EQ(module->property("Tessel-PluginPID").toString(), "PluginB");
        QAction* screen = Entry(menu, "Screen A");
        EXPECT_EQ(screen->property("Tessel-PluginPID").toString(), "PluginA");
        // An auxiliary screen has only the plug-in's ID. An invalid value means that the property
        // was never set, which is more than being empty.
        EXPECT_FALSE(screen->property("Tessel-FrameID").isValid());
    }
    // Rebuilt when the control panel changes: without auxiliary screens no trailing separator; the size entries
    // survive the rebuild.
    CModuleCatalogue catalogue;
    catalogue.AddPlugin("PluginB", "ModuleB", "");
    catalogue.Init();
    Tessel::CViewMenu menu(&sizes, &m_window);
    // Sent after the menu is built, so the checks below see the entries of the rebuild and not
    // those of the constructor.
    emit OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Instance()->SignalControlPanelManagerChanged();
    const std::vector<std::string> entries = Entries(menu);
    EXPECT_THAT(std::vector<std::string>(entries.end() - 2, entries.end()), ElementsAre("-", "ModuleB tab"));
    // The size entries plus one separator and one module. Had the rebuild added to the old entries
    // instead of replacing them, there would be more.
    EXPECT_EQ(menu.actions().size(), sizes.actions().size() + 2);

    // Without a resolution menu the size entries and their separator are left out.
    Tessel::CViewMenu bare(nullptr, &m_window);
    // No leading separator either, since there is nothing above the modules to divide from them.
    EXPECT_THAT(Entries(bare), ElementsAre("ModuleB tab"));
}

struct OverviewCase
{
    const char* name;
    bool cloud;
    // Device type, number present and maximum. {0, 3, 64} becomes the row "Encoding Device", 3,
    // 64. From {1, 2, 9} only the 2 is shown, since the total of 16 comes from the configured
    // limit; type 2 has no row.
    std::vector<std::tuple<unsigned int, unsigned int, unsigned int>> counts;
    bool layoutFlag;
    std::vector<std::vector<std::string>> rows;
    // 660 with the layout flag set and 685 without it; the width is 790 in both.
    int height;
};

std::vector<std::vector<std::string>> Rows(const QAbstractItemModel& model)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        std::vector<std::string> texts;
        for (int column = 0; column < model.columnCount(); ++column)
        {
            texts.push_back(model.index(row, column).data().toString().toStdString());
        }
        rows.push_back(texts);
    }
    return rows;
}

// The rows come from several sources: device counts from the manager, the cloud row from the two
// devices added and the maximum of 30, the rest from the configured limits. All six appear or
// none: without the cloud manager even the known device counts are not shown.
TEST_F(TitleMenusTest, ResourcesOverviewShowsSixRowsInOrderOrNothingWithoutAManager)
{
    const std::vector<std::vector<std::string>> none;
    const std::vector<OverviewCase> cases = {
        {"full",
         true,
         {{0, 3, 64}, {1, 2, 9}, {2, 7, 7}},
         true,
         {{"Encoding Device", "3", "64"},
          {"Storage Server Management", "2", "16"},
          {"Quelt Device", "2", "30"},
          {"Group", "0", "256"},
          {"Camera", "0", "1024"},
          {"Alarm Input", "0", "1024"}},
         660},
        {"no counts, tall",
         true,
         {},
         false,
         {{"Encoding Device", "0", "0"},
          {"Storage Server Management", "0", "16"},
          {"Quelt Device", "2", "30"},
          {"Group", "0", "256"},
          {"Camera", "0", "1024"},
          {"Alarm Input", "0", "1024"}},
         685},
        {"no cloud manager", false, {{0, 3, 64}}, true, none, 660},
    };
    for (const OverviewCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeNorvDeviceManager devices("norv");
        devices.SetDeviceCounts(c.counts);
        devices.SetOverviewLayoutFlag(c.layoutFlag);
        CFakeQueltManager cloud("quelt");
        cloud.AddDevice(1, "S1");
        cloud.AddDevice(2, "S2");
        cloud.SetMaxDeviceCount(30);
        m_pFacade->InitAlarmListener(&devices, nullptr, nullptr, c.cloud ? &cloud : nullptr, nullptr, nullptr);
        // Declared after the two managers and so run before they are destroyed at the end of each
        // round; the facade must not keep their addresses.
        const CScopeGuard unbind([this] { m_pFacade->UninitAlarmListener(); });
        VistrelSim::Reset();

        Tessel::CResourceManagementStatusDialog dialog(&m_window);
        auto* table = dialog.findChild<OxelGUIToolkit::CTableView*>("mResourceTable");
        ASSERT_NE(table, nullptr);
        // Checks the model against Qt's rules at every change and aborts on a breach, so the
        // refilling below is covered as well as the final rows.
        QAbstractItemModelTester tester(table->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        dialog.InitResourceStatusTable();
        // Called twice on purpose: the rows must be replaced, not doubled. Without the cloud
        // manager each call tells its own notice, hence the two expected below.
        dialog.InitResourceStatusTable();
        EXPECT_EQ(Rows(*table->model()), c.rows);
        EXPECT_EQ(dialog.size(), QSize(790, c.height));
        const std::vector<std::string> notices =
            c.cloud ? std::vector<std::string>()
                    : std::vector<std::string>{"Initialize data failed.", "Initialize data failed."};
        EXPECT_EQ(NoticeTexts(), notices);
        EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), "Total");
    }

    // Without any device manager: the notice and an empty table.
    VistrelSim::Reset();
    // The guard of the last case has run, so the facade now has no managers at all.
    Tessel::CResourceManagementStatusDialog dialog(&m_window);
    dialog.InitResourceStatusTable();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Initialize data failed."));
    EXPECT_EQ(dialog.findChild<OxelGUIToolkit::CTableView*>("mResourceTable")->model()->rowCount(), 0);
    EXPECT_EQ(dialog.GetTitle(), "Resources Overview");
}

TEST_F(TitleMenusTest, ResourcesOverviewShowsEveryNameWholeInTheClientsFont)
{
    // The font the client sets at start (Arial 12 as a sans-serif hint): "Storage Server Management" is wider than
    // a 250-pixel column there.
    const QFont before = QApplication::font();
    // The application font is shared by the whole process; left changed, it would alter the sizes
    // other tests measure.
    const CScopeGuard restore([before] { QApplication::setFont(before); });
    QFont client(QStringLiteral("Arial"), 12);
    client.setKerning(false);
    client.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    // Set before the dialog is made, because the column widths are worked out from the font in
    // use.
    QApplication::setFont(client);
    CFakeNorvDeviceManager devices("norv");
    devices.SetDeviceCounts({{0, 3, 64}, {1, 2, 9}});
    CFakeQueltManager cloud("quelt");
    cloud.SetMaxDeviceCount(30);
    m_pFacade->InitAlarmListener(&devices, nullptr, nullptr, &cloud, nullptr, nullptr);
    const CScopeGuard unbind([this] { m_pFacade->UninitAlarmListener(); });

    Tessel::CResourceManagementStatusDialog dialog(&m_window);
    dialog.InitResourceStatusTable();
    auto* table = dialog.findChild<OxelGUIToolkit::CTableView*>("mResourceTable");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 6);
    int total = 0;
    int widestName = 0;
    for (int column = 0; column < 3; ++column)
    {
        total += table->columnWidth(column);
        for (int row = 0; row < 6; ++row)
        {
            const QModelIndex index = table->model()->index(row, column);
            // The size hint is the width the cell's text needs; a column narrower than that would
            // cut it.
            EXPECT_LE(table->sizeHintForIndex(index).width(), table->columnWidth(column))
                << index.data().toString().toStdString();
            // Only column 0 counts towards the widest name; the number columns leave the value as
            // it is.
            widestName = column == 0 ? std::max(widestName, table->sizeHintForIndex(index).width()) : widestName;
        }
    }
    // The name column grows only as far as its names need, and its extra room comes out of the number columns.
    EXPECT_EQ(table->columnWidth(0), std::max(250, widestName));
    EXPECT_EQ(total, 750);
}

// The largest size_t, passed to CCustomConfig::Init in the places of the limits this test does not
// set.
constexpr size_t kKeep = static_cast<size_t>(-1);

// The resources overview over a real group tree, where each row takes its numbers from its own source.
class ResourcesOverviewCountsTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        VistrelSim::Reset();
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // Everything is null here, even the users system: the counts need no rights.
        m_pFacade->InitController(nullptr, nullptr, nullptr, nullptr);
        m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, &m_quelt, nullptr, nullptr);
    }

    void TearDown() override
    {
        // Before the base's TearDown, because the facade still points at the base's device
        // managers.
        m_pFacade->UninitAlarmListener();
        m_pFacade->UninitController();
        delete m_pFacade;
        VistrelSim::Reset();
        CGroupTreeTest::TearDown();
    }

    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(ResourcesOverviewCountsTest, EachRowCountsItsOwnResources)
{
    // Limits that differ from one another and from the counts, restored to the built-in ones afterwards.
    CCustomConfig* limits = Tamber::CSingleton<CCustomConfig>::Instance();
    // The guard below captures these values by copy and is in place before the limits change, so
    // the shared configuration is restored even after a failed assertion.
    const std::uint64_t groups = limits->GetMaxGroupCount();
    const std::uint64_t cameras = limits->GetMaxCameraCount();
    const std::uint64_t storage = limits->GetMaxCountOfSS();
    const CScopeGuard restore([=] { limits->Init(groups, cameras, kKeep, kKeep, storage, kKeep, nullptr); });
    // 5 groups, 40 cameras and 7 storage servers, so a row that read the wrong limit would show
    // it.
    limits->Init(5, 40, kKeep, kKeep, 7, kKeep, nullptr);

    m_norv.SetDeviceCounts({{0, 4, 64}, {1, 6, 9}});
    m_quelt.AddDevice(1, "S1");
    m_quelt.SetMaxDeviceCount(30);
    GroupRef yard = NewGroup("Yard");
    GroupRef hall = NewGroup("Hall");
    for (int number = 1; number <= 3; ++number)
    {
        const std::string guid = "chan-" + std::to_string(number);
        AddChannel(guid, number);
        // Channels 1 and 2 go to one group and 3 to the other, so the camera row has to add up
        // both groups to reach 3.
        ASSERT_TRUE(Create(number == 3 ? hall : yard, guid));
    }
    m_norv.AddAlarmInput("dev-guid", "in-1", 1);
    ASSERT_TRUE(hall->CreateAlarmInput(m_norv.FindAlarmInputByGUID("in-1"), kEnd));

    Tessel::CResourceManagementStatusDialog dialog;
    dialog.InitResourceStatusTable();
    auto* table = dialog.findChild<OxelGUIToolkit::CTableView*>("mResourceTable");
    ASSERT_NE(table, nullptr);
    const std::string cloud = m_pFacade->GetQueltTrans().toStdString() + " Device";
    // Storage shows 6 of 7: the 6 comes from the device counts, the 7 from the limit set above and
    // not from the 9 beside the count. Alarm inputs share the camera limit of 40. The cloud row's
    // name is asked from the facade.
    EXPECT_EQ(Rows(*table->model()), (std::vector<std::vector<std::string>>{{"Encoding Device", "4", "64"},
                                                                            {"Storage Server Management", "6", "7"},
                                                                            {cloud, "1", "30"},
                                                                            {"Group", "2", "5"},
                                                                            {"Camera", "3", "40"},
                                                                            {"Alarm Input", "1", "40"}}));
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

struct LoginCase
{
    QString name;
    QString password;
    bool valid;
    std::string tip;   // the tool tip shown, empty for none
    const char* focus; // the edit given the focus when refused
};

TEST_F(TitleMenusTest, OtherClientLoginChecksTheNameAndThePasswordStrength)
{
    const std::string range = "Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                              "uppercase and special character for your password with at least two kinds of them "
                              "contained.";
    const std::string same = "Password can not same with username or reverse with username.";
    // Two spaces count as a name, since it is not trimmed. "abc" is too short. "abcdefgh" is long
    // enough but of one kind only, yet the tip is about the user name, so that comparison comes
    // before the one of the kinds.
    const std::vector<LoginCase> cases = {
        {"", "Abcdef12", false, "User Name can not be empty", "m_pLineEditUserName"},
        {"  ", "Abcdef12", true, "", nullptr},
        {"admin", "Abcdef12", true, "", nullptr},
        {"admin", "abc", false, range, "m_pLineEditPassword"},
        {"abcdefgh", "abcdefgh", false, same, "m_pLineEditPassword"},
        {"abcdefgh", "hgfedcba", false, same, "m_pLineEditPassword"},
    };
    // The login is a child of this window and must be on screen for its focus and the tip's place
    // to mean anything.
    m_window.show();
    for (const LoginCase& c : cases)
    {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.password.toStdString());
        OxelGUIToolkitSim::Reset();
        tessel::COtherClientUserLoginWidget login(&m_window);
        login.show();
        login.activateWindow();
        auto* name = login.findChild<QLineEdit*>("m_pLineEditUserName");
        auto* password = login.findChild<QLineEdit*>("m_pLineEditPassword");
        name->setText(c.name);
        password->setText(c.password);
        EXPECT_EQ(login.CheckValid(), c.valid);
        const std::vector<OxelGUIToolkitSim::Shown> tips =
            OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        if (c.tip.empty())
        {
            EXPECT_TRUE(tips.empty());
        }
        else
        {
            // One tip at most: the check stops at the first thing it refuses.
            ASSERT_EQ(tips.size(), 1U);
            EXPECT_EQ(tips[0].text.toStdString(), c.tip);
            // The offending edit takes the focus, and the tip shows at its top-left corner.
            auto* edit = login.findChild<QLineEdit*>(c.focus);
            EXPECT_EQ(login.focusWidget(), edit);
            EXPECT_EQ(tips[0].place, edit->mapToGlobal(QPoint(0, 0)));
        }
    }
}

TEST_F(TitleMenusTest, OtherClientLoginGivesTheStoredValuesUntilConfirmed)
{
    tessel::COtherClientUserLoginWidget login(&m_window);
    EXPECT_EQ(login.GetTitle(), "Verify Razevi Deruzuvezu User");
    EXPECT_EQ(login.GetConfirmBtn()->text(), "Start Synchronize");
    EXPECT_EQ(login.size(), QSize(365, 200));
    QString name = "x";
    QString password = "y";
    bool autoLogin = true;
    // The three variables start with other values, so the expected empty ones prove that the call
    // writes them all.
    login.GetUserInfo(name, password, autoLogin);
    EXPECT_EQ(name, "");
    EXPECT_EQ(password, "");
    EXPECT_FALSE(autoLogin);

    login.SetUserInfo("wall", "Abcdef12", true);
    auto* nameEdit = login.findChild<QLineEdit*>("m_pLineEditUserName");
    EXPECT_EQ(nameEdit->text(), "wall");
    // Typed but not confirmed: GetUserInfo below must still give "wall", because the edits and the
    // stored values are separate until the dialog is accepted.
    nameEdit->setText("typed");
    login.GetUserInfo(name, password, autoLogin);
    EXPECT_EQ(name, "wall");
    EXPECT_EQ(password, "Abcdef12");
    EXPECT_TRUE(autoLogin);

    // Return, in the dialog or in either edit, neither confirms nor closes nor tells anything.
    login.show();
    OxelGUIToolkitSim::Reset();
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (QWidget* target : {static_cast<QWidget*>(&login), static_cast<QWidget*>(nameEdit),
                            static_cast<QWidget*>(login.findChild<QLineEdit*>("m_pLineEditPassword"))})
    {
        QTest::keyClick(target, Qt::Key_Return);
        // Enter on the number pad is a different key from Return, so both are tried.
        QTest::keyClick(target, Qt::Key_Enter);
        EXPECT_TRUE(login.isVisible()) << target->objectName().toStdString();
    }
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems().empty());
    // Hidden first, because exec shows the dialog again as a modal one.
    login.hide();

    // Confirming takes the typed values; a refused check keeps the dialog open.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_EQ(login.exec(), 1);
    login.GetUserInfo(name, password, autoLogin);
    // The name is the one typed above; the password edit was not touched and keeps what
    // SetUserInfo put there.
    EXPECT_EQ(name, "typed");
    EXPECT_EQ(password, "Abcdef12");
    // An empty name fails the check, so the queued Confirm does not accept the dialog and exec
    // gives 0 instead of 1.
    nameEdit->clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_EQ(login.exec(), 0);
}
} // namespace
} // namespace tessel::test
