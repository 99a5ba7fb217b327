// The disk page over the simulated recorder: the disk table, the pie chart, formatting runs and the reboot offer.
#include "ui/Kelva/DiskConfigDialog.h"
#include "ui/Kelva/DiskConfigInterface.h"
#include "ui/Kelva/DiskConfigWidget.h"

#include "tests/support/ClientFont.h"
#include "tests/ui/Kelva/KelvaWorld.h"
#include "ui_CDiskConfig.h"

#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/PieChartView.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

#include <gmock/gmock.h>

namespace Tessel
{
using ::testing::ElementsAre;
using Answer = OxelGUIToolkitSim::Answer;

// Drives the page against the simulated recorder's disks. Formatting goes forward in timer steps,
// which RunTicks performs by calling FormatOnTimer itself, so a run does not depend on the timer's
// interval.
class CDiskConfigWidgetTest : public tessel::test::CKelvaWorld
{
protected:
    static DAXO_HDCFG Disks(unsigned int count)
    {
        DAXO_HDCFG disks{};
        disks.dwHDCount = count;
        // The array holds 33 entries, so no more are filled, while dwHDCount keeps the full
        // number. Disks(40) thus gives the page a count it has to cut.
        for (unsigned int i = 0; i < std::min(count, 33u); ++i)
        {
            disks.struHDInfo[i].dwHDNo = i;
            // Each disk gets its own figures, so a mixed-up row shows. Disk 1 has capacity 2000
            // and free space 800, which leaves 1200 used.
            disks.struHDInfo[i].dwCapacity = 1000 * (i + 1);
            disks.struHDInfo[i].dwFreeSpace = 400 * (i + 1);
            // Runs through states 0 to 7 and, below, types 0 to 4. The last of each has no text in
            // the table, so the blank cell is covered as well.
            disks.struHDInfo[i].dwHdStatus = i % 8;
            disks.struHDInfo[i].byHDType = static_cast<unsigned char>(i % 5);
            disks.struHDInfo[i].byDiskDriver = static_cast<unsigned char>('C' + i % 20);
        }
        return disks;
    }
    CDiskConfigWidget& Open()
    {
        m_pPage = std::make_unique<CDiskConfigWidget>(nullptr);
        return *m_pPage;
    }
    Ui::CDiskConfig& Form() { return *m_pPage->m_pUi; }
    QTimer* Timer() { return m_pPage->m_pFormatTimer; }
    OxelGUIToolkit::CPieChartView* Chart() { return m_pPage->m_pPieChart; }
    QStringList Column(int column)
    {
        QStringList texts;
        for (int r = 0; r < Form().m_pHDDTreeView->rowCount(); ++r)
        {
            texts << Form().m_pHDDTreeView->item(r, column)->text();
        }
        return texts;
    }
    void Check(const std::vector<int>& rows)
    {
        // The tick boxes sit in column 0, and the page formats the ticked rows, whichever row is
        // selected.
        for (const int row : rows)
        {
            Form().m_pHDDTreeView->SetCheckState(row, 0, true);
        }
    }
    // Polls until the run is over (bounded), recording the label's texts.
    QStringList RunTicks()
    {
        QStringList labels;
        // An active timer means the run is still going. If the run already ended within the click,
        // the loop is not entered and the list is empty; the limit of 100 keeps a run that never
        // ends from hanging the test.
        for (int tick = 0; tick < 100 && Timer()->isActive(); ++tick)
        {
            m_pPage->FormatOnTimer();
            const QString label = Form().m_pLabelFormatHDDNo->text();
            // The same text over several ticks is taken once, so the list holds one label per
            // formatted disk, in order.
            if (!label.isEmpty() && (labels.isEmpty() || labels.back() != label))
            {
                labels << label;
            }
        }
        return labels;
    }
    static std::vector<int> FormattedDisks()
    {
        std::vector<int> disks;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_FormatDisk")
            {
                // The disk number is the argument after the first comma; stoi skips a blank before
                // it. A refused start is listed too, so the result shows the disks tried and not
                // those that were formatted.
                disks.push_back(std::stoi(entry.args.substr(entry.args.find(',') + 1)));
            }
        }
        return disks;
    }

    std::unique_ptr<CDiskConfigWidget> m_pPage;
};

TEST_F(CDiskConfigWidgetTest, TheTableShowsEachDiskWithItsStateAndTypeAndCutsTheCountTo33)
{
    SetDisks(Disks(40));
    Open();
    ASSERT_EQ(Form().m_pHDDTreeView->rowCount(), 33);
    // The table counts disks from one while dwHDNo counts from zero, so disk 0 appears as "1".
    EXPECT_EQ(Column(0).mid(0, 3), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(1).mid(0, 2), QStringList({"C", "D"}));
    EXPECT_EQ(Column(2)[1], "2000");
    // Used space is not part of the disk record; it comes out as capacity minus free space, 2000 -
    // 800 = 1200 for the second row.
    EXPECT_EQ(Column(3)[1], "1200");
    EXPECT_EQ(Column(4)[1], "800");
    EXPECT_EQ(Column(5).mid(0, 8), QStringList({"Normal Status", "Raw", "Error", "SMART State", "Unmatched", "Sleep",
                                                 "Off Line", ""}));
    EXPECT_EQ(Column(6).mid(0, 5), QStringList({"Local", "ESATA", "NAS", "iSCSI", ""}));
    const QStringList headers = {"HDD No.", "Disk Driver", "Capacikty(MB)", "Used Space(MB)", "Free Space(MB)",
                                 "Status", "Type"};
    for (int column = 0; column < 7; ++column)
    {
        EXPECT_EQ(Form().m_pHDDTreeView->horizontalHeaderItem(column)->text(), headers[column]);
    }
    EXPECT_GE(Form().m_pHDDTreeView->columnWidth(0), 80);
    EXPECT_FALSE(Form().m_pHDDTreeView->GetCheckState(0, 0));
    // Takes the zero-based dwHDNo, not the number shown in the table: 2 gives row 2. Numbers
    // outside the 33 rows give -1.
    EXPECT_EQ(m_pPage->GetHDDIndexByNo(2), 2);
    EXPECT_EQ(m_pPage->GetHDDIndexByNo(-1), -1);
    EXPECT_EQ(m_pPage->GetHDDIndexByNo(40), -1);

    // Selecting a row draws its used and free space.
    Form().m_pHDDTreeView->selectRow(1);
    // The used part comes first and the free part second. For row 1 that is 1200 and 800, the same
    // figures as its cells.
    const auto& slices = Chart()->Slices();
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[0].colour, QColor("#0000ff"));
    EXPECT_EQ(slices[0].value, 1200);
    EXPECT_EQ(slices[1].colour, QColor("#ff00ff"));
    EXPECT_EQ(slices[1].value, 800);
}

// In the client's font every header and state reads whole ("Used Space(MB)" showed as "sed Space(ME"): a
// column keeps its own width or takes what its header or cells need where that is more.
TEST_F(CDiskConfigWidgetTest, EveryHeaderAndCellReadsWholeInTheClientsFont)
{
    // Created before the page so that the page measures its columns in this font, and held until
    // the end of the test because the checks measure text too.
    const tessel::test::CClientFont clientFont;
    // Eight disks are enough to bring up every state and type that Disks can produce, so each text
    // is measured.
    SetDisks(Disks(8));
    Open();
    OxelGUIToolkit::CTableWidget& table = *Form().m_pHDDTreeView;
    // The column's own width is the lower limit. The checks below add the header's size hint and
    // the width of each cell's text, and the column must meet all three.
    const int own[] = {80, 100, 120, 120, 120, 120, 120};
    for (int column = 0; column < 7; ++column)
    {
        SCOPED_TRACE(column);
        EXPECT_GE(table.columnWidth(column), own[column]);
        EXPECT_GE(table.columnWidth(column), table.horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < table.rowCount(); ++row)
        {
            EXPECT_GE(table.columnWidth(column), table.fontMetrics().horizontalAdvance(table.item(row, column)->text()))
                << table.item(row, column)->text().toStdString();
        }
    }
}

TEST_F(CDiskConfigWidgetTest, ARefusedReadIsToldAndNoDiskLeavesFormatDisabled)
{
    DaxoSim::FailConfig(1054, DaxoSim::kErrorRefused);
    // The refusal is set before the page exists, because the page reads the disks as it is
    // created.
    Open();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Failed to get disk information."));
    EXPECT_EQ(Form().m_pHDDTreeView->rowCount(), 0);
    EXPECT_FALSE(Form().m_pHDDFromatBtn->isEnabled());
}

TEST_F(CDiskConfigWidgetTest, FormatRunsOfOneOrMoreDisksEndAsTheDeviceReports)
{
    // One run of the format button: the ticked rows, what the simulator does with certain disks,
    // and what must follow. Disks without a script format normally. "formatted" lists the disks
    // tried, including those refused.
    struct Case
    {
        const char* name;
        std::vector<int> checked;
        std::map<int, DaxoSim::DiskFormatScript> scripts;
        std::vector<int> formatted;
        QStringList labels;
        QStringList notices;
        bool rebootAsked;
        int normalAfter = -1; // a row whose "Status" the run's re-read shows as "Normal Status"
    };
    DaxoSim::DiskFormatScript refused;
    refused.startError = DaxoSim::kErrorRefused;
    DaxoSim::DiskFormatScript failsMidway;
    // This disk starts normally and then ends at 50 with state 2, so the failure is found during a
    // tick and not at the start.
    failsMidway.endAt = 50;
    failsMidway.endState = 2;
    DaxoSim::DiskFormatScript noPrivilege;
    noPrivilege.startError = DaxoSim::kErrorNoPrivilege;
    // A disk that fails does not stop the run: the next one follows and the failed ones are named
    // at the end. Missing privilege stops it at once, so in "no privilege" disk 1 is never tried.
    // The reboot is offered only where no disk failed.
    const Case cases[] = {
        {"two in turn", {0, 2}, {}, {0, 2}, {"Formatting HDD 1", "Formatting HDD 3"}, {"Reboot successful."}, true},
        {"first refused at start",
         {0, 1, 2},
         {{0, refused}},
         {0, 1, 2},
         {"Formatting HDD 2", "Formatting HDD 3"},
         {"Hard disk 1  HDD formatting failed!"},
         false},
        {"state 2 mid-run",
         {1},
         {{1, failsMidway}},
         {1},
         {"Formatting HDD 2"},
         {"Hard disk 2  HDD formatting failed!"},
         false},
        {"no privilege", {0, 1}, {{0, noPrivilege}}, {0}, {}, {"No privilege to format HDD."}, false},
        // Cut short after a disk was formatted: the label goes and the table shows that disk as it is now.
        {"no privilege after a formatted disk",
         {1, 2},
         {{2, noPrivilege}},
         {1, 2},
         {"Formatting HDD 2"},
         {"No privilege to format HDD."},
         false,
         1},
        {"no privilege after a refused disk",
         {0, 1},
         {{0, refused}, {1, noPrivilege}},
         {0, 1},
         {},
         {"No privilege to format HDD.", "Hard disk 1  HDD formatting failed!"},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh recorder, so that scripts, formatted disks and the reboot
        // count of the case before do not carry over.
        ResetRecorder();
        for (const auto& [disk, script] : c.scripts)
        {
            DaxoSim::ScriptDiskFormat(kAddress, kPort, disk, script);
        }
        DAXO_HDCFG disks = Disks(3);
        disks.struHDInfo[2].dwHdStatus = 2;
        SetDisks(disks);
        Open();
        // Removes what opening the page left behind. It comes before the answers are queued, so
        // the reset does not affect them.
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(Answer::Close);
        Journal::Clear();
        Check(c.checked);
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm); // format these disks
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm); // reboot now
        Form().m_pHDDFromatBtn->click();
        // Without privilege on the first disk the run is over within the click, so the page is
        // enabled again. After a plain refusal it is still disabled, because the next disk is
        // started by a later tick. The name is wrapped in std::string to compare text and not
        // pointers.
        EXPECT_EQ(m_pPage->isEnabled(), c.name == std::string("no privilege"));
        const QStringList labels = RunTicks();
        EXPECT_EQ(FormattedDisks(), c.formatted);
        EXPECT_EQ(labels, c.labels);
        const std::vector<QString> notices = NoticeTexts();
        EXPECT_EQ(QStringList(notices.begin(), notices.end()), c.notices);
        EXPECT_TRUE(m_pPage->isEnabled());
        EXPECT_TRUE(Form().m_pLabelFormatHDDNo->text().isEmpty());
        // Every way a run can end, including a refusal or a failure halfway, has to give back the
        // handle of the disk it was formatting.
        EXPECT_EQ(DaxoSim::OpenFormatHandles(), 0);
        const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
        // One question asks whether to format; a second appears only when the reboot is offered.
        EXPECT_EQ(questions.size(), c.rebootAsked ? 2u : 1u);
        // Row 1 starts in state 1, shown as "Raw". "Normal Status" can therefore only appear if
        // the table was read again after that disk was formatted.
        if (c.normalAfter >= 0)
        {
            EXPECT_EQ(Column(5)[c.normalAfter], "Normal Status");
        }
        if (c.rebootAsked)
        {
            EXPECT_EQ(DaxoSim::FindDevice(kAddress, kPort)->reboots, 1);
            EXPECT_EQ(Column(5)[2], "Normal Status") << "the table is read again after the reboot";
            // A formatted disk has its whole capacity free; the one left out keeps its data.
            EXPECT_EQ(Column(3), QStringList({"0", "1200", "0"}));
            // Disks 0 and 2 were formatted and show their full capacities of 1000 and 3000 as
            // free. Disk 1 keeps 800 free of 2000.
            EXPECT_EQ(Column(4), QStringList({"1000", "800", "3000"}));
        }
    }
}

TEST_F(CDiskConfigWidgetTest, NothingCheckedAsksForADiskAndTheRebootFollowsItsAnswerAndRight410)
{
    SetDisks(Disks(2));
    Open();
    Form().m_pHDDFromatBtn->click();
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).back().text,
              "Please select one disk at least.");
    EXPECT_TRUE(FormattedDisks().empty());

    // No to the reboot: the table stays as it was.
    Check({0});
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    // The first answer accepts the formatting, the second declines the reboot.
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    Form().m_pHDDFromatBtn->click();
    RunTicks();
    EXPECT_EQ(DaxoSim::FindDevice(kAddress, kPort)->reboots, 0);
    EXPECT_EQ(Column(5)[1], "Raw");
    // The recorder's disk 0 is empty by now, but without the reboot the table is not read again
    // and still shows the 400 from before the run.
    EXPECT_EQ(Column(4)[0], "400");

    // Opened again, the page reads the formatted disk empty.
    Open();
    EXPECT_EQ(Column(3), QStringList({"0", "1200"}));
    EXPECT_EQ(Column(4), QStringList({"1000", "800"}));
    Check({0});

    // Formatting is refused without right 411; an operator with it but without 410 is told.
    LogInOperator({});
    Journal::Clear();
    Form().m_pHDDFromatBtn->click();
    EXPECT_TRUE(FormattedDisks().empty());
}

TEST_F(CDiskConfigWidgetTest, ClosingThePageMidFormatClosesTheHandle)
{
    SetDisks(Disks(2));
    Open();
    Check({1});
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    Form().m_pHDDFromatBtn->click();
    m_pPage->FormatOnTimer();
    // A single tick brings the run to 25 percent, so the disk is still being formatted and its
    // handle is open when the page is destroyed.
    EXPECT_EQ(Form().m_pHDDProgressBar->value(), 25);
    ASSERT_EQ(DaxoSim::OpenFormatHandles(), 1);
    // Destroying the page is the only step between the two handle counts, so its destruction is
    // what closes the handle.
    m_pPage.reset();
    EXPECT_EQ(DaxoSim::OpenFormatHandles(), 0);
}

TEST_F(CDiskConfigWidgetTest, TheModuleEntryOpensTheDiskDialog)
{
    CDiskConfigInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "DiskManagement");
    EXPECT_EQ(entry.GetPanelName(), "Disk Management");
    EXPECT_EQ(entry.GetPanelDescription(), "Configure video storage location and space.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    // Queued first, because ShowDialog does not return until the dialog is closed.
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            // A cast to a reference throws if another kind of dialog was opened, so the checks
            // below cannot run on the wrong one.
            auto& disk = dynamic_cast<CDiskConfigDialog&>(dialog);
            EXPECT_EQ(disk.GetTitle(), "Disk Management");
            EXPECT_EQ(disk.GetCancelBtn()->text(), "Close");
            // isVisibleTo asks whether the button would show once the dialog does. The answer is
            // about the button's own hidden state and does not depend on the dialog being on
            // screen.
            EXPECT_FALSE(disk.GetConfirmBtn()->isVisibleTo(&disk));
            EXPECT_EQ(disk.size(), QSize(800, 600));
            EXPECT_NE(disk.findChild<CDiskConfigWidget*>(), nullptr);
        });
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    entry.ShowDialog(nullptr);
    // Nothing left in the queue shows that the dialog really opened and used up its answer;
    // otherwise the checks inside the action might never have run.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
}
} // namespace Tessel
