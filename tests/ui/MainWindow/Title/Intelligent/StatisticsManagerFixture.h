#pragma once
// The fixtures of the statistics search manager tests: one simulated device, logged in, and the manager with the
// cancel of its wait dialog; over it, seventeen channels with the analysis on each, the "Hall" group with a camera
// per channel and the "Yard" group whose camera shares the first channel, and the UI data controller on demand.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFacade.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "controller/Plugin/GroupManagerDeletage.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace tessel::test
{
// One simulated device of the channels given, logged in as the tree's device, and the manager, with the cancel of
// its wait dialog. The groups and their cameras are the case's own.
template <class SearchManager> class CStatisticsDeviceTest : public CGroupTreeTest
{
public:
    CStatisticsDeviceTest(const char* address, unsigned short port, const char* capabilities, int channels,
                          const char* password = "demo-secret")
        : m_address(address), m_port(port), m_capabilities(capabilities), m_channels(channels), m_password(password)
    {
    }

protected:
    void SetUp() override
    {
        // The manager looks at its pool every 500 ms; the cases wait for the searches, not for the step.
        OxelGUIToolkitSim::SetLongestWait(20);
        CGroupTreeTest::SetUp();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        m_login = LoginCameraDevice(m_address, m_port, m_channels, m_password);
        ASSERT_GE(m_login, 0);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(m_address, m_port, m_capabilities));
        m_norv.Device("dev-guid")->stRecord.iUserID = m_login;
    }

    void TearDown() override
    {
        m_manager.reset();
        StopStatisticsFacade();
        CGroupTreeTest::TearDown();
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    // Runs search while the cancel of the wait dialog is clicked once the pool's controllers have all opened a
    // session; true when it was clicked.
    bool SearchAndCancelOnceThePoolIsFull(const std::function<void()>& search)
    {
        bool cancelled = false;
        QTimer press;
        QObject::connect(&press, &QTimer::timeout,
                         [&]
                         {
                             auto* wait =
                                 qobject_cast<OxelGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget());
                             if (wait != nullptr && !cancelled &&
                                 CountCalls("DAXO_StartRemoteConfig") >= SearchManager::kMaxControllers)
                             {
                                 cancelled = true;
                                 wait->GetCancelBtn()->click();
                             }
                         });
        press.start(20);
        search();
        press.stop();
        return cancelled;
    }

    // Waits until no controller of the manager searches.
    bool WaitForAnIdlePool()
    {
        return WaitFor(
            [this]
            {
                QCoreApplication::processEvents();
                for (const auto* controller : m_manager->GetControllers())
                {
                    if (controller->IsSearching())
                    {
                        return false;
                    }
                }
                return true;
            });
    }

    CGroupManagerDeletage m_delegate;
    int m_login = -1;
    std::unique_ptr<SearchManager> m_manager = std::make_unique<SearchManager>();

    const char* m_address;
    unsigned short m_port;

private:
    const char* m_capabilities;
    int m_channels;
    const char* m_password;
};

// The device's seventeen channels with the analysis on each; the "Hall" group with a camera per channel and the
// "Yard" group whose camera shares the first channel; the UI data controller over them on demand.
template <class SearchManager> class CStatisticsManagerTest : public CStatisticsDeviceTest<SearchManager>
{
    using Base = CStatisticsDeviceTest<SearchManager>;

public:
    using GroupRef = CGroupTreeTest::GroupRef;
    using CameraRef = CGroupTreeTest::CameraRef;

    // Turns the analysis of a simulated channel on or off.
    using ChannelSwitch = void (*)(const std::string& address, unsigned short port, int channel, bool on);

    static constexpr int kChannels = 17;

    // With emptyGroup an "Empty" group without cameras follows the yard.
    CStatisticsManagerTest(const char* address, unsigned short port, const char* capabilities, ChannelSwitch analysis,
                           bool emptyGroup)
        : Base(address, port, capabilities, kChannels), m_analysis(analysis), m_bEmptyGroup(emptyGroup)
    {
    }

protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure())
        {
            return;
        }
        for (int number = 1; number <= kChannels; ++number)
        {
            m_analysis(this->m_address, this->m_port, number, true);
        }
        m_hall = this->NewGroup("Hall");
        m_yard = this->NewGroup("Yard");
        if (m_bEmptyGroup)
        {
            m_empty = this->NewGroup("Empty");
        }
        for (int number = 1; number <= kChannels; ++number)
        {
            this->AddChannel("ch" + std::to_string(number), number)->stRecord.bOnline = true;
            CameraRef camera = this->Create(m_hall, "ch" + std::to_string(number));
            ASSERT_TRUE(camera);
            m_cameras.append(camera->ToStruct());
        }
        // The yard sees the first channel too, as a camera of its own.
        CameraRef shared = this->Create(m_yard, "ch1");
        ASSERT_TRUE(shared);
        m_shared = shared->ToStruct();
        this->DrainNotifications();
        Journal::Clear();
    }

    // The UI data controller over the groups, and the UI group manager over its encoding group model.
    void StartFacade() { StartStatisticsFacade(this->m_delegate, m_hall->GetID(), kChannels); }

    // How many of the results are of the camera.
    template <class Result> static int ResultsOf(const QVector<Result>& results, unsigned int cameraID)
    {
        return static_cast<int>(std::count_if(results.begin(), results.end(),
                                              [cameraID](const Result& result)
                                              { return result.uiCameraID == cameraID; }));
    }

    // Every camera of the hall has one result.
    template <class Result> void ExpectOneResultPerCamera(const QVector<Result>& results) const
    {
        for (const CameraStruct& camera : m_cameras)
        {
            EXPECT_EQ(ResultsOf(results, camera.uiCameraID), 1);
        }
    }

    GroupRef m_hall;
    GroupRef m_yard;
    GroupRef m_empty;
    QVector<CameraStruct> m_cameras;
    CameraStruct m_shared;

private:
    ChannelSwitch m_analysis;
    bool m_bEmptyGroup;
};
} // namespace tessel::test
