#include "plugins/SimDevicePlugin/SimDeviceStore.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";

const char* const kSchema = "CREATE TABLE IF NOT EXISTS SimDevice (ID INTEGER PRIMARY KEY, GUID TEXT UNIQUE NOT NULL, "
                            "Name TEXT, Address TEXT, Port INTEGER, UserName TEXT, Password TEXT, Serial TEXT);"
                            "CREATE TABLE IF NOT EXISTS SimSeed (Applied INTEGER);";

// The password as it is stored; false (logged) when it cannot be encrypted.
bool EncryptPassword(const StoredDevice& device, std::string& encrypted)
{
    if (!Tamber::Encrypt::Base64AndAESEncode(encrypted, device.strPassword))
    {
        TLOG_ERROR(kLogCategory, "Failed to encrypt the password of device %s", device.strGUID.c_str());
        return false;
    }
    return true;
}
} // namespace

CSimDeviceStore::CSimDeviceStore() : m_conn(std::make_unique<Quarro::CSQLite3Conn>()) {}

CSimDeviceStore::~CSimDeviceStore() = default;

bool CSimDeviceStore::Run(const char* what, const std::function<void()>& work)
{
    try
    {
        work();
        return true;
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        TLOG_ERROR(kLogCategory, "%s failed, error code: %d, error message: %s", what, error.GetErrorCode(),
                   error.GetErrorMessage().c_str());
        return false;
    }
}

bool CSimDeviceStore::Open()
{
    return Run("Open EncodeDevice",
               [this]
               {
                   m_conn->Open(Tamber::FileUtil::GetCurExeDirUtf8() + kDatabaseName, false, "");
                   m_conn->Execute(kSchema);
               });
}

void CSimDeviceStore::Close()
{
    m_conn->Close();
}

bool CSimDeviceStore::Load(std::vector<StoredDevice>& devices)
{
    devices.clear();
    return Run("Load devices",
               [this, &devices]
               {
                   Quarro::CSQLite3Recordset rows;
                   m_conn->Execute("SELECT ID, GUID, Name, Address, Port, UserName, Password, Serial FROM SimDevice "
                                   "ORDER BY ID",
                                   rows);
                   for (; !rows.IsEOF(); rows.Next())
                   {
                       StoredDevice device;
                       device.uiID = static_cast<unsigned int>(rows.GetInt(0));
                       device.strGUID = rows.GetString(1);
                       device.strName = rows.GetString(2);
                       device.strAddress = rows.GetString(3);
                       device.usPort = static_cast<unsigned short>(rows.GetInt(4));
                       device.strUserName = rows.GetString(5);
                       device.strSerial = rows.GetString(7);
                       if (!Tamber::Encrypt::AESBase64Decode(device.strPassword, rows.GetString(6)))
                       {
                           TLOG_ERROR(kLogCategory, "Failed to decrypt the password of device %s",
                                      device.strGUID.c_str());
                           continue;
                       }
                       devices.push_back(device);
                   }
               });
}

bool CSimDeviceStore::Insert(StoredDevice& device)
{
    std::string encrypted;
    if (!Tamber::Encrypt::Base64AndAESEncode(encrypted, device.strPassword))
    {
        TLOG_ERROR(kLogCategory, "Failed to encrypt the password of device %s", device.strGUID.c_str());
        return false;
    }
    return Run("Insert device",
               [this, &device, &encrypted]
               {
                   m_conn->Execute("INSERT INTO SimDevice (GUID, Name, Address, Port, UserName, Password, Serial) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                   {device.strGUID, device.strName, device.strAddress, static_cast<int>(device.usPort),
                                    device.strUserName, encrypted, device.strSerial});
                   device.uiID = static_cast<unsigned int>(m_conn->LastInsertRowId());
               });
}

bool CSimDeviceStore::Add(StoredDevice& device)
{
    return Insert(device);
}

bool CSimDeviceStore::Remove(const std::string& guid)
{
    return Run("Remove device", [this, &guid] { m_conn->Execute("DELETE FROM SimDevice WHERE GUID = ?", {guid}); });
}

bool CSimDeviceStore::UpdateLogin(const StoredDevice& device)
{
    std::string encrypted;
    if (!EncryptPassword(device, encrypted))
    {
        return false;
    }
    return Run("Update device login",
               [this, &device, &encrypted]
               {
                   m_conn->Execute("UPDATE SimDevice SET Port = ?, UserName = ?, Password = ? WHERE GUID = ?",
                                   {static_cast<int>(device.usPort), device.strUserName, encrypted, device.strGUID});
               });
}

bool CSimDeviceStore::UpdateDevice(const StoredDevice& device)
{
    std::string encrypted;
    if (!EncryptPassword(device, encrypted))
    {
        return false;
    }
    return Run("Update device",
               [this, &device, &encrypted]
               {
                   m_conn->Execute("UPDATE SimDevice SET Name = ?, Address = ?, Port = ?, UserName = ?, Password = ? "
                                   "WHERE GUID = ?",
                                   {device.strName, device.strAddress, static_cast<int>(device.usPort),
                                    device.strUserName, encrypted, device.strGUID});
               });
}

bool CSimDeviceStore::IsSeeded()
{
    bool seeded = false;
    Run("Read seed marker",
        [this, &seeded]
        {
            Quarro::CSQLite3Recordset rows;
            m_conn->Execute("SELECT COUNT(*) FROM SimSeed", rows);
            seeded = !rows.IsEOF() && rows.GetInt(0) > 0;
        });
    return seeded;
}

bool CSimDeviceStore::ApplySeed(std::vector<StoredDevice>& devices)
{
    if (!m_conn->Begin())
    {
        return false;
    }
    bool stored = true;
    for (StoredDevice& device : devices)
    {
        stored = stored && Insert(device);
    }
    stored = stored && Run("Mark seed", [this] { m_conn->Execute("INSERT INTO SimSeed (Applied) VALUES (?)", {1}); });
    if (!stored)
    {
        m_conn->Rollback();
        return false;
    }
    return m_conn->Commit();
}
} // namespace SimDevice
