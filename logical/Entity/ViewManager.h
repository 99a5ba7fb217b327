#pragma once

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/View.h"
#include "logical/Entity/ViewDefine.h"
#include "logical/Entity/ViewManagerObserver.h"

#include <Tamber/RunnableMethod.h>
#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
// Every saved view of the client, in ascending ID order, kept in tables ViewInfo and CustomSplit. One per
// process (Tamber::CSingleton<CViewManager>::Instance). A new view's camera list is padded to 64 entries.
// Notifications go to the notification thread.
class CViewManager
{
public:
    using ViewRef = Tamber::CScopedRefptr<CView>;

    // Loads the views once; makes the four default views only when the table is readable and empty.
    void InitManager();
    void UninitManager();

    // A user view. Null when a non-empty camera list does not have one entry per window, and with error 1
    // when the tables give no new ID.
    ViewRef CreateView(const std::string& name, View::SplitType splitType, const std::vector<unsigned int>& cameraIDs);
    // With split type 200 the custom split gives the window count and gets a row of its own.
    ViewRef CreateView(const std::string& name, View::SplitType splitType, const std::vector<unsigned int>& cameraIDs,
                       const CustomSplitStruct& customSplit);
    // The creation itself, for any view type and without checking the camera list; null with error 1 when
    // the tables give no new ID.
    ViewRef CreateViewWithoutLock(const std::string& name, View::ViewType viewType, View::SplitType splitType,
                                  const std::vector<unsigned int>& cameraIDs);
    ViewRef CreateViewWithoutLock(const std::string& name, View::ViewType viewType, View::SplitType splitType,
                                  const std::vector<unsigned int>& cameraIDs, const CustomSplitStruct& customSplit);
    // False for an unknown ID or a default view. The view's CustomSplit row stays.
    bool DeleteView(unsigned int viewID);

    bool GetAllViews(std::vector<ViewRef>& views) const;
    bool GetAllDefaultViews(std::vector<ViewRef>& views) const;
    bool GetAllCustomViews(std::vector<ViewRef>& views) const;
    // Empties the camera's first window in every view.
    bool RemoveCameraID(unsigned int cameraID);
    ViewRef FindViewByID(unsigned int viewID) const;
    // The view offset places away in ascending ID order, wrapping round at both ends.
    ViewRef FindViewOffset(unsigned int viewID, int offset) const;

    bool RegisterObserver(IViewManagerObserver* observer);
    bool AsyncUnregisterObserver(IViewManagerObserver* observer);
    bool SyncUnregisterObserver(IViewManagerObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IViewManagerObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const IViewManagerObserver::Param& param);

private:
    friend class Tamber::CSingleton<CViewManager>;

    CViewManager();
    ~CViewManager();
    CViewManager(const CViewManager&) = delete;
    CViewManager& operator=(const CViewManager&) = delete;

    // customSplit null: the view has none.
    ViewRef Create(const std::string& name, View::ViewType viewType, View::SplitType splitType,
                   const std::vector<unsigned int>& cameraIDs, const CustomSplitStruct* customSplit);
    void GetViews(std::vector<ViewRef>& views, bool defaults, bool users) const;

    std::map<unsigned int, ViewRef> m_mapViews;
    // Guards the map, and keeps the largest-ID read and the new row together.
    mutable std::mutex m_mutex;
    Tamber::CScopedRunnableMethodFactory<CViewManager> m_factory{this};
    CObserverableWrap<IViewManagerObserver> m_observers;
};
} // namespace tessel
