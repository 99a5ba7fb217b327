// Streams a test takes away and gives back, and the shapes a preview was last given to draw.

#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/support/ScopeGuard.h"

#include <Medrion/MedrionDefine.h>
#include <Pendra/PreviewICamera.h>

#include <QWidget>

#include <gmock/gmock.h>

#include <thread>

namespace
{
using tessel::test::CPreviewStates;
using tessel::test::CScopeGuard;
using ::testing::ElementsAre;

class PreviewLinkTest : public tessel::test::CPendraWorldTest
{
public:
    void SetUp() override
    {
        CPendraWorldTest::SetUp();
        m_lobby = AddCamera(11, "Lobby", kPTZAddress, 1);
        m_display.resize(320, 240);
    }

    tessel::ICamera* m_lobby = nullptr;
    QWidget m_display;
};

TEST_F(PreviewLinkTest, ALostStreamReportsItsStateAndTheReturnOnItsOwnThread)
{
    // Each lost state gets a fresh preview and observer, so the indexes below start from 0 both
    // times.
    for (const int lostState : {7, 8})
    {
        Pendra::CPreviewICamera preview;
        CPreviewStates states;
        ASSERT_TRUE(preview.RegisterObserver(&states));
        CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
        // Declared last and so run first: if an ASSERT fails while the stream is lost, the stream
        // is given back before the observer is unregistered.
        CScopeGuard regain([&] { PendraSim::RegainStream(11); });
        ASSERT_TRUE(preview.SetParam(m_lobby));
        ASSERT_TRUE(
            preview.StartPreview(reinterpret_cast<void*>(m_display.winId()), Pendra::CBasePreview::STREAM_MAIN));
        ASSERT_TRUE(states.WaitForState(0));

        PendraSim::LoseStream(11, lostState);
        // Waiting after each step keeps loss and return apart, so the order compared below is
        // fixed.
        ASSERT_TRUE(states.WaitForState(lostState));
        PendraSim::RegainStream(11);
        ASSERT_TRUE(states.WaitForState(6));
        preview.StopPreview();

        EXPECT_THAT(states.States(), ElementsAre(0, lostState, 6, 1)) << lostState;
        // Entry 0 is the start, 1 the loss, 2 the return and 3 the stop. Only the loss and the
        // return are checked for their thread.
        const Pendra::CPreviewObserver::Param lost = states.Params()[1];
        EXPECT_EQ(lost.errorModule, 1);
        EXPECT_EQ(lost.errorCode, static_cast<int>(PendraSim::kErrorConnect));
        EXPECT_EQ(lost.cameraID, 11u);
        EXPECT_NE(states.Threads()[1], std::this_thread::get_id());
        EXPECT_NE(states.Threads()[2], std::this_thread::get_id());
    }
}

// The preview here has no camera and no stream; handing over shapes needs neither. The counter
// starts at 0 because the fixture resets the simulator before each test.
TEST_F(PreviewLinkTest, TheLastShapesHandedToAnyPreviewAreKept)
{
    EXPECT_TRUE(PendraSim::LastRegion().empty());
    EXPECT_EQ(PendraSim::RegionCalls(), 0);
    Pendra::CPreviewICamera preview;
    Medrion::Sharp line;
    line.iType = 4;
    line.iColor = 0x00FF00;
    line.vecPoints = {{10, 20}, {200, 120}};
    ASSERT_TRUE(preview.SetRegion({line}, 0));
    std::vector<Medrion::Sharp> kept = PendraSim::LastRegion();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].iType, 4);
    EXPECT_EQ(kept[0].vecPoints[1].x, 200);
    // An empty list is a call like any other: it replaces the kept line and brings the count to 2.
    ASSERT_TRUE(preview.SetRegion({}, 0));
    EXPECT_TRUE(PendraSim::LastRegion().empty());
    EXPECT_EQ(PendraSim::RegionCalls(), 2);
}
} // namespace
