#include "logical/Entity/DatabaseSession/CustomSplitSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

#include <string>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

std::string GridPositionsText(const std::vector<GridPosition>& positions)
{
    std::string text;
    for (const GridPosition& position : positions)
    {
        std::string piece;
        JoinIntVector(piece, std::vector<int>(position.begin(), position.end()), ',');
        if (!text.empty())
        {
            text += ';';
        }
        text += piece;
    }
    return text;
}

// A piece of fewer than four numbers makes no window and is skipped; numbers past the fourth are ignored.
std::vector<GridPosition> GridPositionsOf(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitStdString(pieces, text, ';');
    std::vector<GridPosition> positions;
    for (const std::string& piece : pieces)
    {
        std::vector<int> numbers;
        SplitIntVector(numbers, piece, ',');
        if (numbers.size() >= 4)
        {
            positions.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
        }
    }
    return positions;
}

CustomSplitStruct ReadSplit(const Quarro::CSQLite3Recordset& row)
{
    CustomSplitStruct split;
    split.uiID = static_cast<unsigned int>(row.GetInt(0));
    split.iGridNum = row.GetInt(1);
    split.iRowStretch = row.GetInt(2);
    split.iColumnStretch = row.GetInt(3);
    split.vecGridPositions = GridPositionsOf(row.GetString(4));
    return split;
}
} // namespace

bool operator==(const CustomSplitStruct& left, const CustomSplitStruct& right)
{
    return left.uiID == right.uiID && left.iGridNum == right.iGridNum && left.iRowStretch == right.iRowStretch &&
           left.iColumnStretch == right.iColumnStretch && left.vecGridPositions == right.vecGridPositions;
}

bool operator!=(const CustomSplitStruct& left, const CustomSplitStruct& right)
{
    return !(left == right);
}

void CustomSplitSession::Query(std::vector<CustomSplitStruct>& splits)
{
    std::vector<CustomSplitStruct> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM CustomSplit", {},
                          [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadSplit(row)); });
    if (ok)
    {
        splits.insert(splits.end(), read.begin(), read.end());
    }
}

void CustomSplitSession::Query(CustomSplitStruct& split, unsigned int id)
{
    std::vector<CustomSplitStruct> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM CustomSplit WHERE ID = ?", {AsColumn(id)},
                          [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadSplit(row)); });
    if (ok && !read.empty())
    {
        split = read.front();
    }
}

unsigned int CustomSplitSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool CustomSplitSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM CustomSplit", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void CustomSplitSession::Insert(const CustomSplitStruct& split)
{
    Conn().Execute("INSERT INTO CustomSplit (ID, GridNum, RowStretch, ColumnStretch, GridPositions) "
                   "VALUES (?, ?, ?, ?, ?)",
                   {AsColumn(split.uiID), split.iGridNum, split.iRowStretch, split.iColumnStretch,
                    GridPositionsText(split.vecGridPositions)});
}

void CustomSplitSession::Update(const CustomSplitStruct& split)
{
    Conn().Execute("UPDATE CustomSplit SET GridNum = ?, RowStretch = ?, ColumnStretch = ?, GridPositions = ? "
                   "WHERE ID = ?",
                   {split.iGridNum, split.iRowStretch, split.iColumnStretch, GridPositionsText(split.vecGridPositions),
                    AsColumn(split.uiID)});
}

void CustomSplitSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM CustomSplit WHERE ID = ?", {AsColumn(id)});
}

bool CustomSplitSession::Begin()
{
    return Conn().Begin();
}

bool CustomSplitSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
