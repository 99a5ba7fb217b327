#include "logical/System/DatabaseSession/ToolbarSession.h"

#include "logical/Common/SystemDBConn.h"
#include <PluginAPI/System/ToolbarStruct.h>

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

bool ToolbarSession::Query(ToolbarStruct& layout)
{
    layout = ToolbarStruct::Default();
    bool applied = false;
    Conn().ForEachRow("SELECT * FROM Toolbar", {},
                      [&layout, &applied](const Quarro::CSQLite3Recordset& row)
                      {
                          const int place = row.GetInt(0);
                          if (place >= 0 && place < ToolbarStruct::PLACE_COUNT)
                          {
                              layout.bVisible[place] = row.GetInt(1) != 0;
                              layout.iButtons[place] = row.GetInt(2);
                              applied = true;
                          }
                      });
    return applied;
}

bool ToolbarSession::ClearAndInsert(const ToolbarStruct& layout)
{
    if (!Remove())
    {
        return false;
    }
    for (int place = 0; place < ToolbarStruct::PLACE_COUNT; ++place)
    {
        if (!Conn().Execute("INSERT INTO Toolbar (Place, Visible, ButtonType) VALUES (?, ?, ?)",
                            {place, layout.bVisible[place] ? 1 : 0, layout.iButtons[place]}))
        {
            return false;
        }
    }
    return true;
}

bool ToolbarSession::Remove()
{
    return Conn().Execute("DELETE FROM Toolbar");
}

bool ToolbarSession::Begin()
{
    return Conn().Begin();
}

bool ToolbarSession::Commit()
{
    return Conn().Commit();
}

bool ToolbarSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
