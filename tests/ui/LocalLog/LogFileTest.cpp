// The exported log files: the writer threads' layouts and result codes, read back by the log file viewer, and the
// alarm log writer with pictures over the simulated storage server.
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/LocalLog/ExportPictureThread.h"
#include "ui/LocalLog/FCAlarmPictureWidget.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogType.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/LocalLog/LogWriteWithPictureThread.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "ui_CFCAlarmPictureDialog.h"
#include "ui_CLoadLogFileUi.h"

#include "logical/InterfaceSet.h"
#include "tests/ui/LocalLog/DoubleClick.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/LocalLog/FileSizeLimit.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <iostream>

namespace
{
using namespace Tessel;
using tessel::test::WithFileSizeLimit;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Gives the kind's text by the program's own conversion, so that the rows built here and the
// values expected back from a file cannot differ in spelling.
QString Kind(LogType::Type type)
{
    QString text;
    LogType::LogTypeToQString(text, type);
    return text;
}

// A client row: column 0 the time, the kind in columns 2 and 3 (MainTypeRole), `detail` in column 6.
OxelGUIToolkit::CTreeViewItem* ClientRow(LogType::Type type, const QString& time, const QString& detail)
{
    // The twelve cells are filled with empty texts first, so a column that a test does not name
    // holds an empty string and not an invalid value. Tests change single cells or roles
    // afterwards, as the row without a kind does.
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    for (int column = 0; column < 12; ++column)
    {
        row->SetData(column, QString());
    }
    row->SetData(0, time);
    row->SetData(1, "admin");
    row->SetData(2, Kind(type));
    row->SetData(3, "Type");
    row->SetData(3, Kind(type), LogRole::MainType);
    row->SetData(6, detail);
    return row;
}

// Builds the eight columns of a device log entry, with the major type in column 1 and the
// description in column 7. Those two are parameters because the viewer's behaviour depends on
// them: an empty major type makes it hide columns, and the description tells the entries apart.
OxelGUIToolkit::CTreeViewItem* DeviceRow(const QString& major, const QString& description)
{
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    const QStringList texts{"2024-03-01 10:00:00", major, "Minor", "net", "local", "10.0.0.1", "D1", description};
    for (int column = 0; column < texts.size(); ++column)
    {
        row->SetData(column, texts.at(column));
    }
    return row;
}

// The caller keeps the model, and the writers get only a plain pointer to it. It must therefore
// live until the thread has ended, which RunWriter ensures by waiting. Empty headers leave the
// column titles unset.
std::unique_ptr<OxelGUIToolkit::CTreeViewModel> Table(const QStringList& headers,
                                                      const QList<OxelGUIToolkit::CTreeViewItem*>& rows)
{
    auto model = std::make_unique<OxelGUIToolkit::CTreeViewModel>();
    model->setHorizontalHeaderLabels(headers);
    model->InsertTopLevelItems(0, rows);
    return model;
}

// Titles H0 to H11, so that a title found in a copy tells which column it came from.
QStringList ClientHeaders()
{
    QStringList headers;
    for (int column = 0; column < 12; ++column)
    {
        headers << QString("H%1").arg(column);
    }
    return headers;
}

// Starts the thread and returns its result code once it has ended.
template <class Thread> int RunWriter(Thread& thread)
{
    // The tests expect the codes 0, 1 and 2, so -1 left here means that the thread ended without
    // reporting. The value is atomic because the writing thread may set it while this one waits.
    std::atomic<int> result{-1};
    // The direct connection runs the lambda in the thread that emits. A queued call would need
    // this thread's event loop, which does not run during wait(), and the result would still be -1
    // on return.
    QObject::connect(
        &thread, &Thread::SignalSendWriteOver, &thread, [&result](int code) { result = code; }, Qt::DirectConnection);
    thread.start();
    thread.wait();
    return result;
}

// A file that cannot be opened and an empty file both give an empty string. Tests that must tell
// them apart ask for the file's existence as well.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces what the file held before, and writes the bytes unchanged, so byte-order marks and line
// ends stay as given. The assertion leaves only this helper: a test goes on after a failed open,
// though it is marked as failed.
void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Gives each test a folder of its own and a simulated message box that is answered with Confirm,
// so a refusal by the viewer is recorded and does not wait for a user. The static helpers read the
// viewer's tables and the recorded messages; the tests of the picture export build on the same
// base.
class LogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The reset comes first and the answer after it. Tests that clear the recorded messages
        // halfway repeat both calls in this order.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Reaches the rows through the backup model of the client or the device table, so the checks
    // work on what was loaded from the file.
    static QAbstractItemModel* Rows(LoadLogFile& viewer, bool client)
    {
        return (client ? viewer.m_pUi->pClientLogView : viewer.m_pUi->pDeviceLogView)->GetTreeView()->GetBackupModel();
    }
    // Collects one column from top to bottom under one role. An invalid value turns into an empty
    // text here, so a test that asks whether a role is set at all has to look at the index itself.
    static QStringList Column(QAbstractItemModel* model, int column, int role = Qt::DisplayRole)
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            texts << model->index(row, column).data(role).toString();
        }
        return texts;
    }
    // Joins title and text with a slash, as in "Error/... cannot be read.", and returns what was
    // shown since the last reset. An exact match on this list thus also proves that nothing was
    // shown twice.
    static std::vector<QString> Messages()
    {
        std::vector<QString> texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message))
        {
            texts.push_back(shown.title + "/" + shown.text);
        }
        return texts;
    }

    // Removed with its contents when the fixture object goes, which googletest creates anew for
    // each test; no test sees another one's files.
    QTemporaryDir m_dir;
};

TEST_F(LogFileTest, AClientFileKeepsTheThreeKindsInOrderAndReadsBackInDocumentOrder)
{
    // A system row before an alarm row; a row of no kind; values XML reserves.
    OxelGUIToolkit::CTreeViewItem* odd = ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:03", "odd");
    // Only the role changes, while column 2 still names the alarm kind. That the row is missing
    // from the file shows that the writer goes by the role and leaves out rows whose kind it does
    // not know.
    odd->SetData(3, "NoKind", LogRole::MainType);
    auto model = Table(ClientHeaders(), {ClientRow(LogType::SYSTEM_LOG, "2024-03-01 10:00:01", "sys"),
                                         ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:02", "a<b & \"c\" 'd'"), odd});
    // The largest 32-bit unsigned value: an ID that passed through a signed number on its way to
    // the file or back would not survive.
    model->setData(model->index(1, 10), 4294967295u, LogRole::VideoFileID);
    model->setData(model->index(1, 10), 7u, LogRole::PictureFileID);
    model->setData(model->index(1, 10), ":/icon.png", LogRole::ActionIcon);
    // File IDs without an icon are not read back.
    model->setData(model->index(0, 10), 3u, LogRole::VideoFileID);
    CLogWriteThread writer;
    // The upper-case extension is deliberate: the same path is opened by the viewer below, which
    // must take it as an XML file.
    writer.m_strFilePath = Path("client.XML");
    writer.m_pModel = model.get();
    ASSERT_EQ(RunWriter(writer), 1);

    const QString text = Read(Path("client.XML"));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes>\n    <AlarmLog>\n"
                                "        <Logs>\n            <Log>\n"))
        << text.toStdString();
    // A kind without rows is still written, as an empty element in its fixed place between the
    // other two.
    EXPECT_TRUE(text.contains("    <OperationLog/>\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Operation ClipFileID=\"4294967295\" CaptureID=\"7\" Pixmap=\":/icon.png\"/>"));
    // The system row has a video ID but neither a picture ID nor an icon. What is not set becomes
    // an empty attribute, not a 0, which could be taken for an ID.
    EXPECT_TRUE(text.contains("<Operation ClipFileID=\"3\" CaptureID=\"\" Pixmap=\"\"/>"));
    EXPECT_TRUE(text.contains("<Comment></Comment>"));
    EXPECT_FALSE(text.contains("odd"));
    EXPECT_TRUE(text.endsWith("</LogTypes>")) << text.toStdString();
    EXPECT_LT(text.indexOf("<AlarmLog>"), text.indexOf("<OperationLog/>"));
    EXPECT_LT(text.indexOf("<OperationLog/>"), text.indexOf("<SystemLog>"));

    LoadLogFile viewer(nullptr);
    viewer.OnComboBoxChanged(Path("client.XML"));
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Local Log");
    EXPECT_FALSE(viewer.m_pUi->pClientLogView->isHidden());
    EXPECT_TRUE(viewer.m_pUi->pDeviceLogView->isHidden());
    QAbstractItemModel* rows = Rows(viewer, true);
    // The alarm row stood second in the model and comes back first, because the file groups the
    // entries by kind. For this reason the IDs set on model row 1 are looked for in row 0 below.
    EXPECT_THAT(Column(rows, 6), ElementsAre("a<b & \"c\" 'd'", "sys"));
    EXPECT_THAT(Column(rows, 3, LogRole::MainType), ElementsAre(Kind(LogType::ALARM_LOG), Kind(LogType::SYSTEM_LOG)));
    EXPECT_EQ(rows->index(0, 10).data(LogRole::VideoFileID).toUInt(), 4294967295u);
    EXPECT_EQ(rows->index(0, 10).data(LogRole::PictureFileID).toUInt(), 7u);
    // This is the system row. Its file does hold ClipFileID 3, but with an empty Pixmap the viewer
    // sets no ID on the cell.
    EXPECT_FALSE(rows->index(1, 10).data(LogRole::VideoFileID).isValid());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LogFileTest, EmptyTablesGiveEmptyKindElementsAndOpenAsTheirKind)
{
    auto client = Table(ClientHeaders(), {});
    CLogWriteThread writer;
    writer.m_strFilePath = Path("none.xml");
    writer.m_pModel = client.get();
    ASSERT_EQ(RunWriter(writer), 1);
    // The two layouts end differently: the client file stops right after its closing tag, the
    // device file has a line break behind it.
    EXPECT_TRUE(Read(Path("none.xml"))
                    .endsWith("<LogTypes>\n    <AlarmLog/>\n    <OperationLog/>\n    <SystemLog/>\n"
                              "</LogTypes>"));
    auto device = Table({}, {});
    CRemoteLogWriteThread remote;
    remote.m_strFilePath = Path("none-device.xml");
    remote.m_pModel = device.get();
    // Stopped before it is started, the writer still has to finish an empty table with code 1 and
    // a complete file.
    remote.Stop();
    ASSERT_EQ(RunWriter(remote), 1);
    EXPECT_TRUE(Read(Path("none-device.xml")).endsWith("<LogTypes>\n    <RemoteLog/>\n</LogTypes>\n"));

    LoadLogFile viewer(nullptr);
    viewer.OnComboBoxChanged(Path("none.xml"));
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Local Log");
    EXPECT_EQ(Rows(viewer, true)->rowCount(), 0);
    // The same viewer goes from a client to a device file. With no entry to judge by, the kind can
    // only come from the elements inside LogTypes.
    viewer.OnComboBoxChanged(Path("none-device.xml"));
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Remote Log");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LogFileTest, ADeviceEntryWithoutMajorTypeHidesColumnsOneToSixForThatFileOnly)
{
    // Nine columns, as the recorder edition hands over: the ninth has no name and is not written.
    auto blank = Table({}, {DeviceRow("Alarm", "first"), DeviceRow("", "second")});
    blank->setData(blank->index(0, 8), "ninth");
    CRemoteLogWriteThread writer;
    writer.m_strFilePath = Path("blank.xml");
    writer.m_pModel = blank.get();
    ASSERT_EQ(RunWriter(writer), 1);
    EXPECT_FALSE(Read(Path("blank.xml")).contains("ninth"));
    auto full = Table({}, {DeviceRow("Exception", "third")});
    CRemoteLogWriteThread second;
    second.m_strFilePath = Path("full.xml");
    second.m_pModel = full.get();
    ASSERT_EQ(RunWriter(second), 1);

    LoadLogFile viewer(nullptr);
    viewer.OnComboBoxChanged(Path("blank.xml"));
    EXPECT_THAT(Column(Rows(viewer, false), 7), ElementsAre("first", "second"));
    // The major type is kept as a role on column 2 as well, although its text stands in column 1.
    // One entry without it is enough to hide columns 1 to 6 for the whole table, even though the
    // first entry has one.
    EXPECT_THAT(Column(Rows(viewer, false), 2, LogRole::MajorType), ElementsAre("Alarm", ""));
    CFilterTreeViewEx* view = viewer.m_pUi->pDeviceLogView->GetTreeView();
    for (int column = 1; column <= 6; ++column)
    {
        EXPECT_TRUE(view->isColumnHidden(column)) << column;
    }
    // Opened in the same viewer on purpose: the hidden state belongs to the view and would outlast
    // the first file if loading the second did not undo it.
    viewer.OnComboBoxChanged(Path("full.xml"));
    EXPECT_THAT(Column(Rows(viewer, false), 7), ElementsAre("third"));
    for (int column = 1; column <= 6; ++column)
    {
        EXPECT_FALSE(view->isColumnHidden(column)) << column;
    }
}

TEST_F(LogFileTest, TheViewerMatchesFilesByKindAndRefusesTheRest)
{
    // The first line names the kind, the second holds the titles, and the entries follow. Cell 2
    // becomes the MainType role and cell 3 the type, so the entries give "Alarm Log" with "Motion"
    // and "b" with "c". The last entry has one cell more than there are titles and is still read.
    Write(Path("client.CSV"), "Client Log,,,\nh0,h1,h2,h3\n2024-03-01 10:00:00,admin,Alarm Log,Motion\n"
                              "2024-03-01 10:00:01,a,b,c,d\n");
    // The literal is split after the byte-order mark because a hex escape takes in all hex digits
    // that follow: joined, the D and e of "Device" would become part of the last escape. The line
    // after the blank one must not appear as an entry.
    Write(Path("device.csv.bak"), "\xEF\xBB\xBF"
                                  "Device Log,\nh0,h1\nt,Major,Minor,x\n\nafter,blank\n");
    // Here only the case of the first line differs from a client file, and the file is refused:
    // the case of the extension does not matter, that of the kind's name does.
    Write(Path("case.csv"), "client log,,\nh\nrow\n");
    Write(Path("empty.csv"), "");
    Write(Path("other.xml"), "<Logs><Log/></Logs>");
    // The content alone would pass for an alarm log; the file is refused because its path names
    // neither of the two formats.
    Write(Path("plain.txt"), "<LogTypes><AlarmLog/></LogTypes>");

    LoadLogFile viewer(nullptr);
    viewer.OnComboBoxChanged(Path("client.CSV"));
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Local Log");
    EXPECT_THAT(Column(Rows(viewer, true), 3), UnorderedElementsAre("Motion", "c"));
    EXPECT_THAT(Column(Rows(viewer, true), 3, LogRole::MainType), UnorderedElementsAre("Alarm Log", "b"));
    // ".csv" anywhere in the path, looked for first; the byte-order mark is passed over; the first empty line ends
    // the file.
    viewer.OnComboBoxChanged(Path("device.csv.bak"));
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Remote Log");
    EXPECT_THAT(Column(Rows(viewer, false), 1), ElementsAre("Major"));
    EXPECT_THAT(Column(Rows(viewer, false), 2, LogRole::MajorType), ElementsAre("Major"));
    EXPECT_TRUE(Messages().empty());
    for (const char* name : {"case.csv", "empty.csv", "other.xml", "plain.txt"})
    {
        // Clears the message of the previous name, so that exactly one message can be demanded for
        // this one. The reset takes the prepared answer with it, which is why it is given again.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        viewer.OnComboBoxChanged(Path(name));
        // The refusal names the file it refuses.
        EXPECT_THAT(Messages(), ElementsAre("Error/Log File is not match!\n" + QDir::toNativeSeparators(Path(name)) +
                                            " is not a client or device log exported by Log Search."))
            << name;
        // The tables keep what they showed.
        EXPECT_EQ(Rows(viewer, false)->rowCount(), 1) << name;
    }
    // A file that cannot be opened is no silent refusal either.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.xml"));
    // A missing file of either format and a folder named like a file all end in the same message.
    // It differs from the one for a wrong kind, since nothing of the content was seen.
    for (const char* name : {"gone.xml", "gone.csv", "folder.xml"})
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        viewer.OnComboBoxChanged(Path(name));
        EXPECT_THAT(Messages(), ElementsAre("Error/" + QDir::toNativeSeparators(Path(name)) + " cannot be read."))
            << name;
        EXPECT_EQ(Rows(viewer, false)->rowCount(), 1) << name;
    }
}

// A file that breaks off keeps the entries read before the break, and the viewer says so, naming the file; a whole
// file says nothing.
TEST_F(LogFileTest, AFileCutShortShowsItsFirstEntriesAndSaysItIsCut)
{
    auto client = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", "one"),
                                          ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:01", "two")});
    CLogWriteThread writer;
    writer.m_strFilePath = Path("whole.xml");
    writer.m_pModel = client.get();
    ASSERT_EQ(RunWriter(writer), 1);
    const QString whole = Read(Path("whole.xml"));
    // The inner search finds the first entry, and the one beginning a character later finds the
    // second. The assertion after it makes sure that there is a place to cut.
    const int second = whole.indexOf("<Log>", whole.indexOf("<Log>") + 1);
    ASSERT_GT(second, 0);
    // Twenty characters reach past the opening tag of the second entry but not to its end. The
    // entry has begun and therefore counts: the viewer is expected to show two rows, the last one
    // incomplete.
    Write(Path("cut.xml"), whole.left(second + 20).toUtf8());
    auto device = Table({}, {DeviceRow("Alarm", "first"), DeviceRow("Alarm", "second")});
    CRemoteLogWriteThread remote;
    remote.m_strFilePath = Path("device.xml");
    remote.m_pModel = device.get();
    ASSERT_EQ(RunWriter(remote), 1);
    const QString deviceText = Read(Path("device.xml"));
    // Cut right before the second description, so that entry still has the cells written ahead of
    // it and counts as read.
    Write(Path("cut-device.xml"), deviceText.left(deviceText.indexOf("second")).toUtf8());
    // Two characters leave "<L", a break inside the first entry's tag. No entry has begun, which
    // calls for the other wording of the message, without a number.
    const QString early = whole.left(whole.indexOf("<Log>") + 2);
    Write(Path("early.xml"), early.toUtf8());

    LoadLogFile viewer(nullptr);
    viewer.OnComboBoxChanged(Path("whole.xml"));
    EXPECT_EQ(Rows(viewer, true)->rowCount(), 2);
    EXPECT_TRUE(Messages().empty());
    struct Case
    {
        const char* name;
        bool client;
        int rows;
        QString text;
    };
    // The placeholder takes the number of rows shown: with 2 the text reads "only its first 2
    // entries could be read". The incomplete entry is included in that number.
    const QString cut = " is damaged or cut short: only its first %1 entries could be read, the last one perhaps "
                        "incomplete.";
    for (const Case& c : {Case{"cut.xml", true, 2, cut.arg(2)}, Case{"cut-device.xml", false, 2, cut.arg(2)},
                          Case{"early.xml", true, 0, " is damaged or cut short before its first entry."}})
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        viewer.OnComboBoxChanged(Path(c.name));
        EXPECT_EQ(Rows(viewer, c.client)->rowCount(), c.rows) << c.name;
        EXPECT_THAT(Messages(), ElementsAre("Error/" + QDir::toNativeSeparators(Path(c.name)) + c.text)) << c.name;
    }
}

// A double click on a cell of either table starts no editor: the viewer shows a file, it does not change it.
TEST_F(LogFileTest, TheViewersTablesAreReadOnly)
{
    auto client = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", "one")});
    CLogWriteThread writer;
    writer.m_strFilePath = Path("client.xml");
    writer.m_pModel = client.get();
    ASSERT_EQ(RunWriter(writer), 1);
    auto device = Table({}, {DeviceRow("Alarm", "first")});
    CRemoteLogWriteThread remote;
    remote.m_strFilePath = Path("device.xml");
    remote.m_pModel = device.get();
    ASSERT_EQ(RunWriter(remote), 1);

    LoadLogFile viewer(nullptr);
    viewer.show();
    for (const bool client : {true, false})
    {
        SCOPED_TRACE(client);
        viewer.OnComboBoxChanged(Path(client ? "client.xml" : "device.xml"));
        Tessel::CFilterTreeViewEx* view =
            (client ? viewer.m_pUi->pClientLogView : viewer.m_pUi->pDeviceLogView)->GetTreeView();
        // Without a row there would be no cell to click, and the check for an editor would pass
        // without having tested anything.
        ASSERT_EQ(view->model()->rowCount(), 1);
        // The time in column 0, and the column with the entry's own text: 6 in the client table, 7
        // in the device table.
        for (int column : {0, client ? 6 : 7})
        {
            tessel::test::ExpectNoEditorOnDoubleClick(*view, column);
        }
    }
}

// Each file chosen is read once: the chooser puts a new path in front of the ones it holds, which moves the shown
// one's place, and that is no choice of the shown file again. A path typed into the chooser's field and confirmed
// with Return is read as a chosen one.
TEST_F(LogFileTest, TheChooserReadsEachChosenOrTypedPathOnce)
{
    auto model = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", "x")});
    for (const char* name : {"one.xml", "two.xml", "three.xml"})
    {
        CLogWriteThread writer;
        writer.m_strFilePath = Path(name);
        writer.m_pModel = model.get();
        ASSERT_EQ(RunWriter(writer), 1);
    }
    Write(Path("other.xml"), "<Logs><Log/></Logs>");
    LoadLogFile viewer(nullptr);
    OxelGUIToolkit::CPathComboBox* chooser = viewer.m_pUi->pCBox;
    // Setting the path in the chooser is enough to load the file; no slot of the viewer is called
    // by the test here.
    chooser->SetPath(Path("one.xml"));
    EXPECT_EQ(Rows(viewer, true)->rowCount(), 1);
    // Were the shown file read again, its loss would be told.
    ASSERT_TRUE(QFile::remove(Path("one.xml")));
    // With one.xml gone, reading it again would add a "cannot be read" message. The exact list
    // below holds only the refusal of other.xml, so the change of the chooser's entries did not
    // set off a second load.
    chooser->SetPath(Path("other.xml"));
    EXPECT_THAT(Messages(), ElementsAre("Error/Log File is not match!\n" + QDir::toNativeSeparators(Path("other.xml")) +
                                        " is not a client or device log exported by Log Search."));
    // The refused file is not refused a second time when the next one is chosen.
    chooser->SetPath(Path("two.xml"));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Rows(viewer, true)->rowCount(), 1);

    // The shown file is removed once more, so that an extra read of it would raise the number of
    // messages above 1.
    ASSERT_TRUE(QFile::remove(Path("two.xml")));
    // The blanks around the path are part of the test: the file must be found without them, and
    // the chooser shows the bare path afterwards.
    chooser->setEditText("  " + Path("three.xml") + " ");
    // To the chooser, which holds the focus for its field.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent returns only after the event has been handled, so the results can be checked on
    // the next line and the same event object can be sent again.
    QApplication::sendEvent(chooser, &press);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Rows(viewer, true)->rowCount(), 1);
    EXPECT_EQ(chooser->currentText(), QDir::toNativeSeparators(Path("three.xml")));
    // Typed again, the same path is read again; a typed path of no file says so.
    ASSERT_TRUE(QFile::remove(Path("three.xml")));
    // The field still holds the path, so Return alone asks for it again. Unlike a change of place
    // in the list, this does count as a new request, and the missing file is reported.
    QApplication::sendEvent(chooser, &press);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages().back(), "Error/" + QDir::toNativeSeparators(Path("three.xml")) + " cannot be read.");
    // A field with nothing but blanks names no file: Return adds no message to the two there are.
    chooser->setEditText("   ");
    QApplication::sendEvent(chooser, &press);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(LogFileTest, DroppedFilesLoadInTurnAndTheLastStays)
{
    auto model = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", "x")});
    for (const char* name : {"one.xml", "two.xml", "three.xml"})
    {
        CLogWriteThread writer;
        writer.m_strFilePath = Path(name);
        writer.m_pModel = model.get();
        ASSERT_EQ(RunWriter(writer), 1);
    }
    LoadLogFile viewer(nullptr);
    QMimeData data;
    // The three files hold the same single row, so the row count cannot tell which one stayed. The
    // chooser's text does: it must name the last, and it must be the only path the chooser holds
    // after the drop.
    data.setUrls({QUrl::fromLocalFile(Path("one.xml")), QUrl::fromLocalFile(Path("two.xml")),
                  QUrl::fromLocalFile(Path("three.xml"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The viewer is asked on entering, as in a real drag, before the drop is delivered to it. Both
    // events go straight to the widget, without a mouse or a drag source.
    EXPECT_TRUE(QApplication::sendEvent(&viewer, &enter));
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(&viewer, &drop));
    EXPECT_EQ(viewer.m_pUi->pCBox->count(), 1);
    EXPECT_EQ(viewer.m_pUi->pCBox->currentText(), Path("three.xml"));
    EXPECT_EQ(Rows(viewer, true)->rowCount(), 1);
    // Text without files is not taken.
    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared by hand first, so that an accepted state afterwards could only come from
    // the viewer.
    refused.ignore();
    QApplication::sendEvent(&viewer, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(LogFileTest, WritersReportAFolderThatIsMissingAndAWriteThatFailed)
{
    auto model = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", "x")});
    struct Case
    {
        QString path;
        int code;
    };
    // The two paths fail at different steps. In a missing folder the file cannot be opened, which
    // gives 0; /dev/full can be opened but refuses the data for want of space, which gives 2.
    const std::vector<Case> cases{{Path("missing/a.xml"), 0}, {"/dev/full", 2}};
    for (const Case& item : cases)
    {
        CLogWriteThread client;
        client.m_strFilePath = item.path;
        client.m_pModel = model.get();
        EXPECT_EQ(RunWriter(client), item.code) << item.path.toStdString();
        CRemoteLogWriteThread device;
        device.m_strFilePath = item.path;
        // The device writer gets the client table here. That is enough, as the test looks at the
        // result code and not at the layout.
        device.m_pModel = model.get();
        EXPECT_EQ(RunWriter(device), item.code) << item.path.toStdString();
    }
    // The writers do not create a folder that is missing.
    EXPECT_FALSE(QFile::exists(Path("missing/a.xml")));
}

// A backup that fails on a full filesystem leaves nothing it wrote: no part file, and an earlier backup of the
// name stays whole; with room the same table takes the name.
TEST_F(LogFileTest, AWriteThatFailsLeavesAnEarlierFileOfTheNameWhole)
{
    QList<OxelGUIToolkit::CTreeViewItem*> clientRows;
    QList<OxelGUIToolkit::CTreeViewItem*> deviceRows;
    // Forty rows are enough to pass the limit of 1024 bytes set below. The texts alone have 10
    // times 20 and 30 times 21 characters, 830 in all, and forty opening Log tags add 200, which
    // makes 1030 before any other cell is counted.
    for (int row = 0; row < 40; ++row)
    {
        clientRows << ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", QString("row %1 of a full disk").arg(row));
        deviceRows << DeviceRow("Alarm", QString("row %1 of a full disk").arg(row));
    }
    auto client = Table(ClientHeaders(), clientRows);
    auto device = Table({}, deviceRows);
    // Runs a fresh writer thread of the asked kind on the full table and returns its code, so that
    // both kinds go through the same steps below.
    const auto run = [&](const QString& name, bool isClient)
    {
        if (isClient)
        {
            CLogWriteThread writer;
            writer.m_strFilePath = Path(name);
            writer.m_pModel = client.get();
            return RunWriter(writer);
        }
        CRemoteLogWriteThread writer;
        writer.m_strFilePath = Path(name);
        writer.m_pModel = device.get();
        return RunWriter(writer);
    };
    for (const bool isClient : {true, false})
    {
        SCOPED_TRACE(isClient ? "client" : "device");
        const QString kept = isClient ? "kept-client.xml" : "kept-device.xml";
        const QString fresh = isClient ? "fresh-client.xml" : "fresh-device.xml";
        Write(Path(kept), "earlier backup");
        // The name is taken by an earlier backup when the write fails. Its text can survive only
        // if the new data does not go into that file before it is complete.
        EXPECT_EQ(WithFileSizeLimit(1024, [&] { return run(kept, isClient); }), 2);
        EXPECT_EQ(Read(Path(kept)), "earlier backup");
        // The same failure with no earlier file: afterwards the name must not exist at all, not
        // even as an empty file.
        EXPECT_EQ(WithFileSizeLimit(1024, [&] { return run(fresh, isClient); }), 2);
        EXPECT_FALSE(QFileInfo::exists(Path(fresh)));
        // Hidden files are listed too, so a leftover part file whose name begins with a dot would
        // also be found.
        EXPECT_THAT(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".part"), ::testing::IsEmpty());
        ASSERT_EQ(run(kept, isClient), 1);
        EXPECT_EQ(Read(Path(kept)).count("<Log>"), 40);
        // A name as long as the filesystem allows leaves no room for a part name: it is written in place.
        const QString longest = QString(251, isClient ? 'c' : 'd') + ".xml";
        // The name has 251 + 4 = 255 characters, the usual limit for a file name on Linux
        // filesystems. With anything added for a part file it could not be created, so success
        // shows that the writer gets by without one.
        ASSERT_EQ(run(longest, isClient), 1);
        EXPECT_EQ(Read(Path(longest)).count("<Log>"), 40);
        // A link to an earlier backup stays a link, and the file it names takes the new backup.
        const QString link = isClient ? "link-client.xml" : "link-device.xml";
        ASSERT_TRUE(QFile::link(Path(kept), Path(link)));
        Write(Path(kept), "earlier backup");
        ASSERT_EQ(run(link, isClient), 1);
        // Moving a finished part file onto the link's own name would put a plain file in the
        // link's place and leave the earlier backup unchanged. This check and the next rule out
        // both.
        EXPECT_TRUE(QFileInfo(Path(link)).isSymLink());
        EXPECT_EQ(Read(Path(kept)).count("<Log>"), 40);
    }
    // Each kind leaves three names: the kept backup, the longest name and the link, which is
    // listed as a file too. The fresh name is gone after its failed write, so the two kinds make
    // 6.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

// Characters XML 1.0 cannot hold (as a device's log text may carry) are left out of the value; the rest of the
// file is written and reads back.
TEST_F(LogFileTest, CharactersXmlCannotHoldAreLeftOutAndTheFileIsWritten)
{
    // Two control characters, the noncharacter U+FFFE and half of a surrogate pair are to go. The
    // tab is a control character as well, but XML allows it, so it stays and "abc", tab, "d" is
    // left.
    const QString odd = QString("a") + QChar(0x01) + "b" + QChar(0x1B) + QChar(0xFFFE) + "c" + QChar(0xD800) + "\td";
    const QString kept = "abc\td";
    auto client = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "2024-03-01 10:00:00", odd)});
    // The icon is written as an attribute and not as element text, so this covers the second way a
    // value gets into the client file.
    client->setData(client->index(0, 10), QString(":/icon") + QChar(0x02) + ".png", LogRole::ActionIcon);
    CLogWriteThread clientWriter;
    clientWriter.m_strFilePath = Path("odd-client.xml");
    clientWriter.m_pModel = client.get();
    ASSERT_EQ(RunWriter(clientWriter), 1);
    auto device = Table({}, {DeviceRow("Alarm", odd)});
    CRemoteLogWriteThread deviceWriter;
    deviceWriter.m_strFilePath = Path("odd-device.xml");
    deviceWriter.m_pModel = device.get();
    ASSERT_EQ(RunWriter(deviceWriter), 1);

    LoadLogFile viewer(nullptr);
    viewer.OnComboBoxChanged(Path("odd-client.xml"));
    EXPECT_THAT(Column(Rows(viewer, true), 6), ElementsAre(kept));
    EXPECT_THAT(Column(Rows(viewer, true), 10, LogRole::ActionIcon), ElementsAre(":/icon.png"));
    viewer.OnComboBoxChanged(Path("odd-device.xml"));
    EXPECT_THAT(Column(Rows(viewer, false), 7), ElementsAre(kept));
    EXPECT_TRUE(Messages().empty());
    // A character outside the basic plane, written as a surrogate pair, is kept, before and after one left out.
    const QString face = QString::fromUcs4(U"\U0001F600");
    // The character is held as the two units D83D and DE00. A filter that judged units one by one
    // would drop both as lone halves, above all where a removed character stands next to them.
    for (const QString& text : {"x" + face + "y", QString(QChar(0x01)) + face, face + QChar(0x01) + face})
    {
        EXPECT_EQ(LogFile::XmlText(text), QString(text).remove(QChar(0x01)));
    }
}

TEST_F(LogFileTest, ACopyOfATableHoldsItsTextsHeadersAndNamedRolesOnly)
{
    auto model = Table(ClientHeaders(), {ClientRow(LogType::ALARM_LOG, "t", "x")});
    // A role that is set in the source but missing from the list given to CopyTable; the last
    // check expects the copy to have nothing there.
    model->setData(model->index(0, 10), 5u, LogRole::ElementID);
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // The roles to be copied are named by the caller. Texts and column titles come along without
    // being named, and the copy is owned here, apart from its source.
    const std::unique_ptr<OxelGUIToolkit::CTreeViewModel> copy(
        LogFile::CopyTable(*model, {LogRole::MainType, Qt::CheckStateRole}));
    ASSERT_EQ(copy->rowCount(), 1);
    ASSERT_EQ(copy->columnCount(), 12);
    EXPECT_EQ(copy->headerData(11, Qt::Horizontal).toString(), "H11");
    EXPECT_EQ(copy->index(0, 6).data().toString(), "x");
    EXPECT_EQ(copy->index(0, 3).data(LogRole::MainType).toString(), Kind(LogType::ALARM_LOG));
    EXPECT_EQ(copy->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(copy->index(0, 10).data(LogRole::ElementID).isValid());
}

// The alarm log with pictures, over a storage server of the simulated device library.
class LogWriteWithPictureTest : public LogFileTest
{
protected:
    void SetUp() override
    {
        // The base sets up the folder and the message box first. Then the simulated library is
        // emptied and started before the server is added, and the login needs the server to exist.
        LogFileTest::SetUp();
        DaxoSim::Reset();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device server;
        server.kind = DaxoSim::DeviceKind::StorageServer;
        server.address = "192.0.2.90";
        server.userName = "admin";
        server.password = "Storage.Test-1";
        DaxoSim::AddDevice(server);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30("192.0.2.90", 8000, "admin", "Storage.Test-1", &info);
        ASSERT_GE(login, 0);
        // Ties the login to the GUID "srv", which the rows carry as their storage server. A GUID
        // that is not registered here leads to no server, as one case of the picture export uses.
        m_manager.AddDevice("srv", login);
        // The interface set is a singleton that outlives the test, while the manager is a member
        // of this fixture. TearDown has to take the pointer back before the object goes.
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_manager);
        // Four letters each, not real images: the exports store what they download unchanged, and
        // a test can tell by the text which picture a file came from.
        DaxoSim::AddPicture("pic://snap", {'S', 'N', 'A', 'P'});
        DaxoSim::AddPicture("pic://face", {'F', 'A', 'C', 'E'});
        DaxoSim::AddPicture("pic://third", {'T', 'H', 'R', 'D'});
    }
    void TearDown() override
    {
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        DaxoSim::Reset();
        LogFileTest::TearDown();
    }

    // A face-comparison row: check box, picture column with its roles, device IP, name, time, type, detail.
    static OxelGUIToolkit::CTreeViewItem* FcRow(int checked, const QString& snap, const QString& contrast,
                                                const QString& third, const QString& detail)
    {
        auto* row = new OxelGUIToolkit::CTreeViewItem();
        const QStringList texts{"", "", "192.0.2.22", "Square Dome", "2024-03-01 10:00:00", "Face Comparison", detail};
        for (int column = 0; column < texts.size(); ++column)
        {
            row->SetData(column, texts.at(column));
        }
        // The state is passed as a number: 2 is Qt::Checked and 0 is Qt::Unchecked. The picture
        // column keeps an empty text and carries the server and the three picture addresses only
        // as roles.
        row->SetData(0, checked, Qt::CheckStateRole);
        row->SetData(1, "srv", LogRole::StorageServerGUID);
        row->SetData(1, snap, LogRole::PictureUrl1);
        row->SetData(1, contrast, LogRole::PictureUrl2);
        row->SetData(1, third, LogRole::PictureUrl3);
        return row;
    }
    std::unique_ptr<OxelGUIToolkit::CTreeViewModel> FcTable(const QList<OxelGUIToolkit::CTreeViewItem*>& rows)
    {
        return Table({"", "Picture", "Device IP", "Device Name", "Alarm Time", "Alarm Type", "Detail"}, rows);
    }
    // Writes the table to a name inside the test's folder and returns the writer's code. The
    // layout follows the csv flag alone, so a caller has to give a name with the matching
    // extension itself.
    int Export(const QString& name, QAbstractItemModel* model, bool csv, bool onlyChecked)
    {
        CLogWriteWithPictureThread writer;
        writer.m_strFilePath = Path(name);
        writer.m_pModel = model;
        writer.m_bCSV = csv;
        writer.m_bOnlyChecked = onlyChecked;
        return RunWriter(writer);
    }
    // Lists the files in a picture folder. A folder that does not exist gives an empty list too.
    QStringList Pictures(const QString& folder) const { return QDir(Path(folder)).entryList(QDir::Files); }

    tessel::test::CFakeNorvDeviceManager m_manager{"norv"};
};

TEST_F(LogWriteWithPictureTest, PicturesAreStoredBesideTheFileAndOnlyThoseObtainedAreRecorded)
{
    // A snapshot only; a snapshot that cannot be had with a contrast picture; a third picture; a comma.
    auto model = FcTable({FcRow(2, "pic://snap", "", "", "one"), FcRow(0, "pic://gone", "pic://face", "", "a,b"),
                          FcRow(2, "pic://snap", "pic://face", "pic://third", "<&>")});
    ASSERT_EQ(Export("alarms.xml", model.get(), false, false), 1);
    const QString xml = Read(Path("alarms.xml"));
    // The first and third rows have a snapshot and the second and third a contrast picture, so
    // each kind is recorded twice. The snapshot of the second row cannot be had; its entry is
    // written without that path and the export still ends with 1.
    EXPECT_EQ(xml.count("<SnapPicPath>alarms/{"), 2) << xml.toStdString();
    EXPECT_EQ(xml.count("<ContrastPicPath>alarms/{"), 2);
    EXPECT_EQ(xml.count("<Log>"), 3);
    EXPECT_TRUE(xml.contains("<Detail>a,b</Detail>"));
    EXPECT_TRUE(xml.contains("<Detail>&lt;&amp;&gt;</Detail>"));
    EXPECT_FALSE(xml.contains("_0.jpg"));
    EXPECT_TRUE(xml.endsWith("</Logs>"));
    const QStringList stored = Pictures("alarms");
    // Two snapshots, two contrast pictures and one third picture make 5. The suffix tells them
    // apart: _1 for the snapshot, _2 for the contrast picture and _0 for the third, which is
    // stored but not named in the file.
    EXPECT_EQ(stored.size(), 5) << stored.join(' ').toStdString();
    EXPECT_EQ(stored.filter("_0.jpg").size(), 1);
    EXPECT_EQ(stored.filter("_1.jpg").size(), 2);
    EXPECT_EQ(stored.filter("_2.jpg").size(), 2);
    // Each recorded path names a stored picture, relative to the file's folder.
    const int at = xml.indexOf("<SnapPicPath>") + 13;
    // The 13 is the length of the opening tag "<SnapPicPath>", so the text between the tags is
    // left. Resolved against the folder of the file, it has to lead to the stored snapshot.
    const QString recorded = xml.mid(at, xml.indexOf("</SnapPicPath>") - at);
    EXPECT_EQ(Read(Path(recorded)), "SNAP");

    // Only the two ticked rows are written, which with the title line makes 3 lines. Both formats
    // take their picture folder from the name without extension, so the 1 + 3 pictures of these
    // rows join the 5 already in "alarms", and 9 are there in the end.
    ASSERT_EQ(Export("alarms.csv", model.get(), true, true), 1);
    const QStringList lines = Read(Path("alarms.csv")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << Read(Path("alarms.csv")).toStdString();
    EXPECT_TRUE(lines.at(0).startsWith("Snap Picture Path,Contrast Picture Path,Device IP,"))
        << lines.at(0).toStdString();
    // A missing contrast picture leaves an empty cell between two commas, so the device IP stays
    // in the third column.
    EXPECT_TRUE(lines.at(1).contains(QRegularExpression("^alarms/\\{[^,]+\\}_1\\.jpg,,192")));
    // The CSV layout writes the text as it is; the entities of the XML file would be wrong here.
    EXPECT_TRUE(lines.at(2).endsWith(",<&>"));
    // The folder is reused.
    EXPECT_EQ(Pictures("alarms").size(), 9);
}

TEST_F(LogWriteWithPictureTest, ADetailWithCharactersXmlCannotHoldIsWrittenWithoutThem)
{
    // A device's detail text with control characters: the export goes on and reads back without them.
    auto model = FcTable({FcRow(2, "pic://snap", "", "", QString("gate") + QChar(0x01) + " A" + QChar(0x1B))});
    // The picture is exported as usual: a character taken out of the text neither fails the entry
    // nor changes the result code.
    ASSERT_EQ(Export("odd.xml", model.get(), false, false), 1);
    const QString xml = Read(Path("odd.xml"));
    EXPECT_TRUE(xml.contains("<Detail>gate A</Detail>")) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("</Logs>"));
}

TEST_F(LogWriteWithPictureTest, TickedOnlyWithNothingTickedAndTheFailureCodes)
{
    auto model = FcTable({FcRow(0, "pic://snap", "", "", "x,y")});
    // With nothing ticked the export still succeeds: the XML file has an empty Logs element, and
    // the CSV file only its title line.
    ASSERT_EQ(Export("none.xml", model.get(), false, true), 1);
    EXPECT_TRUE(Read(Path("none.xml")).endsWith("<Logs/>"));
    ASSERT_EQ(Export("none.csv", model.get(), true, true), 1);
    EXPECT_EQ(Read(Path("none.csv")).split('\n', Qt::SkipEmptyParts).size(), 1);
    ASSERT_EQ(Export("all.csv", model.get(), true, false), 1);
    // A comma inside a cell would add a column to the line. It is written as the full-width comma
    // U+FF0C instead, while the XML file keeps it as it is.
    EXPECT_TRUE(Read(Path("all.csv")).contains(QString("x") + QChar(0xFF0C) + "y"));
    // No folder for the file; a picture folder that cannot be made (a file has its name): the file stays empty.
    EXPECT_EQ(Export("missing/a.xml", model.get(), false, false), 0);
    Write(Path("taken"), "file");
    EXPECT_EQ(Export("taken.xml", model.get(), false, false), 0);
    EXPECT_EQ(Read(Path("taken.xml")), "");
    EXPECT_EQ(Export("taken.csv", model.get(), true, false), 0);
}

TEST_F(LogWriteWithPictureTest, APictureThatCannotBeStoredGivesTwo)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    // The folder named like the file already exists but may not be written to, so the failure
    // comes from storing the picture and not from making the folder. This gives 2, where a folder
    // that cannot be made gives 0.
    QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Gives the write permission back on every way out, including a failed assertion and the skip
    // below, so the temporary folder can be removed with what is in it.
    const tessel::test::CScopeGuard restore(
        [this] {
            QFile::setPermissions(Path("locked"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
    // For a user such as root the mode does not hinder writing, and the export would succeed; the
    // test could then say nothing about the failure.
    if (QFileInfo(Path("locked")).isWritable())
    {
        GTEST_SKIP() << "running with rights that ignore the folder's mode";
    }
    auto model = FcTable({FcRow(2, "pic://snap", "", "", "x")});
    EXPECT_EQ(Export("locked.xml", model.get(), false, false), 2);
    EXPECT_FALSE(Read(Path("locked.xml")).contains("SnapPicPath"));
}

// An export that fails on a full filesystem takes back all it wrote: an earlier file of the name and an earlier
// picture folder with its pictures stay as they were.
TEST_F(LogWriteWithPictureTest, AnExportThatFailsLeavesNothingItWrote)
{
    // Four times the limit of 1024 bytes used below, while the table with this picture has a
    // single row. The picture is then what fails, not the file.
    DaxoSim::AddPicture("pic://big", std::vector<unsigned char>(4096, 'B'));
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    // The cell texts of a row have at least 91 characters: 10 for the address, 11 for the name, 19
    // for the time, 15 for the type and 36 or more for the detail. Twelve rows hold over 1092,
    // more than the limit allows, while the pictures have only 4 bytes.
    for (int row = 0; row < 12; ++row)
    {
        rows << FcRow(2, "pic://snap", "pic://face", "", QString("row %1 of a table that fills the disk").arg(row));
    }
    auto many = FcTable(rows);
    auto bigPicture = FcTable({FcRow(2, "pic://snap", "pic://big", "", "a")});
    struct Case
    {
        const char* name;
        QAbstractItemModel* model;
        bool csv;
    };
    // The file outgrows the space; a picture outgrows it with the file still small.
    const Case cases[] = {{"many.xml", many.get(), false},
                          {"many.csv", many.get(), true},
                          {"big.xml", bigPicture.get(), false},
                          {"big.csv", bigPicture.get(), true}};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        const QString base = QFileInfo(item.name).completeBaseName();
        // The XML cases start with neither file nor folder, the CSV cases with an earlier one of
        // both. The order of the list matters, since the two cases of a pair share the base name
        // and so the picture folder.
        const bool earlier = item.csv;
        if (earlier)
        {
            // The XML case of the same name ran first: its export must have left nothing.
            ASSERT_FALSE(QFileInfo::exists(Path(base)));
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(base));
            Write(Path(base + "/earlier.jpg"), "OLD");
            Write(Path(item.name), "earlier export");
        }
        // The limit holds only while the export runs, so the preparation before it and the checks
        // after it are not affected.
        EXPECT_EQ(WithFileSizeLimit(1024, [&] { return Export(item.name, item.model, item.csv, false); }), 2);
        QStringList left = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Files and folders whose names contain the base name, hidden ones included: a part file
        // or picture folder left over under such a name would show up here.
        left = left.filter(base);
        if (earlier)
        {
            EXPECT_THAT(left, UnorderedElementsAre(base, item.name));
            EXPECT_EQ(Read(Path(item.name)), "earlier export");
            // The earlier picture is the only one left, so the pictures this run had stored before
            // it failed were taken out again, one by one and not with their folder.
            EXPECT_EQ(Pictures(base), QStringList{"earlier.jpg"});
        }
        else
        {
            EXPECT_THAT(left, ::testing::IsEmpty());
        }
    }
    // A picture folder that cannot be made: no file either.
    Write(Path("taken"), "file");
    for (const char* name : {"taken.xml", "taken.csv"})
    {
        // The folder fails before any row is written, which gives 0, and the file's own name must
        // not appear either.
        EXPECT_EQ(Export(name, many.get(), QString(name).endsWith("csv"), false), 0);
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name;
    }
    // The one name left is the file "taken" itself, which stood in the way of the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("taken").size(), 1);
    // Without the limit the same table is written whole under its own name.
    EXPECT_EQ(Export("many.xml", many.get(), false, false), 1);
    EXPECT_EQ(Read(Path("many.xml")).count("<Log>"), 12);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".part").size(), 0);
}

// Encodes a plain picture as PNG in memory, without a file. The same bytes can then be written to
// disk or given to the simulated server, so both ways to the detail window show the same image.
QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A client row whose pictures lie where its column 10 says.
OxelGUIToolkit::CTreeViewItem* PictureRow(int checked, const QString& device, const QString& group, const QString& time,
                                          unsigned int storageServerID, const QString& guid, int category,
                                          const QString& urls, unsigned int elementID = 9)
{
    // Starts from an ordinary client row and sets what the picture export reads: device and group
    // for the file name, and in column 10 the roles that tell where the picture lies. A storage
    // server ID of 0 leaves the choice to the GUID.
    OxelGUIToolkit::CTreeViewItem* row = ClientRow(LogType::ALARM_LOG, time, "alarm");
    row->SetData(0, checked, Qt::CheckStateRole);
    row->SetData(4, device);
    row->SetData(7, group);
    row->SetData(10, elementID, LogRole::ElementID);
    row->SetData(10, category, LogRole::DeviceCategory);
    row->SetData(10, storageServerID, LogRole::StorageServerID);
    row->SetData(10, guid, LogRole::StorageServerGUID);
    row->SetData(10, urls, LogRole::PictureUrl);
    return row;
}

// The two numbers the export reports at its end. A pair still at -1 means that no signal came.
struct ExportEnd
{
    int first = -1;
    int second = -1;
};

// Does for the picture export what RunWriter does for the writers, with a signal of two numbers.
// The connection is direct for the same reason: this thread waits and handles no queued calls.
// Callers pass the folder with its closing slash.
ExportEnd RunExport(OxelGUIToolkit::CTreeViewModel& model, const QString& folder)
{
    CExportPictureThread thread;
    thread.m_strFolder = folder;
    thread.m_pModel = &model;
    std::atomic<int> first{-1};
    std::atomic<int> second{-1};
    QObject::connect(
        &thread, &CExportPictureThread::SignalSendExportPictureOver, &thread,
        [&](int a, int b)
        {
            first = a;
            second = b;
        },
        Qt::DirectConnection);
    thread.start();
    thread.wait();
    return {first, second};
}

TEST_F(LogWriteWithPictureTest, ThePictureExportChoosesItsSourceByTheRowAndKeepsTheLastFailure)
{
    DaxoSim::AddPicture("pic://one", {'O', 'N', 'E'});
    // As an unsigned number this is 4294967097, the form in which the role holds the ID.
    constexpr unsigned int kCamera = static_cast<unsigned int>(-199);
    struct Case
    {
        const char* name;
        QList<OxelGUIToolkit::CTreeViewItem*> rows;
        int first;
        int second;
        QStringList files;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing ticked",
                     {PictureRow(0, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "srv", 0, "pic://one")},
                     0,
                     0,
                     {}});
    // The file name is made of device, group, date, time and the row's place in the table: "Cam1",
    // "Lobby", "_20200102 030405" and then 0 or 2. The unticked row between them is counted but
    // not exported, and the place keeps equal rows from overwriting each other. Of two addresses
    // joined by ## the first is taken.
    cases.push_back({"the first of two URLs, and two rows of one name",
                     {PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "srv", 0, "pic://one##pic://snap"),
                      PictureRow(0, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "srv", 0, "pic://one"),
                      PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "srv", 0, "pic://one")},
                     0,
                     0,
                     {"Cam1Lobby_20200102 0304050.png", "Cam1Lobby_20200102 0304052.png"}});
    // Nothing stands before the ##, so the first address is empty. Neither this row nor the one
    // with the unknown GUID can be downloaded, yet both are passed over without counting as
    // failures.
    cases.push_back({"a text beginning with ## and a GUID without a record",
                     {PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "srv", 0, "##pic://one"),
                      PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "nope", 0, "pic://one")},
                     0,
                     0,
                     {}});
    // The GUID "srv" alone would have led to the picture. With an ID set as well, the ID decides,
    // and no file is written.
    cases.push_back({"the camera before the storage server: a deleted camera passes the row over",
                     {PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", kCamera, "srv", 0, "pic://one")},
                     0,
                     0,
                     {}});
    // The first row is passed over without a report; the second reaches the server, and its failed
    // download supplies the pair 1 and 207.
    cases.push_back({"a cloud camera the controller does not know, then a failed download",
                     {PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "", 100, "pic://one"),
                      PictureRow(2, "Cam1", "Lobby", "2020-01-02 03:04:05", 0, "srv", 0, "pic://gone")},
                     1,
                     207,
                     {}});
    // Slashes and a leading dot are replaced by underscores: "../up" becomes "_._up" and "a/b"
    // becomes "a_b". The file stays in the chosen folder.
    cases.push_back({"names that would leave the folder",
                     {PictureRow(2, "../up", "a/b", "2020-01-02 03:04:05", 0, "srv", 0, "pic://one")},
                     0,
                     0,
                     {"_._upa_b_20200102 0304050.png"}});
    // A face-comparison row of the alarm log tool: its storage server and snapshot in the picture column.
    OxelGUIToolkit::CTreeViewItem* face = FcRow(2, "pic://one", "pic://face", "", "x");
    // This row has neither a group nor picture roles in column 10. The name is made of the device
    // name, the time and the row's place 0, and the picture is the snapshot.
    cases.push_back({"a face-comparison row", {face}, 0, 0, {"Square Dome_20240301 1000000.png"}});
    for (Case& item : cases)
    {
        // A new folder for each case, so the list of files shows what this export alone has
        // written.
        QTemporaryDir folder;
        auto model = Table(ClientHeaders(), item.rows);
        const ExportEnd end = RunExport(*model, folder.path() + "/");
        EXPECT_EQ(end.first, item.first) << item.name;
        EXPECT_EQ(end.second, item.second) << item.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), item.files) << item.name;
        for (const QString& file : item.files)
        {
            EXPECT_EQ(Read(folder.filePath(file)), "ONE") << item.name;
        }
    }
    // A folder that cannot be written: the picture store's pair.
    auto model = Table(ClientHeaders(), {PictureRow(2, "Cam1", "Lobby", "t", 0, "srv", 0, "pic://one")});
    const ExportEnd end = RunExport(*model, Path("missing") + "/");
    EXPECT_EQ(end.first, 6);
    EXPECT_NE(end.second, 0);
}

TEST_F(LogWriteWithPictureTest, TheDetailWindowShowsLocalOrServerPicturesAtTheirSizes)
{
    const QByteArray png = Png(40, 30);
    Write(Path("snap.png"), png);
    Write(Path("face.png"), png);
    DaxoSim::AddPicture("pic://png", std::vector<unsigned char>(png.begin(), png.end()));
    CFCAlarmPictureWidget window(nullptr);
    EXPECT_EQ(window.size(), QSize(900, 600));
    // Before any alarm is shown the label has its initial title; ShowFcInfo replaces it with
    // "Alarm Time:" and the time.
    EXPECT_EQ(window.m_pUi->m_pLabelSnapTime->text(), "Operation Time:");
    PicInfo info{"192.0.2.22", "2024-03-01 10:00:00", "Square Dome", "Face Capture", "detail", Path("snap.png"), ""};
    window.ShowFcInfo(info);
    EXPECT_EQ(window.m_pUi->m_pLabelDeviceIP->text(), "Device IP:192.0.2.22");
    EXPECT_EQ(window.m_pUi->m_pLabelSnapTime->text(), "Alarm Time:2024-03-01 10:00:00");
    EXPECT_EQ(window.m_pUi->m_pLabelDeviceName->text(), "Device Name:Square Dome");
    EXPECT_EQ(window.m_pUi->m_pLabelAlarmType->text(), "Alarm Type:Face Capture");
    EXPECT_TRUE(window.m_pUi->m_pMatchPicFrame->isHidden());
    // The 40 by 30 picture fills the whole area without keeping its proportions: 873 by 437 is
    // about 2 to 1, the source 4 to 3. A comparison puts two pictures side by side, each 427 wide.
    EXPECT_EQ(window.m_pUi->m_pLabelPic->pixmap(Qt::ReturnByValue).size(), QSize(873, 437));
    info.strAlarmType = "Face Comparison";
    info.strContrastPicture = Path("face.png");
    window.ShowFcInfo(info);
    EXPECT_FALSE(window.m_pUi->m_pMatchPicFrame->isHidden());
    EXPECT_EQ(window.m_pUi->m_pLabelMatchPic->pixmap(Qt::ReturnByValue).size(), QSize(427, 437));

    // From the storage server: a picture, data that is no picture, and no login.
    tessel::AbstractNorvDeviceStruct server;
    ASSERT_TRUE(
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, "srv"));
    // The same fields now hold addresses on the server. The overload with a login number downloads
    // them, while the one without takes them as local files.
    info.strSnapPicture = "pic://png";
    info.strContrastPicture = "pic://snap";
    window.ShowFcInfo(server.iUserID, info);
    EXPECT_EQ(window.m_pUi->m_pLabelPic->pixmap(Qt::ReturnByValue).size(), QSize(427, 437));
    EXPECT_TRUE(window.m_pUi->m_pLabelMatchPic->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(window.m_pUi->m_pMatchPicFrame->isHidden());
    // Without a login neither picture can be fetched, and the snapshot of the call before must not
    // remain in its label.
    window.ShowFcInfo(-1, info);
    EXPECT_TRUE(window.m_pUi->m_pLabelPic->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(window.m_pUi->m_pMatchPicFrame->isHidden());
    info.strContrastPicture.clear();
    window.ShowFcInfo(server.iUserID, info);
    EXPECT_TRUE(window.m_pUi->m_pMatchPicFrame->isHidden());
}

// A face capture given a contrast picture all the same shows both, each at the face capture's width; the next alarm
// of another type is back at the narrow width.
TEST_F(LogWriteWithPictureTest, AFaceCaptureWithAContrastPictureShowsBothAtTheWideSize)
{
    const QByteArray png = Png(40, 30);
    Write(Path("snap.png"), png);
    Write(Path("face.png"), png);
    CFCAlarmPictureWidget window(nullptr);
    PicInfo info{"192.0.2.22", "2024-03-01 10:00:00", "Square Dome", "Face Capture", "", Path("snap.png"),
                 Path("face.png")};
    window.ShowFcInfo(info);
    EXPECT_FALSE(window.m_pUi->m_pMatchPicFrame->isHidden());
    EXPECT_EQ(window.m_pUi->m_pLabelPic->pixmap(Qt::ReturnByValue).size(), QSize(873, 437));
    EXPECT_EQ(window.m_pUi->m_pLabelMatchPic->pixmap(Qt::ReturnByValue).size(), QSize(873, 437));
    // Only the type changes and the pictures stay, so the narrower width can come from nothing
    // else. The window is reused, which also shows that the wide size of the face capture does not
    // stick.
    info.strAlarmType = "Face Picture Comparison Alarm";
    window.ShowFcInfo(info);
    EXPECT_EQ(window.m_pUi->m_pLabelPic->pixmap(Qt::ReturnByValue).size(), QSize(427, 437));
    EXPECT_EQ(window.m_pUi->m_pLabelMatchPic->pixmap(Qt::ReturnByValue).size(), QSize(427, 437));
    // A missing contrast file hides its frame; a missing snapshot leaves its label without picture.
    info.strSnapPicture = Path("gone.png");
    info.strContrastPicture = Path("gone.png");
    // The path is not empty, yet the frame goes: for local files it depends on the picture being
    // there, unlike with the server, where a named address is enough.
    window.ShowFcInfo(info);
    EXPECT_TRUE(window.m_pUi->m_pMatchPicFrame->isHidden());
    EXPECT_TRUE(window.m_pUi->m_pLabelPic->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(LogWriteWithPictureTest, TheAlarmPictureDialogHandsItsRequestToThePictureWindowOnce)
{
    // The picture window's downloads report through the notification loop.
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start();
    CLocalLogAlarmPictureDialog dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    // The request reaches the picture window at once, as its address and ID can be read back
    // directly. The address alone decides whether a later call is new: with the same one, ID 8 is
    // ignored and 7 stays.
    dialog.SetAlarmParameter(7, "pic://one", 0xFFFFFFFF);
    EXPECT_EQ(dialog.m_pAlarmPictureWnd->GetAlarmImageUrl(), "pic://one");
    EXPECT_EQ(dialog.m_pAlarmPictureWnd->GetId(), 7);
    // The same URL again changes nothing.
    dialog.SetAlarmParameter(8, "pic://one", 0xFFFFFFFF);
    EXPECT_EQ(dialog.m_pAlarmPictureWnd->GetId(), 7);
}
} // namespace
