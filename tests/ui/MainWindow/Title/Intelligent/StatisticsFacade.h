#pragma once
// The UI data controller the statistics search managers look their cameras up in, over the groups of a group tree
// test, and its end; a camera that leaves it while a search runs.

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/resources/GroupMgr.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include <DaxoSDK/Sim.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <gtest/gtest.h>

#include <functional>
#include <future>

namespace tessel::test
{
// Starts the controller and waits until the UI group manager's encoding model holds the group's cameras.
inline void StartStatisticsFacade(CGroupManagerDeletage& delegate, unsigned int groupID, int cameras)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    facade->InitController(nullptr, nullptr, nullptr, &delegate);
    Vistrel::CLogicModel* model = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            QVector<ICamera*> listed;
            model->GetAllCamerasByAreaID(listed, groupID);
            return listed.size() == cameras;
        }));
}

inline void StopStatisticsFacade()
{
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->UninitController();
        delete facade;
    }
}

// Runs search while every session of the script's command on the login holds in its first fetch. Once `held`
// sessions have opened, remove takes a camera away; the sessions answer when the UI data controller no longer knows
// the camera, whose copy it then frees. True when remove ran.
template <class Search>
bool SearchWhileACameraGoes(int loginID, unsigned int command, DaxoSim::NextConfigScript script, int held,
                            unsigned int cameraID, const std::function<bool()>& remove, Search&& search)
{
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    CScopeGuard open([&gate] { gate.set_value(); });
    script.onFetch = [opened](std::size_t) { opened.wait(); };
    DaxoSim::ScriptNextRemoteConfig(loginID, command, script);
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    bool removed = false;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout,
                     [&]
                     {
                         if (!removed && CountCalls("DAXO_StartRemoteConfig") == held)
                         {
                             removed = true;
                             EXPECT_TRUE(remove());
                         }
                         else if (removed && facade->GetICameraByID(cameraID) == nullptr)
                         {
                             step.stop();
                             open.Undo();
                         }
                     });
    step.start(20);
    search();
    step.stop();
    open.Undo();
    return removed;
}
} // namespace tessel::test
