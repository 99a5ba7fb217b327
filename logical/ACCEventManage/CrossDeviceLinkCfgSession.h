#pragma once
// Table "CrossDeviceLinkCfg" of the "Entity" database, one statement per operation, every value bound.

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"

#include <string>
#include <vector>

namespace Quarro
{
class CSQLite3Recordset;
}

namespace TESSEL
{
// The rule of the row the record set stands on, columns read by name.
void SetStructData(CrossDeviceLinkCfgStruct& rule, const Quarro::CSQLite3Recordset& row);

class CrossDeviceLinkCfgSession
{
public:
    CrossDeviceLinkCfgSession() = delete;

    // Appends, ascending by source host; true when the query ran.
    static bool QueryAllLink(std::vector<CrossDeviceLinkCfgStruct>& out);
    // The first row with that ID; out stays as it was when there is none. True when the query ran.
    static bool QueryLinkById(const std::string& id, CrossDeviceLinkCfgStruct& out);
    // Rows whose source or target host is the host; true when the query ran and found one.
    static bool QueryLinkBySourceHostId(const std::string& host, std::vector<CrossDeviceLinkCfgStruct>& out);
    static bool QueryLinkByCardNo(std::vector<CrossDeviceLinkCfgStruct>& out, const std::string& cardNo);
    static bool AddLink(const CrossDeviceLinkCfgStruct& rule);
    static bool ModifyLink(const CrossDeviceLinkCfgStruct& rule);
    static bool DeleteLinkById(const std::string& id);
    // False with the stored rule's ID when one has the same source and target host; true otherwise, failure too.
    static bool CheckUnique(std::string& existingId, const CrossDeviceLinkCfgStruct& rule);
    // 200 when the table cannot be counted.
    static int GetLinkCount();
    // 50 when the rows cannot be counted.
    static int GetLinkCount(const std::string& host);
};
} // namespace TESSEL
