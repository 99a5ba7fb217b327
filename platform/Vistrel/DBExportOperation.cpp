#include <Vistrel/BaseDBExportImpl.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/DBOperationRun.h>

namespace Vistrel
{
CDBExportOperation::CDBExportOperation(CBaseDBExportImpl* impl) : m_impl(impl) {}

CDBExportOperation::~CDBExportOperation() = default;

void CDBExportOperation::SetExportedFile(const QString& path)
{
    if (m_impl != nullptr)
    {
        m_impl->SetExportedFile(path);
    }
}

int CDBExportOperation::Exec()
{
    return Internal::RunOnce(m_impl, "CDBExportOperation::Exec", [](CBaseDBExportImpl& impl) { return impl.Export(); });
}
} // namespace Vistrel
