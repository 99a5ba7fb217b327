#pragma once

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/ViewDefine.h"

#include <string>
#include <vector>

namespace tessel
{
class IView;
class IViewManagerObserver;

// The saved views as plug-ins see them. Plug-ins built apart rely on this slot order. Every copy handed
// out is the caller's, given back to DestroyViewCopy.
class IViewManager
{
public:
    virtual ~IViewManager() = default;
    // The new view's ID, or 4294967295 on failure.
    virtual unsigned int CreateView(const std::string& name, View::SplitType split,
                                    const std::vector<unsigned int>& cameraIDs) = 0;
    virtual unsigned int CreateView(const std::string& name, View::SplitType split,
                                    const std::vector<unsigned int>& cameraIDs,
                                    const CustomSplitStruct& customSplit) = 0;
    virtual bool DeleteView(unsigned int viewID) = 0;
    virtual bool GetAllViews(std::vector<ViewStruct>& views) = 0;
    virtual bool GetAllDefaultViews(std::vector<ViewStruct>& views) const = 0;
    virtual bool GetAllCustomViews(std::vector<ViewStruct>& views) const = 0;
    virtual bool RemoveCameraID(unsigned int cameraID) = 0;
    virtual IView* CreateViewCopy(unsigned int viewID) const = 0;
    virtual bool CreateAllViewCopys(std::vector<IView*>& views) = 0;
    virtual bool CreateAllDefaultViewCopys(std::vector<IView*>& views) const = 0;
    virtual bool CreateAllCustomViewCopys(std::vector<IView*>& views) const = 0;
    virtual bool DestroyViewCopy(IView* view) const = 0;
    virtual bool RegisterObserver(IViewManagerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IViewManagerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IViewManagerObserver* observer) = 0;
};
} // namespace tessel
