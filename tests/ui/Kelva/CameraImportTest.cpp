// The import of the older client's cameras, over a double of its database and the simulated recorder, and the
// database reader's own refusals.
#include "logical/ProcessComm/CommunicationManager.h"
#include "ui/Kelva/AccessDatabase.h"
#include "ui/Kelva/AccessResultset.h"
#include "ui/Kelva/CameraImportWidget.h"
#include "ui/Kelva/IPChannelRules.h"
#include "ui/Kelva/ImportCameraThread.h"

#include "tests/support/Wait.h"
#include "tests/ui/Kelva/KelvaWorld.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <map>
#include <set>

// Readable failures: texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace Tessel
{
using ::testing::ElementsAre;
using Rows = std::vector<std::vector<std::string>>;

// The two tables of the older client's database, as the import reads them.
class CTableDatabase : public AccessDatabase
{
public:
    bool Init(const char* path, const char* password) override
    {
        m_strPath = path;
        m_strPassword = password;
        ++m_iOpened;
        return m_bOpens;
    }
    bool Query(const char* sql, AccessResultset& result) override
    {
        queries.emplace_back(sql);
        const std::string table = QueriedTable(sql);
        const auto found = tables.find(table);
        if (found == tables.end() || refused.count(table) != 0)
        {
            return false;
        }
        result.SetRows(found->second.first, found->second.second);
        return true;
    }
    void Close() override { ++m_iClosed; }

    void Devices(const Rows& rows)
    {
        tables["DeviceInfo"] = {{"IsLocal", "DeviceID", "DevIP", "cUserName", "cPassword", "ServPort", "StartCamera"},
                                rows};
    }
    void Cameras(const Rows& rows) { tables["NVRCameraInfo"] = {{"iDevID", "CameraIndex"}, rows}; }

    std::map<std::string, std::pair<std::vector<std::string>, Rows>> tables;
    std::set<std::string> refused;
    std::vector<std::string> queries;
    std::string m_strPath;
    std::string m_strPassword;
    bool m_bOpens = true;
    int m_iOpened = 0;
    int m_iClosed = 0;
};

class CCameraImportTest : public tessel::test::CKelvaWorld
{
protected:
    void SetUp() override
    {
        CKelvaWorld::SetUp();
        m_pComm = OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Instance();
        tagDAXO_IPPARACFG_V40 record{};
        record.dwStartDChan = 1;
        SetRecorderRecord(record);
    }
    void TearDown() override
    {
        m_pPanel.reset();
        delete m_pComm;
        CKelvaWorld::TearDown();
    }
    CCameraImportWidget& Open()
    {
        m_pPanel = std::make_unique<CCameraImportWidget>(nullptr);
        return *m_pPanel;
    }
    // Runs the import; the recorder confirms once the record was written (or the wait ends by itself).
    void Import(CTableDatabase& database)
    {
        const int writesBefore = Writes();
        QTimer confirm;
        confirm.setInterval(10);
        const auto started = std::chrono::steady_clock::now();
        QObject::connect(&confirm, &QTimer::timeout,
                         [&]
                         {
                             OxelGUIToolkit::CChaseDialog* wait = Wait();
                             const bool late = std::chrono::steady_clock::now() - started > std::chrono::seconds(30);
                             if (wait == nullptr || !wait->isVisible())
                             {
                                 return;
                             }
                             if (late)
                             {
                                 wait->OnStopChaseByAccept();
                             }
                             else if (Writes() > writesBefore && !Added().isEmpty() == m_bExpectList)
                             {
                                 emit m_pComm->SignalSetIPCParaSuccInfoEvent(CSetIPCParaSuccInfoEvent());
                             }
                         });
        confirm.start();
        m_pPanel->ImportFromDatabase(database, "/tmp/older.mdb");
    }
    static int Writes()
    {
        int count = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            count += entry.name == "DAXO_SetDVRConfig" ? 1 : 0;
        }
        return count;
    }
    QList<ADDED_CHANN_INFO> Added() { return m_pPanel->m_listAddedChannInfo; }
    OxelGUIToolkit::CChaseDialog* Wait() { return m_pPanel->m_pWaitDialog; }
    int Rows() { return m_pPanel->m_pModel->rowCount(); }
    const tagDAXO_IPPARACFG_V40& PanelRecord() { return *m_pPanel->m_pIPParaCfg; }

    CCommunicationManager* m_pComm = nullptr;
    std::unique_ptr<CCameraImportWidget> m_pPanel;
    bool m_bExpectList = true;
};

TEST_F(CCameraImportTest, RemoteDevicesWithACameraBecomeDirectChannelsInTheirSlotsOnTheRecorder)
{
    CTableDatabase database;
    database.Devices({{"1", "0", "192.0.2.70", "local", "x", "8000", "1"},
                      {"0", "1", "192.0.2.41", "admin", "Cam.One-1", "8000", "1"},
                      {"0", "3", "192.0.2.43", "admin", "Cam.Three-3", "8001", "33"},
                      {"0", "5", "192.0.2.41", "other", "Other.Pass-5", "9000", "1"},
                      {"0", "64", "192.0.2.64", "admin", "Cam.64", "8000", "1"},
                      {"0", "7", "192.0.2.77", "admin", "No.Camera", "8000", "1"}});
    database.Cameras({{"1", "2"}, {"1", "0"}, {"3", "1"}, {"5", "0"}, {"64", "0"}, {"0", "0"}});
    Open();
    Import(database);

    EXPECT_EQ(database.m_strPassword, "RAVE847261");
    EXPECT_EQ(database.m_strPath, "/tmp/older.mdb");
    EXPECT_THAT(database.queries, ElementsAre("SELECT * FROM DeviceInfo", "SELECT * FROM NVRCameraInfo"));
    const QList<ADDED_CHANN_INFO> added = Added();
    ASSERT_EQ(added.size(), 3);
    EXPECT_STREQ(added[0].Address, "192.0.2.41");
    EXPECT_EQ(added[0].DeviceChannelNo, 3) << "the first camera row of the device: 1 + 2";
    EXPECT_EQ(added[0].RecorderChannelNo, 2);
    EXPECT_EQ(added[1].RecorderChannelNo, 4) << "device ID 3 lands in slot 3";
    EXPECT_EQ(added[1].DeviceChannelNo, 34);
    EXPECT_EQ(added[1].Port, 8001);
    EXPECT_EQ(added[2].RecorderChannelNo, 6);

    // What the recorder holds now.
    const tagDAXO_IPPARACFG_V40 held = RecorderRecord();
    EXPECT_EQ(std::memcmp(&held, &PanelRecord(), sizeof(held)), 0) << "the panel took the placed record";
    EXPECT_STREQ(held.struIPDevInfo[0].sIpV4, "192.0.2.41");
    EXPECT_STREQ(held.struIPDevInfo[0].sPassword, "Cam.One-1");
    EXPECT_EQ(held.struIPDevInfo[1].wDVRPort, 8001);
    EXPECT_EQ(held.struIPDevInfo[2].byEnable, 0) << "the same address shares entry 1";
    const auto& slot1 = held.struStreamMode[1].uGetStream.struChanInfo;
    EXPECT_EQ(slot1.byEnable, 1);
    EXPECT_EQ(slot1.byDeviceID, 1);
    EXPECT_EQ(slot1.byChannel, 3);
    EXPECT_EQ(held.struStreamMode[5].uGetStream.struChanInfo.byDeviceID, 1);
    EXPECT_EQ(held.struStreamMode[3].uGetStream.struChanInfo.byDeviceID, 2);
    EXPECT_EQ(held.struStreamMode[7].uGetStream.struChanInfo.byDeviceID, 0) << "a device without a camera row";
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(Wait()->isVisible());
}

TEST_F(CCameraImportTest, AnOccupiedSlotOrEveryEntryInUseLeavesTheDeviceOut)
{
    tagDAXO_IPPARACFG_V40 record{};
    record.dwStartDChan = 1;
    for (int e = 0; e < IPChannel::kEntries; ++e)
    {
        record.struIPDevInfo[e].byEnable = 1;
        std::snprintf(record.struIPDevInfo[e].sIpV4, 16, "10.0.0.%d", e + 1);
    }
    record.struStreamMode[2].byGetStreamType = 3;
    SetRecorderRecord(record);
    CTableDatabase database;
    database.Devices({{"0", "1", "192.0.2.41", "admin", "Cam.One-1", "8000", "1"},
                      {"0", "2", "10.0.0.5", "admin", "Cam.Two-2", "8000", "1"}});
    database.Cameras({{"1", "0"}, {"2", "0"}});
    Open();
    m_bExpectList = false;
    Import(database);
    EXPECT_TRUE(Added().isEmpty());
    EXPECT_EQ(RecorderRecord().struStreamMode[2].byGetStreamType, 3);
    EXPECT_EQ(RecorderRecord().struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 0);
}

TEST_F(CCameraImportTest, AnAddressTheRecorderAlreadyHasTakesItsEntryAndChangesOnlyTheSlot)
{
    tagDAXO_IPPARACFG_V40 record{};
    record.dwStartDChan = 1;
    tagDAXO_IPDEVINFO_V31& kept = record.struIPDevInfo[4];
    kept.byEnable = 1;
    std::strcpy(kept.sIpV4, "192.0.2.45");
    std::strcpy(kept.sUserName, "keeper");
    std::strcpy(kept.sPassword, "Kept.Pass-4");
    kept.wDVRPort = 8004;
    SetRecorderRecord(record);
    CTableDatabase database;
    database.Devices({{"0", "2", "192.0.2.45", "admin", "New.Pass-2", "9000", "1"}});
    database.Cameras({{"2", "1"}});
    Open();
    Import(database);

    const tagDAXO_IPPARACFG_V40 held = RecorderRecord();
    EXPECT_EQ(std::memcmp(&held.struIPDevInfo, &record.struIPDevInfo, sizeof(record.struIPDevInfo)), 0)
        << "no entry is written: the recorder's own credentials and port stay";
    const auto& slot = held.struStreamMode[2];
    EXPECT_EQ(slot.byGetStreamType, 0);
    EXPECT_EQ(slot.uGetStream.struChanInfo.byEnable, 1);
    EXPECT_EQ(slot.uGetStream.struChanInfo.byDeviceID, 5);
    EXPECT_EQ(slot.uGetStream.struChanInfo.byChannel, 2);
    ASSERT_EQ(Added().size(), 1);
    EXPECT_EQ(Added().front().RecorderChannelNo, 3);
}

TEST_F(CCameraImportTest, TheThreadWritesTheUnchangedRecordForNoDeviceAndNothingWithoutARecorderLogin)
{
    RegisterAddedChannelListType();
    tagDAXO_IPPARACFG_V40 record{};
    record.dwStartDChan = 1;
    record.struIPDevInfo[9].byEnable = 1;
    std::strcpy(record.struIPDevInfo[9].sIpV4, "192.0.2.99");
    ImportDeviceInfo device;
    device.iDeviceID = 1;
    device.iChannelNo = 1;
    device.strAddress = "192.0.2.41";
    device.iPort = 8000;
    struct Case
    {
        const char* name;
        QList<ImportDeviceInfo> devices;
        bool loggedIn;
        int reports;
        int writes;
    };
    const Case cases[] = {{"no device", {}, true, 1, 1}, {"no recorder login", {device}, false, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tagDAXO_IPPARACFG_V40 before{};
        SetRecorderRecord(before);
        const int writes = Writes();
        ImportCameraThread thread(c.devices, record, c.loggedIn ? m_iLogin : -1);
        QSignalSpy complete(&thread, &ImportCameraThread::importComplete);
        QSignalSpy over(&thread, &ImportCameraThread::SignalOver);
        thread.start();
        ASSERT_TRUE(thread.wait(30000));
        ASSERT_EQ(complete.size(), c.reports);
        EXPECT_EQ(over.size(), c.reports);
        EXPECT_EQ(Writes() - writes, c.writes);
        if (c.reports > 0)
        {
            EXPECT_TRUE(complete.front().front().value<QList<ADDED_CHANN_INFO>>().isEmpty());
            const tagDAXO_IPPARACFG_V40 held = RecorderRecord();
            EXPECT_EQ(std::memcmp(&held, &record, sizeof(held)), 0) << "the record as it came";
        }
    }
}

TEST_F(CCameraImportTest, ADeviceWithoutAnAddressIsToldAndNotImported)
{
    // Entry 0 is free, entry 1 a device known by its domain only, entry 2 one known by its IPv6 address only:
    // none of them has an IPv4 address.
    tagDAXO_IPPARACFG_V40 record{};
    record.dwStartDChan = 1;
    record.struIPDevInfo[1].byEnable = 1;
    std::strcpy(reinterpret_cast<char*>(record.struIPDevInfo[1].byDomain), "gate.example.org");
    record.struIPDevInfo[2].byEnable = 1;
    std::strcpy(record.struIPDevInfo[2].sIpV6, "2001:db8::7");
    SetRecorderRecord(record);
    CTableDatabase database;
    database.Devices({{"0", "1", "", "admin", "Cam.One-1", "8000", "1"},
                      {"0", "2", "192.0.2.42", "admin", "Cam.Two-2", "8000", "1"},
                      {"0", "3", "  ", "admin", "Cam.Three-3", "8000", "1"}});
    database.Cameras({{"1", "0"}, {"2", "0"}, {"3", "0"}});
    Open();
    Import(database);

    EXPECT_THAT(NoticeTexts(), ElementsAre("Devices without an address are not imported (device ID 1, 3)."));
    ASSERT_EQ(Added().size(), 1);
    EXPECT_STREQ(Added().front().Address, "192.0.2.42");
    const tagDAXO_IPPARACFG_V40 held = RecorderRecord();
    EXPECT_EQ(held.struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 0) << "no slot for the device without one";
    EXPECT_EQ(held.struStreamMode[3].uGetStream.struChanInfo.byDeviceID, 0);
    EXPECT_EQ(held.struStreamMode[2].uGetStream.struChanInfo.byDeviceID, 1) << "the free entry went to 192.0.2.42";
    EXPECT_STREQ(held.struIPDevInfo[0].sIpV4, "192.0.2.42");
    EXPECT_STREQ(reinterpret_cast<const char*>(held.struIPDevInfo[1].byDomain), "gate.example.org");
    EXPECT_STREQ(held.struIPDevInfo[2].sIpV6, "2001:db8::7");
}

TEST_F(CCameraImportTest, TheDatabaseRefusalsAreToldAndNothingIsWritten)
{
    struct Case
    {
        const char* name;
        bool opens;
        std::string refusedTable;
        bool allLocal;
        const char* notice;
    };
    const Case cases[] = {{"open", false, "", false, "Database open failed"},
                          {"devices", true, "DeviceInfo", false, "Database query failed."},
                          {"cameras", true, "NVRCameraInfo", false, "Database query failed."},
                          {"local", true, "", true, "Database invaild."}};
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VistrelSim::Reset();
        CTableDatabase database;
        database.m_bOpens = c.opens;
        database.Devices({{c.allLocal ? "1" : "0", "1", "192.0.2.41", "admin", "Cam.One-1", "8000", "1"}});
        database.Cameras({{"1", "0"}});
        if (!c.refusedTable.empty())
        {
            database.refused.insert(c.refusedTable);
        }
        m_pPanel->ImportFromDatabase(database, "/tmp/older.mdb");
        EXPECT_THAT(NoticeTexts(), ElementsAre(c.notice));
        EXPECT_EQ(Writes(), 0);
    }
}

TEST_F(CCameraImportTest, WithoutRight301NothingIsReadAndARefusedWriteIsToldAndReloaded)
{
    CTableDatabase database;
    database.Devices({{"0", "1", "192.0.2.41", "admin", "Cam.One-1", "8000", "1"}});
    database.Cameras({{"1", "0"}});
    LogInOperator({});
    Open();
    m_pPanel->ImportFromDatabase(database, "/tmp/older.mdb");
    EXPECT_EQ(database.m_iOpened, 0);

    VistrelSim::Reset();
    LogInOperator({301});
    DaxoSim::FailConfig(1063, DaxoSim::kErrorRefused);
    Open();
    m_pPanel->ImportFromDatabase(database, "/tmp/older.mdb");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import failed! device library error 1"));
    EXPECT_EQ(Rows(), 0) << "the panel follows what the recorder holds";
    EXPECT_EQ(PanelRecord().struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 0);
}

TEST_F(CCameraImportTest, TheFileIsAskedForOnlyWithRight301)
{
    struct Case
    {
        std::vector<int> rights;
        bool asked;
        std::vector<QString> notices;
    };
    const Case cases[] = {{{}, false, {"No permission."}}, {{301}, true, {}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked ? "right 301" : "no right");
        VistrelSim::Reset();
        LogInOperator(c.rights);
        Open();
        // The file dialog is closed as soon as it shows, as by an operator who chooses nothing.
        QString title;
        QStringList filters;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout,
                         [&]
                         {
                             if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                             {
                                 title = dialog->windowTitle();
                                 filters = dialog->nameFilters();
                                 dialog->reject();
                             }
                         });
        closer.start();
        m_pPanel->ImportCameraFromSorvel();
        EXPECT_EQ(!title.isEmpty(), c.asked);
        if (c.asked)
        {
            EXPECT_EQ(title, "Please Select A Database File");
            EXPECT_THAT(filters, ElementsAre("Database Files(*.mdb)"));
        }
        EXPECT_EQ(NoticeTexts(), c.notices);
        EXPECT_EQ(Writes(), 0);
    }
}

TEST(AccessDatabase, TheReaderRefusesAMissingFileAFileThatIsNoDatabaseAndAnyOtherQuery)
{
    AccessDatabase database;
    EXPECT_FALSE(database.Init("/nonexistent/older.mdb", "RAVE847261"));
    EXPECT_FALSE(database.Init(nullptr, "RAVE847261"));
    QTemporaryDir folder;
    const QString text = folder.filePath("notes.mdb");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    EXPECT_FALSE(database.Init(text.toLocal8Bit().constData(), "RAVE847261"));
    EXPECT_FALSE(database.Init(folder.path().toLocal8Bit().constData(), "RAVE847261")) << "a folder";
    AccessResultset result;
    EXPECT_FALSE(database.Query("SELECT * FROM DeviceInfo", result)) << "nothing open";
    EXPECT_TRUE(result.End());
    EXPECT_FALSE(database.Execute("DELETE FROM DeviceInfo"));

    EXPECT_EQ(AccessDatabase::QueriedTable("SELECT * FROM DeviceInfo"), "DeviceInfo");
    EXPECT_EQ(AccessDatabase::QueriedTable("select *  from NVRCameraInfo;"), "NVRCameraInfo");
    EXPECT_EQ(AccessDatabase::QueriedTable("SELECT * FROM DeviceInfo; DROP TABLE x"), "");
    EXPECT_EQ(AccessDatabase::QueriedTable("SELECT DevIP FROM DeviceInfo"), "");
    EXPECT_EQ(AccessDatabase::QueriedTable("SELECT * FROM [Device Info]"), "");
}

TEST(AccessResultset, TheCursorEndsAfterTheLastRowAndReadsByColumnName)
{
    AccessResultset result;
    EXPECT_TRUE(result.End());
    result.SetRows({"DeviceID", "DevIP"}, {{"3", "192.0.2.43"}, {"x", ""}});
    ASSERT_FALSE(result.End());
    EXPECT_EQ(result.GetInt("DeviceID"), 3);
    EXPECT_EQ(result.GetString("DevIP"), "192.0.2.43");
    EXPECT_EQ(result.GetString("Missing"), "");
    result.MoveNext();
    EXPECT_EQ(result.GetInt("DeviceID"), 0);
    result.MoveNext();
    EXPECT_TRUE(result.End());
    result.MoveNext();
    EXPECT_TRUE(result.End());
    EXPECT_FALSE(result.Valid());
}
} // namespace Tessel
