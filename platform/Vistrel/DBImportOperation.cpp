#include <Vistrel/BaseDBImportImpl.h>
#include <Vistrel/DBImportOperation.h>
#include <Vistrel/DBOperationRun.h>

namespace Vistrel
{
CDBImportOperation::CDBImportOperation(CBaseDBImportImpl* impl) : m_impl(impl) {}

CDBImportOperation::~CDBImportOperation() = default;

void CDBImportOperation::SetImportedFile(const QString& path)
{
    if (m_impl != nullptr)
    {
        m_impl->SetImportedFile(path);
    }
}

int CDBImportOperation::Exec()
{
    return Internal::RunOnce(m_impl, "CDBImportOperation::Exec", [](CBaseDBImportImpl& impl) { return impl.Import(); });
}
} // namespace Vistrel
