#include "logical/Entity/DatabaseSession/ACSDoorSession.h"

#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

// Widths of the text columns.
const std::size_t kGuidWidth = sizeof(ACSDoorInfo::szDeviceGUID) - 1;
const std::size_t kNameWidth = sizeof(ACSDoorInfo::szName) - 1;
} // namespace

void ACSDoorSession::Query(std::vector<ACSDoorInfo>& rows, const std::string& deviceGuid)
{
    std::vector<ACSDoorInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM ACSDoor WHERE DeviceGUID = ?", {CutToWidth(deviceGuid, kGuidWidth)},
                          [&read](const Quarro::CSQLite3Recordset& row)
                          {
                              ACSDoorInfo element;
                              element.uiID = static_cast<ID>(row.GetInt(0));
                              StdStringToFixedText(element.szDoorGUID, row.GetString(1));
                              element.iDeviceID = row.GetInt(2);
                              StdStringToFixedText(element.szDeviceGUID, row.GetString(3));
                              StdStringToFixedText(element.szName, row.GetString(4));
                              element.iDoorNo = row.GetInt(5);
                              read.push_back(element);
                          });
    if (ok)
    {
        rows.insert(rows.end(), read.begin(), read.end());
    }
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
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ACSDoorSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ACSDoor", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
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
