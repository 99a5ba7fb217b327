#pragma once
// Runs the client's database export. The operation owns the implementation it is given and deletes it once
// Exec has run it.

#include <Vistrel/DBBaseOperation.h>

#include <memory>

class QString;

namespace Vistrel
{
class CBaseDBExportImpl;

class CDBExportOperation : public CDBBaseOperation
{
public:
    explicit CDBExportOperation(CBaseDBExportImpl* impl);
    ~CDBExportOperation() override;
    CDBExportOperation(const CDBExportOperation&) = delete;
    CDBExportOperation& operator=(const CDBExportOperation&) = delete;

    void SetExportedFile(const QString& path);
    // 0 when the archive was written; -1 when the export failed (its reason logged) or there is no
    // implementation (also on a second run).
    int Exec() override;

private:
    std::unique_ptr<CBaseDBExportImpl> m_impl;
};
} // namespace Vistrel
