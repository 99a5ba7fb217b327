// The group cycle, the sound and the voice talk of a live view.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"

#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>

#include <gmock/gmock.h>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LiveViewCycleTest : public CLiveViewWorldTest
{
protected:
    // Cameras 81 to 83 of channels 1 to 3, in group 9 "Yard" unless `grouped` is false.
    void AddCycleCameras(bool grouped = true)
    {
        for (unsigned int id = 81; id <= 83; ++id)
        {
            CLiveViewCamera& camera = AddCamera(id, "Cycle " + std::to_string(id), static_cast<int>(id - 80));
            if (grouped)
            {
                camera.m_record.uiGroupID = 9;
                camera.m_record.strGroupName = "Yard";
            }
        }
    }

    std::vector<int> CycleStates(const QSignalSpy& spy) const
    {
        std::vector<int> states;
        for (const QList<QVariant>& arguments : spy)
        {
            states.push_back(arguments.at(0).value<CLiveViewController::CycleState>());
        }
        return states;
    }

    std::vector<unsigned int> Queue(CLiveViewController& controller) const
    {
        std::vector<ICamera*> cameras;
        controller.m_pCycle->GetICameraQue(cameras);
        std::vector<unsigned int> ids;
        for (ICamera* camera : cameras)
        {
            ids.push_back(camera != nullptr ? camera->GetCameraID() : 0xFFFFFFFF);
        }
        return ids;
    }
};

TEST_F(LiveViewCycleTest, ACycleRunsPausesResumesAndStopsWithItsStatesAndLogs)
{
    AddCycleCameras();
    CLiveViewController& controller = Controller();
    QSignalSpy states(&controller, &CLiveViewController::SignalUpdateCycleState);

    ASSERT_TRUE(controller.StartCycle({81, 82, 83}, Pendra::CBasePreview::STREAM_SUB, 5));
    EXPECT_THAT(CycleStates(states), ElementsAre(1));
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("202, 9"));
    EXPECT_TRUE(controller.IsStreamInCycle(82));
    EXPECT_EQ(controller.m_pPreview->GetPreviewCamera()->GetCameraID(), 81u);
    EXPECT_THAT(Calls("CBasePreview::StartPreview"), ElementsAre("81, 1")) << "no stream mapping in a cycle";

    EXPECT_TRUE(controller.PauseCycle());
    EXPECT_TRUE(controller.PauseCycle());
    controller.StopCycle();
    EXPECT_THAT(CycleStates(states), ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(LogTypes(), ElementsAre(202, 203, 208, 207));
    EXPECT_FALSE(controller.PauseCycle());
    EXPECT_FALSE(controller.IsStreamInCycle(82));
}

TEST_F(LiveViewCycleTest, RemovingTheLastCameraStopsTheCycle)
{
    AddCycleCameras();
    CLiveViewController& controller = Controller();
    QSignalSpy states(&controller, &CLiveViewController::SignalUpdateCycleState);
    ASSERT_TRUE(controller.StartCycle({81, 82}, Pendra::CBasePreview::STREAM_MAIN, 5));

    controller.RemoveStream(81);
    EXPECT_TRUE(controller.m_pCycle->IsCycle());
    EXPECT_THAT(Queue(controller), ElementsAre(82u));
    controller.RemoveStream(82);
    EXPECT_FALSE(controller.m_pCycle->IsCycle());
    EXPECT_THAT(CycleStates(states), ElementsAre(1, 0));
    EXPECT_THAT(LogTypes(), ElementsAre(202, 207));
}

TEST_F(LiveViewCycleTest, ACycleWithoutGroupsEmitsItsStatesButWritesNoLogs)
{
    AddCycleCameras(false);
    CLiveViewController& controller = Controller();
    QSignalSpy states(&controller, &CLiveViewController::SignalUpdateCycleState);
    ASSERT_TRUE(controller.StartCycle({81, 82, 83}, Pendra::CBasePreview::STREAM_MAIN, 5));
    EXPECT_TRUE(controller.PauseCycle());
    controller.StopLiveView();
    EXPECT_THAT(CycleStates(states), ElementsAre(1, 2, 0));
    EXPECT_THAT(LogTypes(), IsEmpty());
}

TEST_F(LiveViewCycleTest, ACycleShowsOnlyCamerasThePreviewRightAllows)
{
    AddCycleCameras();
    m_users.Refuse(1, 82);
    CLiveViewController& controller = Controller();

    ASSERT_TRUE(controller.StartCycle({81, 82, 77, 83}, Pendra::CBasePreview::STREAM_MAIN, 5));
    EXPECT_THAT(Queue(controller), ElementsAre(81u, 0xFFFFFFFFu, 83u)) << "an unknown ID stays as a gap";
    EXPECT_FALSE(controller.InsertStream(82, 0));
    EXPECT_FALSE(controller.TemporaryPreview(82, Pendra::CBasePreview::STREAM_MAIN));
    EXPECT_TRUE(controller.InsertStream(81, 3));
    controller.StopCycle();

    m_users.Refuse(1);
    EXPECT_FALSE(controller.StartCycle({81, 83}, Pendra::CBasePreview::STREAM_MAIN, 5));
    EXPECT_FALSE(controller.m_pCycle->IsCycle());
}

TEST_F(LiveViewCycleTest, ACycleTimeBelowOneSecondIsRefusedAndWhatRunsGoesOn)
{
    AddCycleCameras();
    CLiveViewController& controller = Controller();
    QSignalSpy states(&controller, &CLiveViewController::SignalUpdateCycleState);
    ASSERT_TRUE(controller.StartLiveView(83, Pendra::CBasePreview::STREAM_MAIN));
    Journal::Clear();
    for (const int seconds : {0, -1, -5})
    {
        SCOPED_TRACE(seconds);
        EXPECT_FALSE(controller.StartCycle({81, 82}, Pendra::CBasePreview::STREAM_MAIN, seconds));
        EXPECT_FALSE(controller.m_pCycle->IsCycle());
        ASSERT_TRUE(controller.m_pPreview->IsPreview());
        EXPECT_EQ(controller.m_pPreview->GetPreviewCamera()->GetCameraID(), 83u);
    }
    EXPECT_EQ(states.count(), 0);
    EXPECT_THAT(LogTypes(), IsEmpty());

    ASSERT_TRUE(controller.StartCycle({81, 82}, Pendra::CBasePreview::STREAM_MAIN, 1));
    EXPECT_EQ(controller.m_pCycle->findChild<QTimer*>()->interval(), 1000);
    EXPECT_THAT(LogTypes(), ElementsAre(201, 202));
}

TEST_F(LiveViewCycleTest, StartingAPreviewEndsNothingButAPreviewAndACycleEndsThePreview)
{
    AddCycleCameras();
    CLiveViewController& controller = Controller();
    ASSERT_TRUE(controller.StartLiveView(83, Pendra::CBasePreview::STREAM_MAIN));
    Journal::Clear();
    ASSERT_TRUE(controller.StartCycle({81, 82}, Pendra::CBasePreview::STREAM_MAIN, 5));
    EXPECT_THAT(LogTypes(), ElementsAre(201, 202));
    EXPECT_EQ(controller.m_pPreview->GetPreviewCamera()->GetCameraID(), 81u);
}

TEST_F(LiveViewCycleTest, StartingAPreviewOrACycleEndsARunningCycleAlsoWhileItShowsNothing)
{
    AddCycleCameras();
    AddCamera(84, "Gate", 4);
    CLiveViewController& controller = Controller();
    QSignalSpy states(&controller, &CLiveViewController::SignalUpdateCycleState);

    // Removing the camera shown stops its preview; the cycle goes on with the others at its next step.
    ASSERT_TRUE(controller.StartCycle({81, 82, 83}, Pendra::CBasePreview::STREAM_MAIN, 5));
    controller.RemoveStream(81);
    ASSERT_FALSE(controller.m_pPreview->IsPreview());
    ASSERT_TRUE(controller.m_pCycle->IsCycle());
    ASSERT_TRUE(controller.StartLiveView(84, Pendra::CBasePreview::STREAM_MAIN));
    EXPECT_FALSE(controller.m_pCycle->IsCycle()) << "the cycle would replace the preview at its next step";
    EXPECT_EQ(controller.m_pPreview->GetPreviewCamera()->GetCameraID(), 84u);
    EXPECT_THAT(CycleStates(states), ElementsAre(1, 0));
    EXPECT_THAT(LogTypes(), ElementsAre(202, 207, 200));
    controller.StopLiveView();
    Journal::Clear();
    states.clear();

    ASSERT_TRUE(controller.StartCycle({82, 83}, Pendra::CBasePreview::STREAM_MAIN, 5));
    controller.RemoveStream(82);
    ASSERT_TRUE(controller.StartCycle({81, 83}, Pendra::CBasePreview::STREAM_MAIN, 5));
    EXPECT_THAT(CycleStates(states), ElementsAre(1, 0, 1));
    EXPECT_THAT(LogTypes(), ElementsAre(202, 207, 202));
    EXPECT_THAT(Queue(controller), ElementsAre(81u, 83u));
}

class LiveViewTalkTest : public LiveViewCycleTest
{
protected:
    void SetUp() override
    {
        LiveViewCycleTest::SetUp();
        m_pCamera = &AddCamera(91, "Door", 1);
        ASSERT_TRUE(Controller().StartLiveView(91, Pendra::CBasePreview::STREAM_MAIN));
        Journal::Clear();
    }

    ICamera* m_pCamera = nullptr;
};

TEST_F(LiveViewTalkTest, OneKindOfTalkRunsOnACameraAndChoosingItAgainEndsIt)
{
    CLiveViewController& controller = Controller();
    QSignalSpy talk(&controller, &CLiveViewController::SignalUpdateVoiceTalkState);
    ASSERT_TRUE(m_pFacade->StartVoiceTalk(m_pCamera, nullptr, std::string(), false));

    ASSERT_TRUE(controller.VoiceTalkCtrl(true));
    EXPECT_TRUE(m_pFacade->IsCameraVoiceTalk(m_pCamera, true));
    EXPECT_FALSE(m_pFacade->IsCameraVoiceTalk(m_pCamera, false));
    ASSERT_TRUE(controller.VoiceTalkCtrl(true));
    EXPECT_FALSE(controller.IsVoiceTalk());

    EXPECT_THAT(Calls("StartVoiceTalk"), ElementsAre("91, 0", "91, 1"));
    EXPECT_THAT(Calls("StopVoiceTalk"), ElementsAre("91, 0", "91, 1"));
    EXPECT_THAT(Calls("CheckRight"), ElementsAre("10, 91, 1"));
    ASSERT_EQ(talk.count(), 4);
    EXPECT_EQ(talk.at(2).at(0).toBool(), true);
    EXPECT_EQ(talk.at(3).at(0).toBool(), false);
}

TEST_F(LiveViewTalkTest, ARefusedTalkRightLeavesTheOtherTalkStopped)
{
    CLiveViewController& controller = Controller();
    ASSERT_TRUE(m_pFacade->StartVoiceTalk(m_pCamera, nullptr, std::string(), false));
    m_users.Refuse(10, 91);

    EXPECT_FALSE(controller.VoiceTalkCtrl(true));
    EXPECT_FALSE(m_pFacade->IsVoiceTalk());
    EXPECT_THAT(Calls("StartVoiceTalk"), ElementsAre("91, 0"));
}

TEST_F(LiveViewTalkTest, StoppingOrRemovingThePreviewEndsItsTalkAndATalkElsewhereChangesNothing)
{
    CLiveViewController& controller = Controller();
    CLiveViewCamera& other = AddCamera(92, "Hall", 2);
    QSignalSpy talk(&controller, &CLiveViewController::SignalUpdateVoiceTalkState);
    ASSERT_TRUE(m_pFacade->StartVoiceTalk(&other, nullptr, std::string(), true));
    EXPECT_EQ(talk.count(), 0);

    ASSERT_TRUE(controller.VoiceTalkCtrl(false));
    controller.StopLiveView();
    EXPECT_FALSE(m_pFacade->IsCameraVoiceTalk(m_pCamera, false));
    EXPECT_TRUE(m_pFacade->IsCameraVoiceTalk(&other, true));

    ASSERT_TRUE(controller.StartLiveView(91, Pendra::CBasePreview::STREAM_MAIN));
    ASSERT_TRUE(controller.VoiceTalkCtrl(true));
    Journal::Clear();
    controller.RemoveStream(91);
    EXPECT_FALSE(m_pFacade->IsCameraVoiceTalk(m_pCamera, true));
    EXPECT_FALSE(controller.m_pPreview->IsPreview());
    EXPECT_THAT(LogTypes(), IsEmpty()) << "a removal writes no stop log";
}

TEST_F(LiveViewTalkTest, OnlyTalkStatesOfThePreviewedCameraArePassedOn)
{
    CLiveViewController& controller = Controller();
    AddCamera(92, "Hall", 2);
    QSignalSpy talk(&controller, &CLiveViewController::SignalUpdateVoiceTalkState);
    struct Case
    {
        unsigned int cameraId;
        bool deviceTalk;
        bool talking;
        bool passedOn;
    };
    const Case cases[] = {{91, true, true, true},   {91, false, false, true}, {92, true, true, false},
                          {92, false, true, false}, {0xFFFFFFFF, true, true, false}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.cameraId << (test.deviceTalk ? " device" : " IP"));
        talk.clear();
        if (test.deviceTalk)
        {
            emit m_pFacade->SignalCameraVoiceTalkStateChanged(test.cameraId, test.talking);
        }
        else
        {
            emit m_pFacade->SignalIPCameraVoiceTalkStateChanged(test.cameraId, test.talking);
        }
        ASSERT_EQ(talk.count(), test.passedOn ? 1 : 0);
        if (test.passedOn)
        {
            EXPECT_EQ(talk.at(0).at(0).toBool(), test.talking);
        }
    }

    // Nothing previewed: nothing is passed on.
    controller.StopLiveView();
    talk.clear();
    emit m_pFacade->SignalCameraVoiceTalkStateChanged(91, true);
    emit m_pFacade->SignalIPCameraVoiceTalkStateChanged(91, true);
    EXPECT_EQ(talk.count(), 0);
}

TEST_F(LiveViewTalkTest, SoundOpensOnceAndAFailureIsTold)
{
    CLiveViewController& controller = Controller();
    ASSERT_TRUE(controller.OpenSound());
    ASSERT_TRUE(controller.OpenSound());
    EXPECT_EQ(Calls("CBasePreview::OpenSound").size(), 1u);

    ASSERT_TRUE(controller.m_pPreview->CloseSound());
    PendraSim::SetFailure(PendraSim::Operation::OpenSound, 36);
    VistrelSim::Reset();
    EXPECT_FALSE(controller.OpenSound());
    ASSERT_EQ(VistrelSim::Notices().size(), 1u);
    EXPECT_EQ(VistrelSim::Notices()[0].text, QStringLiteral("Open sound failed."));
    controller.StopLiveView();
    EXPECT_FALSE(controller.OpenSound());
}
} // namespace
