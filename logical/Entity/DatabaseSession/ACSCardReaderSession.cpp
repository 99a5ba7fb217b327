#include "logical/Entity/DatabaseSession/ACSCardReaderSession.h"

#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

// Widths of the text columns.
const std::size_t kGuidWidth = sizeof(ACSCardReaderInfo::szDeviceGUID) - 1;
const std::size_t kNameWidth = sizeof(ACSCardReaderInfo::szName) - 1;

ACSCardReaderInfo ReadRow(const Quarro::CSQLite3Recordset& row)
{
    ACSCardReaderInfo element;
    element.uiID = static_cast<ID>(row.GetInt(0));
    StdStringToFixedText(element.szCardReaderGUID, row.GetString(1));
    element.iDoorID = row.GetInt(2);
    element.iDeviceID = row.GetInt(3);
    StdStringToFixedText(element.szDeviceGUID, row.GetString(4));
    StdStringToFixedText(element.szName, row.GetString(5));
    element.iCardReadNo = row.GetInt(6);
    return element;
}
} // namespace

void ACSCardReaderSession::Query(std::vector<ACSCardReaderInfo>& rows, const std::string& deviceGuid)
{
    Append(rows, "SELECT * FROM ACSCardReader WHERE DeviceGUID = ?", {CutToWidth(deviceGuid, kGuidWidth)}, ReadRow);
}

void ACSCardReaderSession::Insert(const ACSCardReaderInfo& element)
{
    Conn().Execute("INSERT INTO ACSCardReader (ID, DoorID, DeviceID, CardReaderGUID, DeviceGUID, Name, CardReadNo) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(element.uiID), element.iDoorID, element.iDeviceID,
                    FixedTextToStdString(element.szCardReaderGUID), FixedTextToStdString(element.szDeviceGUID),
                    FixedTextToStdString(element.szName), element.iCardReadNo});
}

void ACSCardReaderSession::UpdateDeviceInfo(const std::string& name, const std::string& guid)
{
    Conn().Execute("UPDATE ACSCardReader SET Name = ? WHERE CardReaderGUID = ?",
                   {CutToWidth(name, kNameWidth), CutToWidth(guid, kGuidWidth)});
}

void ACSCardReaderSession::Remove(const std::string& guid)
{
    Conn().Execute("DELETE FROM ACSCardReader WHERE CardReaderGUID = ?", {CutToWidth(guid, kGuidWidth)});
}

unsigned int ACSCardReaderSession::QueryMaxID()
{
    return ACSSessionUtil::QueryMaxID("ACSCardReader");
}

bool ACSCardReaderSession::QueryMaxID(unsigned int& maxId)
{
    return ACSSessionUtil::QueryMaxID("ACSCardReader", maxId);
}

bool ACSCardReaderSession::Begin()
{
    return Conn().Begin();
}

bool ACSCardReaderSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
