#pragma once

#include "controller/Plugin/IView.h"

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CView;

// Holds one reference on its view, so the view outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated object.
class CViewDelegate : public IView
{
public:
    explicit CViewDelegate(const Tamber::CScopedRefptr<CView>& view);
    ~CViewDelegate() override;

    unsigned int GetID() const override;
    std::string GetName() const override;
    bool IsDefaultView() const override;
    View::SplitType GetSplitType() const override;
    bool GetCameraIDs(std::vector<unsigned int>& cameraIDs) const override;
    CustomSplitStruct GetCustomSplit() const override;
    ViewStruct ToStruct() const override;
    bool IsCameraIn(unsigned int cameraID) const override;
    bool SetName(const std::string& name) override;
    bool SetSplitType(View::SplitType split) override;
    bool SetCameraIDs(const std::vector<unsigned int>& cameraIDs) override;
    bool SetCustomSplit(const CustomSplitStruct& customSplit) override;
    bool RegisterObserver(IViewObserver* observer) override;
    bool AsyncUnregisterObserver(IViewObserver* observer) override;
    bool SyncUnregisterObserver(IViewObserver* observer) override;

private:
    Tamber::CScopedRefptr<CView> m_pView;
};
} // namespace tessel
