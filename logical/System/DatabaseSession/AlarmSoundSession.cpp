#include "logical/System/DatabaseSession/AlarmSoundSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/SelfAlarmSound.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

// The first custom sound is 11: IDs up to 10 name the per-kind sounds.
constexpr unsigned int kLastKindSoundID = 10;
} // namespace

bool AlarmSoundSession::Query(std::vector<SelfAlarmSound>& sounds)
{
    std::vector<SelfAlarmSound> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM AlarmSound;", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          SelfAlarmSound sound;
                                          sound.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          sound.strName = row.GetString(1);
                                          sound.strFile = row.GetString(2);
                                          read.push_back(sound);
                                      });
    if (ok)
    {
        sounds.insert(sounds.end(), read.begin(), read.end());
    }
    return !sounds.empty();
}

bool AlarmSoundSession::IsExist(unsigned int id)
{
    bool found = false;
    Conn().ForEachRow("SELECT ID FROM AlarmSound WHERE ID = ?", {id},
                      [&found](const Quarro::CSQLite3Recordset&) { found = true; });
    return found;
}

unsigned int AlarmSoundSession::QueryMaxID()
{
    unsigned int largest = 0;
    Conn().ForEachRow("SELECT MAX(ID) FROM AlarmSound ", {},
                      [&largest](const Quarro::CSQLite3Recordset& row)
                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    return largest >= kLastKindSoundID ? largest : largest + kLastKindSoundID;
}

bool AlarmSoundSession::InsertAlarmSound(const SelfAlarmSound& sound)
{
    return Conn().Execute("INSERT INTO AlarmSound (ID, SoundName, SoundFile) VALUES (?, ?, ?)",
                          {sound.uiID, sound.strName, sound.strFile});
}

bool AlarmSoundSession::UpdateAlarmSound(const SelfAlarmSound& sound)
{
    if (!IsExist(sound.uiID))
    {
        return InsertAlarmSound(sound);
    }
    return Conn().Execute("UPDATE AlarmSound SET SoundName = ?, SoundFile = ? WHERE ID = ?",
                          {sound.strName, sound.strFile, sound.uiID});
}

bool AlarmSoundSession::Remove(unsigned int id)
{
    return Conn().Execute("DELETE FROM AlarmSound WHERE ID = ?", {id});
}

bool AlarmSoundSession::Clear()
{
    return Conn().Execute("DELETE FROM AlarmSound ");
}

bool AlarmSoundSession::Begin()
{
    return Conn().Begin();
}

bool AlarmSoundSession::Commit()
{
    return Conn().Commit();
}

bool AlarmSoundSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
