// The road traffic page's vehicle information export over a real group tree and the simulated traffic device:
// the device's capability showing the button, the request's checks (camera, path length, period), the records the
// device sends written as a comma-separated file, the device's failures and empty answers, short deliveries, a
// second request over an open fetch and a page destroyed with its fetch open.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsPageFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"
#include "ui_RoadTrafficUi.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CRoadTrafficDlg;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The address and port are the key under which the simulated device keeps its login, capability
// entry and vehicle records, so SetUp and the tests must use the same pair.
constexpr const char* kAddress = "192.0.2.93";
constexpr unsigned short kPort = 8000;

// Gives the notice texts in the simulation's order. They pile up until OxelGUIToolkitSim::Reset,
// which is why tests either compare the whole list or look at back() for the latest one.
std::vector<QString> Notices()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// Uses the current date because the page's period starts out as the whole of today, so records
// made here fall inside it without any setting of the date fields.
tagDAXO_TIME_EX Today(int hour, int minute = 0, int second = 0)
{
    const QDate today = QDate::currentDate();
    // The casts are required: brace initialisation does not accept a narrowing conversion from the
    // int values.
    return tagDAXO_TIME_EX{static_cast<unsigned short>(today.year()), static_cast<unsigned char>(today.month()),
                           static_cast<unsigned char>(today.day()), static_cast<unsigned char>(hour),
                           static_cast<unsigned char>(minute), static_cast<unsigned char>(second), 0};
}

// Validity and lane are worked out from the index, and the expected lines rely on it: index 1
// gives 91% and lane 2, index 2 gives 92% and lane 3, index 6 gives 96% and lane 1.
DaxoSim::VehicleRecord Vehicle(unsigned int index, const std::string& plate, int direction, int country, int match,
                               int hour = 9)
{
    DaxoSim::VehicleRecord record;
    record.index = index;
    record.camera = "Gate Lane";
    record.validity = 90 + static_cast<int>(index);
    record.direction = direction;
    record.lane = static_cast<int>(index % 3) + 1;
    // The fixed 15 minutes and 30 seconds must agree with Time(), which builds the expected text
    // for the same hour.
    record.time = Today(hour, 15, 30);
    record.plate = plate;
    // The leading zeros matter to the check: the file is expected to carry this number whole, with
    // an apostrophe in front, as '00042.
    record.deviceNo = "00042";
    record.country = country;
    record.match = match;
    return record;
}

// A record whose size field is 0: the device's empty record.
DaxoSim::RemoteReport EmptyRecord()
{
    DaxoSim::RemoteReport report = DaxoSim::VehicleInfoReport(Vehicle(7, "EMPTY1", 2, 3, 1));
    // The first four bytes hold the size. The rest of the record stays filled in, so code that
    // ignored the size would write a line with the plate EMPTY1 and fail the comparison.
    std::memset(report.data.data(), 0, 4);
    return report;
}

// The capture time as the file writes it, for a record made by Vehicle() with the same hour: 8
// gives today's date followed by 08:15:30.
QString Time(int hour)
{
    return QDateTime(QDate::currentDate(), QTime(hour, 15, 30)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A file that cannot be opened gives an empty list, the same as a blank one, so tests that expect
// no file ask for its existence separately.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return {};
    }
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        // Splitting after a final newline leaves an empty last piece, which is dropped here;
        // trimming also takes off a carriage return, so either line ending compares equal.
        if (!line.trimmed().isEmpty())
        {
            lines.append(QString::fromLocal8Bit(line).trimmed());
        }
    }
    return lines;
}

const QString kHeader = QStringLiteral(
    "Index,Camera,Device No.,License Plate Number,Capture Time,Country,Lane,Direction,Validity,Matching Result");
} // namespace

// Builds one group with one online camera on a logged-in simulated device, and a page whose file
// dialog is replaced by a hook. Tests choose the camera, script the device's answers, request the
// export, then look at the notices, the file and the open sessions.
class CRoadTrafficExportTest : public CEmptyPluginListTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        // The simulated device keeps its vehicle records and each login's scripted answers until reset.
        DaxoSim::Reset();
        // Both device simulations are reset before the login and the capability entry are made
        // below; resetting later would wipe what the tests depend on.
        CravelSim::Reset();
        OpenThePlugins();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        VistrelSim::Reset();
        m_login = LoginCameraDevice(kAddress, kPort, 1, "traffic-secret");
        ASSERT_GE(m_login, 0);
        // The page reads this capability when a camera is clicked, so a test may replace the entry
        // and click again to see the new answer.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"vehicleInfo": true})"));
        // Ties the device in the group tree to the simulated login, so the page's requests reach
        // the login whose answers the tests script through m_login.
        m_norv.Device("dev-guid")->stRecord.iUserID = m_login;
        m_gate = NewGroup("Gate");
        // Channel 1 is also the channel under which the tests file the records they expect to see
        // exported.
        AddChannel("ch1", 1)->stRecord.bOnline = true;
        m_camera = Create(m_gate, "ch1");
        ASSERT_TRUE(m_camera);
        DrainNotifications();

        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        // The controller is given the address of a fixture member, so it has to be uninitialised
        // in TearDown before that member is destroyed.
        facade->InitController(nullptr, nullptr, nullptr, &m_delegate);
        m_path = QString::fromStdString(PathOf("vehicles.csv"));
        // The hook is static and captures this fixture, so it must be removed before the fixture
        // goes. It reads m_path at the moment of the call: a test picks another file by assigning
        // m_path, and an empty m_path stands for a cancelled dialog.
        CRoadTrafficDlg::SetFileDialogHook(
            [this](const QString& caption, const QString& name, const QString& filter)
            {
                m_asked.push_back({caption, name, filter});
                return m_path;
            });
        MakePage();
    }

    void TearDown() override
    {
        CRoadTrafficDlg::SetFileDialogHook({});
        // The page goes first, while the controller, the plugins and the simulated device are
        // still there, because destroying it closes a fetch that is still open.
        m_page.reset();
        m_camera = nullptr;
        m_gate = nullptr;
        if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            facade->UninitController();
            delete facade;
        }
        CloseThePlugins();
        CravelSim::Reset();
        DaxoSim::Reset();
        CGroupTreeTest::TearDown();
    }

    // The tree fills while events are processed, so the wait has to run the event loop itself.
    // CameraRow() gives a usable index only once this has succeeded.
    void MakePage()
    {
        m_page = std::make_unique<CRoadTrafficDlg>();
        QAbstractItemModel* model = Form().pCameraTreeView->model();
        ASSERT_TRUE(WaitFor(
            [model]
            {
                QCoreApplication::processEvents();
                // Exactly one group holding one camera, as SetUp creates them; adding another
                // group or camera there without changing this condition would make the wait run
                // out.
                return model->rowCount() == 1 && model->rowCount(model->index(0, 0)) == 1;
            }));
    }

    Ui_RoadTrafficUi& Form() { return *m_page->GetUi(); }

    // The index is looked up anew on each call, as a model index should not be kept across changes
    // of the tree.
    QModelIndex CameraRow()
    {
        QAbstractItemModel* model = Form().pCameraTreeView->model();
        return model->index(0, 0, model->index(0, 0));
    }

    // Chooses the camera in the tree as a click does.
    void ClickCamera()
    {
        const QModelIndex camera = CameraRow();
        Form().pCameraTreeView->setCurrentIndex(camera);
        // Setting the current index does not raise the view's clicked signal, so the slot is
        // called directly.
        m_page->OnClickTreeItem(camera);
    }

    // Asks for the export and waits for the fetch to end (its handle closed) when it was opened.
    void Export()
    {
        m_page->OnExportVehicleInformation();
        ASSERT_TRUE(WaitFor(
            [this]
            {
                QCoreApplication::processEvents();
                // The handle is also -1 when a check refused the request and no fetch began, so
                // returning from here does not mean success; callers still have to look at the
                // notices or the file.
                return m_page->GetRemoteConfigHandle() == -1;
            }));
    }

    // What the page passed to the file dialog: its caption, the suggested file name and the type
    // filter.
    struct Asked
    {
        QString caption;
        QString name;
        QString filter;
    };

    int m_login = -1;
    CGroupManagerDeletage m_delegate;
    GroupRef m_gate;
    CameraRef m_camera;
    std::unique_ptr<CRoadTrafficDlg> m_page;
    QString m_path;
    std::vector<Asked> m_asked;
};

TEST_F(CRoadTrafficExportTest, TheButtonShowsForADeviceWithVehicleInformationWhileVehicleDetectionIsChosen)
{
    QPushButton* button = Form().m_pBtnExportInformation;
    // Before a camera has been clicked no capability is known, and the button starts out hidden.
    EXPECT_TRUE(button->isHidden());
    // A group row asks nothing.
    m_page->OnClickTreeItem(Form().pCameraTreeView->model()->index(0, 0));
    EXPECT_FALSE(m_page->IsSupportVehicleInfo());

    // A device without vehicle information keeps it hidden.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"vehicleInfo": false})"));
    ClickCamera();
    EXPECT_FALSE(m_page->IsSupportVehicleInfo());
    EXPECT_TRUE(button->isHidden());

    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"vehicleInfo": true})"));
    ClickCamera();
    EXPECT_TRUE(m_page->IsSupportVehicleInfo());
    EXPECT_FALSE(button->isHidden());
    // The type is switched without another click on the camera: the button follows the type while
    // the capability read earlier is kept.
    Form().m_pSnapshotTypeCmb->setCurrentIndex(1);
    EXPECT_TRUE(button->isHidden());
    Form().m_pSnapshotTypeCmb->setCurrentIndex(0);
    EXPECT_FALSE(button->isHidden());

    // A capability that cannot be read leaves the flag and the button as they were.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"vehicleInfo": false})"));
    // The entry now says false and the login is gone. Had the capability still been read, the flag
    // would have dropped to false, so a flag that stays true shows that a failed read changes
    // nothing.
    ASSERT_TRUE(DAXO_Logout_V30(m_login));
    ClickCamera();
    EXPECT_TRUE(m_page->IsSupportVehicleInfo());
    EXPECT_FALSE(button->isHidden());
}

TEST_F(CRoadTrafficExportTest, TheDevicesRecordsOfThePeriodAndPlateAreWrittenOneLineEach)
{
    // The hours 8 and 10 lie on either side of the 9:00 start used further down, so the same two
    // records serve both the whole-day and the narrowed request.
    DaxoSim::AddVehicleRecord(kAddress, kPort, 1, Vehicle(1, "AB123", 2, 3, 1, 8));
    DaxoSim::AddVehicleRecord(kAddress, kPort, 1, Vehicle(2, "CD456", 1, 54, 2, 10));
    DaxoSim::AddVehicleRecord(kAddress, kPort, 2, Vehicle(3, "OTHER", 1, 3, 1, 10)); // another channel
    ClickCamera();

    // The whole day, every plate.
    Export();
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].caption, QStringLiteral("Export Vehicle Data"));
    EXPECT_EQ(m_asked[0].filter, QStringLiteral("CSV File (*.csv)"));
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The suggested name is the period's start and end, here 00:00:00 to 23:59:59 of today.
    EXPECT_EQ(m_asked[0].name, day + QStringLiteral("000000-") + day + QStringLiteral("235959"));
    // Fourteen digits for each time and one hyphen: 14 + 1 + 14 = 29.
    EXPECT_EQ(m_asked[0].name.size(), 29);
    // The codes appear as words: direction 2 is Forward and 1 is Reverse, country 3 is Germany and
    // 54 San Marino, match 1 is Whitelist and 2 Blacklist. The record of channel 2 must not
    // appear.
    EXPECT_THAT(Lines(m_path),
                ElementsAre(kHeader, "1,Gate Lane,'00042,AB123," + Time(8) + ",Germany,2,Forward,91%,Whitelist",
                            "2,Gate Lane,'00042,CD456," + Time(10) + ",San Marino,3,Reverse,92%,Blacklist"));
    EXPECT_THAT(Notices(), ElementsAre(QStringLiteral("Export completed.")));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(DAXO_GET_VEHICLE_INFO), 0);

    // A period and a plate: only the matching record; the plate goes as it is, the province is not asked.
    ASSERT_TRUE(QFile::remove(m_path));
    // A start of 09:00:00 leaves out the record of 08:15:30 and keeps the one of 10:15:30.
    Form().m_pSnapshotStartDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(9, 0, 0)));
    Form().m_pLineEditPlateNo->setText(QStringLiteral("CD456"));
    Export();
    EXPECT_THAT(Lines(m_path), ElementsAre(kHeader, "2,Gate Lane,'00042,CD456," + Time(10) +
                                                        ",San Marino,3,Reverse,92%,Blacklist"));
    // This plate exists, but its capture at 08:15:30 is before the start still set to 9:00, so
    // period and plate must both match and nothing comes back.
    Form().m_pLineEditPlateNo->setText(QStringLiteral("AB123"));
    Export();
    EXPECT_EQ(Notices().back(), QStringLiteral("No data is returned."));
}

TEST_F(CRoadTrafficExportTest, TheFileIsOfferedAndNamedAsTheCommaSeparatedTextItIs)
{
    DaxoSim::AddVehicleRecord(kAddress, kPort, 1, Vehicle(1, "AB123", 2, 3, 1, 8));
    ClickCamera();
    struct Row
    {
        const char* chosen;
        const char* written;
    };
    // The extension is compared without regard to case, so vehicles.CSV stays as it is. A
    // different extension is kept and .csv added after it: gate.xlsx becomes gate.xlsx.csv.
    const Row rows[] = {{"vehicles", "vehicles.csv"},
                        {"vehicles.CSV", "vehicles.CSV"},
                        {"gate.csv", "gate.csv"},
                        {"gate.xlsx", "gate.xlsx.csv"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.chosen);
        // Cleared on each pass so that the count of one below speaks for this row's dialog alone.
        m_asked.clear();
        m_path = QString::fromStdString(PathOf(row.chosen));
        Export();
        ASSERT_EQ(m_asked.size(), 1u);
        // The chooser offers what the file holds, never a workbook type.
        EXPECT_EQ(m_asked[0].filter, QStringLiteral("CSV File (*.csv)"));
        const QString written = QString::fromStdString(PathOf(row.written));
        EXPECT_EQ(m_page->GetExportFilePath(), QDir::toNativeSeparators(written));
        EXPECT_THAT(Lines(written),
                    ElementsAre(kHeader, "1,Gate Lane,'00042,AB123," + Time(8) + ",Germany,2,Forward,91%,Whitelist"));
        // Where the page changed the name, nothing may be left under the name that was chosen.
        if (QString::fromLatin1(row.chosen) != QString::fromLatin1(row.written))
        {
            EXPECT_FALSE(QFile::exists(m_path));
        }
    }
}

TEST_F(CRoadTrafficExportTest, TheConditionCarriesThePeriodThePlateBoundedAndTheFixedByte)
{
    Form().m_pSnapshotStartDateTime->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(6, 7, 8)));
    Form().m_pSnapshotStopDateTime->setDateTime(QDateTime(QDate(2024, 5, 2), QTime(21, 22, 23)));
    // Sixteen characters fill the plate field exactly, the case in which no room is left for a
    // terminating zero.
    Form().m_pLineEditPlateNo->setText(QStringLiteral("ABCDEFGH12345678"));
    DAXO_VEHICLE_INFO_COND condition;
    // A filler of 0xEE makes a field that was not written stand out: byFixed would read 238
    // instead of 255.
    std::memset(static_cast<void*>(&condition), 0xEE, sizeof(condition));
    std::memset(condition.sLicense, 0, sizeof(condition.sLicense));
    m_page->GetConditionStruct(condition);
    EXPECT_EQ(condition.struStartTime.wYear, 2024);
    EXPECT_EQ(condition.struStartTime.byHour, 6);
    EXPECT_EQ(condition.struStartTime.bySecond, 8);
    EXPECT_EQ(condition.struEndTime.byDay, 2);
    EXPECT_EQ(condition.struEndTime.byMinute, 22);
    EXPECT_EQ(std::string(condition.sLicense, sizeof(condition.sLicense)), "ABCDEFGH12345678"); // no terminator
    EXPECT_EQ(condition.byFixed, 255);
    // The suggested name comes from the same two fields as the condition, each time written as
    // year to second without separators.
    EXPECT_EQ(m_page->SetExcelFileName(), QStringLiteral("20240501060708-20240502212223"));
}

TEST_F(CRoadTrafficExportTest, EachDeviceAnswerGivesItsOwnOutcome)
{
    // Codes at the edge of the tables that still have a text: direction 8 gives Unknown, country
    // 255 gives all, match 3 gives other.
    DaxoSim::VehicleRecord odd = Vehicle(4, "XY789", 8, 255, 3);
    // Codes without a text: direction 3, country 200 and match 9 each leave their column empty,
    // while the line keeps its ten columns.
    DaxoSim::VehicleRecord none = Vehicle(5, "ZZ001", 3, 200, 9);
    // Delivered with the first 68 bytes only: the plate and what follows are not read.
    DaxoSim::RemoteReport shortRecord = DaxoSim::VehicleInfoReport(Vehicle(6, "CUT999", 2, 3, 1));
    // What is cut off reads as blank: the device number leaves just its apostrophe, plate and
    // match are empty and the country becomes Unknown. Time, lane, direction and validity lie
    // within the 68 bytes and are still written.
    shortRecord.length = 68;
    // A status of fewer than 4 bytes is no status.
    DaxoSim::RemoteReport shortStatus = DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_FAILED);
    // The status being cut short is a failure on purpose: if it were taken for a status, the row
    // would end in "Export failed." instead of a finished file.
    shortStatus.length = 2;
    DaxoSim::RemoteReport nullRecord = DaxoSim::VehicleInfoReport(odd);
    // A report delivered with a null buffer must be passed over without adding a line or ending
    // the fetch.
    nullRecord.nullBuffer = true;
    const auto success = DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_SUCCESS);
    const auto failed = DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_FAILED);
    struct Row
    {
        const char* name;
        std::vector<DaxoSim::RemoteReport> reports;
        std::vector<QString> lines; // empty: no file
        std::vector<QString> notices;
    };
    // Two outcomes are easily confused: success with no record at all tells the user that no data
    // came back, while success after nothing but empty records gives neither file nor notice. A
    // failure after a good record also leaves no file.
    const std::vector<Row> rows = {
        {"records, an empty one among them, then success",
         {DaxoSim::VehicleInfoReport(odd), EmptyRecord(), DaxoSim::VehicleInfoReport(none), nullRecord, success},
         {kHeader, "4,Gate Lane,'00042,XY789," + Time(9) + ",all,2,Unknown,94%,other",
          "5,Gate Lane,'00042,ZZ001," + Time(9) + ",,3,,95%,"},
         {QStringLiteral("Export completed.")}},
        {"records then failure", {DaxoSim::VehicleInfoReport(odd), failed}, {}, {QStringLiteral("Export failed.")}},
        {"only empty records then success", {EmptyRecord(), EmptyRecord(), success}, {}, {}},
        {"success without a record", {success}, {}, {QStringLiteral("No data is returned.")}},
        {"a short record and a short status",
         {shortRecord, shortStatus, success},
         {kHeader, "6,Gate Lane,',," + Time(9) + ",Unknown,1,Forward,96%,"},
         {QStringLiteral("Export completed.")}},
    };
    ClickCamera();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The file and the notices of the previous row are cleared, since both are compared as a
        // whole below.
        QFile::remove(m_path);
        OxelGUIToolkitSim::Reset();
        // The answers must be scripted before the request, because the fetch begins inside
        // Export().
        DaxoSim::ScriptVehicleInfo(m_login, row.reports);
        Export();
        if (row.lines.empty())
        {
            EXPECT_FALSE(QFileInfo::exists(m_path));
        }
        else
        {
            EXPECT_EQ(Lines(m_path), QStringList(row.lines.begin(), row.lines.end()));
        }
        EXPECT_EQ(Notices(), row.notices);
        EXPECT_EQ(DaxoSim::OpenCallbackSessions(DAXO_GET_VEHICLE_INFO), 0);
    }
}

TEST_F(CRoadTrafficExportTest, TheRequestsChecksComeBeforeAnyFetch)
{
    // No camera chosen.
    m_page->OnExportVehicleInformation();
    EXPECT_THAT(Notices(), ElementsAre(QStringLiteral("Please select a camera.")));
    // The camera is checked before the file dialog is opened, so the dialog was never asked for.
    EXPECT_TRUE(m_asked.empty());

    ClickCamera();
    // A cancelled file dialog.
    m_path.clear();
    m_page->OnExportVehicleInformation();
    // Cancelling is silent: the one notice is still the earlier one about the camera.
    EXPECT_EQ(Notices().size(), 1u);
    EXPECT_EQ(m_page->GetRemoteConfigHandle(), -1);

    // 219 characters are refused, 218 pass.
    const QString folder = QString::fromStdString(AppFolder()) + QLatin1Char('/');
    // The filler makes up the length: folder, filler and the four characters of ".csv" come to
    // 219. The extension is already there, so the page adds nothing to the length.
    m_path = folder + QString(219 - folder.size() - 4, QLatin1Char('v')) + QStringLiteral(".csv");
    ASSERT_EQ(m_path.size(), 219);
    m_page->OnExportVehicleInformation();
    EXPECT_EQ(Notices().back(),
              QStringLiteral("Exporting failed.The file path should be less than 219 characters."));
    EXPECT_EQ(m_page->GetRemoteConfigHandle(), -1);
    m_path = folder + QString(218 - folder.size() - 4, QLatin1Char('v')) + QStringLiteral(".csv");
    DaxoSim::ScriptVehicleInfo(m_login, {DaxoSim::VehicleInfoReport(Vehicle(1, "AB123", 2, 3, 1)),
                                         DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_SUCCESS)});
    Export();
    EXPECT_EQ(Notices().back(), QStringLiteral("Export completed."));
    EXPECT_EQ(m_page->GetExportFilePath(), QDir::toNativeSeparators(m_path));
    EXPECT_EQ(Lines(m_path).size(), 2);

    // A start not before the end opens nothing.
    const int opened = CountCalls("DAXO_StartRemoteConfig");
    // Start equal to end is the boundary case, and it is refused too. m_path still holds the
    // accepted 218 characters, so the period is what stops this request.
    Form().m_pSnapshotStartDateTime->setDateTime(Form().m_pSnapshotStopDateTime->dateTime());
    m_page->OnExportVehicleInformation();
    EXPECT_EQ(Notices().back(), QStringLiteral("The start time can't be later than or equal to end time."));
    EXPECT_EQ(m_page->GetRemoteConfigHandle(), -1);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), opened);
}

TEST_F(CRoadTrafficExportTest, ARefusedFetchOrAFileThatCannotBeOpenedReportsNoSuccess)
{
    ClickCamera();
    DaxoSim::FailRemoteCommand(DAXO_GET_VEHICLE_INFO, DaxoSim::kErrorRefused);
    // Lifts the scripted refusal even when a failed ASSERT leaves the test early; the explicit
    // call further down does it sooner for the second half.
    CScopeGuard undo([] { DaxoSim::SucceedRemoteCommand(DAXO_GET_VEHICLE_INFO); });
    m_page->OnExportVehicleInformation();
    EXPECT_EQ(m_page->GetRemoteConfigHandle(), -1);
    // The last error names module 1 together with the device's own code, so the reason can be
    // looked up after the request has returned.
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, static_cast<int>(DaxoSim::kErrorRefused));
    // The refusal is told with the device's reason, never left silent.
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_TRUE(Notices().front().startsWith(QStringLiteral("Export failed."))) << Notices().front().toStdString();
    // Longer than the bare sentence, which shows that a reason follows it without fixing its
    // wording.
    EXPECT_GT(Notices().front().size(), QStringLiteral("Export failed.").size());
    EXPECT_FALSE(QFileInfo::exists(m_path));
    DaxoSim::SucceedRemoteCommand(DAXO_GET_VEHICLE_INFO);

    // The chosen path is a folder: nothing written, the records stay.
    m_path = QString::fromStdString(PathOf("taken.csv"));
    // A folder of that name makes opening the file for writing fail, which the page reports with
    // the same notice as a file held open elsewhere.
    ASSERT_TRUE(QDir().mkpath(m_path));
    DaxoSim::ScriptVehicleInfo(m_login, {DaxoSim::VehicleInfoReport(Vehicle(1, "AB123", 2, 3, 1)),
                                         DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_SUCCESS)});
    Export();
    ASSERT_EQ(Notices().size(), 2u);
    EXPECT_EQ(Notices().back(), QStringLiteral("File has opened, please close it first and try again."));
    EXPECT_EQ(m_page->GetVehicleRecords().size(), 1u);
}

TEST_F(CRoadTrafficExportTest, ASecondRequestClosesTheOpenFetchAndADestroyedPageGetsNoCallback)
{
    ClickCamera();
    // The device sends a record and then stays quiet.
    DaxoSim::ScriptVehicleInfo(m_login, {DaxoSim::VehicleInfoReport(Vehicle(1, "AB123", 2, 3, 1))});
    m_page->OnExportVehicleInformation();
    ASSERT_NE(m_page->GetRemoteConfigHandle(), -1);
    ASSERT_TRUE(WaitFor([this] { return m_page->GetVehicleRecords().size() == 1; }));
    const long first = m_page->GetRemoteConfigHandle();

    // An empty script keeps the second fetch silent, so a record still in the list afterwards
    // could only be left over from the first fetch.
    DaxoSim::ScriptVehicleInfo(m_login, {});
    m_page->OnExportVehicleInformation();
    EXPECT_NE(m_page->GetRemoteConfigHandle(), first);
    EXPECT_NE(m_page->GetRemoteConfigHandle(), -1);
    EXPECT_TRUE(m_page->GetVehicleRecords().empty());
    // One open session, not two: the first fetch was closed before its handle was replaced.
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(DAXO_GET_VEHICLE_INFO), 1);

    // Gone with its fetch open: the fetch is closed first, and later reports reach no one.
    m_page.reset();
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(DAXO_GET_VEHICLE_INFO), 0);
    // If the destroyed page were still registered, this status would reach freed memory or end in
    // a notice. Events are processed afterwards so that anything posted would show up before the
    // checks.
    DaxoSim::InjectRemoteReport(DAXO_GET_VEHICLE_INFO, DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_SUCCESS));
    QCoreApplication::processEvents();
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_path));
}
} // namespace tessel::test
