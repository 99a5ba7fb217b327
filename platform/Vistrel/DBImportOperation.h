#pragma once
// Runs the client's database import. The operation owns the implementation it is given and deletes it once
// Exec has run it.

#include <Vistrel/DBBaseOperation.h>

#include <memory>

class QString;

namespace Vistrel
{
class CBaseDBImportImpl;

class CDBImportOperation : public CDBBaseOperation
{
public:
    explicit CDBImportOperation(CBaseDBImportImpl* impl);
    ~CDBImportOperation() override;
    CDBImportOperation(const CDBImportOperation&) = delete;
    CDBImportOperation& operator=(const CDBImportOperation&) = delete;

    void SetImportedFile(const QString& path);
    // 0 when something was taken over; -1 when the import failed (its reason logged) or there is no
    // implementation (also on a second run).
    int Exec() override;

private:
    std::unique_ptr<CBaseDBImportImpl> m_impl;
};
} // namespace Vistrel
