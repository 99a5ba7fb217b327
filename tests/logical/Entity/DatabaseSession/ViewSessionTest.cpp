/*
 * Checks how views and custom splits are turned into text columns and back. ViewSession keeps the
 * camera list as comma-separated text in ViewInfo, and CustomSplitSession keeps the grid as groups
 * of four numbers in CustomSplit; a view refers to its split by ID. Tests write through the
 * sessions or put odd texts in place with direct SQL, then compare the raw columns and the structs
 * read back. The last test drops both tables to see how failed reads are reported.
 */
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;

// The largest 32-bit unsigned value, which marks a window without a camera. The tables store it as
// -1, so it has to survive the change of sign in both directions.
constexpr unsigned int kNone = 4294967295u;

class ViewSessionTest : public test::CEntityTableTest
{
protected:
    static std::vector<ViewStruct> All()
    {
        std::vector<ViewStruct> views;
        ViewSession::Query(views);
        return views;
    }

    // The grid count is taken from the list before the list is moved into the split; after the
    // move its size could no longer be relied on. The two stretch values differ in size and sign,
    // so a mix-up of the columns would show.
    static CustomSplitStruct Split(unsigned int id, std::vector<GridPosition> positions)
    {
        CustomSplitStruct split;
        split.uiID = id;
        split.iGridNum = static_cast<int>(positions.size());
        split.iRowStretch = 3;
        split.iColumnStretch = -4;
        split.vecGridPositions = std::move(positions);
        return split;
    }
};

TEST_F(ViewSessionTest, AViewRoundTripsWithItsCameraListAsText)
{
    // A default view has 64 empty windows, which is a different thing from an empty list. The
    // second view below is stored with an empty list and must not come back with this default.
    EXPECT_EQ(ViewStruct().vecCameraIDs, std::vector<unsigned int>(64, kNone));
    ASSERT_EQ(ViewSession::QueryMaxID(), 0u);

    ViewSession::Insert(
        ViewStruct(1, "O'Brien's view", View::USER_VIEW, View::SPLIT_4, {7, 12, kNone, kNone}, CustomSplitStruct()));
    // The empty camera list is stored as an empty text, not as a row of -1 values.
    ViewSession::Insert(ViewStruct(2, "empty", View::DEFAULT_VIEW, View::SPLIT_1, {}, CustomSplitStruct()));

    const auto stored = StoredRow("ViewInfo", 1);
    EXPECT_EQ(stored.at("Name"), "O'Brien's view");
    EXPECT_EQ(stored.at("ViewType"), "1");
    EXPECT_EQ(stored.at("SplitType"), "1");
    EXPECT_EQ(stored.at("CameraIDs"), "7,12,-1,-1");
    EXPECT_EQ(stored.at("CustomSplitID"), "-1");
    EXPECT_EQ(StoredRow("ViewInfo", 2).at("CameraIDs"), "");

    // One element is there beforehand, so the two stored views follow it at index 1 and 2.
    std::vector<ViewStruct> views(1);
    ViewSession::Query(views);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[1].uiID, 1u);
    EXPECT_EQ(views[1].strName, "O'Brien's view");
    EXPECT_EQ(views[1].eViewType, View::USER_VIEW);
    EXPECT_EQ(views[1].eSplitType, View::SPLIT_4);
    EXPECT_THAT(views[1].vecCameraIDs, ElementsAre(7u, 12u, kNone, kNone));
    EXPECT_EQ(views[1].customSplit, CustomSplitStruct());
    EXPECT_TRUE(views[2].vecCameraIDs.empty()) << "not 64 empty windows";
    EXPECT_EQ(ViewSession::QueryMaxID(), 2u);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(ViewSessionTest, StoredCameraTextsReadPieceByPiece)
{
    // Empty pieces between or after commas are dropped, so "3,,5," gives 3 and 5. A piece that is
    // no number still counts as one entry with value 0, and blanks around a number do no harm.
    const struct
    {
        const char* stored;
        std::vector<unsigned int> read;
    } cases[] = {
        {"3,,5,", {3, 5}}, {"-1", {kNone}}, {"x", {0}}, {"", {}}, {" 8 ,9", {8, 9}},
    };
    ViewSession::Insert(ViewStruct());
    for (const auto& c : cases)
    {
        // No WHERE is needed, as the table holds the single view inserted above.
        Execute(std::string("UPDATE ViewInfo SET CameraIDs = '") + c.stored + "'");
        const auto views = All();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].vecCameraIDs, c.read) << '"' << c.stored << '"';
    }
}

TEST_F(ViewSessionTest, TheCustomSplitIsReadOnlyForSplitType200)
{
    // Split 9 stays in its table for all cases, so the third case shows that the split type
    // decides: the ID matches a row, yet the split comes back as a default one.
    CustomSplitSession::Insert(Split(9, {{0, 0, 1, 1}, {1, 0, 1, 1}}));
    const struct
    {
        View::SplitType splitType;
        unsigned int customSplitId;
        CustomSplitStruct read;
    } cases[] = {
        {View::CUSTOM_SPLIT, 9, Split(9, {{0, 0, 1, 1}, {1, 0, 1, 1}})},
        {View::CUSTOM_SPLIT, 8, CustomSplitStruct()}, // no such row
        {View::SPLIT_9, 9, CustomSplitStruct()},
    };
    for (const auto& c : cases)
    {
        // Frees ID 1 for this case's view. In the first pass there is no such row, and removing it
        // must not disturb anything.
        ViewSession::Remove(1);
        // Only the ID is filled in. The two positions expected in the first case can therefore
        // come only from the CustomSplit row, not from the struct handed to Insert.
        CustomSplitStruct named;
        named.uiID = c.customSplitId;
        ViewSession::Insert(ViewStruct(1, "v", View::USER_VIEW, c.splitType, {}, named));
        const auto views = All();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].customSplit, c.read) << c.splitType << " " << c.customSplitId;
    }
    ViewSession::Remove(1);
    EXPECT_TRUE(All().empty());
    CustomSplitStruct left;
    CustomSplitSession::Query(left, 9);
    EXPECT_EQ(left.uiID, 9u) << "removing a view leaves its custom split";
}

TEST_F(ViewSessionTest, EachUpdateWritesItsColumn)
{
    ViewSession::Insert(ViewStruct(1, "v", View::USER_VIEW, View::SPLIT_1, {1}, CustomSplitStruct()));
    ViewSession::Insert(ViewStruct(2, "other", View::USER_VIEW, View::SPLIT_1, {1}, CustomSplitStruct()));
    // Both rows start with the same settings except for ID and name, so an update that ignored its
    // ID would change this one too.
    const auto otherBefore = StoredRow("ViewInfo", 2);

    ViewSession::UpdateViewType(View::DEFAULT_VIEW, 1);
    ViewSession::UpdateSplitType(View::CUSTOM_SPLIT, 1);
    ViewSession::UpdateCustomSplitID(4, 1);
    ViewSession::UpdateCameraIDs({kNone, 5}, 1);
    ViewSession::UpdateName("renamed", 1);
    auto stored = StoredRow("ViewInfo", 1);
    EXPECT_EQ(stored.at("ViewType"), "0");
    EXPECT_EQ(stored.at("SplitType"), "200");
    EXPECT_EQ(stored.at("CustomSplitID"), "4");
    EXPECT_EQ(stored.at("CameraIDs"), "-1,5");
    EXPECT_EQ(stored.at("Name"), "renamed");
    // Clearing the reference goes through the same unsigned-to-signed change as the camera IDs:
    // 4294967295 is stored as -1.
    ViewSession::UpdateCustomSplitID(kNone, 1);
    EXPECT_EQ(StoredRow("ViewInfo", 1).at("CustomSplitID"), "-1");
    EXPECT_EQ(StoredRow("ViewInfo", 2), otherBefore);
}

TEST_F(ViewSessionTest, NamesAreStoredAsTheirFirst64BytesWithoutSplittingACharacter)
{
    // The text is 63 + 2 = 65 bytes long. A plain cut at 64 would leave the first byte of the
    // two-byte character behind, so the whole character goes and 63 bytes remain.
    const std::string accented = std::string(63, 'a') + "\xC3\xA9"; // the 64th byte is inside "é"
    const struct
    {
        std::string name;
        std::string stored;
    } cases[] = {
        {std::string(70, 'v'), std::string(64, 'v')},
        {accented, std::string(63, 'a')},
        {std::string(64, '\''), std::string(64, '\'')},
    };
    // Insert and UpdateName both have to cut the name. The first case goes through Insert here,
    // and the loop sends every case through UpdateName. The 64 quotes must survive whole, so the
    // limit counts the bytes of the name itself.
    ViewSession::Insert(ViewStruct(1, cases[0].name, View::USER_VIEW, View::SPLIT_1, {}, CustomSplitStruct()));
    EXPECT_EQ(StoredRow("ViewInfo", 1).at("Name"), cases[0].stored);
    for (const auto& c : cases)
    {
        ViewSession::UpdateName(c.name, 1);
        EXPECT_EQ(All().at(0).strName, c.stored);
    }
}

TEST_F(ViewSessionTest, CustomSplitsRoundTripTheirGridPositions)
{
    const auto three = Split(1, {{0, 0, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}});
    CustomSplitSession::Insert(three);
    CustomSplitSession::Insert(Split(2, {}));
    EXPECT_EQ(StoredRow("CustomSplit", 1).at("GridPositions"), "0,0,2,2;2,0,1,1;2,1,1,1");
    EXPECT_EQ(StoredRow("CustomSplit", 2).at("GridPositions"), "");

    CustomSplitStruct one;
    CustomSplitSession::Query(one, 1);
    EXPECT_EQ(one, three);
    // Query leaves the struct as it was when no row has the ID, so a caller can't tell a missing
    // row from the result unless it knows what it passed in.
    CustomSplitStruct untouched = Split(7, {{1, 1, 1, 1}});
    CustomSplitSession::Query(untouched, 8);
    EXPECT_EQ(untouched, Split(7, {{1, 1, 1, 1}}));

    // Takes the row from no positions to one, with a negative number in it, and changes a stretch
    // value as well; Update has to write the whole split.
    auto changed = Split(2, {{-1, 5, 6, 7}});
    changed.iRowStretch = 9;
    CustomSplitSession::Update(changed);
    std::vector<CustomSplitStruct> all(1);
    CustomSplitSession::Query(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], three);
    EXPECT_EQ(all[2], changed);

    CustomSplitSession::Remove(1);
    EXPECT_EQ(CustomSplitSession::QueryMaxID(), 2u);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(ViewSessionTest, StoredGridTextsReadWholePositionsOnly)
{
    // Each piece between semicolons needs at least four numbers. In "1,2,3,4,5" the fifth is
    // ignored, and "x" gives no position at all, whereas in a camera list it would give a 0.
    const struct
    {
        const char* stored;
        std::vector<GridPosition> read;
    } cases[] = {
        {"1,2,3,4,5", {{1, 2, 3, 4}}},
        {"1,2,3;4,5,6,7", {{4, 5, 6, 7}}}, // a piece too short for a window is skipped
        {";;0,0,1,1;", {{0, 0, 1, 1}}},
        {"x", {}},
    };
    CustomSplitSession::Insert(Split(1, {}));
    for (const auto& c : cases)
    {
        Execute(std::string("UPDATE CustomSplit SET GridPositions = '") + c.stored + "'");
        CustomSplitStruct split;
        CustomSplitSession::Query(split, 1);
        EXPECT_EQ(split.vecGridPositions, c.read) << '"' << c.stored << '"';
    }
}

TEST_F(ViewSessionTest, AFailedReadAppendsNothingAndIsReported)
{
    ViewSession::Insert(ViewStruct());
    Execute("DROP TABLE ViewInfo");
    Execute("DROP TABLE CustomSplit");
    // Clears what was logged so far, so the count at the end covers just the reads below.
    m_log.Clear();

    // Both failed calls must leave the 3 in place; a caller that ignored the result would
    // otherwise go on with an ID that was never read.
    unsigned int maxId = 3;
    EXPECT_FALSE(ViewSession::QueryMaxID(maxId));
    EXPECT_FALSE(CustomSplitSession::QueryMaxID(maxId));
    EXPECT_EQ(maxId, 3u);
    std::vector<ViewStruct> views(1);
    ViewSession::Query(views);
    EXPECT_EQ(views.size(), 1u);
    // Three reads fail, the two QueryMaxID calls and the view query, and each leaves one fatal
    // entry.
    EXPECT_EQ(Fatal().size(), 3u);
}
} // namespace
