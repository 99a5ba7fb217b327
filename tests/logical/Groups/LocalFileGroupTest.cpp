// The local file index searched by group: the clips and snapshots of the group's own cameras.

#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalFile.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;

// Adds the tables of the Local database to the group tree, because a search by group needs both:
// the cameras of the group and the files recorded under their IDs.
class LocalFileGroupTest : public tessel::test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(*Tamber::CSingleton<tessel::CLocalDBConn>::Instance(),
                                                          tessel::DBSchema::Database::Local));
    }

    // A fixed moment keeps the test independent of the clock. Offsets are in seconds, so
    // BaseTime() + 60 is 10:01:00.
    static time_t BaseTime() { return Tamber::TimeUtil::StrDatetime2TimeT("2024-03-01 10:00:00"); }

    tessel::CLocalFile m_files;
};

TEST_F(LocalFileGroupTest, AGroupSearchFindsTheClipsAndSnapshotsOfItsCamerasInTheRange)
{
    const GroupRef group = NewGroup("Hall");
    const GroupRef other = NewGroup("Yard");
    ASSERT_TRUE(group && other);
    for (const auto& [guid, number] : {std::pair<const char*, int>{"ch1", 1}, {"ch2", 2}, {"ch3", 3}})
    {
        AddChannel(guid, number);
    }
    const CameraRef first = Create(group, "ch1");
    const CameraRef second = Create(group, "ch2");
    const CameraRef outside = Create(other, "ch3");
    ASSERT_TRUE(first && second && outside);

    // The fifth argument is the time the search compares: it alone differs in time between the
    // clips, while the two times after it are the same throughout.
    const unsigned int firstClip =
        m_files.AddVideoFile(first->GetID(), "a", "/clips/a", "/clips/a.jpg", BaseTime(), BaseTime(), BaseTime(), 1);
    const unsigned int secondClip = m_files.AddVideoFile(second->GetID(), "b", "/clips/b", "/clips/b.jpg",
                                                         BaseTime() + 1, BaseTime(), BaseTime(), 1);
    // These two clips must stay out for different reasons: "c" lies in the range but belongs to
    // the other group's camera, "late" belongs to the group but lies 59 seconds past the end.
    m_files.AddVideoFile(outside->GetID(), "c", "/clips/c", "/clips/c.jpg", BaseTime(), BaseTime(), BaseTime(), 1);
    m_files.AddVideoFile(first->GetID(), "late", "/clips/late", "/clips/late.jpg", BaseTime() + 60, BaseTime(),
                         BaseTime(), 1);
    const unsigned int snapshot = m_files.AddPictureFile(second->GetID(), "s.jpg", "/pics/s.jpg", BaseTime(), 1);
    m_files.AddPictureFile(outside->GetID(), "t.jpg", "/pics/t.jpg", BaseTime(), 1);

    std::vector<tessel::VideoFileStruct> clips(3); // earlier contents are replaced
    // Clip "a" sits exactly on the start and "b" exactly on the end, so this also checks that both
    // bounds belong to the range.
    ASSERT_TRUE(m_files.FindVideoFilesByGroupID(clips, group->GetID(), BaseTime(), BaseTime() + 1));
    std::vector<unsigned int> clipIDs;
    for (const auto& clip : clips)
    {
        clipIDs.push_back(static_cast<unsigned int>(clip.ID));
    }
    // ElementsAre compares the order too: the clip at BaseTime() comes before the one a second
    // later.
    EXPECT_THAT(clipIDs, ElementsAre(firstClip, secondClip));

    // The two blank entries must be gone afterwards, which the size of 1 shows. That check is an
    // ASSERT because pictures[0] is read next.
    std::vector<tessel::PictureFileStruct> pictures(2);
    ASSERT_TRUE(m_files.FindPictureFilesByGroupID(pictures, group->GetID(), BaseTime(), BaseTime() + 1));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(static_cast<unsigned int>(pictures[0].ID), snapshot);
    EXPECT_EQ(pictures[0].FilePath, "/pics/s.jpg");
}
} // namespace
