#pragma once
// The people counting statistics of one search: the device's records in the order it sent them.

#include <DaxoSDK/DaxoPeopleCounting.h>

#include <QtCore/QVector>

namespace Tessel
{
struct PeopleCountingDataStruct
{
    QVector<tagDAXO_PDC_RECORD> vecData;
};
} // namespace Tessel
