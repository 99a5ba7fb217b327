// CSV files: the rows a model export writes (title padding, one title and header for several models), rows read
// back as cells, and the export behind "Processing..." on a pool thread whose signal reaches the GUI thread queued.

#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/CSVParser.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// The column count comes from the header, so a model without rows still has its width, which the
// title test relies on. Cells and header labels keep the order given.
std::unique_ptr<QStandardItemModel> Model(const QStringList& header, const QList<QStringList>& rows)
{
    auto model = std::make_unique<QStandardItemModel>(0, header.size());
    model->setHorizontalHeaderLabels(header);
    for (const QStringList& row : rows)
    {
        // The items are created without an owner; appendRow hands them to the model, which deletes
        // them with itself.
        QList<QStandardItem*> items;
        for (const QString& cell : row)
        {
            items << new QStandardItem(cell);
        }
        model->appendRow(items);
    }
    return model;
}

// Gives each test a folder of its own from the base fixture and a toolkit simulation in its start
// state. The simulation is reset inside the folder's lifetime, so TearDown runs in the reverse
// order of SetUp.
class CSVTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
    }
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        CAppFolderTest::TearDown();
    }

    // The same place as PathOf, as the QString that the tested classes take. The file does not
    // have to exist.
    QString Path(const std::string& name) const { return QString::fromStdString(PathOf(name)); }

    // Reads a file through the importer, so the export tests check that written rows survive a
    // round trip. A failed import is reported without stopping, because a fatal assert can't be
    // used in a function that returns a value; the caller then compares whatever rows there are.
    QVector<QStringList> ReadBack(const std::string& name) const
    {
        QVector<QStringList> rows;
        Tessel::CCSVLogController controller(nullptr);
        EXPECT_TRUE(controller.ParsarImportFile(rows, Path(name)));
        return rows;
    }
};

// A log type and a header with the exact lines expected in the file, so the number of padding
// commas is compared too.
struct TitleCase
{
    Tessel::CCSVParser::csvType type;
    QStringList header;
    std::vector<std::string> lines;
};

class CSVTitleTest : public CSVTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(CSVTitleTest, TitleRowIsPaddedToTheColumnsAndFollowedByTheHeader)
{
    const TitleCase& item = GetParam();
    // No data rows, so the file may hold the title and the header and nothing else.
    const auto model = Model(item.header, {});
    Tessel::CCSVParser parser(nullptr);
    ASSERT_TRUE(parser.OpenFile(Path("out.csv")));
    parser.SetLogType(item.type);
    parser.PrepareSourceData(model.get());
    EXPECT_TRUE(parser.WriteCSVFile());
    // Closed before the file is read through a second stream, so that no text is still waiting in
    // a buffer.
    parser.CloseFile();

    std::ifstream file(PathOf("out.csv"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
    {
        lines.push_back(line);
    }
    // Whole lists are compared, so a missing line fails as well as an extra one.
    EXPECT_EQ(lines, item.lines);
}

// The title fills the first column and one comma follows for each further column: three columns
// give two commas, two give one, a single column gives none. OtherLog shares the title of
// DeviceLog.
INSTANTIATE_TEST_SUITE_P(
    LogTypes, CSVTitleTest,
    ::testing::Values(
        TitleCase{Tessel::CCSVParser::ClientLog, {"Time", "User", "Type"}, {"Client Log,,", "Time,User,Type"}},
        TitleCase{Tessel::CCSVParser::DeviceLog, {"Time", "Device"}, {"Device Log,", "Time,Device"}},
        TitleCase{Tessel::CCSVParser::OtherLog, {"Only"}, {"Device Log", "Only"}}));

TEST_F(CSVTest, TwoModelsShareOneTitleAndHeaderAndCommasSplitCells)
{
    const auto first = Model({"Time", "Camera", "Event"},
                             {{"2026-03-07 10:00:00", "CAM 01", "Motion"}, {"2026-03-07 10:05:00", "CAM 02", "a,b"}});
    // Its header differs from the first model's on purpose: none of these three words may reach
    // the file.
    const auto second = Model({"ignored", "header", "row"}, {{"2026-03-08 08:00:00", "Gate", ""}});
    Tessel::CCSVParser parser(nullptr);
    ASSERT_TRUE(parser.OpenFile(Path("two.csv")));
    parser.SetLogType(Tessel::CCSVParser::ClientLog);
    parser.PrepareSourceData(first.get());
    // A null model between two real ones adds no row and does not disturb the title and header
    // already taken.
    parser.PrepareSourceData(nullptr);
    parser.PrepareSourceData(second.get());
    // An appended line is written as given: two cells stay two and are not padded to the three
    // columns of the models.
    parser.AppendLine({"tail", QString::fromUtf8("\xE5\x8F\xB0")});
    ASSERT_TRUE(parser.WriteCSVFile());
    parser.CloseFile();

    // The cell "a,b" comes back as two cells, so that row has four. Commas inside a cell are not
    // preserved over a round trip.
    EXPECT_THAT(ReadBack("two.csv"),
                ElementsAre(QStringList{"Client Log", "", ""}, QStringList{"Time", "Camera", "Event"},
                            QStringList{"2026-03-07 10:00:00", "CAM 01", "Motion"},
                            QStringList{"2026-03-07 10:05:00", "CAM 02", "a", "b"},
                            QStringList{"2026-03-08 08:00:00", "Gate", ""},
                            QStringList{"tail", QString::fromUtf8("\xE5\x8F\xB0")}));
}

TEST_F(CSVTest, ImportKeepsEmptyCellsAndRowsAlreadyGiven)
{
    // A comma at either end of a line stands for an empty cell there: "a,b," gives three cells and
    // ",x" gives two.
    WriteFile("in.csv", "a,b,\n,x\nsingle\n");
    // Import appends to the caller's list, so this row has to stay in front.
    QVector<QStringList> rows{{"kept"}};
    Tessel::CCSVLogController controller(nullptr);
    ASSERT_TRUE(controller.ParsarImportFile(rows, Path("in.csv")));
    EXPECT_THAT(
        rows, ElementsAre(QStringList{"kept"}, QStringList{"a", "b", ""}, QStringList{"", "x"}, QStringList{"single"}));

    // An existing file with no content is a success with no rows, unlike a missing file, which
    // fails.
    WriteFile("empty.csv", "");
    QVector<QStringList> none;
    EXPECT_TRUE(Tessel::CCSVLogController(nullptr).ParsarImportFile(none, Path("empty.csv")));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(CSVTest, ImportOfAnEmptyOrMissingPathFailsAndLeavesTheRows)
{
    for (const QString& path : {QString(), Path("missing.csv")})
    {
        QVector<QStringList> rows{{"kept"}};
        Tessel::CCSVLogController controller(nullptr);
        EXPECT_FALSE(controller.ParsarImportFile(rows, path)) << path.toStdString();
        EXPECT_THAT(rows, ElementsAre(QStringList{"kept"}));
    }
    // A new controller, so the error text read below can only come from the empty path.
    Tessel::CCSVLogController controller(nullptr);
    QVector<QStringList> rows;
    EXPECT_FALSE(controller.ParsarImportFile(rows, QString()));
    EXPECT_EQ(controller.GetErrorText(), "Please select the import file.");
}

TEST_F(CSVTest, ImportStopsAtTheFirstEmptyLineAndPassesOverAByteOrderMark)
{
    // The literal is split because a hex escape takes every hex digit that follows: joined, the
    // "a" would become part of the last escape.
    WriteFile("blank.csv", "\xEF\xBB\xBF"
                           "a,b\n\nafter\n");
    QVector<QStringList> rows;
    Tessel::CCSVLogController controller(nullptr);
    ASSERT_TRUE(controller.ParsarImportFile(rows, Path("blank.csv")));
    // The empty line ends the import, so "after" is not read. That counts as success, with no
    // error text.
    EXPECT_THAT(rows, ElementsAre(QStringList{"a", "b"}));
    EXPECT_TRUE(controller.GetErrorText().isEmpty());
}

TEST_F(CSVTest, WritingWithoutAFileReportsZeroAndAnEmptyPathKeepsThePendingLines)
{
    Tessel::CCSVParser parser(nullptr);
    std::vector<int> results;
    // Connected without a receiver object, so the lambda runs directly inside each call and the
    // results stand in call order.
    QObject::connect(&parser, &Tessel::CCSVParser::SignalWriteOver,
                     [&results](int result) { results.push_back(result); });
    // Queued while no file is open. Both write attempts below fail and report 0, and this line
    // does not appear in the file read back at the end.
    parser.AppendLine({"x"});
    EXPECT_FALSE(parser.WriteCSVFile());
    EXPECT_FALSE(parser.DoParserTask());

    ASSERT_TRUE(parser.OpenFile(Path("keep.csv")));
    parser.AppendLine({"first", "line"});
    EXPECT_FALSE(parser.OpenFile(QString()));
    EXPECT_TRUE(parser.WriteCSVFile()) << "the lines and the file of the earlier OpenFile stay";
    EXPECT_TRUE(parser.WriteCSVFile()) << "nothing left to write is still a success";
    parser.CloseFile();
    // A second close in a row is allowed.
    parser.CloseFile();
    // One report for each of the four write calls: two without a file, then the real write and the
    // one with nothing left.
    EXPECT_THAT(results, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(ReadBack("keep.csv"), ElementsAre(QStringList{"first", "line"}));

    // Opening does not create missing folders.
    EXPECT_FALSE(parser.OpenFile(Path("no/such/folder/x.csv")));
}

TEST_F(CSVTest, ExportBehindProcessingRunsOnAPoolThreadAndReportsToTheGuiThreadQueued)
{
    QWidget page;
    const auto model = Model({"Time", "Text"}, {{"t1", "one"}, {"t2", "two"}});
    Tessel::CCSVParser parser(&page);
    ASSERT_TRUE(parser.OpenFile(Path("chase.csv")));
    parser.SetLogType(Tessel::CCSVParser::DeviceLog);
    parser.PrepareSourceData(model.get());

    // The task holds until the GUI thread has seen the busy dialog, so the dialog is up while it runs.
    std::promise<void> dialogSeen;
    // A shared future can be copied into the lambda's capture, which a plain future can't.
    std::shared_future<void> seen = dialogSeen.get_future().share();
    // Written on the pool thread and read on the GUI thread, hence atomic, as is the flag below.
    std::atomic<QThread*> emitter{nullptr};
    std::atomic<bool> waitedForDialog{false};
    // The direct connection runs this on the thread that emits, which is what it records. The
    // default connection would move it to the parser's own thread and hide the pool thread.
    QObject::connect(
        &parser, &Tessel::CCSVParser::SignalWriteOver, &parser,
        [&, seen](int)
        {
            emitter = QThread::currentThread();
            // The time limit turns a dialog that never shows into a failed check and not a test
            // that hangs.
            waitedForDialog = seen.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        },
        Qt::DirectConnection);
    // Lives on the GUI thread, so with the default connection a signal emitted on the pool thread
    // is queued for it.
    QObject receiver;
    std::vector<int> received;
    QThread* receivingThread = nullptr;
    QObject::connect(&parser, &Tessel::CCSVParser::SignalWriteOver, &receiver,
                     [&](int result)
                     {
                         received.push_back(result);
                         receivingThread = QThread::currentThread();
                     });
    QString dialogText;
    QWidget* dialogParent = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             auto* dialog = qobject_cast<OxelGUIToolkit::CChaseDialog*>(widget);
                             // The text check makes this happen once, since setting a promise
                             // twice throws.
                             if (dialog != nullptr && dialog->isVisible() && dialogText.isEmpty())
                             {
                                 dialogParent = dialog->parentWidget();
                                 for (const QLabel* label : dialog->findChildren<QLabel*>())
                                 {
                                     dialogText += label->text();
                                 }
                                 dialogSeen.set_value();
                                 poll.stop();
                             }
                         }
                     });
    poll.start(5);
    // Declared after the timer, the text and the promise, so it runs before they are destroyed. It
    // also frees a task still waiting for a dialog that never came.
    CScopeGuard release(
        [&]
        {
            poll.stop();
            if (dialogText.isEmpty())
            {
                dialogSeen.set_value();
            }
        });

    parser.WriteCSVFileWithChase();
    EXPECT_TRUE(waitedForDialog);
    EXPECT_EQ(dialogText, "Processing...");
    EXPECT_EQ(dialogParent, &page);
    ASSERT_NE(emitter.load(), nullptr);
    EXPECT_NE(emitter.load(), QThread::currentThread());
    // The queued call arrives only when the GUI thread handles events, so the test has to wait for
    // it even though the export is done.
    ASSERT_TRUE(WaitFor([&received] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre(1));
    EXPECT_EQ(receivingThread, QThread::currentThread());
    parser.CloseFile();
    EXPECT_THAT(ReadBack("chase.csv"), ElementsAre(QStringList{"Device Log", ""}, QStringList{"Time", "Text"},
                                                   QStringList{"t1", "one"}, QStringList{"t2", "two"}));
}
} // namespace
} // namespace tessel::test
