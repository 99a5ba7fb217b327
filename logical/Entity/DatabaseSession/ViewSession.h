#pragma once
// Table ViewInfo of the "Entity" database: one row per saved view.

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/ViewDefine.h"

#include <string>
#include <vector>

namespace tessel
{
// A view as a value. CameraIDs holds one camera ID per window, 4294967295 for an empty window, stored as text
// ("7,12,-1,-1"); the custom split is read with the view only for split type CUSTOM_SPLIT.
struct ViewStruct
{
    ViewStruct() = default;
    ViewStruct(unsigned int id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
               const std::vector<unsigned int>& cameraIds, const CustomSplitStruct& split);

    unsigned int uiID = static_cast<unsigned int>(-1);
    std::string strName;
    View::ViewType eViewType = View::DEFAULT_VIEW;
    View::SplitType eSplitType = View::SPLIT_1;
    std::vector<unsigned int> vecCameraIDs = std::vector<unsigned int>(64, static_cast<unsigned int>(-1));
    CustomSplitStruct customSplit;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them. Names are stored as their first 64 bytes, never cut inside a character.
class ViewSession
{
public:
    ViewSession() = delete;

    // Appends every view, the camera list as stored (an empty text gives an empty list).
    static void Query(std::vector<ViewStruct>& views);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // CustomSplitID takes the ID of the record's custom split; the CustomSplit row is not written here.
    static void Insert(const ViewStruct& view);
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateViewType(View::ViewType viewType, unsigned int id);
    static void UpdateSplitType(View::SplitType splitType, unsigned int id);
    // 4294967295 for none.
    static void UpdateCustomSplitID(unsigned int customSplitId, unsigned int id);
    static void UpdateCameraIDs(const std::vector<unsigned int>& cameraIds, unsigned int id);
    // The view's CustomSplit row stays.
    static void Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
