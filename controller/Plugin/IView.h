#pragma once

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/ViewDefine.h"

#include <string>
#include <vector>

namespace tessel
{
class IViewObserver;

// One saved view as plug-ins see it. Plug-ins built apart rely on this slot order.
class IView
{
public:
    virtual ~IView() = default;
    virtual unsigned int GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool IsDefaultView() const = 0;
    virtual View::SplitType GetSplitType() const = 0;
    virtual bool GetCameraIDs(std::vector<unsigned int>& cameraIDs) const = 0;
    virtual CustomSplitStruct GetCustomSplit() const = 0;
    virtual ViewStruct ToStruct() const = 0;
    virtual bool IsCameraIn(unsigned int cameraID) const = 0;
    virtual bool SetName(const std::string& name) = 0;
    virtual bool SetSplitType(View::SplitType split) = 0;
    virtual bool SetCameraIDs(const std::vector<unsigned int>& cameraIDs) = 0;
    virtual bool SetCustomSplit(const CustomSplitStruct& customSplit) = 0;
    virtual bool RegisterObserver(IViewObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IViewObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IViewObserver* observer) = 0;
};
} // namespace tessel
