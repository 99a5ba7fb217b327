// The local file browsers over a real local file index: the search rules, the thumbnails and their records,
// removal, the save-as flow with its copy thread, and the index filled through the facade's logs.
#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"
#include "ui/MainWindow/Title/DisplayWnd/CopyFileThread.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotDisplayPicture.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioDisplay.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioExplorer.h"
#include "ui_Explorer.h"

#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Entity/CameraStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/System/SystemManager.h"
#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PageInfo.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
class LocalFilesTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        StartNotifyLoop();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(nullptr, &m_localData,
                                                                                              nullptr, nullptr);
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        QDir().mkpath(Folder("in"));
        QDir().mkpath(Folder("out"));
    }
    void TearDown() override
    {
        CBaseDisplayCtrl::SetFileDialogHook(nullptr);
        OxelGUIToolkitSim::Reset();
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        CSystemTableTest::TearDown();
    }
    QString Folder(const QString& name) const { return QString::fromStdString(AppFolder()) + name; }
    QString MakeFile(const QString& path, int bytes, char fill = 'x') const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, fill));
        return path;
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static CLocalFile& Index() { return *Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalFile(); }
    static std::vector<QString> NoticeTexts()
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text);
        }
        return texts;
    }
    // Answers the file dialogs with `answer` and records whether a folder was asked for.
    void AnswerDialogs(const QString& answer)
    {
        CBaseDisplayCtrl::SetFileDialogHook(
            [this, answer](bool folder, const QString&)
            {
                m_askedFolder = folder;
                return answer;
            });
    }

    CLocalDataManagerDelegate m_localData;
    bool m_askedFolder = false;
};

TEST_F(LocalFilesTest, OnePictureWithoutSuffixGetsJpgAndSeveralGoIntoAFolder)
{
    CSnapShotExplorer explorer(nullptr);
    CBaseDisplayCtrl& page = *explorer.GetPage();
    const QString a = MakeFile(Folder("in/a.jpg"), 100, 'a');
    const QString b = MakeFile(Folder("in/b.jpg"), 200, 'b');
    AnswerDialogs(Folder("out/copy"));
    EXPECT_TRUE(page.SaveAsFiles({a}, true, true));
    EXPECT_FALSE(m_askedFolder);
    EXPECT_EQ(Bytes(Folder("out/copy.jpg")), Bytes(a));
    AnswerDialogs(Folder("out/clip.avi"));
    EXPECT_TRUE(page.SaveAsFiles({a}, false, true));
    EXPECT_EQ(Bytes(Folder("out/clip.avi")), Bytes(a)); // a suffix of its own stays
    AnswerDialogs(Folder("out"));
    EXPECT_TRUE(page.SaveAsFiles({a, b}, true, true));
    EXPECT_TRUE(m_askedFolder);
    EXPECT_EQ(Bytes(Folder("out/a.jpg")), Bytes(a));
    EXPECT_EQ(Bytes(Folder("out/b.jpg")), Bytes(b));
    EXPECT_THAT(NoticeTexts(), ::testing::Each(QString("Save as successed.")));
    // A cancelled dialog copies nothing and says nothing.
    AnswerDialogs(QString());
    VistrelSim::Reset();
    EXPECT_FALSE(page.SaveAsFiles({a}, true, true));
    EXPECT_FALSE(page.SaveAsFiles({}, true, true));
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

TEST_F(LocalFilesTest, ExistingTargetsAskFirstAndSavingOntoThemselvesChangesNothing)
{
    CVedioExplorer explorer(nullptr);
    CBaseDisplayCtrl& page = *explorer.GetPage();
    const QString a = MakeFile(Folder("in/a.mp4"), 100, 'a');
    const QString b = MakeFile(Folder("in/b.mp4"), 100, 'b');
    AnswerDialogs(Folder("in/"));
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(page.SaveAsFiles({a, b}, false, true));
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "Some files are already exist, do you want overwrite them?");
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(page.SaveAsFiles({a, b}, false, true));
    EXPECT_EQ(Bytes(a), QByteArray(100, 'a'));
    EXPECT_EQ(Bytes(b), QByteArray(100, 'b'));
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Save as successed."});
}

TEST_F(LocalFilesTest, MissingLongAndLaterSameNamedSourcesAreReportedOrWin)
{
    CSnapShotExplorer explorer(nullptr);
    CBaseDisplayCtrl& page = *explorer.GetPage();
    QDir().mkpath(Folder("in/other"));
    const QString a = MakeFile(Folder("in/a.jpg"), 10, 'a');
    const QString later = MakeFile(Folder("in/other/a.jpg"), 20, 'z');
    const QString gone = Folder("in/gone.jpg");
    const QString longName = Folder("in/") + QString(260, 'l') + ".jpg";
    AnswerDialogs(Folder("out"));
    EXPECT_TRUE(page.SaveAsFiles({a, gone, later, longName}, true, true));
    EXPECT_EQ(Bytes(Folder("out/a.jpg")), QByteArray(20, 'z')); // the later one wins
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Files:\ngone.jpg\n" + QString(260, 'l') + ".jpg\nSave as failed!"});
}

TEST_F(LocalFilesTest, AStopLeavesTheFilesNotYetBegunAsFailed)
{
    const QString a = MakeFile(Folder("in/a.jpg"), 10);
    const QString b = MakeFile(Folder("in/b.jpg"), 10);
    CCopyFileThread thread;
    QStringList failed;
    EXPECT_FALSE(thread.CopyAllFiles({a}, {}, failed, true)); // lists of different lengths
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(thread.CopyAllFiles({a}, {Folder("out/a.jpg")}, failed, true));
    // Without overwriting an existing target is a failure.
    EXPECT_FALSE(thread.CopyAllFiles({a}, {Folder("out/a.jpg")}, failed, false));
    EXPECT_EQ(failed, QStringList{a});
    failed.clear();
    thread.OnStopCopyFileThread();
    EXPECT_FALSE(thread.CopyAllFiles({a, b}, {Folder("out/a2.jpg"), Folder("out/b2.jpg")}, failed, true));
    EXPECT_EQ(failed, (QStringList{a, b}));
    EXPECT_FALSE(QFileInfo::exists(Folder("out/a2.jpg")));
    EXPECT_EQ(CBaseDisplayCtrl::GetFailedFileInfo({a}), "Files:\na.jpg\nSave as failed!");
    EXPECT_EQ(CBaseDisplayCtrl::GetTotalFilesSize({a, b, Folder("in/none")}), 20UL);
    EXPECT_EQ(CBaseDisplayCtrl::CheckHDSpace(Folder("out"), 1), 0);
    EXPECT_EQ(CBaseDisplayCtrl::CheckHDSpace(Folder("out"), static_cast<unsigned long>(-1)), 2);
}

TEST_F(LocalFilesTest, TheTimeRangeRulesStopTheSearchWithTheirNotices)
{
    CSnapShotExplorer explorer(nullptr);
    Ui::CExplorer& form = explorer.GetForm();
    const QDateTime start(QDate(2021, 1, 10), QTime(8, 0));
    struct Case
    {
        QDateTime from;
        QDateTime to;
        QString notice;
    };
    const QString noRow = "No group or camera is selected.";
    const std::vector<Case> cases = {
        {start, start.addSecs(-1), "The start time should be earlier than  end time."},
        {start, start, noRow},
        {start, QDateTime(QDate(2021, 2, 10), QTime(8, 0)), noRow},
        {start, QDateTime(QDate(2021, 2, 10), QTime(8, 0, 1)),
         "Only support the snapshot query within one month period."},
        {QDateTime(QDate(2021, 1, 31), QTime(0, 0)), QDateTime(QDate(2021, 2, 28), QTime(0, 0)), noRow},
        {QDateTime(QDate(2021, 1, 31), QTime(0, 0)), QDateTime(QDate(2021, 2, 28), QTime(0, 0, 1)),
         "Only support the snapshot query within one month period."},
    };
    for (const Case& item : cases)
    {
        VistrelSim::Reset();
        form.m_pEditStartDateTime->setDateTime(item.from);
        form.m_pEditStopDateTime->setDateTime(item.to);
        explorer.OnSearch();
        EXPECT_EQ(NoticeTexts(), std::vector<QString>{item.notice}) << item.to.toString().toStdString();
    }
    // The clip page's own text has no full stop.
    CVedioExplorer clips(nullptr);
    VistrelSim::Reset();
    clips.GetForm().m_pEditStartDateTime->setDateTime(start);
    clips.GetForm().m_pEditStopDateTime->setDateTime(start);
    clips.OnSearch();
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"No group or camera is selected"});
}

TEST_F(LocalFilesTest, AFreshBrowserIsEmptyWithTheStopAtTheEndOfTodayAndNoPrintButton)
{
    CSnapShotExplorer snapshots(nullptr);
    CVedioExplorer clips(nullptr);
    EXPECT_EQ(snapshots.GetTitle(), "Browse Snapshot Files");
    EXPECT_EQ(clips.GetTitle(), "Browse Clip Files");
    EXPECT_EQ(snapshots.GetForm().m_plabelName->text(), "Local Snapshot Files");
    EXPECT_EQ(clips.GetForm().m_plabelName->text(), "Local Clip Files");
    EXPECT_EQ(snapshots.GetForm().m_pEditStopDateTime->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    EXPECT_FALSE(snapshots.GetForm().m_pPrintBtn->isVisibleTo(&snapshots));
    EXPECT_FALSE(clips.GetForm().m_pPrintBtn->isVisibleTo(&clips));
    EXPECT_EQ(snapshots.GetPage()->GetPicList()->GetPicNum(), 0);
    EXPECT_EQ(snapshots.GetForm().pPageInfo->GetPageCount(), 0U);
    EXPECT_EQ(snapshots.size(), QSize(930, 615));
}

TEST_F(LocalFilesTest, ThumbnailsCarryTheirRecordsAndSizesInTheirToolTips)
{
    CSnapShotExplorer snapshots(nullptr);
    auto& picture = static_cast<CSnapShotDisplayPicture&>(*snapshots.GetPage());
    tessel::PictureFileStruct record;
    record.FileName = "a.jpg";
    record.FilePath = "/p/a.jpg";
    record.OccurTime = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch();
    for (const auto& [kilobytes, shown] : std::vector<std::pair<unsigned int, QString>>{{0, "1"}, {3, "3"}})
    {
        record.FileSize = kilobytes;
        EXPECT_EQ(picture.GetPicTooltip(record),
                  "Name: a.jpg\nPath: /p/a.jpg\nSize(KB):" + shown + "\nCreate Time: 2021-03-04 05:06:07");
    }
    CVedioExplorer clips(nullptr);
    auto& clip = static_cast<CVedioDisplay&>(*clips.GetPage());
    tessel::VideoFileStruct video;
    video.FileName = "c.mp4";
    video.FilePath = "/p/c.mp4";
    video.OccurTime = record.OccurTime;
    for (const auto& [kilobytes, shown] :
         std::vector<std::pair<unsigned int, QString>>{{0, "0.01"}, {3, "0.01"}, {2048, "2.00"}, {1536, "1.50"}})
    {
        video.FileSize = kilobytes;
        EXPECT_EQ(clip.GetPicTooltip(video),
                  "Name: c.mp4\nPath: /p/c.mp4\nSize(MB):" + shown + "\nCreate Time: 2021-03-04 05:06:07");
    }
}

TEST_F(LocalFilesTest, RemovingTakesTheRowsOutOfTheIndexKeepsTheFilesAndSelectsTheNext)
{
    CSnapShotExplorer explorer(nullptr);
    explorer.resize(930, 615);
    auto& page = static_cast<CSnapShotDisplayPicture&>(*explorer.GetPage());
    std::vector<tessel::PictureFileStruct> records;
    for (int i = 0; i < 3; ++i)
    {
        const QString path = MakeFile(Folder(QString("in/%1.jpg").arg(i)), 10);
        tessel::PictureFileStruct record;
        record.ID = static_cast<int>(Index().AddPictureFile(7, "n", path.toStdString(), 1000 + i, 1));
        record.CameraID = 7;
        record.FilePath = path.toStdString();
        records.push_back(record);
    }
    // Shown as a search would show them.
    page.SetResultCount(3);
    page.ShowPicList(records);
    const QList<unsigned int> keys = page.GetKeys();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(page.GetDataModel().GetItem(keys[1]).GetPairData(CBaseDisplayCtrl::KEY_RECORD_ID).toUInt(),
              static_cast<unsigned int>(records[1].ID));
    // Nothing chosen.
    EXPECT_FALSE(page.RemovePicture());
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Please choose a picture."});
    page.GetPicList()->SetPicSelected(keys[0], true);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(page.RemovePicture());
    EXPECT_EQ(page.GetPicList()->GetPicNum(), 3);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(page.RemovePicture());
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_FALSE(questions.empty());
    EXPECT_EQ(questions.back().title, "Delete File");
    EXPECT_EQ(questions.back().text, "Are you sure you want to delete selected files?");
    EXPECT_EQ(page.GetPicList()->GetPicNum(), 2);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(records[0].FilePath)));
    tessel::PictureFileStruct found;
    EXPECT_FALSE(Index().FindPictureFile(found, static_cast<unsigned int>(records[0].ID)));
    OxelGUIToolkit::CPicDataModel selection;
    EXPECT_EQ(page.GetPicList()->GetSelectedPics(&selection), QList<unsigned int>{keys[1]});
    // The last one: the first is selected after it.
    page.GetPicList()->SetNoSelectedPic();
    page.GetPicList()->SetPicSelected(keys[2], true);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(page.RemovePicture());
    EXPECT_EQ(page.GetPicList()->GetSelectedPics(&selection), QList<unsigned int>{keys[1]});
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(page.RemovePicture());
    EXPECT_EQ(page.GetPicList()->GetPicNum(), 0);
    EXPECT_TRUE(page.GetPicList()->GetSelectedPics(&selection).isEmpty());
}

TEST_F(LocalFilesTest, EmailStopsAboveFiveMegabytesAndAsksForTheSettingsWhenThereAreNone)
{
    CVedioExplorer explorer(nullptr);
    auto& page = static_cast<CVedioDisplay&>(*explorer.GetPage());
    std::vector<tessel::VideoFileStruct> records(2);
    records[0].FilePath = MakeFile(Folder("in/a.mp4"), 3 * 1024 * 1024).toStdString();
    records[1].FilePath = MakeFile(Folder("in/b.mp4"), 2 * 1024 * 1024 + 1).toStdString();
    page.SetResultCount(2);
    page.ShowPicList(records);
    for (unsigned int key : page.GetKeys())
    {
        page.GetPicList()->SetPicSelected(key, true);
    }
    EXPECT_FALSE(page.SendEmailWithFile());
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"The size of file(s) should be less then 5M."});
    // Exactly five megabytes pass; with no settings the question comes first.
    QFile::resize(QString::fromStdString(records[1].FilePath), 2 * 1024 * 1024);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(page.SendEmailWithFile());
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].title, "Email configuration");
}

TEST_F(LocalFilesTest, SnapshotsAndRecordsLoggedThroughTheFacadeAreIndexedOnce)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::CameraStruct camera;
    camera.uiCameraID = 9;
    const QString picture = MakeFile(Folder("in/p.jpg"), 4000);
    const QString record = MakeFile(Folder("in/r.mp4"), 3000);
    for (int i = 0; i < 2; ++i)
    {
        facade->WriteSnapshotLog(static_cast<CPublicClientController::LogType>(204), camera, picture);
        facade->WriteVideoLog(static_cast<CPublicClientController::LogType>(206), 5000, camera, record,
                              Folder("in/r.jpg"), 4000, 5000);
    }
    facade->WriteSnapshotLog(static_cast<CPublicClientController::LogType>(900), camera, Folder("in/other.jpg"));
    std::vector<tessel::PictureFileStruct> pictures;
    std::vector<tessel::VideoFileStruct> clips;
    Index().FindPictureFilesByCameraID(pictures, 9, 0, 0x7FFFFFFF);
    Index().FindVideoFilesByCameraID(clips, 9, 0, 0x7FFFFFFF);
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0].FileName, "p.jpg");
    EXPECT_EQ(pictures[0].FileSize, 4U);
    ASSERT_EQ(clips.size(), 1U);
    EXPECT_EQ(clips[0].PicturePath, Folder("in/r.jpg").toStdString());
    EXPECT_EQ(clips[0].BeginTime, 4000);
    EXPECT_EQ(clips[0].EndTime, 5000);
    EXPECT_EQ(clips[0].FileSize, 3U);
}
} // namespace
} // namespace tessel::test
