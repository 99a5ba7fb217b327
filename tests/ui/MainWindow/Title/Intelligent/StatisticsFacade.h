#pragma once
// The UI data controller the statistics search managers look their cameras up in, over the groups of a group tree
// test, and its end.

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/resources/GroupMgr.h"

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QVector>

#include <gtest/gtest.h>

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
} // namespace tessel::test
