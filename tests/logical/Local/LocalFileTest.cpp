#include "logical/Local/LocalFile.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include "tests/logical/Local/LocalDBTest.h"
#include "tests/support/LogCapture.h"

#include <Tamber/Singleton.h>

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

class LocalFileTest : public test::CLocalDBTest
{
protected:
    unsigned int AddClip(unsigned int cameraID, const std::string& name, time_t occurTime)
    {
        return m_files.AddVideoFile(cameraID, name, "/clips/" + name, "/clips/" + name + ".jpg", occurTime,
                                    occurTime - 60, occurTime, 1000);
    }

    static std::vector<int> IDs(const std::vector<VideoFileStruct>& files)
    {
        std::vector<int> ids;
        for (const VideoFileStruct& file : files)
        {
            ids.push_back(file.ID);
        }
        return ids;
    }

    CLocalFile m_files;
};

TEST_F(LocalFileTest, ParallelAdditionsGetTheIDsOfTheirOwnRows)
{
    std::vector<std::vector<std::pair<unsigned int, std::string>>> added(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < added.size(); ++t)
    {
        threads.emplace_back(
            [this, t, &added]
            {
                for (int n = 0; n < 25; ++n)
                {
                    const std::string name = "t" + std::to_string(t) + "-" + std::to_string(n);
                    added[t].emplace_back(AddClip(1, name, BaseTime()), name);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<unsigned int> ids;
    for (const auto& thread : added)
    {
        for (const auto& [id, name] : thread)
        {
            ids.insert(id);
            VideoFileStruct file;
            ASSERT_TRUE(m_files.FindVideoFile(file, id));
            EXPECT_EQ(file.FileName, name);
        }
    }
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(LocalFileTest, AFailedAdditionIsReportedNotAnsweredWithAnOlderRow)
{
    ASSERT_EQ(AddClip(1, "old", BaseTime()), 1u);
    ASSERT_EQ(m_files.AddPictureFile(1, "old.jpg", "/pics/old.jpg", BaseTime(), 10), 1u);
    ASSERT_TRUE(Execute("CREATE TRIGGER NoClip BEFORE INSERT ON VideoFile BEGIN SELECT RAISE(ABORT, 'full'); END"));
    ASSERT_TRUE(
        Execute("CREATE TRIGGER NoPicture BEFORE INSERT ON PictureFile BEGIN SELECT RAISE(ABORT, 'full'); END"));
    test::CLogCapture capture;

    EXPECT_EQ(AddClip(1, "new", BaseTime()), 0u);
    EXPECT_EQ(m_files.AddPictureFile(1, "new.jpg", "/pics/new.jpg", BaseTime(), 10), 0u);
    for (const test::LogLine& line : capture.LinesAt("FATAL"))
    {
        EXPECT_NE(line.message.find("full"), std::string::npos);
    }
    EXPECT_EQ(capture.LinesAt("FATAL").size(), 2u);
}

TEST_F(LocalFileTest, ModifyRewritesOnlyTheClipWithThatID)
{
    const unsigned int first = AddClip(7, "a", BaseTime());
    const unsigned int second = AddClip(7, "b", BaseTime());
    const unsigned int third = AddClip(7, "c", BaseTime());

    m_files.ModifyVideoFile(second, "b2", "/clips/b2", "/clips/b2.jpg", BaseTime() + 5, BaseTime(), BaseTime() + 5,
                            2000, 7);
    m_files.ModifyVideoFile(third, "other", "/x", "/x.jpg", BaseTime(), BaseTime(), BaseTime(), 1, 8); // not camera 8's

    VideoFileStruct file;
    ASSERT_TRUE(m_files.FindVideoFile(file, second));
    EXPECT_EQ(file.FileName, "b2");
    EXPECT_EQ(file.FilePath, "/clips/b2");
    EXPECT_EQ(file.PicturePath, "/clips/b2.jpg");
    EXPECT_EQ(file.OccurTime, BaseTime() + 5);
    EXPECT_EQ(file.BeginTime, BaseTime());
    EXPECT_EQ(file.EndTime, BaseTime() + 5);
    EXPECT_EQ(file.FileSize, 2000u);
    EXPECT_EQ(file.CameraID, 7);
    ASSERT_TRUE(m_files.FindVideoFile(file, first));
    EXPECT_EQ(file.FileName, "a");
    ASSERT_TRUE(m_files.FindVideoFile(file, third));
    EXPECT_EQ(file.FileName, "c");
}

TEST_F(LocalFileTest, PathsAreFoundAndRemovedInTheFormTheyWereStored)
{
    const std::string longPath = "/clips/" + std::string(293, 'p'); // 300 bytes
    const unsigned int id =
        m_files.AddVideoFile(1, std::string(100, 'n'), longPath, "/p.jpg", BaseTime(), BaseTime(), BaseTime(), 10);
    const unsigned int picture =
        m_files.AddPictureFile(1, std::string(100, 'n'), std::string("/pics/a.jpg\0junk", 16), BaseTime(), 10);

    VideoFileStruct clip;
    ASSERT_TRUE(m_files.FindVideoFileByPath(clip, longPath));
    EXPECT_EQ(clip.ID, static_cast<int>(id));
    EXPECT_EQ(clip.FilePath, longPath.substr(0, 260));
    EXPECT_EQ(clip.FileName.size(), 64u);
    PictureFileStruct snapshot;
    ASSERT_TRUE(m_files.FindPictureFileByPath(snapshot, "/pics/a.jpg"));
    EXPECT_EQ(snapshot.ID, static_cast<int>(picture));
    EXPECT_EQ(snapshot.FileName.size(), 100u);

    m_files.RemoveVideoFileByPath(longPath);
    VideoFileStruct untouched;
    untouched.ID = 77;
    EXPECT_FALSE(m_files.FindVideoFile(untouched, id));
    EXPECT_EQ(untouched.ID, 77);
    m_files.RemovePictureFile(picture);
    EXPECT_FALSE(m_files.FindPictureFile(snapshot, picture));
}

TEST_F(LocalFileTest, ALongPathAnEarlierBuildCutInsideACharacterIsStillFoundAndRemoved)
{
    // 259 bytes, then a two-byte character across the 260-byte limit.
    const std::string longPath = "/clips/" + std::string(252, 'p') + "\xC3\xA9.mp4";
    const unsigned int id = m_files.AddVideoFile(1, "old", longPath, "/p.jpg", BaseTime(), BaseTime(), BaseTime(), 10);
    VideoFileStruct clip;
    ASSERT_TRUE(m_files.FindVideoFileByPath(clip, longPath));
    EXPECT_EQ(clip.FilePath, longPath.substr(0, 259));

    // The row as the earlier build stored it: cut at 260 bytes, half a character at its end.
    std::string hex;
    for (unsigned char byte : longPath.substr(0, 260))
    {
        static const char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    ASSERT_TRUE(
        Execute("UPDATE VideoFile SET FilePath = CAST(X'" + hex + "' AS TEXT) WHERE ID = " + std::to_string(id)));
    ASSERT_TRUE(m_files.FindVideoFileByPath(clip, longPath));
    EXPECT_EQ(clip.ID, static_cast<int>(id));
    m_files.RemoveVideoFileByPath(longPath);
    EXPECT_FALSE(m_files.FindVideoFile(clip, id));
}

TEST_F(LocalFileTest, CameraSearchesReplaceTheOutputWithTheRowsInTheirTimeRange)
{
    AddClip(1, "before", BaseTime() - 1);
    const unsigned int from = AddClip(1, "from", BaseTime());
    const unsigned int to = AddClip(1, "to", BaseTime() + 10);
    AddClip(2, "other camera", BaseTime());
    m_files.RemoveVideoFile(AddClip(1, "removed", BaseTime()));

    std::vector<VideoFileStruct> clips(3);
    EXPECT_TRUE(m_files.FindVideoFilesByCameraID(clips, 1, BaseTime(), BaseTime() + 10));
    EXPECT_THAT(IDs(clips), ElementsAre(static_cast<int>(from), static_cast<int>(to)));

    std::vector<PictureFileStruct> pictures(2);
    EXPECT_TRUE(m_files.FindPictureFilesByCameraID(pictures, 1, BaseTime(), BaseTime()));
    EXPECT_TRUE(pictures.empty());
    m_files.AddPictureFile(1, "a.jpg", "/pics/a.jpg", BaseTime(), 10);
    EXPECT_TRUE(m_files.FindPictureFilesByCameraID(pictures, 1, BaseTime(), BaseTime()));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].FilePath, "/pics/a.jpg");
    EXPECT_EQ(pictures[0].FileSize, 10u);
}

TEST_F(LocalFileTest, GroupSearchesNeedTheGroupAndAnEmptyGroupFindsNothing)
{
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    AddClip(1, "a", BaseTime());

    std::vector<VideoFileStruct> clips(2);
    std::vector<PictureFileStruct> pictures(2);
    EXPECT_FALSE(m_files.FindVideoFilesByGroupID(clips, 99, 0, BaseTime()));
    EXPECT_FALSE(m_files.FindPictureFilesByGroupID(pictures, 99, 0, BaseTime()));
    EXPECT_EQ(clips.size() + pictures.size(), 4u);

    const auto group = Tamber::CSingleton<CGroupManager>::Instance()->CreateGroup("empty", false, 0);
    ASSERT_TRUE(group);
    EXPECT_TRUE(m_files.FindVideoFilesByGroupID(clips, group->GetID(), 0, BaseTime()));
    EXPECT_TRUE(m_files.FindPictureFilesByGroupID(pictures, group->GetID(), 0, BaseTime()));
    EXPECT_TRUE(clips.empty());
    EXPECT_TRUE(pictures.empty());
}
} // namespace
} // namespace tessel
