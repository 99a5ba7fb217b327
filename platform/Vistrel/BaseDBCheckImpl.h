#pragma once
// What the client supplies to the database check: the check itself and the reason of its failure.

#include <QString>

namespace Vistrel
{
class CBaseDBCheckImpl
{
public:
    virtual ~CBaseDBCheckImpl() = default;
    // True when the databases are ready; otherwise GetLastErrorMsg says why.
    virtual bool CheckDBExisted() = 0;
    virtual QString GetLastErrorMsg() const = 0;
};
} // namespace Vistrel
