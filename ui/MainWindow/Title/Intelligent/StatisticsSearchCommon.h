#pragma once
// What the statistics search managers share: the wait dialog's animation and step, the encoding group model, the
// devices to log in for cameras and groups, and the pool of search controllers with the waits on it.

#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/DeviceLoginWaitManager.h>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

class QWidget;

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

// The camera of the UI data controller with the ID; null without the controller or when the camera has gone.
const tessel::ICamera* CameraOfFacade(unsigned int cameraID);

// The camera of the heat map camera model with the ID; null without the model or when the camera has gone.
const tessel::ICamera* CameraOfHeatMapModel(unsigned int cameraID);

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

// Runs the manager's wait task behind the modal wait dialog with the text; the dialog's cancel calls the manager's
// OnCancelSearch slot. Returns when the dialog has closed.
template <class Manager>
void RunBehindWait(Manager* manager, void (Manager::*task)(), QWidget* parent, const QString& text)
{
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        manager, task, SLOT(OnCancelSearch()), parent, QString::fromLatin1(kLoadingAnimation), text);
}

// The wait task of a search, on a thread of the global pool: waits for the logins, raises handingOut and has the
// searches handed out on the GUI thread by loginFinished (whose slot clears handingOut when done), then waits for the
// pool.
template <class Controller, class LoginFinished>
void WaitForLoginsAndPool(Vistrel::CDeviceLoginWaitManager& waiter, std::atomic<bool>& handingOut,
                          LoginFinished&& loginFinished, const QVector<Controller*>& pool, std::atomic<bool>& cancel)
{
    waiter.EmptyWaiteFunctionForMultiDevice();
    handingOut = true;
    loginFinished();
    WaitWhile(handingOut);
    WaitForPool(pool, cancel);
}

// A finished controller of a full pool to reuse: the first that holds no records, else the last one whose records
// were merged (merged tells), taken after a wait step; with stepFirst the wait step comes before either. Null once
// cancelled.
template <class Controller, class HoldsNoRecords, class Merged>
Controller* WaitForReusableController(const QVector<Controller*>& pool, const std::atomic<bool>& cancel,
                                      HoldsNoRecords&& holdsNoRecords, Merged&& merged, bool stepFirst)
{
    for (;;)
    {
        if (cancel)
        {
            return nullptr;
        }
        Controller* empty = nullptr;
        Controller* candidate = nullptr;
        for (Controller* controller : pool)
        {
            if (controller->IsSearching())
            {
                continue;
            }
            if (holdsNoRecords(*controller))
            {
                empty = controller;
                break;
            }
            if (merged(*controller))
            {
                candidate = controller;
            }
        }
        if (empty != nullptr && !stepFirst)
        {
            return empty;
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
        if (empty != nullptr)
        {
            return empty;
        }
        if (candidate != nullptr)
        {
            return candidate;
        }
    }
}

// Waits in steps for a finished controller of the pool whose camera answered tells by its ID; null once cancelled.
template <class Controller, class Answered>
Controller* WaitForAnsweredController(const QVector<Controller*>& pool, const std::atomic<bool>& cancel,
                                      Answered&& answered)
{
    while (!cancel)
    {
        for (Controller* controller : pool)
        {
            if (!controller->IsSearching() && answered(controller->GetCameraStruct().uiCameraID))
            {
                return controller;
            }
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
    }
    return nullptr;
}

// Whether a held result has the keys of a finished controller under the search type (1 camera, 2 group and camera,
// 3 begin time, 4 begin time and camera).
template <class Result, class Controller> bool SameKeys(int type, const Result& result, const Controller& controller)
{
    const unsigned int cameraID = controller.GetCameraStruct().uiCameraID;
    switch (type)
    {
    case 1:
        return result.uiCameraID == cameraID;
    case 2:
        return result.uiCameraID == cameraID && static_cast<unsigned int>(result.uiGroupID) == controller.GetGroupID();
    case 3:
        return result.llBeginTime == controller.GetBeginTime();
    case 4:
        return result.llBeginTime == controller.GetBeginTime() && result.uiCameraID == cameraID;
    default:
        return false;
    }
}

// Whether a new result repeats a held one: by begin time and camera for one camera or group over several periods,
// by group and camera for groups over one period.
template <class Result> bool RepeatsResult(int type, const Result& held, const Result& result)
{
    switch (type)
    {
    case 3:
    case 4:
        return held.llBeginTime == result.llBeginTime && held.uiCameraID == result.uiCameraID;
    case 2:
        return held.uiGroupID == result.uiGroupID && held.uiCameraID == result.uiCameraID;
    default:
        return false;
    }
}

// Merges a success of the camera into the results: the first of the reporting controllers (ReportingControllers)
// that holds the camera and has finished gives its result by resultOf, unless repeats tells that it repeats a held
// one, when the next is tried.
template <class Controller, class Result, class ResultOf, class Repeats>
void MergeSuccess(const QVector<Controller*>& pool, QObject* sender, unsigned int cameraID, QVector<Result>& results,
                  ResultOf&& resultOf, Repeats&& repeats)
{
    for (Controller* controller : ReportingControllers(pool, sender))
    {
        if (controller->GetCameraStruct().uiCameraID != cameraID || controller->IsSearching())
        {
            continue;
        }
        const Result result = resultOf(*controller, cameraID);
        if (std::any_of(results.begin(), results.end(), [&](const Result& held) { return repeats(held, result); }))
        {
            continue;
        }
        results.append(result);
        return;
    }
}

// Hands every camera of the request to a controller, period by period: the camera found by find (null when it has
// gone), a free controller from idle, else one from reuse once the pool is full, and the search started by start.
// The waits of reuse run the event loop: the camera is looked up again after them. False when reuse gave none (the
// search was cancelled).
template <class Entry, class CameraID, class Find, class Idle, class Reuse, class Start>
bool HandOutSearches(const QVector<long>& begins, const QVector<long>& ends, const QVector<Entry>& entries,
                     CameraID&& cameraID, Find&& find, Idle&& idle, Reuse&& reuse, Start&& start)
{
    for (int period = 0; period < begins.size() && period < ends.size(); ++period)
    {
        for (const Entry& entry : entries)
        {
            const tessel::ICamera* camera = find(cameraID(entry));
            if (camera == nullptr)
            {
                continue;
            }
            auto* controller = idle();
            if (controller == nullptr)
            {
                controller = reuse();
                if (controller == nullptr)
                {
                    return false;
                }
                camera = find(cameraID(entry));
                if (camera == nullptr)
                {
                    continue;
                }
            }
            start(*controller, camera, begins.at(period), ends.at(period), entry);
        }
    }
    return true;
}
// Hands the cameras of a heat map request, over its one period, to the pool: by idle, else by reuse once it is full.
// The cameras are those of the heat map camera model, looked up again after every wait.
template <class Param, class Idle, class Reuse>
bool HandOutHeatMapSearches(const Param& param, Idle&& idle, Reuse&& reuse)
{
    return HandOutSearches(
        QVector<long>{param.lBegin}, QVector<long>{param.lEnd}, param.vecCameras,
        [](const tessel::CameraStruct& record) { return record.uiCameraID; }, &CameraOfHeatMapModel, idle, reuse,
        [&param](auto& controller, const tessel::ICamera* camera, long begin, long end, const tessel::CameraStruct&)
        { controller.SearchHeatMapData(camera, begin, end, param.nReportType); });
}
} // namespace StatisticsSearch
} // namespace Tessel
