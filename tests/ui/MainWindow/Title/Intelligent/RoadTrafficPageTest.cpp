// The road traffic page and its picture viewer over results a search would leave: the start-up state, the rows
// of captures and their picture lists, the downloads' file names (device names that try to leave the folder
// included) and the viewer's modes, wrap-around, names and saving.

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"
#include "ui_RoadTrafficPictureUi.h"
#include "ui_RoadTrafficUi.h"

#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CRoadTrafficDlg;
using Tessel::CRoadTrafficPictureDlg;
using Tessel::RoadTrafficDataStruct;
using ::testing::ElementsAre;

constexpr const char* kAddress = "192.0.2.91";
constexpr unsigned short kPort = 8000;

DAXO_FIND_PICTURE Picture(const std::string& name, unsigned int size, int more, const char* plate = "A12345",
                          int vehicle = 3)
{
    DAXO_FIND_PICTURE record;
    std::strncpy(record.sFileName, name.c_str(), sizeof(record.sFileName) - 1);
    record.dwFileSize = size;
    record.byContinue = static_cast<std::uint8_t>(more);
    record.byVehicleType = static_cast<std::uint8_t>(vehicle);
    std::strncpy(record.sLicense, plate, sizeof(record.sLicense) - 1);
    record.struTime = DAXO_TIME{2024, 5, 1, 8, 30, 15};
    return record;
}

std::vector<QString> Notices()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

QStringList Files(const QString& folder)
{
    QStringList files;
    QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    {
        const QFileInfo info(dir.filePath(entry));
        if (info.isDir())
        {
            for (const QString& inner : Files(info.filePath()))
            {
                files.append(entry + QLatin1Char('/') + inner);
            }
        }
        else
        {
            files.append(entry);
        }
    }
    return files;
}
} // namespace

class CRoadTrafficPageTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        VistrelSim::Reset();
        m_login = LoginCameraDevice(kAddress, kPort, 1, "traffic-secret");
        ASSERT_GE(m_login, 0);
        m_folder = QString::fromStdString(PathOf("export"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        CRoadTrafficDlg::SetFolderDialogHook([this](const QString&) { return m_folder; });
        CRoadTrafficPictureDlg::SetFolderDialogHook([this](const QString&) { return m_folder; });
    }

    void TearDown() override
    {
        CRoadTrafficDlg::SetFolderDialogHook({});
        CRoadTrafficPictureDlg::SetFolderDialogHook({});
        CAppFolderTest::TearDown();
    }

    // Registers the picture's bytes with the device under its name.
    DAXO_FIND_PICTURE Stored(const std::string& name, int more, unsigned char fill = 7)
    {
        DaxoSim::AddPicture(name, std::vector<unsigned char>(12, fill));
        return Picture(name, 12, more);
    }

    void Show(CRoadTrafficDlg& page, std::vector<DAXO_FIND_PICTURE> pictures)
    {
        RoadTrafficDataStruct result;
        result.vecPictures = std::move(pictures);
        result.nLoginID = m_login;
        page.SetResult(result);
        page.ShowRoadTraffic();
    }

    // Ticks every row and downloads.
    void DownloadAll(CRoadTrafficDlg& page)
    {
        OxelGUIToolkit::CTableWidget* table = page.GetUi()->m_pSnapshotFileList;
        for (int row = 0; row < table->TopLevelItemCount(); ++row)
        {
            table->SetCheckState(row, 0, true);
        }
        page.OnBtnDownload();
    }

    int m_login = -1;
    QString m_folder;
};

TEST_F(CRoadTrafficPageTest, StartsWithTheThreeTypesEveryProvinceTodayAndTheFiveColumns)
{
    CRoadTrafficDlg page;
    Ui_RoadTrafficUi* ui = page.GetUi();
    ASSERT_EQ(ui->m_pSnapshotTypeCmb->count(), 3);
    EXPECT_EQ(ui->m_pSnapshotTypeCmb->itemText(1), QStringLiteral("Mixed-traffic Detection"));
    EXPECT_EQ(ui->m_pSnapshotTypeCmb->itemData(0).toInt(), 27);
    EXPECT_EQ(ui->m_pSnapshotTypeCmb->itemData(2).toInt(), 29);
    EXPECT_TRUE(page.IsVehicleDetection());
    ASSERT_EQ(ui->m_pComboBoxProvince->count(), 35);
    EXPECT_EQ(ui->m_pComboBoxProvince->currentData().toInt(), 255);
    EXPECT_EQ(ui->m_pComboBoxProvince->itemText(3), QStringLiteral("Chongqing"));
    EXPECT_EQ(ui->m_pComboBoxProvince->itemText(34), QStringLiteral("Wan"));
    EXPECT_TRUE(ui->m_pComboBoxProvince->isHidden()); // English
    EXPECT_EQ(CRoadTrafficDlg::GetProvinceNameByType(35), QString());
    EXPECT_EQ(ui->m_pSnapshotStartDateTime->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    EXPECT_EQ(ui->m_pSnapshotStopDateTime->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    EXPECT_EQ(ui->m_pSnapshotStartDateTime->displayFormat(), QStringLiteral("yyyy/M/d H:mm:ss"));
    OxelGUIToolkit::CTableWidget* table = ui->m_pSnapshotFileList;
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("Picture"));
    EXPECT_TRUE(ui->m_pBtnExportInformation->isHidden());
    ui->m_pSnapshotTypeCmb->setCurrentIndex(1);
    EXPECT_FALSE(page.IsVehicleDetection());

    // The plate takes letters and digits only, at most 16.
    ui->m_pLineEditPlateNo->setText(QString());
    QTest::keyClicks(ui->m_pLineEditPlateNo, QStringLiteral("AB-12 cd3456789012345"));
    EXPECT_EQ(ui->m_pLineEditPlateNo->text(), QStringLiteral("AB12cd3456789012"));

    // No camera chosen.
    page.OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre(QStringLiteral("Please select a camera.")));
    page.OnBtnDownload();
    EXPECT_EQ(Notices().back(), QStringLiteral("Please select picture(s)."));

    // The module entry.
    Tessel::CRoadTrafficInterface entry;
    EXPECT_EQ(entry.GetFrameID(), QStringLiteral("RoadTraffic"));
    EXPECT_EQ(entry.GetPanelName(), QStringLiteral("Road Traffic"));
    EXPECT_EQ(entry.GetPanelDescription(), QStringLiteral("Road Traffic Data Statistics."));
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    entry.InitUi();
    EXPECT_NE(entry.GetOperatorView(), nullptr);
}

TEST_F(CRoadTrafficPageTest, OneRowPerCaptureWithItsPictureList)
{
    CRoadTrafficDlg page;
    Show(page, {Picture("a@1", 10, 1), Picture("b@1", 11, 1), Picture("c@1", 12, 0), Picture("d@2", 13, 0, "", 9)});
    OxelGUIToolkit::CTableWidget* table = page.GetUi()->m_pSnapshotFileList;
    ASSERT_EQ(table->TopLevelItemCount(), 2);
    EXPECT_EQ(table->GetText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(table->GetText(1, 0), QStringLiteral("2"));
    EXPECT_EQ(table->GetText(0, 2), QStringLiteral("A12345"));
    EXPECT_EQ(table->GetText(1, 3), QStringLiteral("SUV/MPV"));
    EXPECT_FALSE(table->GetText(0, 1).isEmpty());
    EXPECT_EQ(table->GetIndex(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(table->GetIndex(0, 4).data(807).toString(), QStringLiteral("a@1***10###b@1***11###c@1***12"));
    EXPECT_EQ(table->GetIndex(1, 4).data(807).toString(), QStringLiteral("d@2***13"));
    EXPECT_EQ(table->GetIndex(1, 4).data(806).toInt(), m_login);
    EXPECT_EQ(table->GetIndex(1, 4).data(466).toString(), QStringLiteral("Preview"));
    EXPECT_EQ(page.GetAllFileNameByFistFileNameAndSize(QStringLiteral("b@1")), QStringLiteral("b@1***11###c@1***12"));
    EXPECT_EQ(page.GetAllFileNameByFistFileNameAndSize(QStringLiteral("zz")), QString());
    EXPECT_EQ(CRoadTrafficDlg::GetVehicleType(10), QString());
    EXPECT_EQ(CRoadTrafficDlg::GetVehicleType(40), QString());
}

TEST_F(CRoadTrafficPageTest, DownloadsNameSinglesByTheirPartBeforeTheAtAndCapturesGoIntoTheirFolder)
{
    CRoadTrafficDlg page;
    Show(page, {Stored("x@1", 0), Stored("x@2", 0), Stored("x@3", 0), Stored("cap@1", 1), Stored("sec@1", 0)});
    DownloadAll(page);
    EXPECT_EQ(Notices().back(), QStringLiteral("Picture(s) are downloaded."));
    EXPECT_THAT(Files(m_folder), ElementsAre("cap/cap.jpg", "cap/sec.jpg", "x.jpg", "x_1.jpg", "x_2.jpg"));
    QFile file(m_folder + QStringLiteral("/x_1.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(12, 7));
}

// A device that delivers fewer bytes than it listed: the page and the viewer write what came, with no tail of zeros.
TEST_F(CRoadTrafficPageTest, APictureShorterThanListedIsWrittenAsDelivered)
{
    DaxoSim::AddPicture("short@1", std::vector<unsigned char>(5, 9));
    {
        CRoadTrafficDlg page;
        Show(page, {Picture("short@1", 12, 0)});
        DownloadAll(page);
        QFile file(m_folder + QStringLiteral("/short.jpg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(5, 9));
    }
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    CRoadTrafficPictureDlg viewer;
    ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login), QStringLiteral("short@1***12")));
    viewer.OnBtnDownload();
    QFile file(m_folder + QStringLiteral("/1.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Files(m_folder).join(", ").toStdString();
    EXPECT_EQ(file.readAll(), QByteArray(5, 9));
}

// A slow device keeps the window alive: the viewer's pictures are fetched behind the wait, while the GUI thread
// goes on handling events.
TEST_F(CRoadTrafficPageTest, TheViewerFetchesBehindTheWaitWhileTheWindowLives)
{
    Stored("slow@1", 0);
    DaxoSim::HoldPictures(true);
    std::atomic<bool> seen{false};
    // Lets the fetch go in any case, so a fetch on the GUI thread fails the test instead of hanging it.
    std::thread releaser(
        [&seen]
        {
            WaitFor([&seen] { return seen.load(); }, std::chrono::seconds(30));
            DaxoSim::HoldPictures(false);
        });
    const CScopeGuard release(
        [&]
        {
            seen = true;
            DaxoSim::HoldPictures(false);
            releaser.join();
        });
    bool waitShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (seen || DaxoSim::HeldPictureDownloads() == 0)
                         {
                             return;
                         }
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             waitShown = waitShown || (qobject_cast<OxelGUIToolkit::CChaseDialog*>(widget) != nullptr &&
                                                       widget->isVisible());
                         }
                         seen = true;
                     });
    poll.start(1);
    CRoadTrafficPictureDlg viewer;
    ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login), QStringLiteral("slow@1***12")));
    poll.stop();
    EXPECT_TRUE(waitShown) << "the GUI thread showed the wait while the device held the picture";
    ASSERT_EQ(viewer.GetPictures().size(), 1);
    EXPECT_TRUE(viewer.GetPictures()[0].strError.isEmpty());
    EXPECT_EQ(viewer.GetPictures()[0].buffer, QByteArray(12, 7));
}

TEST_F(CRoadTrafficPageTest, DeviceNamesThatTryToLeaveTheFolderStayInsideIt)
{
    CRoadTrafficDlg page;
    Show(page, {Stored("../escape@1", 0), Stored("/abs/name@1", 0), Stored("ctl\x01name@1", 0),
                Stored("../up@1", 1), Stored("in@1", 0)});
    DownloadAll(page);
    const QStringList files = Files(m_folder);
    EXPECT_EQ(files.size(), 5);
    for (const QString& file : files)
    {
        EXPECT_FALSE(file.contains(QStringLiteral(".."))) << file.toStdString();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("escape.jpg"))));
    EXPECT_FALSE(QDir(QString::fromStdString(PathOf("up"))).exists());
}

TEST_F(CRoadTrafficPageTest, AMissingPictureFailsTheDownloadWhileTheOthersAreSaved)
{
    CRoadTrafficDlg page;
    Show(page, {Stored("one@1", 0), Picture("missing@1", 12, 0), Stored("two@1", 0)});
    DownloadAll(page);
    ASSERT_FALSE(Notices().empty());
    EXPECT_TRUE(Notices().back().startsWith(QStringLiteral("Downloading picture(s) failed.")));
    EXPECT_THAT(Files(m_folder), ElementsAre("one.jpg", "two.jpg"));

    // A cancelled folder choice saves nothing and says nothing.
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    const std::size_t shown = Notices().size();
    CRoadTrafficDlg::SetFolderDialogHook([](const QString&) { return QString(); });
    DownloadAll(page);
    EXPECT_EQ(Notices().size(), shown);
    EXPECT_TRUE(Files(m_folder).isEmpty());
}

TEST_F(CRoadTrafficPageTest, TheViewerShowsOnePictureAloneAndSeveralWithTilesThatWrapAround)
{
    Stored("one@solo@x", 0);
    {
        CRoadTrafficPictureDlg viewer;
        ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login), QStringLiteral("one@solo@x***12")));
        EXPECT_EQ(viewer.size(), QSize(984, 660));
        EXPECT_TRUE(viewer.GetUi()->m_pFrameAllPicture->isHidden());
        EXPECT_TRUE(viewer.GetUi()->m_pToolButtonNext->isHidden());
        EXPECT_TRUE(viewer.GetUi()->m_pPushButtonDownLoad->isEnabled());
        viewer.OnBtnDownload();
        // The text between the first and second "@".
        EXPECT_THAT(Files(m_folder), ElementsAre("solo.jpg"));
    }
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    Stored("p@a", 0);
    Stored("q@b", 0);
    CRoadTrafficPictureDlg viewer;
    ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login),
                                          QStringLiteral("p@a***12###missing@c***12###q@b***12")));
    EXPECT_EQ(viewer.size(), QSize(1024, 800));
    EXPECT_FALSE(viewer.GetUi()->m_pPushButtonDownLoad->isEnabled());
    ASSERT_EQ(viewer.GetTiles().size(), 3);
    EXPECT_TRUE(viewer.GetTiles()[0]->IsSelected());
    EXPECT_TRUE(viewer.GetPictures()[1].strError.startsWith(QStringLiteral("Getting the picture failed.")));
    viewer.OnBtnPrevious();
    EXPECT_EQ(viewer.GetCurrentIndex(), 2);
    EXPECT_TRUE(viewer.GetTiles()[2]->IsSelected());
    EXPECT_FALSE(viewer.GetTiles()[0]->IsSelected());
    viewer.OnBtnNext();
    EXPECT_EQ(viewer.GetCurrentIndex(), 0);
    viewer.OnBtnNext();
    EXPECT_EQ(viewer.GetUi()->m_pPictureLabel->text(), viewer.GetPictures()[1].strError);

    viewer.GetUi()->m_pCheckBoxSelectAll->setChecked(true);
    viewer.OnClickSelectPicture();
    EXPECT_TRUE(viewer.GetUi()->m_pPushButtonDownLoad->isEnabled());
    viewer.OnBtnDownload();
    EXPECT_TRUE(Notices().back().startsWith(QStringLiteral("Downloading picture(s) failed.")));
    EXPECT_THAT(Files(m_folder), ElementsAre("a.jpg", "b.jpg"));
}

TEST_F(CRoadTrafficPageTest, TheViewersFailedDownloadGivesTheReasonThePictureWasNotFetched)
{
    // The error texts come from the client's controller.
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    CScopeGuard undo([] { delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current(); });
    Stored("p@a", 0);
    CRoadTrafficPictureDlg viewer;
    ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login),
                                          QStringLiteral("p@a***12###missing@c***12")));
    ASSERT_EQ(viewer.GetPictures().size(), 2);
    const QString fetchFailed = QStringLiteral("Getting the picture failed.");
    const QString fetched = viewer.GetPictures()[1].strError;
    ASSERT_TRUE(fetched.startsWith(fetchFailed));
    const QString reason = fetched.mid(fetchFailed.size());
    ASSERT_FALSE(reason.isEmpty());
    // Whatever this thread did last is not the reason.
    Tamber::Error::SetLastError(0, 0);

    viewer.GetUi()->m_pCheckBoxSelectAll->setChecked(true);
    viewer.OnClickSelectPicture();
    viewer.OnBtnDownload();
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back().toStdString(), (QStringLiteral("Downloading picture(s) failed.") + reason).toStdString());
    EXPECT_THAT(Files(m_folder), ElementsAre("a.jpg"));
}

TEST_F(CRoadTrafficPageTest, TheViewersSelectAllKeepsEveryPictureWhoseNamesShareTheirMiddlePart)
{
    // A capture's pictures carry the plate between their "@": one file each, none written over another.
    Stored("lane@B67890@1", 0, 1);
    Stored("lane@B67890@2", 0, 2);
    Stored("lane@B67890@3", 0, 3);
    CRoadTrafficPictureDlg viewer;
    ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login),
                                          QStringLiteral("lane@B67890@1***12###lane@B67890@2***12###lane@B67890@3***12")));
    viewer.GetUi()->m_pCheckBoxSelectAll->setChecked(true);
    viewer.OnClickSelectPicture();
    viewer.OnBtnDownload();
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), QStringLiteral("Picture(s) are downloaded."));
    EXPECT_THAT(Files(m_folder), ElementsAre("B67890.jpg", "B67890_1.jpg", "B67890_2.jpg"));
    // Each file holds its own picture.
    for (const auto& [file, fill] : {std::pair<const char*, char>{"B67890.jpg", 1}, {"B67890_1.jpg", 2}, {"B67890_2.jpg", 3}})
    {
        QFile saved(m_folder + QLatin1Char('/') + QLatin1String(file));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(saved.readAll(), QByteArray(12, fill)) << file;
    }
}

TEST_F(CRoadTrafficPageTest, TheViewerGivesEqualNamesTheSameSuffix)
{
    Stored("same@n", 0);
    CRoadTrafficPictureDlg viewer;
    ASSERT_TRUE(viewer.SetSearchCondition(static_cast<unsigned int>(m_login), QStringLiteral("same@n***12###same@n***12")));
    EXPECT_EQ(viewer.GetPictureNameByDevicePictureName(QStringLiteral("same@n")), QStringLiteral("n_1"));
    const QString unsafe = viewer.GetPictureNameByDevicePictureName(QStringLiteral("../bad@../up"));
    EXPECT_FALSE(unsafe.contains(QLatin1Char('/')));
    EXPECT_FALSE(unsafe.contains(QStringLiteral("..")));
}
} // namespace tessel::test
