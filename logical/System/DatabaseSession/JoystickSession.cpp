#include "logical/System/DatabaseSession/JoystickSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/KeyMapTable.h"
#include "logical/System/JoystickStruct.h"

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

bool JoystickSession::Query(JoystickStruct& record)
{
    record = JoystickStruct::Default();
    return KeyMapTable::Query("SELECT * FROM Joystick", JoystickStruct::KEY_COUNT, record.iOperationType);
}

bool JoystickSession::ClearAndInsert(const JoystickStruct& record)
{
    return KeyMapTable::ClearAndInsert("DELETE FROM Joystick",
                                       "INSERT INTO Joystick (KeyType, OperationType) VALUES (?, ?)",
                                       JoystickStruct::KEY_COUNT, record.iOperationType);
}

bool JoystickSession::Remove()
{
    return Conn().Execute("DELETE FROM Joystick");
}

bool JoystickSession::Begin()
{
    return Conn().Begin();
}

bool JoystickSession::Commit()
{
    return Conn().Commit();
}

bool JoystickSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
