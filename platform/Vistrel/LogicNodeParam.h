#pragma once
// What a Vistrel::CLogicModel builds: seventeen flags and one text in a fixed 32-byte layout, passed by value.
// Fields a caller does not name stay as the defaults below; the defaults give groups with their cameras.

#include <QtCore/QString>

#include <cstddef>
#include <initializer_list>

namespace Vistrel
{
struct LogicNodeParam
{
    // Byte 0: every row can be ticked (user-checkable, starting unchecked).
    bool bCheckable = false;
    // Byte 1: the groups are the top-level rows and their resources hang below them; without it the resources of
    // every group are the top-level rows, in group order.
    bool bGroupNode = true;
    // Byte 8: appended to every group row's text (the import trees pass "-" and the kind's name).
    QString strGroupSuffix;
    // Byte 16: under each group one folder row per resource kind (node types 2, 4, 5, 13, 16, 18) and no
    // resource rows; the kind flags below are then not read.
    bool bResourceFolder = false;
    // Byte 17: camera rows (node type 6).
    bool bCamera = true;
    // Bytes 18 to 20: select nothing.
    bool bReserved18 = false;
    bool bReserved19 = false;
    bool bReserved20 = false;
    // Byte 21: alarm-input rows (node type 8).
    bool bAlarmInput = false;
    // Byte 22: alarm inputs of every type; without it inputs of type 4 are left out.
    bool bAllAlarmInputTypes = false;
    // Byte 23: selects nothing.
    bool bReserved23 = false;
    // Byte 24: alarm-output rows (node type 9).
    bool bAlarmOutput = false;
    // Byte 25: selects nothing.
    bool bReserved25 = false;
    // Byte 26: region rows (node type 14).
    bool bRegion = false;
    // Byte 27: selects nothing.
    bool bReserved27 = false;
    // Byte 28: door rows (node type 15).
    bool bDoor = false;
    // Byte 29: selects nothing.
    bool bReserved29 = false;
    // Byte 30: channel-controller rows (node type 17).
    bool bChannelController = false;
};

static_assert(sizeof(LogicNodeParam) == 32, "callers fill the record by byte position");
static_assert(offsetof(LogicNodeParam, strGroupSuffix) == 8, "the text sits at byte 8");
static_assert(offsetof(LogicNodeParam, bResourceFolder) == 16, "the flags block starts at byte 16");
static_assert(offsetof(LogicNodeParam, bChannelController) == 30, "the last flag sits at byte 30");

// The record with one resource kind selected and every other kind cleared, for the one-kind models.
inline LogicNodeParam OnlyKind(LogicNodeParam param, bool LogicNodeParam::*kind)
{
    for (bool LogicNodeParam::*flag :
         {&LogicNodeParam::bCamera, &LogicNodeParam::bAlarmInput, &LogicNodeParam::bAlarmOutput,
          &LogicNodeParam::bRegion, &LogicNodeParam::bDoor, &LogicNodeParam::bChannelController})
    {
        param.*flag = false;
    }
    param.*kind = true;
    return param;
}
} // namespace Vistrel
