// The local file browsers' search over a real group tree and local file index: the tree's current row picks a
// camera or a whole group, the times bound the records at both ends, a picture deleted outside the client is left
// out while a clip is kept, and a double-click views or plays what the index still holds.
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotDisplayPicture.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioDisplay.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioExplorer.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_Explorer.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/PageInfo.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
constexpr long kDay = 1609459200; // 2021-01-01 00:00:00 UTC

// Runs the explorers over the real group model and local index instead of fakes, so a test
// arranges data by adding records, files on disk and cameras in groups.
class LocalFileSearchTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        // The index manager started below works on these tables, so they have to exist first.
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        QDir().mkpath(Path("files"));
        // The order of creation gives the tree rows: Hall is row 0 with its two cameras, Empty is
        // row 1 without any.
        m_hall = NewGroup("Hall");
        m_empty = NewGroup("Empty");
        AddChannel("ch1", 1);
        AddChannel("ch2", 2);
        m_cam1 = Create(m_hall, "ch1")->GetID();
        m_cam2 = Create(m_hall, "ch2")->GetID();
        // The changes made so far are drained before the model is built over the finished tree.
        DrainNotifications();
        m_model = std::make_unique<Vistrel::CLogicModel>(Vistrel::LogicNodeParam(), &m_delegate, nullptr);
        // Lets anything the model queued while being built run before a test asks for its rows.
        QCoreApplication::processEvents();
    }
    // Undoes SetUp backwards: the model goes while the groups it shows still exist, and the index
    // manager stops before the base fixture is torn down.
    void TearDown() override
    {
        m_model.reset();
        OxelGUIToolkitSim::Reset();
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        CGroupTreeTest::TearDown();
    }
    // Joins without a separator, so the application folder has to end with one.
    QString Path(const QString& name) const { return QString::fromStdString(AppFolder()) + name; }
    // Puts a real one-byte file on disk and returns its path for the index. Record and file are
    // separate, so a test can delete one and keep the other.
    std::string File(const QString& name) const
    {
        QFile file(Path("files/" + name));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return file.fileName().toStdString();
    }
    static CLocalFile& Index() { return *Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalFile(); }
    // Returns the id of the new index record.
    unsigned int Picture(unsigned int camera, const QString& name, long time)
    {
        return Index().AddPictureFile(camera, name.toStdString(), File(name), time, 1);
    }
    unsigned int Clip(unsigned int camera, const QString& name, long time)
    {
        // The last time lies 60 seconds after the others, so the clip covers a minute. The
        // returned id is what RemoveVideoFile() takes.
        return Index().AddVideoFile(camera, name.toStdString(), File(name), "", time, time, time + 60, 1);
    }
    // The explorer searching the tree row from `from` to `to` (seconds since 1970).
    void Search(CExplorer& explorer, const QModelIndex& row, long from, long to)
    {
        Ui::CExplorer& form = explorer.GetForm();
        // The model comes before the row, because an index means something only to the view
        // showing its model. An invalid index stands for no current row.
        form.m_pGroupTreeViewWidget->SetModel(m_model.get());
        form.m_pGroupTreeViewWidget->SetCurrentGroupViewIndex(row);
        form.m_pEditStartDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(from));
        form.m_pEditStopDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(to));
        explorer.OnSearch();
    }
    // The file names of the thumbnails shown, in order.
    static QStringList Shown(const CBaseDisplayCtrl& page)
    {
        // Goes from the page's keys to the names, so both the selection and the order of the
        // thumbnails are compared.
        QStringList names;
        for (unsigned int key : page.GetKeys())
        {
            names << page.GetDataModel().GetItem(key).GetPairData(CBaseDisplayCtrl::KEY_NAME).toString();
        }
        return names;
    }
    QModelIndex GroupRow() const { return m_model->index(0, 0); }
    QModelIndex CameraRow(int row) const { return m_model->index(row, 0, GroupRow()); }
    static std::vector<QString> NoticeTexts()
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text);
        }
        return texts;
    }

    // Declared before the model, which is given its address, so it is destroyed after it.
    CGroupManagerDeletage m_delegate;
    std::unique_ptr<Vistrel::CLogicModel> m_model;
    GroupRef m_hall;
    GroupRef m_empty;
    unsigned int m_cam1 = 0;
    unsigned int m_cam2 = 0;
};

TEST_F(LocalFileSearchTest, ACameraOrAGroupRowFindsItsPicturesWithinTheTimesAndLeavesOutDeletedOnes)
{
    // The times sit right at the edges of the range from kDay to kDay + 30: one second before,
    // exactly on each end, and one second after.
    Picture(m_cam1, "early.jpg", kDay - 1);
    Picture(m_cam1, "first.jpg", kDay);
    Picture(m_cam2, "other.jpg", kDay + 10);
    Picture(m_cam1, "gone.jpg", kDay + 20);
    Picture(m_cam1, "last.jpg", kDay + 30);
    Picture(m_cam1, "late.jpg", kDay + 31);
    // Only the file goes; its record stays in the index, inside the range and of the searched
    // camera.
    QFile::remove(Path("files/gone.jpg"));
    // Makes sure that the first camera row really is m_cam1, on which the expected lists depend.
    ASSERT_EQ(m_model->data(CameraRow(0), 676).toUInt(), m_cam1);

    // One explorer serves all cases, so each search also has to replace the result of the one
    // before.
    CSnapShotExplorer explorer(nullptr);
    CBaseDisplayCtrl& page = *explorer.GetPage();
    struct Case
    {
        QModelIndex row;
        long from;
        long to;
        QStringList shown;
    };
    // For the first camera, early (-1) and late (+31) fall outside, gone has lost its file, and
    // first and last remain. The group row adds the second camera's picture at +10, sorted between
    // them by time and not grouped by camera.
    const std::vector<Case> cases = {
        {CameraRow(0), kDay, kDay + 30, {"first.jpg", "last.jpg"}}, // both ends included
        {GroupRow(), kDay, kDay + 30, {"first.jpg", "other.jpg", "last.jpg"}},
        {CameraRow(1), kDay, kDay + 30, {"other.jpg"}},
        {CameraRow(0), kDay + 30, kDay + 30, {"last.jpg"}}, // equal times: exactly that second
        {m_model->index(1, 0), kDay, kDay + 30, {}},        // a group without cameras
    };
    for (const Case& item : cases)
    {
        Search(explorer, item.row, item.from, item.to);
        EXPECT_EQ(Shown(page), item.shown) << item.row.data().toString().toStdString();
        EXPECT_EQ(page.GetResultCount(), item.shown.size());
        EXPECT_EQ(page.GetPicList()->GetPicNum(), item.shown.size());
        EXPECT_EQ(explorer.GetForm().pPageInfo->GetPageCount() > 0, !item.shown.isEmpty());
    }
    // Finding nothing, as for the empty group, is not announced as an error.
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(LocalFileSearchTest, AClipDeletedOutsideIsListedAndADoubleClickPlaysWhatTheIndexStillHolds)
{
    Clip(m_cam1, "kept.mp4", kDay);
    // The id is kept because this record is removed later, after the page has listed it.
    const unsigned int dropped = Clip(m_cam1, "dropped.mp4", kDay + 5);
    Clip(m_cam1, "gone.mp4", kDay + 10);
    QFile::remove(Path("files/gone.mp4"));
    CVedioExplorer explorer(nullptr);
    // The explorer hands out its page as the base type; the cast gives access to the player.
    auto& page = static_cast<CVedioDisplay&>(*explorer.GetPage());
    Search(explorer, CameraRow(0), kDay, kDay + 60);
    // Unlike a picture, a clip whose file is gone stays in the list.
    ASSERT_EQ(Shown(page), (QStringList{"kept.mp4", "dropped.mp4", "gone.mp4"}));
    const QList<unsigned int> keys = page.GetKeys();

    // A record removed elsewhere after the search: its path and "is not exist.".
    Index().RemoveVideoFile(dropped);
    page.OnLabelDbClicked(keys[1]);
    // The page still holds the path from its search, which is how the notice can name a file whose
    // record no longer exists.
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{Path("files/dropped.mp4") + " is not exist."});
    EXPECT_EQ(page.GetPlayer(), nullptr);

    // A key the page never gave does nothing.
    page.OnLabelDbClicked(keys.last() + 100);
    EXPECT_EQ(page.GetPlayer(), nullptr);

    page.OnLabelDbClicked(keys[0]);
    CBasePlayWnd* player = page.GetPlayer();
    ASSERT_NE(player, nullptr);
    const std::unique_ptr<CBasePlayWnd> owned(player); // no main window here to own it
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->m_iCameraID, static_cast<int>(m_cam1));
    EXPECT_EQ(player->GetPlayFileName(), Path("files/kept.mp4").toStdString());
    // The same player plays the next clip, even one whose file is gone.
    page.OnLabelDbClicked(keys[2]);
    EXPECT_EQ(page.GetPlayer(), player);
    EXPECT_EQ(player->GetPlayFileName(), Path("files/gone.mp4").toStdString());
    // Stops the playback before the player is destroyed at the end of the test.
    player->OnStopPlay();
}

TEST_F(LocalFileSearchTest, ADoubleClickShowsAPictureThatStillExistsInOneViewer)
{
    Picture(m_cam1, "a.jpg", kDay);
    Picture(m_cam1, "b.jpg", kDay + 1);
    CSnapShotExplorer explorer(nullptr);
    auto& page = static_cast<CSnapShotDisplayPicture&>(*explorer.GetPage());
    Search(explorer, CameraRow(0), kDay, kDay + 1);
    const QList<unsigned int> keys = page.GetKeys();
    ASSERT_EQ(keys.size(), 2);
    // Deleted after the search, so the thumbnail is still there and the double-click has to look
    // for the file again.
    QFile::remove(Path("files/b.jpg"));
    page.OnLabelDbClicked(keys[1]);
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Snapshot File does not exist."});
    // No viewer is created for a picture that cannot be shown.
    EXPECT_EQ(page.GetViewer(), nullptr);
    page.OnLabelDbClicked(keys[0]);
    OxelGUIToolkit::CSnapShotDialog* viewer = page.GetViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    page.OnLabelDbClicked(keys[0]);
    // The viewer of the first double-click is used again instead of opening another.
    EXPECT_EQ(page.GetViewer(), viewer);
    // A search of another row replaces the thumbnails; the list keeps them when no row is current.
    Search(explorer, CameraRow(1), kDay, kDay + 1);
    // The second camera has no pictures, so the keys and the visible list must both be emptied.
    EXPECT_TRUE(page.GetKeys().isEmpty());
    EXPECT_EQ(page.GetPicList()->GetPicNum(), 0);
    Search(explorer, CameraRow(0), kDay, kDay + 1);
    // Drops the earlier notice about the missing file, so the comparison below sees just the new
    // one.
    VistrelSim::Reset();
    // Without a current row the search stops at the notice, and the previous result, a.jpg, stays
    // on the page.
    Search(explorer, QModelIndex(), kDay, kDay + 1);
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"No group or camera is selected."});
    EXPECT_EQ(Shown(page), QStringList{"a.jpg"});
}
} // namespace
} // namespace tessel::test
