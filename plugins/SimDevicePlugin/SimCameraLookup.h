#pragma once
// The running client's camera of a name ("<channel>_<device>"), looked up in its camera groups: the demo's alarm
// sources raise alarms on cameras named in the site file, and the client walks wait for those cameras.

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/UiDataRole.h>

#include <QtCore/QModelIndex>
#include <QtCore/QString>

#include <cstddef>
#include <vector>

namespace SimDevice
{
// Null while the client has no camera of that name in its groups.
inline tessel::ICamera* FindCameraNamed(const QString& name)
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
} // namespace SimDevice
