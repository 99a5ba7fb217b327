#pragma once
// The user interface's view of the groups: the UI data controller's encoding group model and its cameras.

#include <vector>

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CLogicModel;
}

class CGroupMgr
{
public:
    CGroupMgr(const CGroupMgr&) = delete;
    CGroupMgr& operator=(const CGroupMgr&) = delete;

    // The cameras of every group, group by group in model order (the list is cleared first); owned by the model.
    void GetAllCamera(std::vector<tessel::ICamera*>& cameras) const;
    void GetAllCameraID(std::vector<unsigned int>& cameraIDs) const;
    // Null before the UI data controller exists.
    Vistrel::CLogicModel* GetEncodeGroupMgrModel() const;

private:
    friend class OxelGUIToolkit::CUiSingleton<CGroupMgr>;
    CGroupMgr() = default;
    ~CGroupMgr() = default;
};
