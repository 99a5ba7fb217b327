#pragma once
// For the client walks: whether the running client has logged in the demo device of a camera. The devices log in
// while the client starts; a walk that needs one waits for this rather than for a number of ticks.

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/UiDataRole.h>

#include <QtCore/QModelIndex>
#include <QtCore/QString>

#include <cstddef>
#include <vector>

namespace tessel::test::DemoCameraLogin
{
// The camera of that name ("<channel>_<device>") in the client's camera groups, or null while it has none.
inline tessel::ICamera* FindCamera(const QString& name)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    Vistrel::CLogicModel* model = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (model == nullptr)
    {
        return nullptr;
    }
    std::vector<QModelIndex> pending;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        pending.push_back(model->index(row, 0));
    }
    for (std::size_t i = 0; i < pending.size(); ++i)
    {
        const QModelIndex index = pending[i];
        if (index.data(Vistrel::ElementIDRole).isValid())
        {
            tessel::ICamera* camera = model->FindCameraByCameraIndex(index);
            if (camera != nullptr && QString::fromStdString(camera->GetCameraName()) == name)
            {
                return camera;
            }
        }
        for (int child = 0; child < model->rowCount(index); ++child)
        {
            pending.push_back(model->index(child, 0, index));
        }
    }
    return nullptr;
}

// The camera is online in the client and its device's login is open and armed: its searches, live view and
// alarms reach the client.
inline bool LoggedIn(const QString& camera)
{
    tessel::ICamera* found = FindCamera(camera);
    return found != nullptr && found->IsOnline() && DaxoSim::IsArmed(found->GetUserID());
}
} // namespace tessel::test::DemoCameraLogin
