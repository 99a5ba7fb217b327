#include "controller/Plugin/CameraDelegate.h"

#include "logical/Entity/Camera.h"

namespace tessel
{
template class CDeviceElementDelegate<ICamera, CCamera>;
template class CCameraDelegateBase<ICamera, CCamera>;

CCameraDelegate::CCameraDelegate(const Tamber::CScopedRefptr<CCamera>& node) : CCameraDelegateBase(node) {}

CCameraDelegate::~CCameraDelegate() = default;
} // namespace tessel
