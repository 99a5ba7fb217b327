#include "plugins/SimDevicePlugin/SimDeviceStore.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <algorithm>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS SimDevice (ID INTEGER PRIMARY KEY, GUID TEXT UNIQUE NOT NULL, "
    "Name TEXT, Address TEXT, Port INTEGER, UserName TEXT, Password TEXT, Serial TEXT);"
    "CREATE TABLE IF NOT EXISTS SimSeed (Applied INTEGER);"
    "CREATE TABLE IF NOT EXISTS SimEventAction (Owner TEXT NOT NULL, EventType INTEGER NOT NULL, "
    "AlarmSound INTEGER, SoundID INTEGER, SendEmail INTEGER, EMap INTEGER, Video INTEGER, TVWall INTEGER, "
    "CameraID INTEGER, Enable INTEGER, PRIMARY KEY (Owner, EventType));"
    "CREATE TABLE IF NOT EXISTS SimZoneAction (Owner TEXT NOT NULL, EventType INTEGER NOT NULL, "
    "AlarmSound INTEGER, SoundID INTEGER, SendEmail INTEGER, EMap INTEGER, Video INTEGER, TVWall INTEGER, "
    "CameraIDs TEXT, PRIMARY KEY (Owner, EventType));"
    "CREATE TABLE IF NOT EXISTS SimLinkedCode (Owner TEXT NOT NULL, Code INTEGER NOT NULL, "
    "PRIMARY KEY (Owner, Code));"
    "CREATE TABLE IF NOT EXISTS SimDeviceRecord (Address TEXT NOT NULL, Port INTEGER NOT NULL, Kind INTEGER NOT NULL, "
    "Command INTEGER NOT NULL, Channel INTEGER NOT NULL, Grp INTEGER NOT NULL, RecordKey BLOB NOT NULL, "
    "Record BLOB NOT NULL, PRIMARY KEY (Address, Port, Kind, Command, Channel, Grp, RecordKey));"
    "CREATE TABLE IF NOT EXISTS SimHostDocument (Host TEXT NOT NULL, Position INTEGER NOT NULL, "
    "Document TEXT NOT NULL, PRIMARY KEY (Host, Position));";

const char* const kOwnerTables[] = {"SimEventAction", "SimZoneAction", "SimLinkedCode"};

std::string Bytes(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<unsigned char> Bytes(const std::string& bytes)
{
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string CameraList(const std::vector<unsigned int>& cameras)
{
    std::string list;
    for (const unsigned int camera : cameras)
    {
        list += (list.empty() ? "" : ",") + std::to_string(camera);
    }
    return list;
}

std::vector<unsigned int> Cameras(const std::string& list)
{
    std::vector<unsigned int> cameras;
    std::size_t from = 0;
    while (from < list.size())
    {
        const std::size_t end = std::min(list.find(',', from), list.size());
        cameras.push_back(static_cast<unsigned int>(std::stoul(list.substr(from, end - from))));
        from = end + 1;
    }
    return cameras;
}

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

CSimDeviceStore::CSimDeviceStore(std::string databaseName)
    : m_strDatabaseName(std::move(databaseName)), m_conn(std::make_unique<Quarro::CSQLite3Conn>())
{
}

CSimDeviceStore::~CSimDeviceStore() = default;

bool CSimDeviceStore::Run(const char* what, const std::function<void()>& work)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    try
    {
        work();
        return true;
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        TLOG_ERROR(kLogCategory, "%s failed, error code: %d, error message: %s", what, error.GetErrorCode(),
                   error.GetErrorMessage().c_str());
        m_strLastError = error.GetErrorMessage();
        return false;
    }
    catch (const std::exception& error)
    {
        TLOG_ERROR(kLogCategory, "%s failed: %s", what, error.what());
        m_strLastError = error.what();
        return false;
    }
}

std::string CSimDeviceStore::LastError() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_strLastError;
}

bool CSimDeviceStore::RunTransaction(const char* what, const std::function<void()>& work)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_conn->Begin())
    {
        return false;
    }
    if (!Run(what, work))
    {
        m_conn->Rollback();
        return false;
    }
    return m_conn->Commit();
}

bool CSimDeviceStore::Open()
{
    return Run("Open the device store",
               [this]
               {
                   m_conn->Open(Tamber::FileUtil::GetCurExeDirUtf8() + m_strDatabaseName, false, "");
                   m_conn->Execute(kSchema);
               });
}

void CSimDeviceStore::Close()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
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
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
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

bool CSimDeviceStore::LoadSettings(const std::string& owner, EventSettingsData& settings)
{
    settings = EventSettingsData();
    return Run("Load event settings",
               [this, &owner, &settings]
               {
                   Quarro::CSQLite3Recordset actions;
                   m_conn->Execute("SELECT EventType, AlarmSound, SoundID, SendEmail, EMap, Video, TVWall, CameraID, "
                                   "Enable FROM SimEventAction WHERE Owner = ?",
                                   {owner}, actions);
                   for (; !actions.IsEOF(); actions.Next())
                   {
                       tessel::TriggerActionStruct& action = settings.mapActions[actions.GetInt(0)];
                       action.TriggerAlarmSound = actions.GetInt(1) != 0;
                       action.TriggerSoundID = static_cast<unsigned int>(actions.GetInt64(2));
                       action.TriggerSendEmail = actions.GetInt(3) != 0;
                       action.TriggerEMap = actions.GetInt(4) != 0;
                       action.TriggerVideo = actions.GetInt(5) != 0;
                       action.TriggerTVWall = actions.GetInt(6) != 0;
                       action.TriggerCameraID = static_cast<unsigned int>(actions.GetInt64(7));
                       action.TriggerEnable = actions.GetInt(8) != 0;
                   }
                   Quarro::CSQLite3Recordset zones;
                   m_conn->Execute("SELECT EventType, AlarmSound, SoundID, SendEmail, EMap, Video, TVWall, CameraIDs "
                                   "FROM SimZoneAction WHERE Owner = ?",
                                   {owner}, zones);
                   for (; !zones.IsEOF(); zones.Next())
                   {
                       tessel::TriggerMultiCameraActionStruct& action = settings.mapZoneActions[zones.GetInt(0)];
                       action.TriggerAlarmSound = zones.GetInt(1) != 0;
                       action.TriggerSoundID = static_cast<unsigned int>(zones.GetInt64(2));
                       action.TriggerSendEmail = zones.GetInt(3) != 0;
                       action.TriggerEMap = zones.GetInt(4) != 0;
                       action.TriggerVideo = zones.GetInt(5) != 0;
                       action.TriggerTVWall = zones.GetInt(6) != 0;
                       action.TriggerCameraIDs = Cameras(zones.GetString(7));
                   }
                   Quarro::CSQLite3Recordset codes;
                   m_conn->Execute("SELECT Code FROM SimLinkedCode WHERE Owner = ?", {owner}, codes);
                   for (; !codes.IsEOF(); codes.Next())
                   {
                       settings.setLinkedCodes.insert(codes.GetInt(0));
                   }
               });
}

bool CSimDeviceStore::KeepAction(const std::string& owner, int type, const tessel::TriggerActionStruct& action)
{
    return Run("Keep event action",
               [&]
               {
                   m_conn->Execute("INSERT OR REPLACE INTO SimEventAction (Owner, EventType, AlarmSound, SoundID, "
                                   "SendEmail, EMap, Video, TVWall, CameraID, Enable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?)",
                                   {owner, type, action.TriggerAlarmSound ? 1 : 0, action.TriggerSoundID,
                                    action.TriggerSendEmail ? 1 : 0, action.TriggerEMap ? 1 : 0,
                                    action.TriggerVideo ? 1 : 0, action.TriggerTVWall ? 1 : 0, action.TriggerCameraID,
                                    action.TriggerEnable ? 1 : 0});
               });
}

bool CSimDeviceStore::KeepZoneAction(const std::string& owner, int type,
                                     const tessel::TriggerMultiCameraActionStruct& action)
{
    return Run("Keep zone action",
               [&]
               {
                   m_conn->Execute("INSERT OR REPLACE INTO SimZoneAction (Owner, EventType, AlarmSound, SoundID, "
                                   "SendEmail, EMap, Video, TVWall, CameraIDs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                   {owner, type, action.TriggerAlarmSound ? 1 : 0, action.TriggerSoundID,
                                    action.TriggerSendEmail ? 1 : 0, action.TriggerEMap ? 1 : 0,
                                    action.TriggerVideo ? 1 : 0, action.TriggerTVWall ? 1 : 0,
                                    CameraList(action.TriggerCameraIDs)});
               });
}

bool CSimDeviceStore::KeepLinkedCodes(const std::string& owner, const std::set<int>& codes)
{
    return RunTransaction(
        "Keep linked event codes",
        [&]
        {
            m_conn->Execute("DELETE FROM SimLinkedCode WHERE Owner = ?", {owner});
            for (const int code : codes)
            {
                m_conn->Execute("INSERT INTO SimLinkedCode (Owner, Code) VALUES (?, ?)", {owner, code});
            }
        });
}

bool CSimDeviceStore::ForgetSettings(const std::string& deviceGuid)
{
    // The device's own GUID, and its elements' "<device GUID>-<kind><number>".
    const std::string elements = deviceGuid + "-";
    return RunTransaction("Forget event settings",
                          [&]
                          {
                              for (const char* table : kOwnerTables)
                              {
                                  m_conn->Execute(std::string("DELETE FROM ") + table +
                                                      " WHERE Owner = ? OR substr(Owner, 1, ?) = ?",
                                                  {deviceGuid, static_cast<int>(elements.size()), elements});
                              }
                              m_conn->Execute("DELETE FROM SimHostDocument WHERE Host = ?", {deviceGuid});
                          });
}

bool CSimDeviceStore::KeepRecord(const DaxoSim::WrittenRecord& record)
{
    return Run("Keep device record",
               [&]
               {
                   m_conn->Execute("INSERT OR REPLACE INTO SimDeviceRecord (Address, Port, Kind, Command, Channel, "
                                   "Grp, RecordKey, Record) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                   {record.address, static_cast<int>(record.port), static_cast<int>(record.kind),
                                    record.readCommand, record.channel, record.group,
                                    Quarro::CSQLite3Value::Blob(Bytes(record.key)),
                                    Quarro::CSQLite3Value::Blob(Bytes(record.record))});
               });
}

std::vector<DaxoSim::WrittenRecord> CSimDeviceStore::Records(const std::string& address, unsigned short port)
{
    std::vector<DaxoSim::WrittenRecord> records;
    Run("Load device records",
        [&]
        {
            Quarro::CSQLite3Recordset rows;
            m_conn->Execute("SELECT Kind, Command, Channel, Grp, RecordKey, Record FROM SimDeviceRecord "
                            "WHERE Address = ? AND Port = ?",
                            {address, static_cast<int>(port)}, rows);
            for (; !rows.IsEOF(); rows.Next())
            {
                DaxoSim::WrittenRecord record;
                record.address = address;
                record.port = port;
                record.kind = static_cast<DaxoSim::RecordKind>(rows.GetInt(0));
                record.readCommand = static_cast<unsigned int>(rows.GetInt64(1));
                record.channel = rows.GetInt(2);
                record.group = static_cast<unsigned int>(rows.GetInt64(3));
                record.key = Bytes(rows.GetBlob(4));
                record.record = Bytes(rows.GetBlob(5));
                records.push_back(std::move(record));
            }
        });
    return records;
}

bool CSimDeviceStore::KeepHostDocuments(const std::string& host, const std::vector<std::string>& documents)
{
    return RunTransaction("Keep host documents",
                          [&]
                          {
                              m_conn->Execute("DELETE FROM SimHostDocument WHERE Host = ?", {host});
                              for (std::size_t position = 0; position < documents.size(); ++position)
                              {
                                  m_conn->Execute(
                                      "INSERT INTO SimHostDocument (Host, Position, Document) VALUES (?, ?, ?)",
                                      {host, static_cast<int>(position), documents[position]});
                              }
                          });
}

std::vector<std::string> CSimDeviceStore::HostDocuments(const std::string& host)
{
    std::vector<std::string> documents;
    Run("Load host documents",
        [&]
        {
            Quarro::CSQLite3Recordset rows;
            m_conn->Execute("SELECT Document FROM SimHostDocument WHERE Host = ? ORDER BY Position", {host}, rows);
            for (; !rows.IsEOF(); rows.Next())
            {
                documents.push_back(rows.GetString(0));
            }
        });
    return documents;
}
} // namespace SimDevice
