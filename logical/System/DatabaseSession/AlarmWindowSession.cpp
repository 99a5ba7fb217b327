#include "logical/System/DatabaseSession/AlarmWindowSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/AlarmWindowStruct.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

bool AlarmWindowSession::Query(AlarmWindowStruct& window)
{
    window = AlarmWindowStruct();
    AlarmWindowStruct read;
    bool found = false;
    const bool ok = Conn().ForEachRow("SELECT * FROM AlarmWindow", {},
                                      [&read, &found](const Quarro::CSQLite3Recordset& row)
                                      {
                                          if (found)
                                          {
                                              return;
                                          }
                                          read.iPaneCount = row.GetInt(0);
                                          read.bShowCurrent = row.GetInt(1) != 0;
                                          read.iLeft = row.GetInt(2);
                                          read.iTop = row.GetInt(3);
                                          read.iWidth = row.GetInt(4);
                                          read.iHeight = row.GetInt(5);
                                          read.iScreen = row.GetInt(6);
                                          read.bMaximized = row.GetInt(7) != 0;
                                          found = true;
                                      });
    if (!ok || !found)
    {
        return false;
    }
    window = read;
    return true;
}

bool AlarmWindowSession::ClearAndInsert(const AlarmWindowStruct& window)
{
    return Remove() && Conn().Execute("INSERT INTO AlarmWindow VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                                      {window.iPaneCount, window.bShowCurrent ? 1 : 0, window.iLeft, window.iTop,
                                       window.iWidth, window.iHeight, window.iScreen, window.bMaximized ? 1 : 0});
}

bool AlarmWindowSession::Remove()
{
    return Conn().Execute("DELETE FROM AlarmWindow");
}

bool AlarmWindowSession::Begin()
{
    return Conn().Begin();
}

bool AlarmWindowSession::Commit()
{
    return Conn().Commit();
}

bool AlarmWindowSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
