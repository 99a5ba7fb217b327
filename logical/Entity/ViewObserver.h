#pragma once

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/ViewDefine.h"
#include <PluginAPI/Entity/BaseObserver.h>

#include <string>
#include <vector>

namespace tessel
{
// Observers of one view, always called on the notification thread.
class IViewObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        NAME_CHANGED = 0,
        SPLIT_CHANGED = 1,
        CAMERAS_CHANGED = 2
    };

    struct Param
    {
        unsigned int uiViewID = 0xFFFFFFFF;
        int iType = -1;
        std::string strName;
        View::SplitType eSplitType = View::SPLIT_1;
        // One entry per window of the view after the change.
        std::vector<unsigned int> vecCameraIDs;
        CustomSplitStruct customSplit;
    };

    virtual void UpdateViewState(const Param& param) = 0;
    virtual ~IViewObserver() = default;
};
} // namespace tessel
