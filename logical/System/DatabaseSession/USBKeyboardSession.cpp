#include "logical/System/DatabaseSession/USBKeyboardSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/KeyMapTable.h"
#include "logical/System/USBKeyboardStruct.h"

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

bool USBKeyboardSession::Query(USBKeyboardStruct& record)
{
    record = USBKeyboardStruct::Default();
    return KeyMapTable::Query("SELECT * FROM USBKeyboard", USBKeyboardStruct::KEY_COUNT, record.iOperationType);
}

bool USBKeyboardSession::ClearAndInsert(const USBKeyboardStruct& record)
{
    return KeyMapTable::ClearAndInsert("DELETE FROM USBKeyboard",
                                       "INSERT INTO USBKeyboard (KeyType, OperationType) VALUES (?, ?)",
                                       USBKeyboardStruct::KEY_COUNT, record.iOperationType);
}

bool USBKeyboardSession::Remove()
{
    return Conn().Execute("DELETE FROM USBKeyboard");
}

bool USBKeyboardSession::Begin()
{
    return Conn().Begin();
}

bool USBKeyboardSession::Commit()
{
    return Conn().Commit();
}

bool USBKeyboardSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
