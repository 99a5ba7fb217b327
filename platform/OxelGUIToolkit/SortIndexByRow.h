#pragma once
// Orders model indexes by ascending row (then column); a stable sort, so equal rows keep their order.

#include <QtCore/QModelIndexList>

namespace OxelGUIToolkit
{
void SortIndexByRow(QModelIndexList& indexes);
}
