#pragma once
// What the client supplies to the database import: the chosen file, the import itself and the reason of its
// failure.

#include <QString>

namespace Vistrel
{
class CBaseDBImportImpl
{
public:
    virtual ~CBaseDBImportImpl() = default;
    virtual void SetImportedFile(const QString& path) = 0;
    // True when something was taken over; otherwise GetLastErrorMsg says why.
    virtual bool Import() = 0;
    virtual QString GetLastErrorMsg() const = 0;
};
} // namespace Vistrel
