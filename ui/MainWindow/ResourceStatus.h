#pragma once
// One row of the resources overview: the resource's name, how many are used and how many are allowed.

#include <QtCore/QString>

namespace Tessel
{
struct ResourceStatus
{
    QString strResourceName;
    QString strUsed;
    QString strTotal;
};
} // namespace Tessel
