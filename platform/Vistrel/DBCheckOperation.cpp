#include <Vistrel/BaseDBCheckImpl.h>
#include <Vistrel/DBCheckOperation.h>
#include <Vistrel/ImportStaging.h>

#include <Journal/Journal.h>
#include <Tamber/Log.h>

namespace Vistrel
{
CDBCheckOperation::CDBCheckOperation(CBaseDBCheckImpl* impl) : m_impl(impl) {}

CDBCheckOperation::~CDBCheckOperation() = default;

int CDBCheckOperation::Exec()
{
    // Before the check and the plug-ins open any database.
    Internal::TakeOverNotedDatabases();
    const int result = m_impl != nullptr && m_impl->CheckDBExisted() ? 0 : -1;
    Journal::Record("CDBCheckOperation::Exec", result);
    if (result != 0)
    {
        TLOG_ERROR("Vistrel", "Database check failed: %s",
                   m_impl != nullptr ? m_impl->GetLastErrorMsg().toUtf8().constData() : "no check");
    }
    return result;
}
} // namespace Vistrel
