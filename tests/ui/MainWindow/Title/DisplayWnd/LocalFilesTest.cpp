// The local file browsers over a real local file index: the search rules, the thumbnails and their records,
// removal, the save-as flow with its copy thread, and the index filled through the facade's logs.
#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"
#include "ui/MainWindow/Title/DisplayWnd/CopyFileThread.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotDisplayPicture.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioDisplay.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioExplorer.h"
#include "ui_Explorer.h"

#include "ui/Public/PublicWidget/MutiPrintDialog.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/logical/System/SystemTableTest.h"
#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/platform/Rekmo/FakeCamera.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Journal/Journal.h>

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PageInfo.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SendEmailDlg.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtWidgets/QDialog>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <sys/stat.h>

namespace tessel::test
{
namespace
{
// The logged-in operator: every right, but the backup rights only on the cameras granted them.
class CBackupUsers : public CFakeUserConfig
{
public:
    CBackupUsers() : CFakeUserConfig(2, "operator", UserRole::OPERATOR, true) {}
    bool VerifyCurrentUserPermission(Permission::Type type, int camera, int, const std::string&,
                                     const std::string&) const override
    {
        const int right = static_cast<int>(type);
        if (right == 13 || right == 14)
        {
            return m_backups.count({right, camera}) > 0;
        }
        return m_refused.count(right) == 0;
    }
    std::set<std::pair<int, int>> m_backups;
};

// The real settings (e-mail included), with the test's users.
class CSettings final : public ISystemManager
{
public:
    explicit CSettings(IUserConfig* users) : m_pUsers(users) {}
    ISystemConfig* GetSystemConfig() const override { return m_real.GetSystemConfig(); }
    IEmailConfig* GetEmailConfig() const override { return m_real.GetEmailConfig(); }
    IJoystickConfig* GetJoystickConfig() const override { return m_real.GetJoystickConfig(); }
    IKeyboardConfig* GetKeyboardConfig() const override { return m_real.GetKeyboardConfig(); }
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return m_real.GetUSBKeyboardConfig(); }
    IUserConfig* GetUserConfig() const override { return m_pUsers; }
    IUserConfigKelva* GetUserConfigKelva() const override { return m_real.GetUserConfigKelva(); }
    IToolbarConfig* GetToolbarConfig() const override { return m_real.GetToolbarConfig(); }

private:
    CSystemManagerDelegate m_real;
    IUserConfig* m_pUsers;
};

// The cameras the facade finds by ID.
class CCameras : public CGroupManagerDeletage
{
public:
    bool GetCameraStructByID(CameraStruct& camera, unsigned int cameraID) const override
    {
        const auto found = m_cameras.find(cameraID);
        if (found == m_cameras.end())
        {
            return false;
        }
        camera = found->second;
        return true;
    }
    ICamera* CreateCameraCopy(unsigned int cameraID) const override
    {
        CameraStruct camera;
        return GetCameraStructByID(camera, cameraID) ? new RekmoTest::CFakeCamera(camera) : nullptr;
    }
    bool DestroyCameraCopy(ICamera* camera) const override
    {
        delete camera;
        return true;
    }
    void Add(unsigned int cameraID, const std::string& name)
    {
        CameraStruct camera;
        camera.uiCameraID = cameraID;
        camera.strCameraName = name;
        m_cameras[cameraID] = camera;
    }

private:
    std::map<unsigned int, CameraStruct> m_cameras;
};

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
        m_cameras.Add(5, "Gate");
        m_cameras.Add(6, "Yard");
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(
            &m_system, &m_localData, nullptr, &m_cameras);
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

    // Shows pictures (snapshot page) or clips of the cameras given and selects them all.
    template <typename Page, typename Record>
    void ShowSelected(Page& page, const std::vector<std::pair<QString, unsigned int>>& files)
    {
        std::vector<Record> records;
        for (const auto& [path, camera] : files)
        {
            Record record;
            record.FilePath = path.toStdString();
            record.FileName = QFileInfo(path).fileName().toStdString();
            record.CameraID = static_cast<int>(camera);
            record.OccurTime = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch();
            records.push_back(record);
        }
        page.SetResultCount(static_cast<int>(records.size()));
        page.ShowPicList(records);
        for (unsigned int key : page.GetKeys())
        {
            page.GetPicList()->SetPicSelected(key, true);
        }
    }
    // The cameras whose right was checked since the journal was cleared.
    static std::vector<std::string> CheckedRights()
    {
        std::vector<std::string> checked;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "CheckRight")
            {
                checked.push_back(entry.args);
            }
        }
        return checked;
    }

    CLocalDataManagerDelegate m_localData;
    CBackupUsers m_users;
    CSettings m_system{&m_users};
    CCameras m_cameras;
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

TEST_F(LocalFilesTest, AFileSavedOntoItselfIsNotOverwrittenByAnEarlierOneOfTheSameName)
{
    CSnapShotExplorer explorer(nullptr);
    CBaseDisplayCtrl& page = *explorer.GetPage();
    QDir().mkpath(Folder("in/other"));
    const QString earlier = MakeFile(Folder("in/other/a.jpg"), 20, 'z');
    const QString itself = MakeFile(Folder("in/a.jpg"), 10, 'a');
    AnswerDialogs(Folder("in"));
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(page.SaveAsFiles({earlier, itself}, true, true));
    // The later one wins, and the file it is was never overwritten before it was read.
    EXPECT_EQ(Bytes(itself), QByteArray(10, 'a'));
    EXPECT_EQ(Bytes(earlier), QByteArray(20, 'z'));
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Save as successed."});
}

TEST_F(LocalFilesTest, AStopBeforeTheLaterOfTwoSameNamedFilesListsBoth)
{
    QDir().mkpath(Folder("in/other"));
    const QString earlier = MakeFile(Folder("in/other/a.jpg"), 20, 'z');
    const QString itself = MakeFile(Folder("in/a.jpg"), 10, 'a');
    // A pipe holds the copy until the test has asked for the stop.
    const QString pipe = Folder("in/pipe.jpg");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    CCopyFileThread thread;
    thread.SetFileInfo({earlier, pipe, itself}, {itself, Folder("out/pipe.jpg"), itself}, true);
    QStringList failed;
    bool result = true;
    QObject::connect(
        &thread, &CCopyFileThread::SendSaveFinish, &thread,
        [&](bool done, const QStringList& files)
        {
            result = done;
            failed = files;
        },
        Qt::DirectConnection);
    Journal::Clear();
    thread.start();
    ASSERT_TRUE(WaitFor(
        []
        {
            const std::vector<std::string> names = Journal::Names();
            return std::find(names.begin(), names.end(), "ZUX_CopyFile") != names.end();
        }));
    thread.OnStopCopyFileThread();
    QFile writer(pipe);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly)); // lets the copy of the pipe end
    writer.close();
    thread.wait();
    EXPECT_FALSE(result);
    EXPECT_EQ(failed, (QStringList{pipe, earlier, itself}));
    EXPECT_EQ(Bytes(itself), QByteArray(10, 'a'));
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

TEST_F(LocalFilesTest, SaveAsNeedsTheBackupRightOnEverySelectedCamera)
{
    struct Case
    {
        bool pictures;
        std::set<unsigned int> granted;
        std::vector<unsigned int> selected; // the cameras of the selected files, in order
        bool saved;
        std::vector<std::string> checked;
        int refusals;
    };
    const std::vector<Case> cases = {
        {true, {5, 6}, {5, 6}, true, {"13, 5, 1", "13, 6, 1"}, 0},
        // One camera refused: nothing saved, and still every camera checked, so each refusal is told.
        {true, {6}, {5, 6}, false, {"13, 5, 1", "13, 6, 1"}, 1},
        {true, {}, {5, 6}, false, {"13, 5, 1", "13, 6, 1"}, 2},
        {false, {5}, {5, 6}, false, {"14, 5, 1", "14, 6, 1"}, 1},
        {false, {5, 6}, {6, 5}, true, {"14, 6, 1", "14, 5, 1"}, 0},
        // A camera that no longer exists stops the check at once, silently.
        {true, {5, 6}, {5, 9, 6}, false, {"13, 5, 1"}, 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::string(item.pictures ? "pictures" : "clips") + " case " +
                     std::to_string(&item - cases.data()));
        const int right = item.pictures ? 13 : 14;
        m_users.m_backups.clear();
        for (unsigned int camera : item.granted)
        {
            m_users.m_backups.insert({right, static_cast<int>(camera)});
        }
        QDir(Folder("out")).removeRecursively();
        QDir().mkpath(Folder("out"));
        std::vector<std::pair<QString, unsigned int>> files;
        for (unsigned int camera : item.selected)
        {
            files.emplace_back(MakeFile(Folder(QString("in/%1.%2").arg(camera).arg(item.pictures ? "jpg" : "mp4")), 10),
                               camera);
        }
        CSnapShotExplorer snapshots(nullptr);
        CVedioExplorer clips(nullptr);
        if (item.pictures)
        {
            ShowSelected<CSnapShotDisplayPicture, tessel::PictureFileStruct>(
                static_cast<CSnapShotDisplayPicture&>(*snapshots.GetPage()), files);
        }
        else
        {
            ShowSelected<CVedioDisplay, tessel::VideoFileStruct>(static_cast<CVedioDisplay&>(*clips.GetPage()), files);
        }
        AnswerDialogs(Folder("out"));
        VistrelSim::Reset();
        Journal::Clear();
        CBaseDisplayCtrl& page = item.pictures ? *snapshots.GetPage() : *clips.GetPage();
        EXPECT_EQ(page.SaveAs(), item.saved);
        EXPECT_EQ(CheckedRights(), item.checked);
        const std::vector<QString> notices = NoticeTexts();
        EXPECT_EQ(std::count(notices.begin(), notices.end(), QString("No permission.")), item.refusals);
        EXPECT_EQ(QDir(Folder("out")).entryList(QDir::Files).size(), item.saved ? static_cast<int>(files.size()) : 0);
        const std::string log = item.pictures ? "1100, -1" : "1101, -1";
        const auto entries = Journal::Entries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&log](const Journal::Entry& entry)
                                { return entry.name == "WriteLog" && entry.args == log; }),
                  item.saved ? 1 : 0);
    }
}

TEST_F(LocalFilesTest, EmailSendsTheSelectedFilesOfExactlyFiveMegabytesAsAttachments)
{
    CSmtpTestServer server;
    CEmailConfig* email = Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig();
    ASSERT_NE(email, nullptr);
    ASSERT_TRUE(email->SetSMTPAddress("127.0.0.1"));
    ASSERT_TRUE(email->SetSMTPPort(server.Port()));
    ASSERT_TRUE(email->SetEmailFrom("client@site.example"));
    ASSERT_TRUE(email->SetEmialTo("guard@site.example"));
    ASSERT_TRUE(email->SetEnableSmtpServerVerify(false));
    CSnapShotExplorer explorer(nullptr);
    auto& page = static_cast<CSnapShotDisplayPicture&>(*explorer.GetPage());
    const QString a = MakeFile(Folder("in/a.jpg"), 3 * 1024 * 1024, 'a');
    const QString b = MakeFile(Folder("in/b.jpg"), 2 * 1024 * 1024, 'b');
    ShowSelected<CSnapShotDisplayPicture, tessel::PictureFileStruct>(page, {{a, 5}, {b, 6}});
    QString subject;
    OxelGUIToolkitSim::PushAction(
        [&subject](QDialog& dialog)
        {
            if (auto* mail = qobject_cast<CSendEmailDlg*>(&dialog))
            {
                subject = mail->GetSubject();
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // "Send"
    Journal::Clear();
    EXPECT_TRUE(page.SendEmailWithFile());
    EXPECT_EQ(subject, "Snapshot");
    // Settings are stored: no question about them.
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    ASSERT_TRUE(WaitFor(
        [&server]
        {
            bool destroyed = false;
            for (const Journal::Entry& entry : Journal::Entries())
            {
                destroyed = destroyed || entry.name == "NET_SMTPCLIENT_Destroy";
            }
            return server.FinishedConnections() >= 1 && destroyed;
        }));
    ASSERT_EQ(server.Messages().size(), 1U);
    // Each attachment part carries its file name and, base64 encoded, the file's bytes.
    const QByteArray message = server.Messages().front();
    std::map<QByteArray, QByteArray> attachments;
    for (const QByteArray& part : message.split('-'))
    {
        const int named = part.indexOf("filename=\"");
        const int content = part.indexOf("\r\n\r\n");
        if (named < 0 || content < 0)
        {
            continue;
        }
        const int nameStart = named + 10;
        const QByteArray name = part.mid(nameStart, part.indexOf('"', nameStart) - nameStart);
        QByteArray encoded = part.mid(content + 4);
        encoded.replace("\r\n", "");
        attachments[name] = QByteArray::fromBase64(encoded);
    }
    ASSERT_EQ(attachments.size(), 2U);
    EXPECT_TRUE(attachments["a.jpg"] == Bytes(a));
    EXPECT_TRUE(attachments["b.jpg"] == Bytes(b));
}

TEST_F(LocalFilesTest, EmailWithoutItsRightSendsNothing)
{
    CSnapShotExplorer explorer(nullptr);
    auto& page = static_cast<CSnapShotDisplayPicture&>(*explorer.GetPage());
    ShowSelected<CSnapShotDisplayPicture, tessel::PictureFileStruct>(page, {{MakeFile(Folder("in/a.jpg"), 10), 5}});
    m_users.Refuse(200);
    Journal::Clear();
    explorer.OnSendEmailBtnClicked();
    EXPECT_EQ(CheckedRights(), std::vector<std::string>{"200, -1, 1"});
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"No permission."});
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
}

TEST_F(LocalFilesTest, PrintListsThePicturesOfKnownCamerasAndNamesTheMissingOnes)
{
    CSnapShotExplorer explorer(nullptr);
    auto& page = static_cast<CSnapShotDisplayPicture&>(*explorer.GetPage());
    EXPECT_FALSE(explorer.GetForm().m_pPrintBtn->isVisibleTo(&explorer));
    // Nothing selected.
    page.OnPrint();
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Please choose a picture."});
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    const QString a = MakeFile(Folder("in/a.jpg"), 10);
    ShowSelected<CSnapShotDisplayPicture, tessel::PictureFileStruct>(
        page, {{a, 5}, {Folder("in/gone.jpg"), 6}, {Folder("in/lost.jpg"), 5}, {MakeFile(Folder("in/c.jpg"), 10), 9}});
    QString text;
    int pictures = -1;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            if (qobject_cast<CMutiPrintDialog*>(&dialog) != nullptr)
            {
                const QTextEdit* editor = dialog.findChild<QTextEdit*>();
                text = editor->toPlainText();
                pictures = static_cast<int>(text.count(QChar(QChar::ObjectReplacementCharacter)));
            }
        });
    VistrelSim::Reset();
    page.OnPrint();
    // The camera that no longer exists is left out silently; the missing files are named with no separator.
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"gone.jpglost.jpg File does not exist."});
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0].title, "Print Capture");
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(text.contains("Gate")) << text.toStdString();
    EXPECT_TRUE(text.contains("2021-03-04 05:06:07")) << text.toStdString();
    EXPECT_FALSE(text.contains("Yard")) << text.toStdString();
    // Every file missing: still the (empty) print dialog.
    page.GetPicList()->SetNoSelectedPic();
    page.GetPicList()->SetPicSelected(page.GetKeys()[1], true);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    VistrelSim::Reset();
    page.OnPrint();
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"gone.jpg File does not exist."});
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 2U);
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
