#include "controller/Plugin/ViewManagerDelegate.h"

#include "controller/Plugin/ViewDelegate.h"

#include "logical/Entity/View.h"
#include "logical/Entity/ViewManager.h"

#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
using ViewRef = CViewManager::ViewRef;
using ListViews = bool (CViewManager::*)(std::vector<ViewRef>&) const;

constexpr unsigned int kInvalidViewID = 4294967295u;

CViewManager* Manager()
{
    return Tamber::CSingleton<CViewManager>::Instance();
}

// A refused list leaves the caller's vector as it was.
bool Structs(ListViews list, std::vector<ViewStruct>& views)
{
    std::vector<ViewRef> found;
    if (!(Manager()->*list)(found))
    {
        return false;
    }
    views.clear();
    views.reserve(found.size());
    for (const ViewRef& view : found)
    {
        views.push_back(view->ToStruct());
    }
    return true;
}

// The pointers already in the vector stay the caller's.
bool Copies(ListViews list, std::vector<IView*>& views)
{
    std::vector<ViewRef> found;
    if (!(Manager()->*list)(found))
    {
        return false;
    }
    views.clear();
    views.reserve(found.size());
    for (const ViewRef& view : found)
    {
        views.push_back(new CViewDelegate(view));
    }
    return true;
}

unsigned int IDOf(const ViewRef& view)
{
    return view ? view->GetID() : kInvalidViewID;
}
} // namespace

unsigned int CViewManagerDelegate::CreateView(const std::string& name, View::SplitType split,
                                              const std::vector<unsigned int>& cameraIDs)
{
    return IDOf(Manager()->CreateView(name, split, cameraIDs));
}

unsigned int CViewManagerDelegate::CreateView(const std::string& name, View::SplitType split,
                                              const std::vector<unsigned int>& cameraIDs,
                                              const CustomSplitStruct& customSplit)
{
    return IDOf(Manager()->CreateView(name, split, cameraIDs, customSplit));
}

bool CViewManagerDelegate::DeleteView(unsigned int viewID)
{
    return Manager()->DeleteView(viewID);
}

bool CViewManagerDelegate::GetAllViews(std::vector<ViewStruct>& views)
{
    return Structs(&CViewManager::GetAllViews, views);
}

bool CViewManagerDelegate::GetAllDefaultViews(std::vector<ViewStruct>& views) const
{
    return Structs(&CViewManager::GetAllDefaultViews, views);
}

bool CViewManagerDelegate::GetAllCustomViews(std::vector<ViewStruct>& views) const
{
    return Structs(&CViewManager::GetAllCustomViews, views);
}

bool CViewManagerDelegate::RemoveCameraID(unsigned int cameraID)
{
    return Manager()->RemoveCameraID(cameraID);
}

IView* CViewManagerDelegate::CreateViewCopy(unsigned int viewID) const
{
    const ViewRef found = Manager()->FindViewByID(viewID);
    return found ? new CViewDelegate(found) : nullptr;
}

bool CViewManagerDelegate::CreateAllViewCopys(std::vector<IView*>& views)
{
    return Copies(&CViewManager::GetAllViews, views);
}

bool CViewManagerDelegate::CreateAllDefaultViewCopys(std::vector<IView*>& views) const
{
    return Copies(&CViewManager::GetAllDefaultViews, views);
}

bool CViewManagerDelegate::CreateAllCustomViewCopys(std::vector<IView*>& views) const
{
    return Copies(&CViewManager::GetAllCustomViews, views);
}

bool CViewManagerDelegate::DestroyViewCopy(IView* view) const
{
    delete view;
    return true;
}

bool CViewManagerDelegate::RegisterObserver(IViewManagerObserver* observer)
{
    return Manager()->RegisterObserver(observer);
}

bool CViewManagerDelegate::AsyncUnregisterObserver(IViewManagerObserver* observer)
{
    return Manager()->AsyncUnregisterObserver(observer);
}

bool CViewManagerDelegate::SyncUnregisterObserver(IViewManagerObserver* observer)
{
    return Manager()->SyncUnregisterObserver(observer);
}
} // namespace tessel
