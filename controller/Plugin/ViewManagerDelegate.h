#pragma once

#include "controller/Plugin/IViewManager.h"

namespace tessel
{
// Forwards to the view manager singleton; no state.
class CViewManagerDelegate : public IViewManager
{
public:
    unsigned int CreateView(const std::string& name, View::SplitType split,
                            const std::vector<unsigned int>& cameraIDs) override;
    unsigned int CreateView(const std::string& name, View::SplitType split, const std::vector<unsigned int>& cameraIDs,
                            const CustomSplitStruct& customSplit) override;
    bool DeleteView(unsigned int viewID) override;
    bool GetAllViews(std::vector<ViewStruct>& views) override;
    bool GetAllDefaultViews(std::vector<ViewStruct>& views) const override;
    bool GetAllCustomViews(std::vector<ViewStruct>& views) const override;
    bool RemoveCameraID(unsigned int cameraID) override;
    IView* CreateViewCopy(unsigned int viewID) const override;
    bool CreateAllViewCopys(std::vector<IView*>& views) override;
    bool CreateAllDefaultViewCopys(std::vector<IView*>& views) const override;
    bool CreateAllCustomViewCopys(std::vector<IView*>& views) const override;
    bool DestroyViewCopy(IView* view) const override;
    bool RegisterObserver(IViewManagerObserver* observer) override;
    bool AsyncUnregisterObserver(IViewManagerObserver* observer) override;
    bool SyncUnregisterObserver(IViewManagerObserver* observer) override;
};
} // namespace tessel
