// The frequent-person exports over a demo recorder: the range table, a range packed, polled, fetched and written
// as the device gave it, a cancel while the device packs, the failures with their notices, and the page's export
// of the shown page.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyModel.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDExportPicture.h"
#include "ui_ExportPicture.h"
#include "ui_FaceHighFrequencyDlg.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Progress.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <Rekmo/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tessel::test
{
namespace
{
using Tessel::CFaceHighFrequencyDlg;
using Tessel::CHFPDDownloadThread;

// Key of the simulated recorder. It has to equal the address in the site file that SetUp() writes,
// because answers and tasks are looked up by it together with the port.
constexpr const char* kNvr = "192.0.2.11";
// Upper limit in milliseconds for the waits between polls during these tests.
constexpr int kPollPauseMs = 50;

// Texts of the notices since the last reset, in the order they were shown, so last() is the
// outcome of the latest run.
QStringList Notices()
{
    QStringList texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts << shown.text;
    }
    return texts;
}

// Arguments of each journalled call of one name, joined into one text such as "<task>, 2000, 500".
// Only calls since the last Journal::Clear() are found, which is why the tests clear the journal
// just before the step they examine.
std::vector<std::string> Calls(const std::string& name)
{
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            calls.push_back(entry.args);
        }
    }
    return calls;
}
} // namespace

// Runs the real page and export thread against a simulated recorder. The folder choice and the
// free space are replaced through static hooks, while the files themselves are written into a
// temporary folder that disappears with the fixture.
class HFPDExportTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        WriteFile("SimSite.xml",
                  "<SimSite><Device Kind=\"NetworkRecorder\" Name=\"Lobby NVR\" Address=\"192.0.2.11\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Hfp.Nvr-2031\" Serial=\"H1\" Added=\"1\"><FrequentPerson Results=\"20\"/>"
                  "<Channel No=\"1\" Name=\"Entrance\"/><Channel No=\"2\" Name=\"Reception\"/></Device></SimSite>");
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // Gives dialogs a standing answer, so the tests need not queue one for each dialog they
        // open.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        ASSERT_TRUE(m_folder.isValid());
        // The hook reads m_chosen at the moment it is called, so a test can change the folder
        // after SetUp(); an empty text acts as a cancelled choice. The captions record how often
        // and under which title the folder was asked for.
        CExportRangeDialog::SetFolderDialogHook(
            [this](const QString& caption)
            {
                m_captions << caption;
                return m_chosen;
            });
        m_chosen = m_folder.path();
        StartRoad(1);
        // An ASSERT inside StartRoad() returns only from that function. Without this check SetUp()
        // would go on to build the page on a client that did not start.
        if (HasFatalFailure())
        {
            return;
        }
        // The retrieval is polled every half second and the packaging once a second; the simulated recorder moves
        // on at each poll, not with time, so shorter pauses keep every poll.
        OxelGUIToolkitSim::SetLongestWait(kPollPauseMs);
        m_page = std::make_unique<CFaceHighFrequencyDlg>();
        m_page->resize(1138, 816);
        m_page->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The page goes first, while the site it works on still exists; the base class takes that
        // down further below.
        m_page.reset();
        OxelGUIToolkitSim::SetLongestWait(0);
        // The hook is static and holds a pointer to this fixture, so it has to be cleared before
        // the fixture is destroyed.
        CExportRangeDialog::SetFolderDialogHook(nullptr);
        CExportRangeDialog::SetFreeSpaceHook(nullptr);
        CAlarmSiteTest::TearDown();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
    }

    Ui_CFaceHighFrequencyDlg& Ui() { return *m_page->GetUi(); }

    // Asks the controller for the camera object that belongs to the listed camera's ID. Names are
    // built as channel, underscore, device.
    ICamera* Entrance() { return m_controller->GetICameraByID(CameraNamed("Entrance_Lobby NVR")->GetID()); }

    // Starts from a new answer each time, so a stall or an error is set only when it is passed.
    // With the default arguments the job runs through to its end.
    void SetAnswer(int results, int stallAt = -1, unsigned int progressError = 0)
    {
        RekmoSim::HFPDAnswer answer;
        answer.results = results;
        answer.stallAt = stallAt;
        answer.progressError = progressError;
        RekmoSim::SetHFPDAnswer(kNvr, kPort, answer);
    }

    // A finished retrieval on the entrance camera; its task ID.
    std::string Search(int results)
    {
        // Sets an answer without stall or error, so a test that wants either has to set it after
        // the search.
        SetAnswer(results);
        for (int row = 0; row < m_page->GetCameraModel()->rowCount(); ++row)
        {
            // The camera model has two levels, groups and the cameras in them; only the second
            // level is searched.
            const QModelIndex group = m_page->GetCameraModel()->index(row, 0);
            for (int child = 0; child < m_page->GetCameraModel()->rowCount(group); ++child)
            {
                const QModelIndex camera = m_page->GetCameraModel()->index(child, 0, group);
                if (camera.data().toString() == QLatin1String("Entrance_Lobby NVR"))
                {
                    m_page->GetCameraModel()->setData(camera, Qt::Checked, Qt::CheckStateRole);
                }
            }
        }
        // Start and end on the same date keep the retrieval to a single day.
        Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
        m_page->OnBtnSearch();
        const std::vector<std::string> tasks = RekmoSim::HFPDTasks(kNvr, kPort);
        // Exactly one task is expected on the recorder. With none or several the result is empty,
        // and the callers stop on that.
        return tasks.size() == 1 ? tasks.front() : std::string();
    }

    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }

    // An empty file and one that cannot be opened both give an empty array, so whether a file
    // exists has to be checked separately.
    QByteArray Content(const QString& name) const
    {
        QFile file(QDir(m_folder.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QModelIndex Cell(CHFPDExportPicture& dialog, int row, int column)
    {
        return dialog.GetUi()->m_pExportTable->model()->index(row, column);
    }

    // Clicks the DownLoad cell of a row and waits for the notice of its run.
    void Export(CHFPDExportPicture& dialog, int row)
    {
        // The count tells the runs apart. After a first export the thread already reports
        // isFinished(), so without a new notice a second wait could end on the old run.
        const int before = Notices().size();
        dialog.OnTableClicked(Cell(dialog, row, 2));
        ASSERT_TRUE(WaitFor([&] { return dialog.GetThread().isFinished() && Notices().size() > before; }));
    }

    QTemporaryDir m_folder;
    QString m_chosen;
    QStringList m_captions;
    std::unique_ptr<CFaceHighFrequencyDlg> m_page;
};

// Checks the edges of the split: 1000 results fill one row without an empty second one, and 2500
// give a last row that stops at the total instead of at 3000.
TEST_F(HFPDExportTest, TheRangeTableCutsTheResultsIntoThousands)
{
    struct Row
    {
        int total;
        QStringList ranges;
    };
    const Row rows[] = {{0, {}},
                        {999, {"1-999"}},
                        {1000, {"1-1000"}},
                        {2500, {"1-1000", "1001-2000", "2001-2500"}},
                        {3000, {"1-1000", "1001-2000", "2001-3000"}}};
    for (const Row& row : rows)
    {
        CHFPDExportPicture dialog(m_page.get());
        dialog.SetParama("hfpd-1", row.total, Entrance(), nullptr);
        dialog.SetExportUI();
        OxelGUIToolkit::CTableWidget* table = dialog.GetUi()->m_pExportTable;
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "DownLoad");
        ASSERT_EQ(table->rowCount(), row.ranges.size()) << row.total;
        for (int i = 0; i < table->rowCount(); ++i)
        {
            // The first column keeps the row number counted from 1, and the second keeps its range
            // as data besides showing it.
            EXPECT_EQ(table->item(i, 0)->data(Qt::UserRole).toInt(), i + 1);
            EXPECT_EQ(table->item(i, 1)->text(), row.ranges[i]);
            EXPECT_EQ(table->item(i, 1)->data(Qt::UserRole).toString(), row.ranges[i]);
            EXPECT_NE(table->cellWidget(i, 2), nullptr);
        }
    }
    // Neither camera nor device: nothing stored, nothing listed.
    CHFPDExportPicture empty(m_page.get());
    empty.SetParama("hfpd-1", 2500, nullptr, nullptr);
    empty.SetExportUI();
    EXPECT_EQ(empty.GetUi()->m_pExportTable->rowCount(), 0);
}

TEST_F(HFPDExportTest, ARangeIsPackedPolledFetchedAndWrittenAsTheDeviceGaveIt)
{
    // The same total is passed to the dialog below, so its ranges match what the recorder holds.
    const std::string task = Search(2500);
    ASSERT_FALSE(task.empty());
    EXPECT_TRUE(Ui().m_pPbtExportCurrent->isEnabled());
    EXPECT_TRUE(Ui().m_pExportBtnAlarm->isEnabled());
    CHFPDExportPicture dialog(m_page.get());
    dialog.SetParama(task, 2500, Entrance(), nullptr);
    dialog.SetExportUI();

    // Only the DownLoad column acts; a cancelled folder choice does nothing.
    dialog.OnTableClicked(Cell(dialog, 2, 0));
    dialog.OnTableClicked(Cell(dialog, 2, 1));
    EXPECT_TRUE(m_captions.isEmpty());
    // The picker is still opened once, as the caption shows, but its empty answer ends the export
    // before a job is created.
    m_chosen.clear();
    dialog.OnTableClicked(Cell(dialog, 2, 2));
    EXPECT_EQ(m_captions, QStringList{"Export Pictures"});
    EXPECT_TRUE(Calls("CreatHFPDDataPackageTaskID").empty());

    m_chosen = m_folder.path();
    Journal::Clear();
    Export(dialog, 2);
    EXPECT_EQ(Notices().last(), "Exported.");
    // Row 2 is the range 2001-2500. Its position counts from 0, so the job starts at 2000, and it
    // asks for the 500 results that are left, not for a full thousand.
    EXPECT_EQ(Calls("CreatHFPDDataPackageTaskID"), std::vector<std::string>{task + ", 2000, 500"});
    EXPECT_GE(Calls("GetHFPDTaskProgress").size(), 4u) << "25 % a poll, once a second";
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("ExportAlarmResult"));
    EXPECT_TRUE(files.first().endsWith(".xls"));
    // Only the length is compared, because the time in the name varies; the name on the right is
    // just a sample of the same form.
    EXPECT_EQ(files.first().size(), QString("ExportAlarmResult2019_03_01_00_00_00.xls").size());
    const QByteArray content = Content(files.first());
    EXPECT_TRUE(content.startsWith("<?xml"));
    // Checks both ends of the range: 2001 and 2500 are in the file, while 2000 belongs to the row
    // before.
    EXPECT_TRUE(content.contains(">2001<"));
    EXPECT_TRUE(content.contains(">2500<"));
    EXPECT_FALSE(content.contains(">2000<"));
    // The thread keeps the bounds of the full thousand, although only 500 results were requested
    // for this row.
    EXPECT_EQ(dialog.GetThread().GetFirst(), 2000);
    EXPECT_EQ(dialog.GetThread().GetLast(), 3000);
    EXPECT_FALSE(dialog.GetProgress()->isVisible()) << "the outcome closed the progress dialog";

    // A second export beside the first keeps both.
    Export(dialog, 0);
    const QStringList both = Files();
    ASSERT_EQ(both.size(), 2);
    // The name without its four characters ".xls". Two exports within the same second would share
    // it, and the later one then gets a 0 appended; otherwise the time in the name already
    // differs.
    const QString stem = files.first().left(files.first().size() - 4);
    EXPECT_TRUE(both.contains(stem + "0.xls") || both.last().left(stem.size()) != stem) << both.join(' ').toStdString();
}

TEST_F(HFPDExportTest, ACancelWhileTheDevicePacksDeletesTheJobAndFetchesNothing)
{
    const std::string task = Search(20);
    ASSERT_FALSE(task.empty());
    // Set after the search, so the retrieval has finished normally and only the packaging job
    // stalls.
    SetAnswer(20, 99);
    CHFPDExportPicture dialog(m_page.get());
    dialog.SetParama(task, 20, Entrance(), nullptr);
    dialog.SetExportUI();
    Journal::Clear();
    dialog.OnTableClicked(Cell(dialog, 0, 2));
    // Stops the thread when an ASSERT leaves the test while it is still polling. The guard is
    // declared after the dialog and therefore runs before the dialog is destroyed.
    CScopeGuard stop([&] { dialog.GetThread().stop(); });
    // At 25 % a poll a normal job ends with the fourth, so a fifth shows that this one is being
    // held.
    ASSERT_TRUE(WaitFor([&] { return Calls("GetHFPDTaskProgress").size() >= 5; })) << "99 % stays";
    // The finished retrieval and the packaging job. The cancel may remove only the second, as the
    // check below confirms.
    ASSERT_EQ(RekmoSim::HFPDTasks(kNvr, kPort).size(), 2u);
    dialog.OnCancelDownloadPicture();
    ASSERT_TRUE(WaitFor([&] { return Notices().contains("Cancelled."); }));
    EXPECT_EQ(RekmoSim::HFPDTasks(kNvr, kPort), std::vector<std::string>{task}) << "the packaging job is gone";
    EXPECT_TRUE(Calls("ExportSearchDataPackage").empty());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(HFPDExportTest, FailuresEndWithTheirNoticeAndWriteNothing)
{
    const std::string task = Search(20);
    ASSERT_FALSE(task.empty());
    struct Row
    {
        const char* name;
        QString folder;
        // Free bytes the hook reports; -1 leaves the real volume in use.
        qint64 space;
        unsigned int progressError;
        QString notice;
    };
    const Row rows[] = {
        {"no right", m_folder.path() + "/missing", -1, 0, "Exporting failed.No right to write data into the path."},
        {"full", m_folder.path(), 3, 0, "Exporting failed.Hard disk space is not enough."},
        {"no progress", m_folder.path(), -1, 23, "Exporting failed."},
    };
    for (const Row& row : rows)
    {
        // Has to follow Search(), which sets an answer without an error. A progressError of 0 lets
        // the polls succeed.
        SetAnswer(20, -1, row.progressError);
        m_chosen = row.folder;
        // An empty hook is installed for -1, which also removes the 3 bytes of the row before, so
        // the last row fails only through its progress error.
        CExportRangeDialog::SetFreeSpaceHook(
            row.space < 0 ? CExportRangeDialog::FreeSpaceHook() : [&row](const QString&) { return row.space; });
        CHFPDExportPicture dialog(m_page.get());
        dialog.SetParama(task, 20, Entrance(), nullptr);
        dialog.SetExportUI();
        Export(dialog, 0);
        EXPECT_EQ(Notices().last(), row.notice) << row.name;
        // A file may remain after a failure, but it must have no content.
        for (const QString& file : Files())
        {
            EXPECT_TRUE(Content(file).isEmpty()) << row.name << ": nothing written into " << file.toStdString();
        }
    }
}

TEST_F(HFPDExportTest, AnEmptyPackageOrNoManagerIsNoExport)
{
    const std::string task = Search(20);
    ASSERT_FALSE(task.empty());
    Rekmo::HFPDSearchTask beyond;
    beyond.strTaskID = task;
    // Lies far beyond the 20 results of the task, so the package has nothing to hold.
    beyond.iSearchResultPosition = 5000;
    beyond.iMaxResults = 15;
    const QString path = m_folder.path() + "/empty.xls";
    CHFPDDownloadThread thread;
    thread.SetDownloadParma(0, 0, path, beyond, Entrance(), nullptr);
    thread.start();
    // The wait is bounded at 30 seconds, so a thread that hangs fails the test instead of blocking
    // it.
    ASSERT_TRUE(thread.wait(30000));
    EXPECT_EQ(thread.GetDownloadResult(), CHFPDDownloadThread::kFailed);
    EXPECT_EQ(thread.OutcomeText(), "Exporting failed.");
    EXPECT_FALSE(QFile::exists(path));

    // The page owns the manager: without it nothing reaches a device.
    ICamera* camera = Entrance();
    m_page.reset();
    Journal::Clear();
    thread.SetDownloadParma(0, 0, path, beyond, camera, nullptr);
    thread.start();
    ASSERT_TRUE(thread.wait(30000));
    // The first run already ended with this result, so the empty call list below is what shows
    // that the second run stopped before reaching the device.
    EXPECT_EQ(thread.GetDownloadResult(), CHFPDDownloadThread::kFailed);
    EXPECT_TRUE(Calls("CreatHFPDDataPackageTaskID").empty());
}

// A Cancel pressed as the thread starts is kept: the job the device began is deleted and nothing is fetched.
TEST_F(HFPDExportTest, ACancelBeforeTheRunStartsIsKept)
{
    const std::string task = Search(20);
    ASSERT_FALSE(task.empty());
    Rekmo::HFPDSearchTask range;
    range.strTaskID = task;
    range.iSearchResultPosition = 0;
    range.iMaxResults = 20;
    const QString path = m_folder.path() + "/cancelled.xls";
    CHFPDDownloadThread thread;
    thread.SetDownloadParma(0, 1000, path, range, Entrance(), nullptr);
    Journal::Clear();
    // Called before start() on purpose: the run has to keep a request that is already there and
    // not clear it when it begins.
    thread.stop();
    thread.start();
    ASSERT_TRUE(thread.wait(30000));
    EXPECT_EQ(thread.GetDownloadResult(), CHFPDDownloadThread::kCancelled);
    EXPECT_EQ(thread.OutcomeText(), "Cancelled.");
    EXPECT_TRUE(Calls("ExportSearchDataPackage").empty());
    EXPECT_FALSE(QFile::exists(path));
}

// No bytes are no package, and a volume found too full once the file is open leaves no empty file behind:
// nothing can be taken for an export.
TEST_F(HFPDExportTest, ZeroBytesOrAFullVolumeLeaveNoPackageFile)
{
    const QString path = m_folder.path() + "/zero.xls";
    const char bytes[] = "x";
    // Both kinds of missing data are tried, a length of 0 with a valid pointer and a null pointer
    // with a length of 5, and each with a different moment for the space check.
    EXPECT_EQ(CExportRangeDialog::WritePackageFile(path, bytes, 0, CExportRangeDialog::SpaceCheck::AfterOpen),
              CExportRangeDialog::WriteResult::Empty);
    EXPECT_EQ(CExportRangeDialog::WritePackageFile(path, nullptr, 5, CExportRangeDialog::SpaceCheck::BeforeOpen),
              CExportRangeDialog::WriteResult::Empty);
    EXPECT_FALSE(QFile::exists(path));
    // Counter-check with the same arguments but one byte: the earlier refusals came from the data,
    // not from the path.
    EXPECT_EQ(CExportRangeDialog::WritePackageFile(path, bytes, 1, CExportRangeDialog::SpaceCheck::AfterOpen),
              CExportRangeDialog::WriteResult::Written);
    EXPECT_EQ(Content("zero.xls"), QByteArray("x"));

    const QString full = m_folder.path() + "/full.xls";
    // With 0 bytes free even a single byte does not fit. AfterOpen checks the space when the file
    // already exists, so the refusal also has to remove it.
    CExportRangeDialog::SetFreeSpaceHook([](const QString&) { return qint64(0); });
    EXPECT_EQ(CExportRangeDialog::WritePackageFile(full, bytes, 1, CExportRangeDialog::SpaceCheck::AfterOpen),
              CExportRangeDialog::WriteResult::NoSpace);
    EXPECT_FALSE(QFile::exists(full));
}

TEST_F(HFPDExportTest, ExportCurrentWritesTheShownPageAndExportOpensTheRangeDialog)
{
    const std::string task = Search(20);
    ASSERT_FALSE(task.empty());
    // The second page starts at position 15 and asks for a full page of 15, although only results
    // 16 to 20 exist. The file is expected to contain the last one, 20.
    m_page->OnChangePage(2);
    Journal::Clear();
    emit Ui().m_pPbtExportCurrent->clicked();
    // Waits for the notice as well as the thread, since the checks that follow read both the text
    // and the written file.
    ASSERT_TRUE(WaitFor([&] { return m_page->GetDownloadThread().isFinished() && !Notices().isEmpty(); }));
    EXPECT_EQ(Notices().last(), "Exported.");
    EXPECT_EQ(Calls("CreatHFPDDataPackageTaskID"), std::vector<std::string>{task + ", 15, 15"});
    ASSERT_EQ(Files().size(), 1);
    EXPECT_EQ(QDir(m_folder.path()).filePath(Files().first()), m_page->GetExportPath());
    EXPECT_TRUE(Content(Files().first()).contains(">20<"));

    // The standing Confirm answer ends the range dialog, so the call returns, and the dialog can
    // be found afterwards as the last one shown.
    emit Ui().m_pExportBtnAlarm->clicked();
    const std::vector<OxelGUIToolkitSim::Shown> dialogs =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().title, "Select Export Range");
}
} // namespace tessel::test
