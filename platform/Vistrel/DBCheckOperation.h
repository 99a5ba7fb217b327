#pragma once
// Runs the client's database check. The operation owns the implementation it is given.

#include <Vistrel/DBBaseOperation.h>

#include <memory>

namespace Vistrel
{
class CBaseDBCheckImpl;

class CDBCheckOperation : public CDBBaseOperation
{
public:
    explicit CDBCheckOperation(CBaseDBCheckImpl* impl);
    ~CDBCheckOperation() override;
    CDBCheckOperation(const CDBCheckOperation&) = delete;
    CDBCheckOperation& operator=(const CDBCheckOperation&) = delete;

    // 0 when the check passed; -1 when it failed (its reason logged) or there is no implementation.
    int Exec() override;

private:
    std::unique_ptr<CBaseDBCheckImpl> m_impl;
};
} // namespace Vistrel
