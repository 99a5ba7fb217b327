#pragma once

#include "controller/Plugin/CameraDelegateBase.h"

namespace tessel
{
class CCamera;

extern template class CDeviceElementDelegate<ICamera, CCamera>;
extern template class CCameraDelegateBase<ICamera, CCamera>;

// Holds one reference on its camera, so the camera outlives its deletion for as long as this copy lives
// and keeps answering from the invalidated node (its stored values, device defaults).
class CCameraDelegate : public CCameraDelegateBase<ICamera, CCamera>
{
public:
    explicit CCameraDelegate(const Tamber::CScopedRefptr<CCamera>& node);
    ~CCameraDelegate() override;
};
} // namespace tessel
