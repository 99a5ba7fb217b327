#pragma once

namespace tessel
{
// Handed over by manager plug-ins; told about deletions in registry order.
class IAbstractEventManager
{
public:
    virtual void OnCameraDeleted(unsigned int cameraId) = 0;
    virtual ~IAbstractEventManager() = default;
};
} // namespace tessel
