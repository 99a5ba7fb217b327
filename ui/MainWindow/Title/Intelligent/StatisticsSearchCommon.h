#pragma once
// What the statistics search managers share: the wait dialog's animation and step, the encoding group model, the
// devices to log in for cameras and groups, and the pool of search controllers with the waits on it.

#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace Vistrel
{
class CLogicModel;
}

namespace tessel
{
class ICamera;
}

namespace Tessel
{
namespace StatisticsSearch
{
extern const char kLoadingAnimation[];
constexpr int kWaitStepMs = 500;

// The encoding group model; null before the groups are loaded.
Vistrel::CLogicModel* GroupModel();

// The device GUIDs of the cameras that have one, in camera order.
std::vector<std::string> DeviceGuids(const QVector<tessel::CameraStruct>& cameras);

// Hands every camera of the groups to add, group by group in model order, and collects the GUIDs of their devices;
// false without the group model.
bool ForEachCameraOfGroups(const QVector<unsigned int>& groupIDs,
                           const std::function<void(unsigned int groupID, const tessel::ICamera& camera)>& add,
                           std::vector<std::string>& guids);

// Waits in steps while the flag holds: the hand-out of the searches runs on the GUI thread meanwhile.
void WaitWhile(const std::atomic<bool>& flag);

// The first idle controller of the pool, else a new one from make while the pool is below the limit; null when
// every one of a full pool is searching.
template <class Controller, class Make>
Controller* IdleOrNewController(QVector<Controller*>& pool, int limit, Make&& make)
{
    for (Controller* controller : pool)
    {
        if (!controller->IsSearching())
        {
            return controller;
        }
    }
    if (pool.size() >= limit)
    {
        return nullptr;
    }
    Controller* controller = make();
    pool.append(controller);
    return controller;
}

// The controller of the pool that reported success for the camera: the sender when it holds that camera, else the
// first idle one that does. With a camera listed twice, another controller of the pool may still search it or have
// failed on it, and holds no result.
template <class Controller>
Controller* SucceededController(const QVector<Controller*>& pool, QObject* sender, unsigned int cameraID)
{
    auto* origin = qobject_cast<Controller*>(sender);
    if (origin != nullptr && pool.contains(origin) && origin->GetCameraStruct().uiCameraID == cameraID)
    {
        return origin;
    }
    for (Controller* controller : pool)
    {
        if (controller->GetCameraStruct().uiCameraID == cameraID && !controller->IsSearching())
        {
            return controller;
        }
    }
    return nullptr;
}

// The controllers a success report is matched against: the one that sent it when it is of the pool, else the pool in
// order. With a camera searched more than once, an earlier controller of it may have failed and hold no records.
template <class Controller> QVector<Controller*> ReportingControllers(const QVector<Controller*>& pool, QObject* sender)
{
    auto* origin = qobject_cast<Controller*>(sender);
    if (origin != nullptr && pool.contains(origin))
    {
        return {origin};
    }
    return pool;
}

// Waits for the controller to finish; a cancel interrupts it.
template <class Controller> void WaitForController(Controller& controller, const std::atomic<bool>& cancel)
{
    while (controller.IsSearching())
    {
        if (cancel)
        {
            controller.Interrupt();
            return;
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
    }
}

// Waits for every controller of the pool in turn, then clears the cancel.
template <class Controller> void WaitForPool(const QVector<Controller*>& pool, std::atomic<bool>& cancel)
{
    for (Controller* controller : pool)
    {
        WaitForController(*controller, cancel);
    }
    cancel = false;
}
} // namespace StatisticsSearch
} // namespace Tessel
