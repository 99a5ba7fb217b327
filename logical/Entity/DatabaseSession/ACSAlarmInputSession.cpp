#include "logical/Entity/DatabaseSession/ACSAlarmInputSession.h"

#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

// Widths of the text columns.
const std::size_t kGuidWidth = sizeof(ACSAlarmInputInfo::szDeviceGUID) - 1;
const std::size_t kNameWidth = sizeof(ACSAlarmInputInfo::szName) - 1;

ACSAlarmInputInfo ReadRow(const Quarro::CSQLite3Recordset& row)
{
    ACSAlarmInputInfo element;
    element.uiID = static_cast<ID>(row.GetInt(0));
    StdStringToFixedText(element.szAlarmInputGUID, row.GetString(1));
    element.iDeviceID = row.GetInt(2);
    StdStringToFixedText(element.szDeviceGUID, row.GetString(3));
    StdStringToFixedText(element.szName, row.GetString(4));
    element.iAlarmInputNo = row.GetInt(5);
    element.bZoneInput = row.GetInt(6) != 0;
    return element;
}
} // namespace

void ACSAlarmInputSession::Query(std::vector<ACSAlarmInputInfo>& rows, const std::string& deviceGuid)
{
    Append(rows, "SELECT * FROM ACSAlarmInput WHERE DeviceGUID = ?", {CutToWidth(deviceGuid, kGuidWidth)}, ReadRow);
}

void ACSAlarmInputSession::Insert(const ACSAlarmInputInfo& element)
{
    Conn().Execute("INSERT INTO ACSAlarmInput (ID, DeviceID, AlarmInputGUID, DeviceGUID, Name, AlarmInputNo, "
                   "ZoneInput) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(element.uiID), element.iDeviceID, FixedTextToStdString(element.szAlarmInputGUID),
                    FixedTextToStdString(element.szDeviceGUID), FixedTextToStdString(element.szName),
                    element.iAlarmInputNo, AsColumn(element.bZoneInput)});
}

void ACSAlarmInputSession::UpdateDeviceInfo(const std::string& name, const std::string& guid)
{
    Conn().Execute("UPDATE ACSAlarmInput SET Name = ? WHERE AlarmInputGUID = ?",
                   {CutToWidth(name, kNameWidth), CutToWidth(guid, kGuidWidth)});
}

void ACSAlarmInputSession::Remove(const std::string& guid)
{
    Conn().Execute("DELETE FROM ACSAlarmInput WHERE AlarmInputGUID = ?", {CutToWidth(guid, kGuidWidth)});
}

unsigned int ACSAlarmInputSession::QueryMaxID()
{
    return ACSSessionUtil::QueryMaxID("ACSAlarmInput");
}

bool ACSAlarmInputSession::QueryMaxID(unsigned int& maxId)
{
    return ACSSessionUtil::QueryMaxID("ACSAlarmInput", maxId);
}

bool ACSAlarmInputSession::Begin()
{
    return Conn().Begin();
}

bool ACSAlarmInputSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
