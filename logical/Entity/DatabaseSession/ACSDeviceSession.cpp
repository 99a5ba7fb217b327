#include "logical/Entity/DatabaseSession/ACSDeviceSession.h"

#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

// Widths of the text columns.
const std::size_t kGuidWidth = sizeof(ACSDeviceInfo::szDeviceGUID) - 1;
const std::size_t kTextWidth = sizeof(ACSDeviceInfo::szName) - 1;

// Both values cut to their width and encrypted; false when either cannot be encrypted.
bool EncryptLogin(const std::string& userName, const std::string& password, std::string& storedUserName,
                  std::string& storedPassword)
{
    return Tamber::Encrypt::Base64AndAESEncode(storedUserName, CutToWidth(userName, kTextWidth)) &&
           Tamber::Encrypt::Base64AndAESEncode(storedPassword, CutToWidth(password, kTextWidth));
}

// Rows of earlier versions hold the plain value, which does not decrypt.
template <std::size_t N> void ReadLogin(char (&field)[N], const std::string& stored)
{
    std::string plain;
    StdStringToFixedText(field, Tamber::Encrypt::AESBase64Decode(plain, stored) ? plain : stored);
}

void UpdateLogin(const std::string& userName, const std::string& password, const char* sql,
                 const Quarro::CSQLite3Value& key)
{
    std::string storedUserName;
    std::string storedPassword;
    if (EncryptLogin(userName, password, storedUserName, storedPassword))
    {
        Conn().Execute(sql, {storedUserName, storedPassword, key});
    }
}
} // namespace

void ACSDeviceSession::Query(std::vector<ACSDeviceInfo>& devices)
{
    Append(devices, "SELECT * FROM ACSDevice", {},
           [](const Quarro::CSQLite3Recordset& row)
           {
               ACSDeviceInfo device;
               device.uiID = static_cast<ID>(row.GetInt(0));
               StdStringToFixedText(device.szDeviceGUID, row.GetString(1));
               StdStringToFixedText(device.szName, row.GetString(2));
               StdStringToFixedText(device.szLoginAddress, row.GetString(3));
               device.usLoginPort = static_cast<unsigned short>(row.GetInt(4));
               ReadLogin(device.szUserName, row.GetString(5));
               ReadLogin(device.szUserPwd, row.GetString(6));
               device.iDeviceType = row.GetInt(7);
               StdStringToFixedText(device.szDeviceSN, row.GetString(8));
               return device;
           });
}

void ACSDeviceSession::Insert(const ACSDeviceInfo& device)
{
    std::string storedUserName;
    std::string storedPassword;
    if (!EncryptLogin(FixedTextToStdString(device.szUserName), FixedTextToStdString(device.szUserPwd), storedUserName,
                      storedPassword))
    {
        return;
    }
    Conn().Execute("INSERT INTO ACSDevice (ID, DeviceGUID, Name, LoginAddress, LoginPort, UserName, UserPwd, "
                   "DeviceType, DeviceSN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(device.uiID), FixedTextToStdString(device.szDeviceGUID),
                    FixedTextToStdString(device.szName), FixedTextToStdString(device.szLoginAddress),
                    static_cast<int>(device.usLoginPort), storedUserName, storedPassword, device.iDeviceType,
                    FixedTextToStdString(device.szDeviceSN)});
}

void ACSDeviceSession::UpdateDeviceInfo(const std::string& name, const std::string& serialNumber,
                                        const std::string& deviceGuid)
{
    Conn().Execute(
        "UPDATE ACSDevice SET Name = ?, DeviceSN = ? WHERE DeviceGUID = ?",
        {CutToWidth(name, kTextWidth), CutToWidth(serialNumber, kTextWidth), CutToWidth(deviceGuid, kGuidWidth)});
}

void ACSDeviceSession::UpdateDeviceInfo(const std::string& name, const std::string& serialNumber, unsigned int id)
{
    Conn().Execute("UPDATE ACSDevice SET Name = ?, DeviceSN = ? WHERE ID = ?",
                   {CutToWidth(name, kTextWidth), CutToWidth(serialNumber, kTextWidth), AsColumn(id)});
}

void ACSDeviceSession::UpdateAddress(const std::string& address, unsigned int port, const std::string& deviceGuid)
{
    Conn().Execute("UPDATE ACSDevice SET LoginAddress = ?, LoginPort = ? WHERE DeviceGUID = ?",
                   {CutToWidth(address, kTextWidth), AsColumn(port), CutToWidth(deviceGuid, kGuidWidth)});
}

void ACSDeviceSession::UpdateAddress(const std::string& address, unsigned int port, unsigned int id)
{
    Conn().Execute("UPDATE ACSDevice SET LoginAddress = ?, LoginPort = ? WHERE ID = ?",
                   {CutToWidth(address, kTextWidth), AsColumn(port), AsColumn(id)});
}

void ACSDeviceSession::UpdateLoginInfo(const std::string& userName, const std::string& password,
                                       const std::string& deviceGuid)
{
    UpdateLogin(userName, password, "UPDATE ACSDevice SET UserName = ?, UserPwd = ? WHERE DeviceGUID = ?",
                CutToWidth(deviceGuid, kGuidWidth));
}

void ACSDeviceSession::UpdateLoginInfo(const std::string& userName, const std::string& password, unsigned int id)
{
    UpdateLogin(userName, password, "UPDATE ACSDevice SET UserName = ?, UserPwd = ? WHERE ID = ?", AsColumn(id));
}

void ACSDeviceSession::Remove(const std::string& deviceGuid)
{
    Conn().Execute("DELETE FROM ACSDevice WHERE DeviceGUID = ?", {CutToWidth(deviceGuid, kGuidWidth)});
}

void ACSDeviceSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ACSDevice WHERE ID = ?", {AsColumn(id)});
}

unsigned int ACSDeviceSession::QueryMaxID()
{
    return ACSSessionUtil::QueryMaxID("ACSDevice");
}

bool ACSDeviceSession::QueryMaxID(unsigned int& maxId)
{
    return ACSSessionUtil::QueryMaxID("ACSDevice", maxId);
}

bool ACSDeviceSession::Begin()
{
    return Conn().Begin();
}

bool ACSDeviceSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
