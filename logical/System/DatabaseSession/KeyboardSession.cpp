#include "logical/System/DatabaseSession/KeyboardSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/KeyMapTable.h"
#include "logical/System/KeyboardStruct.h"

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

bool KeyboardSession::Query(KeyboardStruct& record)
{
    record = KeyboardStruct::Default();
    return KeyMapTable::Query("SELECT * FROM Keyboard", KeyboardStruct::KEY_COUNT, record.iOperationType);
}

bool KeyboardSession::ClearAndInsert(const KeyboardStruct& record)
{
    return KeyMapTable::ClearAndInsert("DELETE FROM Keyboard",
                                       "INSERT INTO Keyboard (KeyType, OperationType) VALUES (?, ?)",
                                       KeyboardStruct::KEY_COUNT, record.iOperationType);
}

bool KeyboardSession::Remove()
{
    return Conn().Execute("DELETE FROM Keyboard");
}

bool KeyboardSession::Begin()
{
    return Conn().Begin();
}

bool KeyboardSession::Commit()
{
    return Conn().Commit();
}

bool KeyboardSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
