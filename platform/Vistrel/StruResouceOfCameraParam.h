#pragma once
// Extra rows that a Vistrel::CLogicModel hangs under every camera row (a region picker's "Region 1" ...).

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace Vistrel
{
struct StruResouceOfCameraParam
{
    // Byte 0: the rows of listResource hang under every camera row, in list order (node type 7, the text as
    // display text, the value under Qt::UserRole and Qt::UserRole + 1, the camera's own IDs and filter roles).
    bool bExtraRows = false;
    // Byte 1: selects nothing.
    bool bReserved = false;
    QList<QPair<QString, QVariant>> listResource;
};
} // namespace Vistrel
