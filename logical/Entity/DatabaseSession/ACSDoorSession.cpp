#include "logical/Entity/DatabaseSession/ACSDoorSession.h"

#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

// Widths of the text columns.
const std::size_t kGuidWidth = sizeof(ACSDoorInfo::szDeviceGUID) - 1;
const std::size_t kNameWidth = sizeof(ACSDoorInfo::szName) - 1;

ACSDoorInfo ReadRow(const Quarro::CSQLite3Recordset& row)
{
    ACSDoorInfo element;
    element.uiID = static_cast<ID>(row.GetInt(0));
    StdStringToFixedText(element.szDoorGUID, row.GetString(1));
    element.iDeviceID = row.GetInt(2);
    StdStringToFixedText(element.szDeviceGUID, row.GetString(3));
    StdStringToFixedText(element.szName, row.GetString(4));
    element.iDoorNo = row.GetInt(5);
    return element;
}
} // namespace

void ACSDoorSession::Query(std::vector<ACSDoorInfo>& rows, const std::string& deviceGuid)
{
    Append(rows, "SELECT * FROM ACSDoor WHERE DeviceGUID = ?", {CutToWidth(deviceGuid, kGuidWidth)}, ReadRow);
}

void ACSDoorSession::Insert(const ACSDoorInfo& element)
{
    Conn().Execute("INSERT INTO ACSDoor (ID, DeviceID, DoorGUID, DeviceGUID, Name, DoorNo) VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(element.uiID), element.iDeviceID, FixedTextToStdString(element.szDoorGUID),
                    FixedTextToStdString(element.szDeviceGUID), FixedTextToStdString(element.szName), element.iDoorNo});
}

void ACSDoorSession::UpdateDeviceInfo(const std::string& name, const std::string& guid)
{
    Conn().Execute("UPDATE ACSDoor SET Name = ? WHERE DoorGUID = ?",
                   {CutToWidth(name, kNameWidth), CutToWidth(guid, kGuidWidth)});
}

void ACSDoorSession::Remove(const std::string& guid)
{
    Conn().Execute("DELETE FROM ACSDoor WHERE DoorGUID = ?", {CutToWidth(guid, kGuidWidth)});
}

unsigned int ACSDoorSession::QueryMaxID()
{
    return ACSSessionUtil::QueryMaxID("ACSDoor");
}

bool ACSDoorSession::QueryMaxID(unsigned int& maxId)
{
    return ACSSessionUtil::QueryMaxID("ACSDoor", maxId);
}

bool ACSDoorSession::Begin()
{
    return Conn().Begin();
}

bool ACSDoorSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
