#pragma once
// What the client supplies to the database export: the target archive, the export itself and the reason of
// its failure.

#include <QString>

namespace Vistrel
{
class CBaseDBExportImpl
{
public:
    virtual ~CBaseDBExportImpl() = default;
    virtual void SetExportedFile(const QString& path) = 0;
    // True when the archive was written; otherwise the last error or GetLastErrorMsg says why.
    virtual bool Export() = 0;
    virtual QString GetLastErrorMsg() const = 0;
};
} // namespace Vistrel
