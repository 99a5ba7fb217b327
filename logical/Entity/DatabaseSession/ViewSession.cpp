#include "logical/Entity/DatabaseSession/ViewSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>
#include <Tamber/StringUtil.h>

#include <utility>

namespace tessel
{
namespace
{
// Width of Name in the table.
const std::size_t kNameWidth = 64;

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

// The library's bounded copy cuts at a character boundary.
std::string StoredName(const std::string& name)
{
    return Tamber::StringUtil::StringReplace(name, kNameWidth, "", "");
}

std::string CameraIDsText(const std::vector<unsigned int>& cameraIds)
{
    std::vector<int> numbers;
    numbers.reserve(cameraIds.size());
    for (const unsigned int cameraId : cameraIds)
    {
        numbers.push_back(AsColumn(cameraId));
    }
    std::string text;
    JoinIntVector(text, numbers, ',');
    return text;
}

std::vector<unsigned int> CameraIDsOf(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitStdString(pieces, text, ',');
    std::vector<unsigned int> cameraIds;
    cameraIds.reserve(pieces.size());
    for (const std::string& piece : pieces)
    {
        cameraIds.push_back(StdStringToUInt(piece));
    }
    return cameraIds;
}
} // namespace

ViewStruct::ViewStruct(unsigned int id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
                       const std::vector<unsigned int>& cameraIds, const CustomSplitStruct& split)
    : uiID(id), strName(name), eViewType(viewType), eSplitType(splitType), vecCameraIDs(cameraIds), customSplit(split)
{
}

void ViewSession::Query(std::vector<ViewStruct>& views)
{
    std::vector<std::pair<ViewStruct, unsigned int>> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM ViewInfo", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          ViewStruct view;
                                          view.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          view.strName = row.GetString(1);
                                          view.eViewType = static_cast<View::ViewType>(row.GetInt(2));
                                          view.eSplitType = static_cast<View::SplitType>(row.GetInt(3));
                                          view.vecCameraIDs = CameraIDsOf(row.GetString(4));
                                          const unsigned int customSplitId =
                                              view.eSplitType == View::CUSTOM_SPLIT
                                                  ? static_cast<unsigned int>(row.GetInt(5))
                                                  : static_cast<unsigned int>(-1);
                                          read.emplace_back(view, customSplitId);
                                      });
    if (!ok)
    {
        return;
    }
    for (auto& [view, customSplitId] : read)
    {
        if (view.eSplitType == View::CUSTOM_SPLIT)
        {
            CustomSplitSession::Query(view.customSplit, customSplitId);
        }
        views.push_back(std::move(view));
    }
}

unsigned int ViewSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ViewSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ViewInfo", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void ViewSession::Insert(const ViewStruct& view)
{
    Conn().Execute("INSERT INTO ViewInfo (ID, Name, ViewType, SplitType, CameraIDs, CustomSplitID) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(view.uiID), StoredName(view.strName), static_cast<int>(view.eViewType),
                    static_cast<int>(view.eSplitType), CameraIDsText(view.vecCameraIDs),
                    AsColumn(view.customSplit.uiID)});
}

void ViewSession::UpdateName(const std::string& name, unsigned int id)
{
    Conn().Execute("UPDATE ViewInfo SET Name = ? WHERE ID = ?", {StoredName(name), AsColumn(id)});
}

void ViewSession::UpdateViewType(View::ViewType viewType, unsigned int id)
{
    Conn().Execute("UPDATE ViewInfo SET ViewType = ? WHERE ID = ?", {static_cast<int>(viewType), AsColumn(id)});
}

void ViewSession::UpdateSplitType(View::SplitType splitType, unsigned int id)
{
    Conn().Execute("UPDATE ViewInfo SET SplitType = ? WHERE ID = ?", {static_cast<int>(splitType), AsColumn(id)});
}

void ViewSession::UpdateCustomSplitID(unsigned int customSplitId, unsigned int id)
{
    Conn().Execute("UPDATE ViewInfo SET CustomSplitID = ? WHERE ID = ?", {AsColumn(customSplitId), AsColumn(id)});
}

void ViewSession::UpdateCameraIDs(const std::vector<unsigned int>& cameraIds, unsigned int id)
{
    Conn().Execute("UPDATE ViewInfo SET CameraIDs = ? WHERE ID = ?", {CameraIDsText(cameraIds), AsColumn(id)});
}

void ViewSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ViewInfo WHERE ID = ?", {AsColumn(id)});
}

bool ViewSession::Begin()
{
    return Conn().Begin();
}

bool ViewSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
